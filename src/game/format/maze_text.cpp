#include "game/format/maze_text.h"

#include <charconv>
#include <limits>

namespace boxyard {
namespace {

bool isBlank(char ch) {
  return ch == ' ' || ch == '\t';
}

// Splits the text into lines at LF, dropping one CR before each LF.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}

  // The next line's number as a 32-bit integer; throws naming the line.
  int32_t next(const char* what) {
    ++line_;
    if (pos_ >= text_.size()) {
      throw MazeTextError(line_, std::to_string(line_) + " 行目(" + what +
                                     ")がありません: ファイルが途中で終わっています");
    }
    size_t end = text_.find('\n', pos_);
    if (end == std::string_view::npos) end = text_.size();
    std::string_view line = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return toNumber(line, what);
  }

 private:
  int32_t toNumber(std::string_view line, const char* what) const {
    std::string_view digits = line;
    while (!digits.empty() && isBlank(digits.front())) digits.remove_prefix(1);
    while (!digits.empty() && isBlank(digits.back())) digits.remove_suffix(1);
    int32_t value = 0;
    const char* first = digits.data();
    const char* last = digits.data() + digits.size();
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (digits.empty() || ec != std::errc() || ptr != last) {
      std::string shown(line.substr(0, 40));
      std::string reason =
          ec == std::errc::result_out_of_range ? "数値が大きすぎます" : "整数ではありません";
      throw MazeTextError(
          line_, std::to_string(line_) + " 行目(" + what + ")が" + reason + ": 「" + shown + "」");
    }
    return value;
  }

  std::string_view text_;
  size_t pos_ = 0;
  int line_ = 0;
};

void checkSide(int32_t count, int line, const char* what) {
  if (count > MaxLevelSide) {
    throw MazeTextError(line, std::to_string(line) + " 行目: " + what + " " +
                                  std::to_string(count) + " は盤面の上限 " +
                                  std::to_string(MaxLevelSide) + " を超えています");
  }
}

}  // namespace

MazeText parseMazeText(std::string_view text) {
  LineReader in(text);
  MazeText maze;
  maze.first = in.next("ヘッダ");
  maze.second = in.next("歩数");
  maze.number = in.next("迷路番号");
  maze.cols = in.next("列数");
  checkSide(maze.cols, 4, "列数");
  maze.rows = in.next("行数");
  checkSide(maze.rows, 5, "行数");
  if (maze.cols > 0 && maze.rows > 0) {
    maze.cells.reserve(static_cast<size_t>(maze.cols) * static_cast<size_t>(maze.rows));
    for (int32_t i = 0; i < maze.cols * maze.rows; ++i) maze.cells.push_back(in.next("マス"));
  }
  return maze;
}

std::string formatMazeText(const MazeText& maze) {
  std::string out;
  auto put = [&out](int32_t v) {
    out += std::to_string(v);
    out += "\r\n";
  };
  put(maze.first);
  put(maze.second);
  put(maze.number);
  put(maze.cols);
  put(maze.rows);
  if (maze.cols > 0 && maze.rows > 0) {
    for (int32_t c = 0; c < maze.cols; ++c) {
      for (int32_t r = 0; r < maze.rows; ++r) put(maze.cell(c, r));
    }
  }
  return out;
}

}  // namespace boxyard
