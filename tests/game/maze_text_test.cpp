#include "game/format/maze_text.h"

#include <gtest/gtest.h>

namespace boxyard {
namespace {

// A 5 x 3 level walled on every side: man at (1,1), item at (2,1), storage place at (3,1).
const char* const Example =
    "999\r\n30\r\n4\r\n5\r\n3\r\n1\r\n1\r\n1\r\n1\r\n3\r\n1\r\n1\r\n2\r\n1\r\n1\r\n6\r\n1\r\n1\r\n"
    "1\r\n1\r\n";

TEST(MazeText, ExampleReadsColumnByColumnAndWritesBackByteForByte) {
  const MazeText maze = parseMazeText(Example);
  EXPECT_EQ(maze.first, 999);
  EXPECT_EQ(maze.second, 30);
  EXPECT_EQ(maze.number, 4);
  EXPECT_EQ(maze.cols, 5);
  EXPECT_EQ(maze.rows, 3);
  EXPECT_EQ(maze.cell(1, 1), 3);
  EXPECT_EQ(maze.cell(2, 1), 2);
  EXPECT_EQ(maze.cell(3, 1), 6);
  EXPECT_EQ(maze.cell(4, 2), 1);
  EXPECT_EQ(formatMazeText(maze), Example);
}

TEST(MazeText, ReaderToleratesLoneLineFeedsAndBlanks) {
  const MazeText maze = parseMazeText(" 7 \n-3\n\t12\n1\n1\n9");
  EXPECT_EQ(maze.first, 7);
  EXPECT_EQ(maze.second, -3);
  EXPECT_EQ(maze.number, 12);
  EXPECT_EQ(maze.cells, std::vector<int32_t>{9});
  EXPECT_EQ(formatMazeText(maze), "7\r\n-3\r\n12\r\n1\r\n1\r\n9\r\n");
}

TEST(MazeText, CountsOfZeroOrBelowHaveNoCells) {
  EXPECT_TRUE(parseMazeText("999\r\n10\r\n1\r\n0\r\n5\r\n").cells.empty());
  EXPECT_TRUE(parseMazeText("999\r\n10\r\n1\r\n4\r\n-2\r\n").cells.empty());
  EXPECT_EQ(formatMazeText(parseMazeText("1\n2\n3\n-1\n4\n")), "1\r\n2\r\n3\r\n-1\r\n4\r\n");
}

struct BadText {
  const char* name;
  const char* text;
  int line;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const BadText& value, std::ostream* out) {
  *out << value.name;
}

class MazeTextRefuses : public testing::TestWithParam<BadText> {};

TEST_P(MazeTextRefuses, NamingTheLine) {
  try {
    parseMazeText(GetParam().text);
    FAIL() << "accepted " << GetParam().name;
  } catch (const MazeTextError& error) {
    EXPECT_EQ(error.line(), GetParam().line);
    EXPECT_NE(std::string(error.what()).find(std::to_string(GetParam().line) + " 行目"),
              std::string::npos)
        << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    BadFiles, MazeTextRefuses,
    testing::Values(BadText{"text", "999\r\nabc\r\n", 2}, BadText{"empty line", "999\r\n\r\n", 2},
                    BadText{"trailing text", "999\r\n30\r\n4x\r\n", 3},
                    BadText{"short file", "999\r\n30\r\n4\r\n2\r\n2\r\n1\r\n1\r\n1\r\n", 9},
                    BadText{"empty file", "", 1},
                    BadText{"too many columns", "999\r\n30\r\n4\r\n28\r\n3\r\n", 4},
                    BadText{"too many rows", "999\r\n30\r\n4\r\n3\r\n28\r\n", 5},
                    BadText{"beyond 32 bits", "99999999999\r\n", 1}),
    [](const testing::TestParamInfo<BadText>& info) {
      std::string name = info.param.name;
      for (char& ch : name) {
        if (ch == ' ') ch = '_';
      }
      return name;
    });

TEST(MazeText, LargestBoardRoundTrips) {
  MazeText maze{999, 500, 53, MaxLevelSide, MaxLevelSide, {}};
  for (int i = 0; i < MaxLevelSide * MaxLevelSide; ++i) maze.cells.push_back(i % 10 - 1);
  EXPECT_EQ(parseMazeText(formatMazeText(maze)), maze);
}

}  // namespace
}  // namespace boxyard
