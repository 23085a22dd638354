// Reads the layout's lines one number at a time, naming the line of every fault. Shared by the
// level-file and saved-game readers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace boxyard {

class LineReader {
 public:
  // A UTF-8 byte-order mark at the start (editors such as Notepad write one) is skipped.
  explicit LineReader(std::string_view text);

  // The next line's number as a 32-bit integer. Throws MazeTextError naming the line and `what`
  // when the text ends or the line is not a number.
  int32_t next(const char* what);
  // The number of the first line after the last one read that holds more than blanks; 0 when
  // only line ends and blanks are left.
  [[nodiscard]] int nextFilledLine() const;
  // The 1-based number of the line read last.
  [[nodiscard]] int line() const { return line_; }

 private:
  std::string_view text_;
  size_t pos_ = 0;
  int line_ = 0;
};

// A line of a file as it may be shown in a message: printable characters only, at most a few
// dozen of them. Anything else (control bytes, broken UTF-8) shows as '?'.
std::string printableQuote(std::string_view line);

}  // namespace boxyard
