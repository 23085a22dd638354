/*
 * Builds small catalogs from picture sources held in strings, renders pictures by name and
 * compares them as rows of letters. The good cases cover scaling, laying pixels over an underlying
 * picture, and mirroring. The table of bad catalogs covers references and names that can't be
 * resolved, each of which must raise a SourceError that names the file and line at fault.
 */
#include "catalog.h"

#include <gtest/gtest.h>

#include <ostream>

#include "source_error.h"
#include "support/cases.h"

namespace boxyard::pictures {
namespace {

// These match the hex colours in the sources below; letters() turns them into g, r and b.
constexpr Rgb Green{0, 0x80, 0};
constexpr Rgb Red{0xff, 0, 0};
constexpr Rgb Blue{0, 0, 0xff};

// Adds the files in the order given, which matters when two share a name. A picture is looked up
// by its file name without folder and extension, so "Lme.pic" is rendered as "Lme".
Catalog catalogOf(std::initializer_list<std::pair<const char*, const char*>> files) {
  Catalog catalog;
  for (const auto& [file, text] : files) catalog.add(parsePictureSource(text, file));
  return catalog;
}

// Rows of one-letter colour names, to compare rendered pictures at a glance.
std::vector<std::string> letters(const Image& image) {
  std::vector<std::string> rows;
  for (int y = 0; y < image.height; ++y) {
    std::string row;
    for (int x = 0; x < image.width; ++x) {
      const Rgb c = image.at(x, y);
      // A colour outside the three becomes '?', so a blended or wrong pixel fails the comparison
      // instead of passing as a near match.
      row += c == Green ? 'g' : c == Red ? 'r' : c == Blue ? 'b' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

const char* const Floor = "size 4 2\ncolor g 008000\nrows\ngggg\ngggg\n";
// Two pixels by one at scale 2 make 4 x 2, the size of Floor. The "under" line is the fifth, which
// the error cases below count on.
const char* const Man =
    "size 2 1\nscale 2\ncolor r ff0000\ncolor b 0000ff\nunder floor\nrows\nr.\n";

// "r." grows to "rr.." on two rows, and the dots let the green floor through: "rrgg" twice.
TEST(Catalog, ScalesAndLaysPixelsOverTheUnderlyingPicture) {
  const Catalog catalog = catalogOf({{"floor.pic", Floor}, {"Lme.pic", Man}});
  EXPECT_EQ(letters(catalog.render("Lme")), (std::vector<std::string>{"rrgg", "rrgg"}));
}

// Arrow's "r..." turns into "...r" and is then laid over the unflipped "ggbb", giving "ggbr".
// Flipping the finished "rgbb" would give "bbgr" instead.
TEST(Catalog, MirrorFlipsThePixelsButNotTheUnderlyingPicture) {
  const Catalog catalog = catalogOf({{"floor.pic",
                                      "size 4 1\ncolor g 008000\ncolor b 0000ff\n"
                                      "rows\nggbb\n"},
                                     {"arrow.pic",
                                      "size 4 1\ncolor r ff0000\nunder floor\n"
                                      "rows\nr...\n"},
                                     {"back.pic", "mirror arrow\n"}});
  EXPECT_EQ(letters(catalog.render("arrow")), (std::vector<std::string>{"rgbb"}));
  EXPECT_EQ(letters(catalog.render("back")), (std::vector<std::string>{"ggbr"}));
}

// Lme's pixels mirrored are "..rr" on both rows; over blue they give "bbrr". The floor that Lme
// itself names must not show.
TEST(Catalog, MirrorTakesItsOwnUnderlyingPictureWhenGiven) {
  const Catalog catalog = catalogOf({{"floor.pic", Floor},
                                     {"blue.pic", "size 4 2\ncolor b 0000ff\nrows\nbbbb\nbbbb\n"},
                                     {"Lme.pic", Man},
                                     {"Rme.pic", "mirror Lme\nunder blue\n"}});
  EXPECT_EQ(letters(catalog.render("Rme")), (std::vector<std::string>{"bbrr", "bbrr"}));
}

// The files are added in order, then the picture named by render is drawn.
struct BadCatalog : test::Case {
  std::vector<std::pair<const char*, const char*>> files;
  const char* render;
  const char* says;  // must hold "file:line: "
};

class BadCatalogs : public ::testing::TestWithParam<BadCatalog> {};

TEST_P(BadCatalogs, AreRefusedNamingFileAndLine) {
  const BadCatalog& c = GetParam();
  try {
    Catalog catalog;
    // Parsing, adding and rendering all sit inside the try, so a case passes whichever of them
    // finds the fault. An exception of another type is not caught here and fails the test.
    for (const auto& [file, text] : c.files) catalog.add(parsePictureSource(text, file));
    (void)catalog.render(c.render);
    FAIL() << c.name << ": accepted";
  } catch (const SourceError& error) {
    EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos)
        << c.name << ": " << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadCatalogs,
    ::testing::Values(
        BadCatalog{{"missing underlying picture"},
                   {{"Lme.pic", Man}},
                   "Lme",
                   "Lme.pic:5: no picture named 'floor'"},
        BadCatalog{{"underlying picture of another size"},
                   {{"floor.pic", "size 3 2\ncolor g 008000\nrows\nggg\nggg\n"}, {"Lme.pic", Man}},
                   "Lme",
                   "Lme.pic:5: 'floor' is 3 x 2, this picture is 4 x 2"},
        BadCatalog{{"see-through with nothing beneath"},
                   {{"hole.pic", "size 2 2\ncolor g 008000\nrows\ngg\ng.\n"}},
                   "hole",
                   "hole.pic:5: '.' shows the picture underneath"},
        BadCatalog{{"mirror of nothing"},
                   {{"Rme.pic", "mirror Lme\n"}},
                   "Rme",
                   "Rme.pic:1: no picture named 'Lme'"},
        BadCatalog{{"pictures under each other"},
                   {{"a.pic", "size 1 1\nunder b\ncolor g 008000\nrows\ng\n"},
                    {"b.pic", "size 1 1\ncolor g 008000\nunder a\nrows\ng\n"}},
                   "a",
                   "b.pic:3: pictures refer to each other in a circle: a -> b -> a"},
        BadCatalog{{"mirror of itself by way of another"},
                   {{"a.pic", "mirror b\n"}, {"b.pic", "mirror a\n"}},
                   "a",
                   "b.pic:1: pictures refer to each other in a circle"},
        BadCatalog{{"two pictures of one name"},
                   {{"skin1/back.pic", Floor}, {"skin2/back.pic", Floor}},
                   "back",
                   "skin2/back.pic:1: another picture is also named 'back': skin1/back.pic"}),
    test::caseName<BadCatalog>);

}  // namespace
}  // namespace boxyard::pictures
