// Taking steps back and making them again, through the window's keys.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/surface.h"
#include "support/cases.h"
#include "support/fake_player.h"
#include "support/game_folder.h"
#include "support/level_game.h"
#include "support/play.h"
#include "support/snapshot.h"

namespace boxyard::test {
namespace {

// What a step changes and undo must give back.
const Watched Position{{{"StepCount", &Tban::StepCount},
                        {"StoredCount", &Tban::StoredCount},
                        {"ManX", &Tban::ManX},
                        {"ManY", &Tban::ManY}},
                       Watched::Board::Level};
const Watched Cells{{}, Watched::Board::Level};

void undo(Tban& game) {
  QTest::keyClick(&game, Qt::Key_Z, Qt::ControlModifier);
}
void redo(Tban& game) {
  QTest::keyClick(&game, Qt::Key_Y, Qt::ControlModifier);
}

struct UndoCase : Case {
  std::vector<std::string> rows;
  std::vector<int32_t> keys;  // pressed before the step taken back
  int32_t step;               // the step taken back and made again
};

class UndoRedo : public testing::TestWithParam<UndoCase> {};

TEST_P(UndoRedo, GivesBackExactlyWhatTheStepChangedAndMakesItAgain) {
  LevelGame game(levelText(GetParam().rows));
  game->show();
  for (const int32_t key : GetParam().keys) press(*game, key);
  const Snapshot before(*game, Position);
  const QImage screenBefore = game->Canvas->image().copy(0, 0, 32 + 48 * 8, 32 + 48 * 4);
  press(*game, GetParam().step);
  const Snapshot after(*game, Position);
  ASSERT_NE(after, before) << "the step moved something";
  const QImage screenAfter = game->Canvas->image().copy(0, 0, 32 + 48 * 8, 32 + 48 * 4);
  const qsizetype steps = game.players.slot[1]->log.count(QStringLiteral("play")) +
                          game.players.slot[1]->log.count(QStringLiteral("play (goes on)")) +
                          game.players.slot[1]->log.count(QStringLiteral("play from start"));

  undo(*game);
  EXPECT_EQ(Snapshot(*game, Position), before);
  EXPECT_EQ(game->Edtstep->text(), QString::number(before.field("StepCount")));
  EXPECT_EQ(game->lblCheck->text(), QString::number(before.field("StoredCount")));
  EXPECT_EQ(game->Canvas->image().copy(0, 0, 32 + 48 * 8, 32 + 48 * 4), screenBefore)
      << "the cells are drawn as they were, the man facing as he did";
  const qsizetype stepsAfterUndo =
      game.players.slot[1]->log.count(QStringLiteral("play")) +
      game.players.slot[1]->log.count(QStringLiteral("play (goes on)")) +
      game.players.slot[1]->log.count(QStringLiteral("play from start"));
  EXPECT_EQ(stepsAfterUndo, steps) << "going back plays no step sound";

  redo(*game);
  EXPECT_EQ(Snapshot(*game, Position), after);
  EXPECT_EQ(game->Canvas->image().copy(0, 0, 32 + 48 * 8, 32 + 48 * 4), screenAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, UndoRedo,
    testing::Values(
        UndoCase{{"walk"}, {"#######", "#@    #", "#$   .#", "#######"}, {Right, Right}, Right},
        UndoCase{{"walk_after_a_turn"},
                 {"#######", "#@    #", "#$   .#", "#######"},
                 {Right, Down},
                 Right},
        UndoCase{{"push"}, {"#######", "#@$   #", "#$   .#", "#######"}, {Up, Up}, Right},
        UndoCase{{"push_onto_a_storage_place"},
                 {"#######", "# @$. #", "#$   .#", "#######"},
                 {Left, Right},
                 Right},
        UndoCase{{"push_off_a_storage_place"},
                 {"#######", "# @*  #", "#$   .#", "#######"},
                 {Left, Right},
                 Right},
        UndoCase{{"walk_off_a_storage_place"},
                 {"#######", "# +   #", "#$   .#", "#######"},
                 {Left, Right},
                 Right}),
    caseName<UndoCase>);

TEST(Undo, AtTheStartAndAfterTheLastStepBackNothingHappens) {
  LevelGame game(levelText({"#######", "#@    #", "#$   .#", "#######"}), Players::Real);
  game->show();
  const Snapshot start(*game, Position);
  undo(*game);
  EXPECT_EQ(Snapshot(*game, Position), start);
  press(*game, Right, 3);
  for (int i = 0; i < 5; ++i) undo(*game);
  EXPECT_EQ(Snapshot(*game, Position), start) << "three steps back, then nothing more";
  redo(*game);
  redo(*game);
  EXPECT_EQ(game->StepCount, 2);
  EXPECT_EQ(game->ManX, 3);
}

TEST(Undo, ANewStepAfterUndoDropsWhatCouldBeMadeAgain) {
  LevelGame game(levelText({"#######", "#@    #", "#$   .#", "#######"}), Players::Real);
  game->show();
  press(*game, Right, 2);
  undo(*game);
  press(*game, Down);
  const Snapshot turned(*game, Position);
  redo(*game);
  EXPECT_EQ(Snapshot(*game, Position), turned) << "nothing left to make again";
  undo(*game);
  undo(*game);
  EXPECT_EQ(game->ManX, 1);
  EXPECT_EQ(game->ManY, 1);
}

TEST(Undo, EveryKeyOfTheHistoryAndNoneOfThemTypes) {
  const std::pair<Qt::Key, Qt::KeyboardModifiers> backs[] = {{Qt::Key_Z, Qt::ControlModifier},
                                                             {Qt::Key_Backspace, Qt::NoModifier}};
  const std::pair<Qt::Key, Qt::KeyboardModifiers> agains[] = {
      {Qt::Key_Y, Qt::ControlModifier},
      {Qt::Key_Backspace, Qt::ShiftModifier},
      {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}};
  GameFolder folder;
  folder.writeLevel(1, levelText({"#######", "#@    #", "#$   .#", "#######"}));
  for (int n = 2; n <= 9; ++n) folder.writeLevel(n, levelText({"####", "#@.#", "####"}, 10, n));
  Game game(folder);
  game->show();
  game->EditEXG->setFocus();
  game->EditEXG->setText(QString());
  const auto files = folder.files();
  press(*game, Right, 3);
  for (const auto& [key, modifiers] : backs) {
    QTest::keyClick(game->EditEXG, key, modifiers);
    QTest::keyClick(game->EditEXG, key, modifiers);
  }
  EXPECT_EQ(game->ManX, 1) << "four steps back asked, three taken";
  for (const auto& [key, modifiers] : agains) QTest::keyClick(game->EditEXG, key, modifiers);
  EXPECT_EQ(game->ManX, 4) << "all three made again";
  EXPECT_EQ(game->StepCount, 3);
  EXPECT_EQ(game->EditEXG->text(), "") << "nothing was typed into the exchange box";
  EXPECT_EQ(folder.files(), files) << "and no level was exchanged";
}

TEST(Undo, NeverEndsTheAttemptAndTheAttemptsEndLeavesNothingToUndo) {
  GameFolder folder;
  // One item to store by pushing right twice.
  folder.writeLevel(1, levelText({"#######", "#@$ . #", "#######"}, 30));
  FakePlayers players;
  Game game(folder, players.platform());
  game->show();
  press(*game, Right);
  undo(*game);
  EXPECT_TRUE(game->Playing);
  EXPECT_EQ(game->StepCount, 0);
  press(*game, Right, 2);  // solved
  ASSERT_FALSE(game->Playing);
  const std::string solved = folder.readFile("DATA/M1.mzf");
  const Snapshot reloaded(*game, Cells);
  undo(*game);
  EXPECT_EQ(Snapshot(*game, Cells), reloaded) << "the attempt has ended: nothing to undo";
  EXPECT_EQ(game->StepCount, 0);
  EXPECT_EQ(folder.readFile("DATA/M1.mzf"), solved);
}

TEST(Undo, ALevelStartForgetsTheSteps) {
  LevelGame game(levelText({"#######", "#@    #", "#$   .#", "#######"}), Players::Real);
  game->show();
  press(*game, Right, 2);
  game->BitInit->click();
  undo(*game);
  EXPECT_EQ(game->ManX, 1);
  EXPECT_EQ(game->StepCount, 0);
  redo(*game);
  EXPECT_EQ(game->StepCount, 0);
}

}  // namespace
}  // namespace boxyard::test
