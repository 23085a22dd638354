// The icon's rules: which source draws which size, see-through pixels, and the SVG's runs.
#include "icon.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "source_error.h"
#include "support/cases.h"

namespace boxyard::icon {
namespace {

PictureSource sourceOf(const std::string& text) {
  return pictures::parsePictureSource(text, "icon.pic");
}

// A square of red pixels, `side` written pixels across, each drawn `scale` times.
PictureSource square(int side, int scale = 1) {
  std::string text = "size " + std::to_string(side) + " " + std::to_string(side) + "\nscale " +
                     std::to_string(scale) + "\ncolor r ff0000\nrows\n";
  for (int row = 0; row < side; ++row) text += std::string(static_cast<size_t>(side), 'r') + "\n";
  return sourceOf(text);
}

// Rows of letters: 'r' opaque red, 'b' opaque blue, '.' fully transparent, '?' anything else.
std::vector<std::string> letters(const QImage& image) {
  std::vector<std::string> rows;
  for (int y = 0; y < image.height(); ++y) {
    std::string row;
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      row += qAlpha(c) == 0               ? '.'
             : c == qRgba(255, 0, 0, 255) ? 'r'
             : c == qRgba(0, 0, 255, 255) ? 'b'
                                          : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

struct SizeCase {
  int size;
  int side;  // the drawn side of the source expected to draw it
};

std::ostream& operator<<(std::ostream& out, const SizeCase& c) {
  return out << c.size;
}

class SourceForSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SourceForSize, IsTheLargestSourceThatDividesTheSize) {
  // 16 written pixels, 12 drawn twice (24), 32: a scaled source counts by its drawn side.
  const std::vector<PictureSource> sources = {square(16), square(12, 2), square(32)};
  const PictureSource& chosen = sourceFor(sources, GetParam().size);
  EXPECT_EQ(chosen.width * chosen.scale, GetParam().side);
}

INSTANTIATE_TEST_SUITE_P(Table, SourceForSize,
                         ::testing::Values(SizeCase{16, 16}, SizeCase{24, 24}, SizeCase{32, 32},
                                           SizeCase{48, 24}, SizeCase{64, 32}, SizeCase{80, 16},
                                           SizeCase{256, 32}),
                         [](const auto& info) { return "size" + std::to_string(info.param.size); });

TEST(SourceFor, RefusesASizeNoSourceDivides) {
  const std::vector<PictureSource> sources = {square(16), square(32)};
  EXPECT_THROW((void)sourceFor(sources, 40), std::invalid_argument);
}

TEST(RenderIcon, DrawsEachPixelAsAWholeSquareAndLeavesSeeThroughTransparent) {
  const PictureSource source = sourceOf("size 2 2\ncolor r ff0000\ncolor b 0000ff\nrows\nr.\n.b\n");
  EXPECT_EQ(letters(renderIcon(source, 6)),
            (std::vector<std::string>{"rrr...", "rrr...", "rrr...", "...bbb", "...bbb", "...bbb"}));
}

TEST(RenderIcon, DrawsAScaledSourceAtItsDrawnSide) {
  // 2 written pixels, each drawn twice: at 8 pixels every written pixel is 4 x 4.
  const PictureSource source = sourceOf("size 2 2\nscale 2\ncolor r ff0000\nrows\nr.\n.r\n");
  const std::vector<std::string> rows = letters(renderIcon(source, 8));
  EXPECT_EQ(rows[0], "rrrr....");
  EXPECT_EQ(rows[3], "rrrr....");
  EXPECT_EQ(rows[4], "....rrrr");
}

std::vector<std::string> rectsOf(const std::string& svg) {
  std::vector<std::string> rects;
  std::istringstream lines(svg);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("<rect ", 0) == 0) rects.push_back(line);
  }
  return rects;
}

TEST(SvgOf, DrawsOneRectanglePerRunOfEqualPixelsAndNothingForSeeThrough) {
  const PictureSource source =
      sourceOf("size 3 3\ncolor r ff0000\ncolor b 0000ff\nrows\nrrb\n.rr\n...\n");
  const std::string svg = svgOf(source);
  EXPECT_NE(svg.find("viewBox=\"0 0 3 3\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("shape-rendering=\"crispEdges\""), std::string::npos) << svg;
  EXPECT_EQ(rectsOf(svg), (std::vector<std::string>{
                              R"(<rect x="0" y="0" width="2" height="1" fill="#ff0000"/>)",
                              R"(<rect x="2" y="0" width="1" height="1" fill="#0000ff"/>)",
                              R"(<rect x="1" y="1" width="2" height="1" fill="#ff0000"/>)"}));
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

struct BadIcon : test::Case {
  const char* text;
  int line;
  const char* says;
};

class BadIcons : public ::testing::TestWithParam<BadIcon> {};

TEST_P(BadIcons, AreRefusedNamingTheLine) {
  const BadIcon c = GetParam();
  try {
    checkIconSource(sourceOf(c.text));
    FAIL() << c.name << ": accepted";
  } catch (const pictures::SourceError& error) {
    EXPECT_EQ(error.line(), c.line) << error.what();
    EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadIcons,
    ::testing::Values(
        BadIcon{{"not square"}, "size 2 1\ncolor r ff0000\nrows\nrr\n", 1, "square"},
        BadIcon{{"under"}, "size 1 1\ncolor r ff0000\nunder back\nrows\nr\n", 3, "nothing under"},
        BadIcon{{"mirror"}, "# the other way\nmirror other\n", 2, "not mirrored"}),
    test::caseName<BadIcon>);

TEST(CheckIconSource, AcceptsASquareThatStandsAlone) {
  EXPECT_NO_THROW(checkIconSource(sourceOf("size 2 2\ncolor r ff0000\nrows\nr.\n.r\n")));
}

}  // namespace
}  // namespace boxyard::icon
