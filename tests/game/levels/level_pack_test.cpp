#include "game/levels/level_pack.h"

#include <gtest/gtest.h>

#include "game/format/maze_text.h"

namespace boxyard::levels {
namespace {

constexpr const char* kLevels =
    "Title: 1\n"
    "#######\n"
    "#@ $ .#\n"
    "#######\n"
    "\n"
    "Title: 2\n"
    "######\n"
    "#.   #\n"
    "#  $ #\n"
    "#  @ #\n"
    "######\n";

TEST(PackLevels, WritesLevelFilesWithStepLimitsFromTheSolutions) {
  Conversion out = packLevels(kLevels, "; solutions\n1 rRR\n\n2 UruLL\n", 2);
  ASSERT_TRUE(out.errors.empty()) << out.errors[0];
  ASSERT_EQ(out.files.size(), 2u);
  EXPECT_EQ(out.files[1].name, "M2.mzf");
  MazeText second = parseMazeText(out.files[1].text);
  EXPECT_EQ(second.first, 999);
  EXPECT_EQ(second.second, 10);  // 5 moves * 1.5 rounded up to ten
  EXPECT_EQ(second.number, 2);
}

TEST(PackLevels, OutsideTheWallsIsWallNotFloor) {
  Conversion out = packLevels("Title: 1\n  ###\n###  #\n#@$. #\n######\n", "1 R\n", 1);
  ASSERT_TRUE(out.errors.empty()) << out.errors[0];
  MazeText level = parseMazeText(out.files.at(0).text);
  ASSERT_EQ(level.cols, 6);
  ASSERT_EQ(level.rows, 4);
  EXPECT_EQ(level.cell(0, 0), 1);  // the open corner
  EXPECT_EQ(level.cell(1, 0), 1);
  EXPECT_EQ(level.cell(5, 0), 1);  // the short first row's missing end
  EXPECT_EQ(level.cell(3, 1), 0);  // floor inside stays floor
  EXPECT_EQ(level.cell(4, 2), 0);
}

TEST(PackLevels, WritesNothingWhenAnyLevelIsWrong) {
  struct Case {
    const char* what;
    std::string levels;
    std::string solutions;
    int count;
    const char* error;
  };
  for (const Case& c : {
           Case{"a wrong solution", kLevels, "1 rRR\n2 UruL\n", 2,
                "level 2 \"2\", line 6: the stored solution fails: 1 item is not"},
           Case{"a missing solution", kLevels, "1 rRR\n", 2, "level 2 \"2\", line 6: no solution"},
           Case{"a second solution", kLevels, "1 rRR\n2 UruLL\n1 rRR\n", 2,
                "solutions, line 3: a second solution for level 1"},
           Case{"a level short", kLevels, "1 rRR\n2 UruLL\n", 3, "holds 2 levels, not 3"},
           Case{"a solution too many", kLevels, "1 rRR\n2 UruLL\n3 R\n", 2,
                "a solution for level 3, which the collection does not hold"},
           Case{"a title that is not the number",
                "Title: 1\n#######\n#@ $ .#\n#######\n\nTitle: two\n#####\n#@$.#\n#####\n",
                "1 rRR\n2 R\n", 2, "line 6: the title must be its number, 2"},
           Case{"too wide for the board area",
                "Title: 1\n#######\n#@ $ .#\n#######\n\nTitle: 2\n#####################\n"
                "#@$.                #\n#####################\n",
                "1 rRR\n2 R\n", 2, "21 x 3 does not fit the board area of 20 x 19"},
       }) {
    Conversion out = packLevels(c.levels, c.solutions, c.count);
    EXPECT_TRUE(out.files.empty()) << c.what;
    ASSERT_FALSE(out.errors.empty()) << c.what;
    EXPECT_NE(out.errors[0].find(c.error), std::string::npos) << c.what << ": " << out.errors[0];
  }
}

}  // namespace
}  // namespace boxyard::levels
