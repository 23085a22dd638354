#include "levels/maze_convert.h"

#include <gtest/gtest.h>

#include "level_fixture.h"
#include "levels/level_pack.h"

namespace boxyard::levels {
namespace {

using testing::xsbLevel;

TEST(MazeConvert, WritesCodesColumnByColumn) {
  Level level = xsbLevel(
      "#####\n"
      "#@$.#\n"
      "#+* #\n"
      "#####\n");
  MazeText maze = toMazeText(level, 12, 80);
  EXPECT_EQ(maze.first, 999);
  EXPECT_EQ(maze.second, 80);
  EXPECT_EQ(maze.number, 12);
  EXPECT_EQ(maze.cols, 5);
  EXPECT_EQ(maze.rows, 4);
  const std::vector<int32_t> expected{1, 1, 1, 1,  // column 0
                                      1, 3, 9, 1,  // man, man on a storage place
                                      1, 2, 8, 1,  // item, item on a storage place
                                      1, 6, 0, 1,  // storage place, floor
                                      1, 1, 1, 1};
  EXPECT_EQ(maze.cells, expected);
  EXPECT_EQ(fromMazeText(maze, "M12.mzf"), level);
}

TEST(MazeConvert, ReadLevelFileNamesTheLineOfAFault) {
  try {
    readLevelFile("999\r\n50\r\n1\r\nx\r\n", "M1.mzf");
    FAIL() << "a column count that is not a number was taken";
  } catch (const LevelError& e) {
    EXPECT_EQ(e.level(), "M1.mzf");
    EXPECT_EQ(e.line(), 4);
  }
}

TEST(StepLimit, IsHalfAgainTheMovesRoundedUpToTen) {
  struct Case {
    int moves;
    int limit;
  };
  for (Case c : {Case{37, 60}, Case{40, 60}, Case{41, 70}, Case{1, 10}, Case{20, 30},
                 Case{200, 300}, Case{201, 310}}) {
    EXPECT_EQ(stepLimitFor(c.moves), c.limit) << c.moves << " moves";
  }
}

}  // namespace
}  // namespace boxyard::levels
