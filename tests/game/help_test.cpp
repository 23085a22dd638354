// Help from the solver: the next push shown on the board, a solution played to the end without
// writing the level's limit, and what is said when there is nothing to show.
#include <gtest/gtest.h>

#include <QTest>

#include "platform/surface.h"
#include "support/game_folder.h"
#include "support/level_game.h"
#include "support/play.h"

namespace boxyard::test {
namespace {

// Waits for the solver's answer, which arrives through the event loop.
bool answered(Tban& game) {
  return QTest::qWaitFor([&] { return !game.thinking(); }, 15000);
}

const std::vector<std::string> TwoItems = {"#######",  //
                                           "#.    #",  //
                                           "# $   #",  //
                                           "#  $ .#",  //
                                           "#   @ #",  //
                                           "#######"};

TEST(Help, NextMoveFramesTheItemToPushAndAnArrowTheWayItGoes) {
  LevelGame game(levelText(TwoItems, 100), Players::Real);
  game->show();
  const QImage plain = game->Canvas->image().copy();
  game->menuItem("NextMove")->trigger();
  EXPECT_TRUE(game->thinking());
  ASSERT_TRUE(answered(*game));
  EXPECT_TRUE(game.errors->isEmpty()) << game.errors->join('\n').toStdString();
  EXPECT_TRUE(game.infos->isEmpty()) << game.infos->join('\n').toStdString();
  const auto hint = game->shownHint();
  ASSERT_TRUE(hint);
  EXPECT_TRUE(holdsItem(game->Board.at(hint->item.c, hint->item.r)));
  EXPECT_NE(game->Canvas->image(), plain);
  EXPECT_EQ(game->StepCount, 0) << "nothing moved";

  // Making that push by key takes the hint away.
  press(*game, Up);
  EXPECT_FALSE(game->shownHint());
}

TEST(Help, NextMoveSaysSoWhenThePositionCanNoLongerBeSolved) {
  LevelGame game(levelText({"######", "#    #", "# $@ #", "#   .#", "######"}, 100));
  press(*game, Left);  // into the left wall, where no place is
  game->menuItem("NextMove")->trigger();
  ASSERT_TRUE(answered(*game));
  EXPECT_EQ(*game.infos, QStringList{QStringLiteral("この局面からは解けません")});
  EXPECT_FALSE(game->shownHint());
}

TEST(Help, ASolutionShownCompletesTheLevelWithoutWritingItsFile) {
  LevelGame game(levelText(TwoItems, 100), Players::Real);
  game->show();
  const std::string before = game.folder.readFile("DATA/M1.mzf");
  press(*game, Left);  // a step of the player's own first
  game->menuItem("Solution")->trigger();
  ASSERT_TRUE(answered(*game));
  ASSERT_TRUE(game->walking());
  EXPECT_TRUE(game->assisted());
  finishWalk(*game);
  EXPECT_FALSE(game->Playing) << "solved";
  EXPECT_EQ(game.folder.readFile("DATA/M1.mzf"), before) << "the record is the player's";
  EXPECT_EQ(game->StepLimit, 100);
  EXPECT_EQ(game->StepCount, 0);
  ASSERT_EQ(game.infos->size(), 1);
  EXPECT_TRUE(game.infos->front().contains("書き換えていません"));
  EXPECT_TRUE(game.errors->isEmpty()) << game.errors->join('\n').toStdString();

  // The next attempt is the player's again: a solution by key writes the limit.
  EXPECT_FALSE(game->assisted());
}

TEST(Help, AKeyOrTheSameCommandStopsTheSolverAndNothingIsShown) {
  // A wide room with many items: far more than a moment's thought.
  std::vector<std::string> rows(20, "#" + std::string(22, ' ') + "#");
  rows.front() = rows.back() = std::string(24, '#');
  for (int i = 0; i < 14; ++i) {
    rows[static_cast<size_t>(3 + i)][static_cast<size_t>(3 + i % 7 * 2)] = '$';
    rows[static_cast<size_t>(2 + i)][static_cast<size_t>(18 - i % 5)] = '.';
  }
  rows[18][1] = '@';
  LevelGame game(levelText(rows, 999));
  for (const auto& stop : std::vector<std::function<void()>>{
           [&] { QTest::keyClick(game.window.get(), Qt::Key_A); },
           [&] { game->menuItem("Solution")->trigger(); },
           [&] { QTest::mouseClick(game->Canvas, Qt::LeftButton, {}, QPoint(5, 5)); }}) {
    game->menuItem("Solution")->trigger();
    ASSERT_TRUE(game->thinking());
    stop();
    EXPECT_FALSE(game->thinking());
  }
  QTest::qWait(50);
  EXPECT_TRUE(game.infos->isEmpty()) << game.infos->join('\n').toStdString();
  EXPECT_FALSE(game->walking());
  EXPECT_EQ(game->StepCount, 0);
}

TEST(Help, IsRefusedOutsidePlay) {
  LevelGame game(levelText(TwoItems, 100));
  game->MazeClick();  // the editor
  game->menuItem("NextMove")->trigger();
  EXPECT_FALSE(game->thinking());
  ASSERT_EQ(game.errors->size(), 1);
  EXPECT_TRUE(game.errors->front().contains("今は使えません"));
}

}  // namespace
}  // namespace boxyard::test
