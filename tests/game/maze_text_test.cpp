#include "game/format/maze_text.h"

#include <gtest/gtest.h>

#include "game/format/line_reader.h"
#include "support/cases.h"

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

struct BadText : test::Case {
  const char* text;
  int line;
};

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
    testing::Values(
        BadText{{"text"}, "999\r\nabc\r\n", 2}, BadText{{"empty line"}, "999\r\n\r\n", 2},
        BadText{{"trailing text"}, "999\r\n30\r\n4x\r\n", 3},
        BadText{{"short file"}, "999\r\n30\r\n4\r\n2\r\n2\r\n1\r\n1\r\n1\r\n", 9},
        BadText{{"empty file"}, "", 1},
        BadText{{"too many columns"}, "999\r\n30\r\n4\r\n28\r\n3\r\n", 4},
        BadText{{"too many rows"}, "999\r\n30\r\n4\r\n3\r\n28\r\n", 5},
        BadText{{"beyond 32 bits"}, "99999999999\r\n", 1},
        BadText{{"cell above 9"}, "999\r\n30\r\n4\r\n1\r\n2\r\n1\r\n10\r\n", 7},
        BadText{{"negative cell"}, "999\r\n30\r\n4\r\n1\r\n1\r\n-1\r\n", 6},
        BadText{{"cell near the top of 32 bits"}, "999\r\n30\r\n4\r\n1\r\n1\r\n2147483646\r\n", 6}),
    test::caseName<BadText>);

TEST(MazeText, LargestBoardRoundTrips) {
  MazeText maze{999, 500, 53, MaxLevelSide, MaxLevelSide, {}};
  for (int i = 0; i < MaxLevelSide * MaxLevelSide; ++i) maze.cells.push_back(i % 10);
  EXPECT_EQ(parseMazeText(formatMazeText(maze)), maze);
}

TEST(MazeText, ReaderAcceptsAByteOrderMarkAndLoneCarriageReturns) {
  const std::string lines = "999\r30\r4\r1\r2\r6\r1\r";
  const MazeText expected{999, 30, 4, 1, 2, {6, 1}};
  EXPECT_EQ(parseMazeText("\xEF\xBB\xBF" + lines), expected);
  EXPECT_EQ(parseMazeText(lines), expected);
  EXPECT_EQ(parseMazeText("999\r\n30\n4\r1\r\n2\n6\r1"), expected) << "mixed line ends";
}

TEST(MazeText, BadLineIsQuotedAsOneShortPrintableLine) {
  // A file with NUL bytes, control characters and broken UTF-8 on one very long line.
  std::string bad = "12";
  bad += '\0';
  bad += "\x01\x1b[2J\xff\xfe";
  bad += std::string(500, 'x');
  bad += "\r\n";
  try {
    parseMazeText(bad);
    FAIL() << "accepted a bad line";
  } catch (const MazeTextError& error) {
    const std::string message = error.what();
    EXPECT_EQ(message.find('\0'), std::string::npos);
    EXPECT_EQ(message.find('\x1b'), std::string::npos);
    EXPECT_EQ(message.find('\n'), std::string::npos);
    EXPECT_EQ(message.find('\r'), std::string::npos);
    EXPECT_EQ(message.find('\xff'), std::string::npos);
    EXPECT_LT(message.size(), 120u) << message;
    EXPECT_NE(message.find("「12???[2J??xx"), std::string::npos) << message;
  }
}

TEST(MazeText, QuotedLineKeepsJapaneseWhole) {
  EXPECT_EQ(printableQuote("九九九"), "九九九");
  EXPECT_EQ(printableQuote(std::string(30, 'a')), "aaaaaaaaaaaaaaaaaaaaaaaa…");
  EXPECT_EQ(printableQuote("\xE4\xB9"), "??") << "a cut-off character";
}

TEST(SavedGameText, ReadsTheLayoutExactly) {
  const std::string text = "125\r\n2\r\n12\r\n1\r\n2\r\n3\r\n8\r\n";
  const MazeText game = parseSavedGame(text);
  EXPECT_EQ(game, (MazeText{125, 2, 12, 1, 2, {3, 8}}));
  EXPECT_EQ(formatMazeText(game), text);
  EXPECT_EQ(parseSavedGame("0\n0\n1\n0\n0\n\n\n"), (MazeText{0, 0, 1, 0, 0, {}}))
      << "an empty board, blank lines at the end";
}

class SavedGameRefuses : public testing::TestWithParam<BadText> {};

TEST_P(SavedGameRefuses, NamingTheLine) {
  try {
    parseSavedGame(GetParam().text);
    FAIL() << "accepted " << GetParam().name;
  } catch (const MazeTextError& error) {
    EXPECT_EQ(error.line(), GetParam().line) << error.what();
    EXPECT_NE(std::string(error.what()).find(std::to_string(GetParam().line) + " 行目"),
              std::string::npos)
        << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    BadGames, SavedGameRefuses,
    testing::Values(BadText{{"negative seconds"}, "-5\n2\n3\n1\n1\n3\n", 1},
                    BadText{{"negative steps"}, "5\n-2\n3\n1\n1\n3\n", 2},
                    BadText{{"level 0"}, "5\n2\n0\n1\n1\n3\n", 3},
                    BadText{{"negative columns"}, "5\n2\n3\n-1\n1\n", 4},
                    BadText{{"28 rows"}, "5\n2\n3\n1\n28\n", 5},
                    BadText{{"cell 10"}, "5\n2\n3\n1\n2\n3\n10\n", 7},
                    BadText{{"a line after the last cell"}, "5\n2\n3\n1\n1\n3\n\n1\n", 8},
                    BadText{{"one cell missing"}, "5\n2\n3\n1\n2\n3\n", 7}),
    test::caseName<BadText>);

}  // namespace
}  // namespace boxyard
