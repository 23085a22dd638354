// Taking steps back and making them again, through the window's keys.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/surface.h"
#include "support/fake_player.h"
#include "support/game_folder.h"
#include "support/play.h"

namespace boxyard::test {
namespace {

// What a step changes and undo must give back.
struct Position {
  explicit Position(const Tban& game)
      : steps(game.StepCount), stored(game.StoredCount), manX(game.ManX), manY(game.ManY) {
    for (int32_t c = 0; c < game.BoardCols; ++c) {
      for (int32_t r = 0; r < game.BoardRows; ++r) cells.push_back(game.Board.at(c, r));
    }
  }
  bool operator==(const Position&) const = default;
  int32_t steps, stored, manX, manY;
  std::vector<int32_t> cells;
};

void PrintTo(const Position& p, std::ostream* out) {
  *out << "steps " << p.steps << ", stored " << p.stored << ", man (" << p.manX << ", " << p.manY
       << ")";
}

void undo(Tban& game) {
  QTest::keyClick(&game, Qt::Key_Z, Qt::ControlModifier);
}
void redo(Tban& game) {
  QTest::keyClick(&game, Qt::Key_Y, Qt::ControlModifier);
}

struct UndoCase {
  const char* name;
  std::vector<std::string> rows;
  std::vector<int32_t> keys;  // pressed before the step taken back
  int32_t step;               // the step taken back and made again
};

void PrintTo(const UndoCase& value, std::ostream* out) {
  *out << value.name;
}

class UndoRedo : public testing::TestWithParam<UndoCase> {};

TEST_P(UndoRedo, GivesBackExactlyWhatTheStepChangedAndMakesItAgain) {
  GameFolder folder;
  folder.writeLevel(1, levelText(GetParam().rows));
  FakePlayers players;
  Game game(folder, players.platform());
  game->show();
  for (const int32_t key : GetParam().keys) press(*game, key);
  const Position before(*game);
  const QImage screenBefore = game->Canvas->image().copy(0, 0, 32 + 48 * 8, 32 + 48 * 4);
  press(*game, GetParam().step);
  const Position after(*game);
  ASSERT_NE(after, before) << "the step moved something";
  const QImage screenAfter = game->Canvas->image().copy(0, 0, 32 + 48 * 8, 32 + 48 * 4);
  const int steps = players.slot[1]->log.count(QStringLiteral("play")) +
                    players.slot[1]->log.count(QStringLiteral("play (goes on)")) +
                    players.slot[1]->log.count(QStringLiteral("play from start"));

  undo(*game);
  EXPECT_EQ(Position(*game), before);
  EXPECT_EQ(game->Edtstep->text(), QString::number(before.steps));
  EXPECT_EQ(game->lblCheck->text(), QString::number(before.stored));
  EXPECT_EQ(game->Canvas->image().copy(0, 0, 32 + 48 * 8, 32 + 48 * 4), screenBefore)
      << "the cells are drawn as they were, the man facing as he did";
  const int stepsAfterUndo = players.slot[1]->log.count(QStringLiteral("play")) +
                             players.slot[1]->log.count(QStringLiteral("play (goes on)")) +
                             players.slot[1]->log.count(QStringLiteral("play from start"));
  EXPECT_EQ(stepsAfterUndo, steps) << "going back plays no step sound";

  redo(*game);
  EXPECT_EQ(Position(*game), after);
  EXPECT_EQ(game->Canvas->image().copy(0, 0, 32 + 48 * 8, 32 + 48 * 4), screenAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, UndoRedo,
    testing::Values(
        UndoCase{"walk", {"#######", "#@    #", "#$   .#", "#######"}, {Right, Right}, Right},
        UndoCase{"walk_after_a_turn",
                 {"#######", "#@    #", "#$   .#", "#######"},
                 {Right, Down},
                 Right},
        UndoCase{"push", {"#######", "#@$   #", "#$   .#", "#######"}, {Up, Up}, Right},
        UndoCase{"push_onto_a_storage_place",
                 {"#######", "# @$. #", "#$   .#", "#######"},
                 {Left, Right},
                 Right},
        UndoCase{"push_off_a_storage_place",
                 {"#######", "# @*  #", "#$   .#", "#######"},
                 {Left, Right},
                 Right},
        UndoCase{"walk_off_a_storage_place",
                 {"#######", "# +   #", "#$   .#", "#######"},
                 {Left, Right},
                 Right}),
    [](const testing::TestParamInfo<UndoCase>& info) { return std::string(info.param.name); });

TEST(Undo, AtTheStartAndAfterTheLastStepBackNothingHappens) {
  GameFolder folder;
  folder.writeLevel(1, levelText({"#######", "#@    #", "#$   .#", "#######"}));
  Game game(folder);
  game->show();
  const Position start(*game);
  undo(*game);
  EXPECT_EQ(Position(*game), start);
  press(*game, Right, 3);
  for (int i = 0; i < 5; ++i) undo(*game);
  EXPECT_EQ(Position(*game), start) << "three steps back, then nothing more";
  redo(*game);
  redo(*game);
  EXPECT_EQ(game->StepCount, 2);
  EXPECT_EQ(game->ManX, 3);
}

TEST(Undo, ANewStepAfterUndoDropsWhatCouldBeMadeAgain) {
  GameFolder folder;
  folder.writeLevel(1, levelText({"#######", "#@    #", "#$   .#", "#######"}));
  Game game(folder);
  game->show();
  press(*game, Right, 2);
  undo(*game);
  press(*game, Down);
  const Position turned(*game);
  redo(*game);
  EXPECT_EQ(Position(*game), turned) << "nothing left to make again";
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
  const Position reloaded(*game);
  undo(*game);
  EXPECT_EQ(Position(*game).cells, reloaded.cells) << "the attempt has ended: nothing to undo";
  EXPECT_EQ(game->StepCount, 0);
  EXPECT_EQ(folder.readFile("DATA/M1.mzf"), solved);
}

TEST(Undo, ALevelStartForgetsTheSteps) {
  GameFolder folder;
  folder.writeLevel(1, levelText({"#######", "#@    #", "#$   .#", "#######"}));
  Game game(folder);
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
