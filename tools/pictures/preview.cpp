// boxyard-pictures-preview BMP_DIR OUT_DIR
// Writes skin1.png .. skin7.png: every picture of the skin at twice its size, the side panel
// at its on-screen size, and a sample board, so the art can be judged as a player sees it.
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdio>
#include <string>

#include "game/rules/cells.h"
#include "skin_pictures.h"

namespace {

using boxyard::pictures::SkinPictures;

constexpr int Zoom = 2;
constexpr int Gap = 8;

// In the characters of the game's cell table.
constexpr const char* SampleBoard[] = {"#######", "#.-$--#", "#-@*-##", "#--$.##", "#######"};

// An empty name gives a null image without a message, as for a skin that has no such picture. A
// failed load is reported and leaves a null image as well, which drawZoomed skips, so the sheet
// shows a gap.
QImage load(const QString& dir, const std::string& name) {
  QImage image;
  if (!name.empty() && !image.load(QString::fromStdString(
                           boxyard::pictures::picturePath(dir.toStdString(), name).string()))) {
    std::fprintf(stderr, "cannot load %s.bmp\n", name.c_str());
  }
  return image;
}

void drawZoomed(QPainter& p, int x, int y, const QImage& image, int zoom) {
  if (image.isNull()) return;
  p.drawImage(QRect(x, y, image.width() * zoom, image.height() * zoom), image);
}

// Lays out three bands from top to bottom: a row of eight tiles, the two banners with the panel,
// and the sample board.
QImage sheet(const QString& dir, const SkinPictures& skin) {
  const int tile = boxyard::pictures::TileSide * Zoom;
  // A tile is 48 * 2 = 96 pixels, so the sheet is 8 * 104 + 8 = 840 wide and 24 + 96 + 180 + 480 +
  // 8 = 788 high.
  QImage out(8 * (tile + Gap) + Gap, 3 * Gap + tile + 180 + 5 * tile + Gap, QImage::Format_RGB32);
  out.fill(QColor(60, 60, 70));
  QPainter p(&out);
  int x = Gap;
  for (const std::string& name : {skin.man[0], skin.man[1], skin.man[2], skin.man[3], skin.wall,
                                  skin.item, skin.place, skin.floor}) {
    drawZoomed(p, x, Gap, load(dir, name), Zoom);
    // Moves on even when the picture is missing, so the others keep their places.
    x += tile + Gap;
  }
  int y = 2 * Gap + tile;
  x = Gap;
  for (const std::string& name : {skin.completion, skin.gameOver}) {
    const QImage image = load(dir, name);
    drawZoomed(p, x, y, image, Zoom);
    // A fixed step of one banner width at the zoom, 128 * 2, whatever the loaded image measures.
    x += 256 + Gap;
  }
  // The rectangle sets the size, so the panel is stretched to 306 x 178 whatever its own size,
  // within the band of 180.
  p.drawImage(QRect(x, y, 153 * Zoom, 89 * Zoom), load(dir, skin.panel));

  y += 180 + Gap;
  // Loaded once for the whole board; a missing picture is then reported once here and not for each
  // cell.
  const QImage wall = load(dir, skin.wall), item = load(dir, skin.item),
               place = load(dir, skin.place), floor = load(dir, skin.floor),
               man = load(dir, skin.man[3]);
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < 7; ++c) {
      // A character without a cell code is drawn as floor.
      const int32_t code = boxyard::cellCode(SampleBoard[r][c]).value_or(boxyard::CellFloor);
      // The first test that holds decides, so the man comes before an item, and either hides what
      // the cell is otherwise.
      const QImage& image = boxyard::holdsMan(code)      ? man
                            : boxyard::holdsItem(code)   ? item
                            : code == boxyard::CellWall  ? wall
                            : code == boxyard::CellBasho ? place
                                                         : floor;
      // Board tiles touch, without a gap. The board starts at y = 300 and ends at 780, leaving one
      // gap at the bottom.
      drawZoomed(p, Gap + c * tile, y + r * tile, image, Zoom);
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: boxyard-pictures-preview BMP_DIR OUT_DIR\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  const QString outDir = QString::fromLocal8Bit(argv[2]);
  const auto& skins = boxyard::pictures::skins();
  for (size_t i = 0; i < skins.size(); ++i) {
    const QString file = outDir + QString("/skin%1.png").arg(i + 1);
    // The format follows from the .png ending, and the output folder must already exist. A failed
    // write ends the run with 1, while pictures that couldn't be loaded don't change the exit
    // code.
    if (!sheet(dir, skins[i]).save(file)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
