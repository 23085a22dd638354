#include "game/levels/text_input.h"

#include <gtest/gtest.h>

#include <string>

namespace boxyard::levels {
namespace {

TEST(Printable, ShowsOnlyPrintableAsciiOnOneBoundedLine) {
  struct Case {
    std::string text;
    size_t limit;
    std::string shown;
  };
  for (const Case& c : {
           Case{"12x", 40, "12x"},
           Case{std::string("1\0\r\n\x1b", 5), 40, "1\\x00\\x0D\\x0A\\x1B"},
           Case{"\xE3\x83\x9E", 40, "\\xE3\\x83\\x9E"},  // UTF-8 is bytes here, never cut mid-way
           Case{"abcdef", 4, "abcd..."},
           Case{"abcd", 4, "abcd"},
       }) {
    EXPECT_EQ(printable(c.text, c.limit), c.shown);
  }
}

TEST(ByteOrderMark, IsSkippedOnlyAtTheStart) {
  EXPECT_EQ(withoutByteOrderMark("\xEF\xBB\xBF#@$.#"), "#@$.#");
  EXPECT_EQ(withoutByteOrderMark("#\xEF\xBB\xBF"), "#\xEF\xBB\xBF");
  EXPECT_EQ(withoutByteOrderMark("\xEF\xBB"), "\xEF\xBB");
}

}  // namespace
}  // namespace boxyard::levels
