#include "game/levels/maze_convert.h"

#include <gtest/gtest.h>

#include "game/levels/level_pack.h"
#include "level_fixture.h"

namespace boxyard::levels {
namespace {

using testing::xsbLevel;
using namespace std::string_literals;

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

// Every fault of the layout is told in English like the tools' other messages, quoting the line
// as printable text.
TEST(MazeConvert, ReadLevelFileTellsTheFaultInPlainWords) {
  struct Case {
    std::string text;
    const char* message;
  };
  for (const Case& c : {
           Case{"", "M1.mzf, line 1: the file ends early: no header value"},
           Case{"999\r\n50\r\n", "M1.mzf, line 3: the file ends early: no level number"},
           Case{"999\r\n50\r\n1\r\n28\r\n",
                "M1.mzf, line 4: the column count 28 is out of range: the grid holds at most 27"},
           Case{"999\r\n99999999999\r\n",
                "M1.mzf, line 2: the step limit is too large: \"99999999999\""},
           Case{"999\r\n50\r\n1\r\n1\r\n1\r\n\x01\x00\x1b[2J\r\n"s,
                "M1.mzf, line 6: the cell code is not a whole number: \"\\x01\\x00\\x1B[2J\""},
           Case{"999\n50\n1\n1\n1\n3 x\n",
                "M1.mzf, line 6: the cell code is not a whole number: \"3 x\""},
       }) {
    try {
      readLevelFile(c.text, "M1.mzf");
      ADD_FAILURE() << "took " << c.message;
    } catch (const LevelError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(MazeConvert, ReadLevelFileSkipsAByteOrderMark) {
  Level level = readLevelFile(
      "\xEF\xBB\xBF"
      "999\r\n30\r\n4\r\n3\r\n1\r\n1\r\n3\r\n1\r\n",
      "M4.mzf");
  EXPECT_EQ(level.width, 3);
  EXPECT_EQ(level.at(1, 0), CellMan);
}

TEST(MazeConvert, TellsLevelFilesFromXsbByTheFirstLine) {
  for (const char* levelFile : {"999\r\n", "-5\r\n30\r\n",
                                "\xEF\xBB\xBF"
                                "7",
                                " -12 \n#"}) {
    EXPECT_TRUE(looksLikeLevelFile(levelFile)) << levelFile;
  }
  for (const char* xsb :
       {"#####\n#@$.#\n", "-\n#@$.#", "--#\n", "; 1\n", "\n999\n", "Title: 5\n", "-5x\n", ""}) {
    EXPECT_FALSE(looksLikeLevelFile(xsb)) << xsb;
  }
}

TEST(StepLimit, IsHalfAgainTheMovesRoundedUpToTen) {
  struct Case {
    int moves;
    int limit;
  };
  for (Case c :
       {Case{37, 60}, Case{40, 60}, Case{41, 70}, Case{1, 10}, Case{20, 30}, Case{200, 300},
        Case{201, 310}, Case{1431655758, 2147483640}, Case{2147483647, 2147483640}}) {
    EXPECT_EQ(stepLimitFor(c.moves), c.limit) << c.moves << " moves";
  }
}

}  // namespace
}  // namespace boxyard::levels
