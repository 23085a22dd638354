#include "game/levels/maze_convert.h"

#include <charconv>
#include <optional>

#include "game/levels/text_input.h"

namespace boxyard::levels {
namespace {

// Line 6 holds cell (0, 0): five header lines come first.
constexpr int kFirstCellLine = 6;

// Line `number` (from 1) without its line end, or none when the text ends before it. A line
// ends at CR LF, a lone LF or a lone CR, as the game's reader takes them.
std::optional<std::string_view> lineOfText(std::string_view text, int number) {
  size_t pos = 0;
  for (int n = 1; pos < text.size(); ++n) {
    size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = text.size();
    if (n == number) return text.substr(pos, end - pos);
    pos = end;
    if (pos < text.size() && text[pos] == '\r') ++pos;
    if (pos < text.size() && text[pos] == '\n') ++pos;
  }
  return std::nullopt;
}

std::string_view trimBlanks(std::string_view s) {
  const size_t from = s.find_first_not_of(" \t");
  if (from == std::string_view::npos) return {};
  return s.substr(from, s.find_last_not_of(" \t") - from + 1);
}

const char* lineMeaning(int line) {
  switch (line) {
    case 1:
      return "header value";
    case 2:
      return "step limit";
    case 3:
      return "level number";
    case 4:
      return "column count";
    case 5:
      return "row count";
    default:
      return "cell code";
  }
}

// The reason, in our words, for the fault the game's layout reader found on `line`. That reader
// words its faults for the game's players; the tools speak English throughout.
std::string describeTextFault(std::string_view text, int line) {
  if (line < 1) return "not a level file";
  const std::string what = lineMeaning(line);
  const std::optional<std::string_view> found = lineOfText(text, line);
  if (!found) return "the file ends early: no " + what;
  const std::string_view digits = trimBlanks(*found);
  int32_t value = 0;
  const char* end = digits.data() + digits.size();
  auto [stop, error] = std::from_chars(digits.data(), end, value);
  if (digits.empty() || stop != end) {
    return "the " + what + " is not a whole number: \"" + printable(*found) + "\"";
  }
  if (error == std::errc::result_out_of_range) {
    return "the " + what + " is too large: \"" + printable(digits) + "\"";
  }
  std::string reason = "the " + what + " " + std::to_string(value) + " is out of range";
  if ((line == 4 || line == 5) && value > MaxLevelSide) {
    reason += ": the grid holds at most " + std::to_string(MaxLevelSide);
  }
  return reason;
}

}  // namespace

std::string levelFileName(int32_t number) {
  // Appended piece by piece: GCC 12 warns falsely on "M" + std::to_string(...).
  std::string name = "M";
  name += std::to_string(number);
  name += ".mzf";
  return name;
}

MazeText toMazeText(const Level& level, int32_t number, int32_t stepLimit) {
  MazeText maze;
  maze.first = kLevelFileHeader;
  maze.second = stepLimit;
  maze.number = number;
  maze.cols = level.width;
  maze.rows = level.height;
  for (int x = 0; x < level.width; ++x) {
    for (int y = 0; y < level.height; ++y) maze.cells.push_back(level.at(x, y));
  }
  return maze;
}

Level fromMazeText(const MazeText& maze, const std::string& name) {
  Level level;
  level.name = name;
  level.title = std::to_string(maze.number);
  level.width = maze.cols > 0 && maze.rows > 0 ? maze.cols : 0;
  level.height = level.width > 0 ? maze.rows : 0;
  level.firstLine = 1;
  level.source.firstCellLine = kFirstCellLine;
  level.cells.assign(static_cast<size_t>(level.width) * static_cast<size_t>(level.height),
                     CellFloor);
  for (int x = 0; x < level.width; ++x) {
    for (int y = 0; y < level.height; ++y) {
      const int32_t code = maze.cell(x, y);
      // A level holds only the codes that mean something; the others have no XSB character.
      if (!xsbChar(code)) {
        throw LevelError(name, level.lineOf(x, y), "unknown cell code " + std::to_string(code));
      }
      level.at(x, y) = code;
    }
  }
  return level;
}

Level readLevelFile(std::string_view text, const std::string& name) {
  MazeText maze;
  try {
    maze = parseMazeText(text);
  } catch (const MazeTextError& e) {
    // The game's reader skips a byte-order mark, so its lines count from after one.
    throw LevelError(name, e.line(), describeTextFault(withoutByteOrderMark(text), e.line()));
  }
  return fromMazeText(maze, name);
}

bool looksLikeLevelFile(std::string_view text) {
  std::string_view first = trimBlanks(lineOfText(withoutByteOrderMark(text), 1).value_or(""));
  if (!first.empty() && first.front() == '-') first.remove_prefix(1);
  return !first.empty() && first.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace boxyard::levels
