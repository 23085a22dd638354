/*
 * Checks the parser of picture sources, from a string or from a file that may draw on a palette
 * file beside it. The good cases compare the parsed fields, including the line numbers kept for
 * later error messages. The bad cases write a faulty source to a temporary folder and expect a
 * SourceError with the right line, file name and wording.
 */
#include "picture_source.h"

#include <gtest/gtest.h>

#include <ostream>

#include "source_error.h"
#include "support/cases.h"
#include "temp_folder.h"

namespace boxyard::pictures {
namespace {

constexpr Rgb Red{0xff, 0, 0};
// The value of the picture's own "color b" line, not the 0000ff that the palette file gives to the
// same key.
constexpr Rgb Blue{0x10, 0x20, 0xc0};

TEST(PictureSource, ReadsHeaderPaletteFileAndRows) {
  const testing::TempFolder folder;
  folder.write("skin.pal", "# shared keys\nr ff0000\nb 0000ff\n");
  const std::filesystem::path file = folder.write("Dme.pic",
                                                  "# the boy\r\n"
                                                  "size 3 2\r\n"
                                                  "scale 2\r\n"
                                                  "palette skin.pal\r\n"
                                                  "color b #1020C0\r\n"
                                                  "under back\r\n"
                                                  "rows\r\n"
                                                  "rb.\r\n"
                                                  ".br\r\n"
                                                  "\r\n");
  const PictureSource s = readPictureSource(file);
  EXPECT_EQ(s.name, "Dme");
  // Width and height are kept as written, before scaling: 3 x 2 although the scale is 2.
  EXPECT_EQ(s.width, 3);
  EXPECT_EQ(s.height, 2);
  EXPECT_EQ(s.scale, 2);
  EXPECT_EQ(s.under.name, "back");
  EXPECT_EQ(s.under.line, 6);
  EXPECT_EQ(s.firstSeeThroughLine, 8);
  // The picture's own colour line wins over the palette file.
  const std::vector<std::optional<Rgb>> want = {Red, Blue, std::nullopt, std::nullopt, Blue, Red};
  // The cells run row by row from the top, with nullopt for a dot: "rb." and then ".br".
  EXPECT_EQ(s.cells, want);
}

// The name "Rme.pic" is only a label here; the text is parsed from memory and no file is read.
TEST(PictureSource, MirrorNeedsNoRows) {
  const PictureSource s = parsePictureSource("mirror Lme\nunder ice\n", "Rme.pic");
  EXPECT_EQ(s.mirror.name, "Lme");
  EXPECT_EQ(s.under.name, "ice");
  EXPECT_TRUE(s.cells.empty());
}

// The line is counted from 1 and is checked twice, as error.line() and inside the message.
struct BadSource : test::Case {
  const char* text;
  int line;
  const char* says;
};

class BadSources : public ::testing::TestWithParam<BadSource> {};

TEST_P(BadSources, AreRefusedNamingFileAndLine) {
  const BadSource c = GetParam();
  const testing::TempFolder folder;
  const std::filesystem::path file = folder.write("pic.pic", c.text);
  try {
    readPictureSource(file);
    FAIL() << c.name << ": accepted";
  } catch (const SourceError& error) {
    const std::string message = error.what();
    EXPECT_EQ(error.line(), c.line) << c.name << ": " << message;
    EXPECT_NE(message.find(c.says), std::string::npos) << c.name << ": " << message;
    const std::string place = "pic.pic:" + std::to_string(c.line) + ": ";
    EXPECT_NE(message.find(place), std::string::npos) << c.name << ": " << message;
  }
}

// When something is missing, the line is where the parser could first tell. Without a "size" that
// is the "rows" line, 2; with too few rows it is the last row, 5, and with no "rows" at all the
// last line, 2. Surplus rows are also reported at the last row, after counting them. In a mirror
// picture it is the first line that isn't allowed there.
INSTANTIATE_TEST_SUITE_P(
    Table, BadSources,
    ::testing::Values(
        BadSource{{"short row"}, "size 3 2\ncolor a 000000\nrows\naaa\naa\n", 5, "has 2 pixels"},
        BadSource{{"long row"}, "size 3 2\ncolor a 000000\nrows\naaaa\naaa\n", 4, "has 4 pixels"},
        BadSource{{"unknown key"}, "size 3 1\ncolor a 000000\nrows\naZa\n", 4, "column 2: key 'Z'"},
        BadSource{{"too few rows"},
                  "size 2 3\ncolor a 000000\nrows\naa\naa\n",
                  5,
                  "says 3 rows, found 2"},
        BadSource{{"too many rows"},
                  "size 2 1\ncolor a 000000\nrows\naa\naa\n",
                  5,
                  "says 1 rows, found 2"},
        BadSource{{"no size"}, "color a 000000\nrows\naa\n", 2, "no 'size'"},
        BadSource{{"no rows line"}, "size 2 1\ncolor a 000000\n", 2, "no 'rows'"},
        BadSource{{"zero scale"}, "size 2 1\nscale 0\n", 2, "the scale must be"},
        BadSource{{"size not a number"}, "size 2x 1\n", 1, "the width must be"},
        BadSource{{"size missing height"}, "size 2\n", 1, "size WIDTH HEIGHT"},
        BadSource{{"bad colour"}, "size 1 1\ncolor a 12345g\n", 2, "is not RRGGBB"},
        BadSource{{"colour for dot"}, "size 1 1\ncolor . 123456\n", 2, "see-through"},
        BadSource{{"two-letter key"}, "size 1 1\ncolor ab 123456\n", 2, "one printable"},
        BadSource{{"unknown word"}, "size 1 1\npallete x.pal\n", 2, "unknown line 'pallete'"},
        BadSource{
            {"missing palette file"}, "size 1 1\npalette none.pal\n", 2, "cannot read palette"},
        BadSource{{"mirror with rows"},
                  "mirror Lme\nsize 1 1\nrows\nx\n",
                  2,
                  "only 'mirror' and 'under'"}),
    test::caseName<BadSource>);

TEST(PictureSource, AFaultInAPaletteFileNamesThePaletteFile) {
  const testing::TempFolder folder;
  folder.write("bad.pal", "x 00ff00\n\n# comment\ny 00ff00 extra\n");
  const std::filesystem::path file = folder.write("pic.pic", "size 1 1\npalette bad.pal\n");
  try {
    readPictureSource(file);
    FAIL() << "accepted";
  } catch (const SourceError& error) {
    EXPECT_NE(std::string(error.what()).find("bad.pal:4: a palette line is 'KEY RRGGBB'"),
              std::string::npos)
        << error.what();
  }
}

}  // namespace
}  // namespace boxyard::pictures
