// Loading skins into the picture slots and choosing them.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>

#include "platform/surface.h"
#include "support/game_folder.h"
#include "support/level_game.h"

namespace boxyard::test {
namespace {

QColor colour(const QImage& picture) {
  // The top-left pixel stands for the whole picture, so pictures can be told apart here only if
  // they differ in that pixel.
  return picture.pixelColor(0, 0);
}

TEST(Skins, StartUpLoadsSkinFive) {
  GameFolder folder;
  Game game(folder);
  EXPECT_EQ(colour(game->U[0]), fixtureColour("Champ.bmp"));
  EXPECT_EQ(colour(game->U[1]), fixtureColour("ErzaL.bmp"));
  EXPECT_EQ(colour(game->U[4]), fixtureColour("ErzaD.bmp"));
  EXPECT_EQ(colour(game->U[5]), fixtureColour("mominoki.bmp"));
  EXPECT_EQ(colour(game->U[8]), fixtureColour("back.bmp")) << "\\Back.bmp is the same file";
  EXPECT_EQ(colour(game->Back), fixtureColour("back.bmp"));
  EXPECT_EQ(game->ImgT->pixmap().toImage().pixelColor(0, 0), fixtureColour("AnayukiMagic.bmp"));
}

TEST(Skins, SantaAndTotoroLeaveTheCompletionPictureAlone) {
  GameFolder folder;
  Game game(folder);
  // Red is a marker: if either skin loaded a picture into slot 0, the marker would be gone.
  // Choosing skin 5 afterwards does fill the slot again.
  game->U[0].fill(Qt::red);
  game->Santa1Click();
  EXPECT_EQ(colour(game->U[0]), QColor(Qt::red));
  game->totoro1Click();
  EXPECT_EQ(colour(game->U[0]), QColor(Qt::red));
  EXPECT_EQ(colour(game->U[5]), fixtureColour("totoro.bmp"));
  EXPECT_EQ(colour(game->U[8]), fixtureColour("backGreen.bmp"));
  game->N5Click();
  EXPECT_EQ(colour(game->U[0]), fixtureColour("Champ.bmp"));
}

TEST(Skins, ChoosingASkinOpensItsSoundsAndRedraws) {
  LevelGame game(levelText({"#####", "#@$.#", "#####"}), Players::Real);
  // The pointer refers to the slot, not to a picture. It must stay valid when the skin changes, so
  // loading has to refill the elements of U and not move them.
  game->boy = &game->U[3];
  // Play is stopped first to show that choosing a skin starts it again.
  game->Playing = false;
  game->syouClick();
  EXPECT_EQ(game->SkinNo, 2);
  EXPECT_TRUE(game->MPly2->fileName().endsWith("Katari.wav"));
  EXPECT_TRUE(game->MPly3->fileName().endsWith("Fa.wav"));
  EXPECT_TRUE(game->Playing);
  // The board begins 32 pixels in and a cell is 48 wide, so 32 + 48 + 5 = 85 lies five pixels
  // inside cell (1,1), where the man stands.
  EXPECT_EQ(game->Canvas->pixel(32 + 48 + 5, 32 + 48 + 5), fixtureColour("CatLeft.bmp").rgb());
  EXPECT_EQ(colour(*game->boy), fixtureColour("CatRight.bmp")) << "the slots are refilled in place";
}

TEST(Skins, NextSkinCyclesFromFiveThroughSevenToOne) {
  GameFolder folder;
  Game game(folder);
  std::vector<int32_t> seen;
  for (int i = 0; i < 4; ++i) {
    game->YouClick();
    seen.push_back(game->SkinNo);
  }
  EXPECT_EQ(seen, (std::vector<int32_t>{6, 7, 1, 2}));
}

TEST(Skins, MissingPictureStopsTheLoadAtItsSlotWithoutRedraw) {
  LevelGame game(levelText({"#####", "#@$.#", "#####"}), Players::Real);
  // The picture belongs to slot 3, so the load fails midway: slot 2 is already new and slot 3 is
  // still old.
  QFile::remove(game.folder.file("BMP/SantaR.bmp"));
  const QRgb before = game->Canvas->pixel(32 + 48 + 5, 32 + 48 + 5);
  game->menuItem("Santa1")->trigger();
  ASSERT_EQ(game.errors->size(), 1);
  EXPECT_TRUE(game.errors->front().contains(game.folder.file("BMP/SantaR.bmp")));
  // The number is changed before the pictures load and is not put back, so after a failure it
  // names a skin that is only partly loaded.
  EXPECT_EQ(game->SkinNo, 6);
  EXPECT_EQ(colour(game->U[2]), fixtureColour("SantaU.bmp")) << "earlier slots keep the new";
  EXPECT_EQ(colour(game->U[3]), fixtureColour("ErzaR.bmp")) << "later slots keep the old";
  EXPECT_TRUE(game->MPly2->fileName().endsWith("Katari.wav")) << "no sound opened";
  EXPECT_EQ(game->Canvas->pixel(32 + 48 + 5, 32 + 48 + 5), before) << "no redraw";
}

TEST(Skins, PictureFaultsAreToldInThePlayersWords) {
  const std::pair<std::string, const char*> faults[] = {
      {"", "ファイルがありません"},  // removed
      {"not a picture at all", "画像のデータが壊れています"},
      {std::string("BM\x10\x00\x00\x00", 6), "画像のデータが壊れています"}};
  for (const auto& [bytes, reason] : faults) {
    LevelGame game(levelText({"#####", "#@$.#", "#####"}), Players::Real);
    QFile::remove(game.folder.file("BMP/SantaR.bmp"));
    if (!bytes.empty()) game.folder.writeFile("BMP/SantaR.bmp", bytes);
    game->menuItem("Santa1")->trigger();
    ASSERT_EQ(game.errors->size(), 1) << reason;
    // The reason must be the end of the message, so nothing technical may follow it.
    EXPECT_TRUE(game.errors->front().endsWith(QString::fromUtf8(reason)))
        << game.errors->front().toStdString();
  }
}

}  // namespace
}  // namespace boxyard::test
