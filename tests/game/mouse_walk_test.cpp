// Playing with the mouse: a click walks the man to a cell he can reach, step by step. Clicks on
// items are pushes, tested with them.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "platform/surface.h"
#include "support/game_folder.h"
#include "support/level_game.h"
#include "support/play.h"

namespace boxyard::test {
namespace {

// A room with a wall to walk round and an item in the way.
const std::vector<std::string> Room = {"#########",  //
                                       "#@   #  #",  //
                                       "# ## # $#",  //
                                       "#  $    #",  //
                                       "#     . #",  //
                                       "#########"};

TEST(MouseWalk, WalksTheShortestWayStepByStepThroughTheOrdinaryMove) {
  LevelGame game(levelText(Room, 100), Players::Real);
  game->show();
  clickBoard(*game, 6, 1);  // round the wall: down, along row 3 is blocked by the item at (3,3)
  finishWalk(*game);
  EXPECT_EQ(game->ManX, 6);
  EXPECT_EQ(game->ManY, 1);
  EXPECT_EQ(game->StepCount, 9) << "down 3, right 5, up 2 is the shortest way without pushing";
  EXPECT_EQ(game->Edtstep->text(), "9");
  EXPECT_EQ(cellPixel(*game, 6, 1), game->U[2].pixel(24, 24)) << "drawn facing his last step";
  EXPECT_EQ(game->Board.at(3, 3), CellItem) << "nothing was pushed";

  // Taken back one step at a time.
  for (int i = 0; i < 9; ++i) QTest::keyClick(game.window.get(), Qt::Key_Backspace);
  EXPECT_EQ(game->ManX, 1);
  EXPECT_EQ(game->ManY, 1);
  EXPECT_EQ(game->StepCount, 0);
}

TEST(MouseWalk, AClickThatReachesNothingDoesNothing) {
  LevelGame game(levelText(Room, 100), Players::Real);
  game->show();
  const QImage screen = game->Canvas->image().copy();
  for (const auto& [c, r] :
       {std::pair{7, 2}, std::pair{0, 0}, std::pair{12, 3}, std::pair{-1, 1}}) {
    clickBoard(*game, c, r);  // the item away from him, a wall, beyond the level, left of it
  }
  clickBoard(*game, 2, 1, Qt::RightButton);  // reachable, but not with the left button
  EXPECT_FALSE(game->walking());
  EXPECT_EQ(game->StepCount, 0);
  EXPECT_EQ(game->Canvas->image(), screen);
}

TEST(MouseWalk, AWalkOverTheLimitEndsInAGameOverAtTheLimit) {
  LevelGame game(levelText(Room, 4), Players::Real);
  game->show();
  clickBoard(*game, 6, 1);
  finishWalk(*game);
  EXPECT_EQ(game->StepCount, 5) << "the fifth step is over the limit of 4";
  EXPECT_FALSE(game->Playing);
  EXPECT_FALSE(game->walking()) << "the walk ends with the attempt";
}

TEST(MouseWalk, AKeyOrAnotherClickTakesOverFromAWalk) {
  LevelGame game(levelText(Room, 100), Players::Real);
  game->show();
  clickBoard(*game, 6, 1);
  ASSERT_TRUE(game->walking());
  QTest::keyClick(game.window.get(), Qt::Key_Up);
  EXPECT_FALSE(game->walking());
  const int32_t steps = game->StepCount;
  clickBoard(*game, 1, 3);
  finishWalk(*game);
  EXPECT_EQ(game->ManX, 1);
  EXPECT_EQ(game->ManY, 3);
  EXPECT_GT(game->StepCount, steps);
}

}  // namespace
}  // namespace boxyard::test
