// The shared command-line reader: what it refuses, and that a valid line fills every value.
#include "levels/command_line.h"
#include "support/cases.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace boxyard::levels {
namespace {

// The options of boxyard-convert, which has every kind: flags, numbers, text and operands.
struct Parsed {
  bool toMzf = false;
  int first = 1;
  int limit = 999;
  std::string out;
  std::optional<std::string> check;
  std::vector<std::string> inputs;
};

Parsed parse(std::vector<const char*> args) {
  args.insert(args.begin(), "tool");
  Parsed p;
  CommandLine line;
  line.flag("--to-mzf", p.toMzf);
  line.number("--first", p.first, 1, 2147483647);
  line.number("--limit", p.limit, 1, 2147483647);
  line.text("--out", p.out);
  line.text("--check", p.check);
  line.operands(p.inputs);
  line.parse(static_cast<int>(args.size()), args.data());
  return p;
}

TEST(CommandLine, FillsEveryValueOfAValidLine) {
  Parsed p = parse({"a.xsb", "--to-mzf", "--first", "2147483647", "--out", "DATA", "--limit",
                    "0070", "--check", "", "--", "--b.xsb"});
  EXPECT_TRUE(p.toMzf);
  EXPECT_EQ(p.first, 2147483647);
  EXPECT_EQ(p.limit, 70);
  EXPECT_EQ(p.out, "DATA");
  EXPECT_EQ(p.check, std::optional<std::string>(""));
  EXPECT_EQ(p.inputs, (std::vector<std::string>{"a.xsb", "--b.xsb"}));
  EXPECT_EQ(parse({"a.xsb"}).check, std::nullopt);
}

struct BadLine : test::Case {
  std::vector<const char*> args;
  const char* message;
};

class RefusesCommandLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(RefusesCommandLine, NamingTheArgument) {
  try {
    parse(GetParam().args);
    FAIL() << "accepted";
  } catch (const UsageError& e) {
    EXPECT_STREQ(e.what(), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusesCommandLine,
    ::testing::Values(
        BadLine{{"unknown option"}, {"--bogus", "x"}, "unknown option --bogus"},
        BadLine{{"single dash"}, {"-first", "3"}, "unknown option -first"},
        BadLine{{"missing value at the end"}, {"a", "--first"}, "--first needs a value"},
        BadLine{{"option where the value belongs"}, {"--out", "--to-mzf"}, "--out needs a value"},
        BadLine{{"trailing junk"},
                {"--first", "53x"},
                "--first needs a whole number (from 1 to 2147483647), not \"53x\""},
        BadLine{{"blank before"},
                {"--first", " 5"},
                "--first needs a whole number (from 1 to 2147483647), not \" 5\""},
        BadLine{{"plus sign"},
                {"--first", "+5"},
                "--first needs a whole number (from 1 to 2147483647), not \"+5\""},
        BadLine{{"empty number"},
                {"--first", ""},
                "--first needs a whole number (from 1 to 2147483647), not \"\""},
        BadLine{{"above the range"},
                {"--first", "2147483648"},
                "--first 2147483648 is out of range (from 1 to 2147483647)"},
        BadLine{{"beyond 64 bits"},
                {"--limit", "99999999999999999999"},
                "--limit 99999999999999999999 is out of range (from 1 to 2147483647)"},
        BadLine{{"below the range"},
                {"--limit", "-1"},
                "--limit -1 is out of range (from 1 to 2147483647)"},
        BadLine{{"given twice"}, {"--out", "a", "--out", "b"}, "--out is given twice"},
        BadLine{{"control bytes shown printable"},
                {"--first", "7\r\x1b[2J"},
                "--first needs a whole number (from 1 to 2147483647), not \"7\\x0D\\x1B[2J\""}),
    test::caseName<BadLine>);

TEST(CommandLine, RefusesOperandsWhereTheToolTakesNone) {
  bool flag = false;
  CommandLine line;
  line.flag("--flag", flag);
  const char* args[] = {"tool", "--flag", "stray"};
  EXPECT_THROW(line.parse(3, args), UsageError);
}

}  // namespace
}  // namespace boxyard::levels
