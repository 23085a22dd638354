// The up-down rule: a click fires only when it leaves the position different from the one the
// program last set or read.
#include "platform/updown.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <vector>

#include "support/cases.h"
#include "support/game_folder.h"
#include "support/level_game.h"

namespace boxyard::test {
namespace {

// fires holds one entry for each click, and position is where the rule ends up after the last of
// them.
struct Sequence : Case {
  int32_t set;  // what the program sets first
  std::vector<UDBtn> clicks;
  std::vector<bool> fires;
  int32_t position;
};

const UDBtn Up = UDBtn::Next;
const UDBtn Down = UDBtn::Prev;

class UpDownClicks : public testing::TestWithParam<Sequence> {};

TEST_P(UpDownClicks, FireOnlyWhenThePositionMovesAwayFromTheKnownOne) {
  // The position runs from 100 to 1000 in steps of 10.
  UpDownRule rule(100, 1000, 10, 100);
  rule.setPosition(GetParam().set);
  std::vector<bool> fired;
  for (UDBtn click : GetParam().clicks) {
    fired.push_back(rule.click(click));
    // Reading makes the present position the known one. After setPosition(0) the position is held
    // at 100 while 0 is known, so a first click down leaves 100 and fires. The read makes 100
    // known, and a second click down no longer fires.
    if (fired.back()) rule.readPosition();  // the handler reads the position
  }
  EXPECT_EQ(fired, GetParam().fires);
  EXPECT_EQ(rule.position(), GetParam().position);
}

// A value set above the range works the same way: 5000 is held at 1000, so a click up fires
// although the position cannot rise.
INSTANTIATE_TEST_SUITE_P(
    StepControl, UpDownClicks,
    testing::Values(Sequence{{"RestartThenUp"}, 0, {Up}, {true}, 110},
                    Sequence{{"RestartThenDown"}, 0, {Down}, {true}, 100},
                    Sequence{{"DownTwiceAtTheBottom"}, 0, {Down, Down}, {true, false}, 100},
                    Sequence{{"UpAtTheTop"}, 1000, {Up, Up}, {false, false}, 1000},
                    Sequence{{"SetAboveIsHeld"}, 5000, {Up}, {true}, 1000},
                    Sequence{{"UpThenDown"}, 0, {Up, Down}, {true, true}, 100}),
    caseName<Sequence>);

TEST(UpDown, NinetyIncreasingClicksReachTheTop) {
  UpDownRule rule(100, 1000, 10, 100);
  rule.setPosition(0);
  // From the bottom, 100 + 90 x 10 = 1000. The next click cannot move the position and stays
  // silent.
  for (int i = 0; i < 90; ++i) {
    ASSERT_TRUE(rule.click(UDBtn::Next));
    rule.readPosition();
  }
  EXPECT_EQ(rule.position(), 1000);
  EXPECT_FALSE(rule.click(UDBtn::Next));
}

TEST(UpDown, StepControlSetsTheLimitThroughTheBox) {
  LevelGame game(levelText({"#####", "#@$.#", "#####"}, 45), Players::Real);
  game->UDStep->press(UDBtn::Next);
  EXPECT_EQ(game->StepLimit, 110) << "the position, not the level's limit plus 10";
  EXPECT_EQ(game->Maxstep->text(), "110");
  game->BitInitClick();
  // The restart has made the known position differ from 100 again, so a press down at the bottom
  // still fires and raises the limit from the level's 45 to 100.
  game->UDStep->press(UDBtn::Prev);
  EXPECT_EQ(game->StepLimit, 100);
}

TEST(UpDown, LevelControlAtOneIgnoresADecreasingClick) {
  LevelGame game(levelText({"#####", "#@$.#", "#####"}, 45), Players::Real);
  game->Board.at(2, 1) = CellFloor;  // a change a level start would undo
  // Here the known position is 1, which is also the lowest, so the click changes nothing and does
  // not fire. The step control after a restart behaves differently, because its known value lies
  // outside its range.
  game->UDMaze->press(UDBtn::Prev);
  EXPECT_EQ(game->Board.at(2, 1), CellFloor) << "no handler ran";
  EXPECT_EQ(game->UDMaze->rule().position(), 1);
}

}  // namespace
}  // namespace boxyard::test
