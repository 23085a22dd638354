// The pictures the build drew into the game's BMP folder: all there, the sizes the game draws
// them at, and each skin's pictures told apart.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "skin_pictures.h"

namespace boxyard::pictures {
namespace {

const std::filesystem::path BmpDir = BOXYARD_BMP_DIR;

QImage load(const std::string& name) {
  QImage image;
  image.load(QString::fromStdString(picturePath(BmpDir, name).string()), "BMP");
  return image;
}

// Every file the skins name, by the name it has in BMP, with the size the game needs: 0 x 0 for
// "at least the panel".
std::map<std::string, std::pair<int, int>> shippedFiles() {
  std::map<std::string, std::pair<int, int>> files;
  const auto file = [](const std::string& name) { return picturePath(BmpDir, name).stem(); };
  const std::pair<int, int> tile{TileSide, TileSide}, banner{BannerWidth, BannerHeight};
  for (const SkinPictures& skin : skins()) {
    for (const std::string& man : skin.man) files[file(man)] = tile;
    for (const std::string& name : {skin.wall, skin.item, skin.place, skin.floor}) {
      files[file(name)] = tile;
    }
    if (!skin.completion.empty()) files[file(skin.completion)] = banner;
    if (!files.contains(file(skin.gameOver))) files[file(skin.gameOver)] = banner;
    files[file(skin.panel)] = {0, 0};
  }
  return files;
}

int colourCount(const QImage& image) {
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  }
  return static_cast<int>(colours.size());
}

TEST(ShippedPictures, EveryNamedFileIsThereAtItsSize) {
  const auto files = shippedFiles();
  EXPECT_EQ(files.size(), 60u);
  for (const auto& [name, size] : files) {
    const QImage image = load(name);
    ASSERT_FALSE(image.isNull()) << name << ".bmp is missing or unreadable";
    if (size.first == 0) {
      EXPECT_GE(image.width(), PanelMinWidth) << name;
      EXPECT_GE(image.height(), PanelMinHeight) << name;
    } else {
      EXPECT_EQ(image.width(), size.first) << name;
      EXPECT_EQ(image.height(), size.second) << name;
    }
    // A flat or two-colour picture is a placeholder, not art.
    EXPECT_GE(colourCount(image), 4) << name;
  }
}

TEST(ShippedPictures, NothingIsShippedThatNoSkinNames) {
  const auto files = shippedFiles();
  for (const auto& entry : std::filesystem::directory_iterator(BmpDir)) {
    if (entry.path().extension() != ".bmp") continue;
    EXPECT_TRUE(files.contains(entry.path().stem().string())) << entry.path();
  }
}

TEST(ShippedPictures, EachSkinsPicturesDifferFromEachOther) {
  for (const SkinPictures& skin : skins()) {
    const std::vector<std::string> names = {skin.man[0], skin.man[1], skin.man[2], skin.man[3],
                                            skin.wall,   skin.item,   skin.place,  skin.floor};
    for (size_t i = 0; i < names.size(); ++i) {
      for (size_t j = i + 1; j < names.size(); ++j) {
        EXPECT_FALSE(load(names[i]) == load(names[j]))
            << names[i] << " and " << names[j] << " are the same";
      }
    }
  }
}

TEST(ShippedPictures, ManAndItemStandOnTheFloor) {
  // The game draws them opaque over a whole cell, so their corners must show the skin's floor
  // and not a stray colour.
  for (const SkinPictures& skin : skins()) {
    const QImage floor = load(skin.floor);
    std::vector<std::string> onFloor(skin.man.begin(), skin.man.end());
    onFloor.push_back(skin.item);
    for (const std::string& name : onFloor) {
      const QImage image = load(name);
      for (const QPoint corner : {QPoint(0, 0), QPoint(47, 0), QPoint(0, 47), QPoint(47, 47)}) {
        bool onFloorColour = false;
        for (int y = 0; y < floor.height(); ++y) {
          for (int x = 0; x < floor.width(); ++x) {
            onFloorColour = onFloorColour || floor.pixel(x, y) == image.pixel(corner);
          }
        }
        EXPECT_TRUE(onFloorColour) << name << " corner " << corner.x() << "," << corner.y();
      }
    }
  }
}

}  // namespace
}  // namespace boxyard::pictures
