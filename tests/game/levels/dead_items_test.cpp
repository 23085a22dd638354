#include "game/levels/dead_items.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

#include "level_fixture.h"
#include "support/cases.h"

namespace boxyard::levels {
namespace {

using testing::xsbLevel;
using Cells = std::vector<std::pair<int, int>>;

struct DeadCase : test::Case {
  const char* start;
  const char* position;  // the same level after some pushes
  Cells dead;
};

class DeadItemsFound : public ::testing::TestWithParam<DeadCase> {};

TEST_P(DeadItemsFound, MarksOnlyItemsThatCanNeverBeStored) {
  const DeadCase& c = GetParam();
  const DeadItems finder(xsbLevel(c.start));
  EXPECT_EQ(finder.find(xsbLevel(c.position)), c.dead);
}

// Every position is the start level after a few pushes; walls and places stay where they were.
INSTANTIATE_TEST_SUITE_P(
    Positions, DeadItemsFound,
    ::testing::Values(DeadCase{{"none at the start"},
                               "#######\n#  .  #\n# $$  #\n#  .@ #\n#######\n",
                               "#######\n#  .  #\n# $$  #\n#  .@ #\n#######\n",
                               {}},
                      DeadCase{{"item in a corner"},
                               "#######\n#  .  #\n#  $. #\n# $ @ #\n#######\n",
                               "#######\n#$ .  #\n#@ $. #\n#     #\n#######\n",
                               {{1, 1}}},
                      // Along the bottom wall there is no place, so an item there can never leave
                      // it for one; the top wall holds a place.
                      DeadCase{{"dead square along a wall without a place"},
                               "#######\n#  .  #\n#  $  #\n#  @  #\n#######\n",
                               "#######\n#  .  #\n#  @  #\n#  $  #\n#######\n",
                               {{3, 3}}},
                      DeadCase{{"two items side by side along a wall"},
                               "########\n#      #\n#  $$  #\n# ..  @#\n########\n",
                               "########\n#  $$  #\n#  @   #\n# ..   #\n########\n",
                               {{3, 1}, {4, 1}}},
                      DeadCase{{"a 2x2 block in the open"},
                               "#########\n#       #\n#  $$   #\n#  $ $  #\n# ....@ #\n#########\n",
                               "#########\n#       #\n#  $$   #\n#  $$@  #\n# ....  #\n#########\n",
                               {{3, 2}, {4, 2}, {3, 3}, {4, 3}}},
                      // Frozen on its place it is stored: not lost. Its neighbour off a place is.
                      DeadCase{{"frozen but stored"},
                               "########\n#  . . #\n#  $ $ #\n#     @#\n########\n",
                               "########\n#  *$. #\n#  @   #\n#      #\n########\n",
                               {{4, 1}}},
                      DeadCase{{"all stored"},
                               "########\n#  . . #\n#  $ $ #\n#     @#\n########\n",
                               "########\n#  * * #\n#     @#\n#      #\n########\n",
                               {}},
                      // Along the wall with the places an item can still slide to one of them.
                      DeadCase{{"along a wall with a place on it"},
                               "#######\n#  .  #\n#  $  #\n#  @  #\n#######\n",
                               "#######\n# $.  #\n#  @  #\n#     #\n#######\n",
                               {}}),
    test::caseName<DeadCase>);

TEST(DeadItems, FindsNothingOnABoardThatBreaksTheRules) {
  const char* start = "#######\n#$ .  #\n#@    #\n#######\n";
  const DeadItems finder(xsbLevel(start));
  // The item in the corner is lost, so a nothing from the boards below is the rule at work.
  ASSERT_EQ(finder.find(xsbLevel(start)), (Cells{{1, 1}}));
  EXPECT_TRUE(finder.find(xsbLevel("#######\n#$ .  #\n#     #\n#######\n")).empty()) << "no man";
  EXPECT_TRUE(finder.find(xsbLevel("#######\n#$$.  #\n#@    #\n#######\n")).empty())
      << "more items than places";
  EXPECT_TRUE(finder.find(xsbLevel("#######\n#$ .# #\n#@    #\n#######\n")).empty())
      << "a wall added";
  EXPECT_TRUE(finder.find(xsbLevel("######\n#$ . #\n#@   #\n######\n")).empty()) << "resized";
  Level empty;
  EXPECT_TRUE(finder.find(empty).empty());

  // A start that breaks the rules, as the editor may hold, gives a finder that finds nothing.
  const DeadItems broken(xsbLevel("#######\n#$$.  #\n#@    #\n#######\n"));
  EXPECT_TRUE(broken.find(xsbLevel(start)).empty());
  const DeadItems none(empty);
  EXPECT_TRUE(none.find(empty).empty());
}

}  // namespace
}  // namespace boxyard::levels
