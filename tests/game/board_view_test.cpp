// Levels of every size on the window: a large one drawn whole in view at a smaller cell size,
// and a board that takes another's place leaving nothing of it behind.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QTest>

#include "platform/client_view.h"
#include "platform/surface.h"
#include "support/game_folder.h"
#include "support/level_game.h"
#include "support/play.h"

namespace boxyard::test {
namespace {

// A walled room of cols x rows with the man in its top-left corner and one item beside him.
std::vector<std::string> room(int cols, int rows) {
  std::vector<std::string> lines(static_cast<size_t>(rows),
                                 std::string(static_cast<size_t>(cols), ' '));
  for (std::string& line : lines) line.front() = line.back() = '#';
  lines.front() = lines.back() = std::string(static_cast<size_t>(cols), '#');
  lines[1][1] = '@';
  lines[2][2] = '$';
  lines[3][3] = '.';
  return lines;
}

TEST(BoardView, ALevelTooLargeForFortyEightPixelCellsIsDrawnWholeLeftOfThePanel) {
  LevelGame game(levelText(room(26, 24), 999), Players::Real);
  game->show();
  const int cell = game->CellW;
  EXPECT_LT(cell, Tban::PlayCell);
  EXPECT_GE(cell, Tban::SmallestCell);
  EXPECT_EQ(game->CellH, cell);

  // The wall's last column ends left of the panel, its last row above the bottom of the view.
  const int right = 32 + 26 * cell - 1;
  const int bottom = 32 + 24 * cell - 1;
  EXPECT_LT(right, game->GroupBox1->x());
  EXPECT_LT(bottom, game->View->shownSize().height());
  const QRgb wall = colourOf("mominoki.bmp");
  EXPECT_EQ(game->Canvas->pixel(right, 32 + cell * 12), wall);
  EXPECT_EQ(game->Canvas->pixel(32 + cell * 13, bottom), wall);
  EXPECT_EQ(game->Canvas->pixel(32 + cell, 32 + cell), colourOf("ErzaL.bmp")) << "the man";
  EXPECT_EQ(game->Canvas->pixel(32 + 2 * cell, 32 + 2 * cell), colourOf("yuki.bmp")) << "the item";

  // A click on the far corner's cell walks there, counted like keys.
  QTest::mouseClick(game->Canvas, Qt::LeftButton, {},
                    QPoint(32 + 24 * cell + cell / 2, 32 + 22 * cell + cell / 2));
  finishWalk(*game);
  EXPECT_EQ(game->ManX, 24);
  EXPECT_EQ(game->ManY, 22);
  EXPECT_EQ(game->StepCount, 23 + 21);
  EXPECT_EQ(game->Canvas->pixel(32 + 24 * cell + 1, 32 + 22 * cell + 1), game->U[4].pixel(0, 0))
      << "drawn facing down at the smaller size";
}

TEST(BoardView, TheEndOfAnAttemptIsDrawnAtTheBoardsScale) {
  std::vector<std::string> rows = room(26, 24);
  rows[3][3] = ' ';
  rows[2][3] = '.';  // one push right solves it
  LevelGame game(levelText(rows, 999), Players::Real);
  game->show();
  const int cell = game->CellW;
  press(*game, Down);
  press(*game, Right);
  ASSERT_FALSE(game->Playing) << "solved";
  // The picture stands where it would over 48-pixel cells, scaled like the board.
  const QPoint at(32 + (240 - 32) * cell / 48, 32 + (200 - 32) * cell / 48);
  EXPECT_EQ(game->Canvas->pixel(at.x(), at.y()), game->U[0].pixel(0, 0));
  const int width = game->U[0].width() * cell / 48;
  EXPECT_NE(game->Canvas->pixel(at.x() + width + 1, at.y() + 1), game->U[0].pixel(0, 0));
}

TEST(BoardView, ASmallerBoardInALargerOnesPlaceLeavesOnlyBackgroundAroundIt) {
  GameFolder folder;
  folder.writeLevel(1, levelText(room(14, 12), 999));
  std::vector<std::string> small = room(10, 10);
  small[1][1] = ' ';
  small[5][5] = '@';
  folder.writeLevel(2, levelText(small, 999, 2));
  Game game(folder);
  game->show();
  press(*game, Down);  // the man of the larger board moves and is drawn again
  game.chooser->answers.push_back(folder.file("DATA/M2.mzf"));
  game->menuItem("Simei")->trigger();
  ASSERT_EQ(game->BoardCols, 10);

  const QRgb sky = Tban::SkyBlue.rgb();
  const QRect board(32, 32, 10 * 48, 10 * 48);
  for (int y = 32; y < 32 + 12 * 48; y += 7) {
    for (int x = 32; x < 32 + 14 * 48; x += 7) {
      if (board.contains(x, y)) continue;
      ASSERT_EQ(game->Canvas->pixel(x, y), sky) << "at " << x << ", " << y;
    }
  }
  EXPECT_EQ(cellPixel(*game, 5, 5), colourOf("ErzaL.bmp")) << "the one man is the new board's";
  EXPECT_EQ(cellPixel(*game, 1, 1), colourOf("back.bmp"));
}

}  // namespace
}  // namespace boxyard::test
