// The level file: parse, write, parse again gives the same values and the same text; the level
// tools read the same text to the same board, and word any fault as one printable line.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "check.h"
#include "game/format/maze_text.h"
#include "game/levels/level.h"
#include "game/levels/maze_convert.h"

namespace {

using boxyard::MazeText;
using boxyard::MazeTextError;

bool isLayoutText(std::string_view text) {
  return text.find_first_not_of("-0123456789\r\n") == std::string_view::npos;
}

// The game's own messages may hold Japanese (UTF-8) but no control bytes.
bool isOneLineMessage(std::string_view text) {
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return false;
  }
  return text.size() < 512;
}

bool isOnePrintableLine(std::string_view text) {
  for (char c : text) {
    if (c < 0x20 || c > 0x7E) return false;
  }
  return true;
}

// The tools read a level file with the game's reader and then turn its cells into a board.
void checkToolReading(std::string_view text, const std::optional<MazeText>& parsed) {
  using namespace boxyard::levels;
  try {
    const Level level = readLevelFile(text, "M1.mzf");
    FUZZ_CHECK(parsed);
    FUZZ_CHECK(level.width == (parsed->cols > 0 && parsed->rows > 0 ? parsed->cols : 0));
    // Back to the level file's values: the same cells, whatever the header.
    FUZZ_CHECK(toMazeText(level, parsed->number, parsed->second).cells == parsed->cells);
  } catch (const LevelError& e) {
    FUZZ_CHECK(isOnePrintableLine(e.what()));
    // A message quotes at most 40 bytes of the input, each shown in at most four characters.
    FUZZ_CHECK(std::string_view(e.what()).size() < 256);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::optional<MazeText> parsed;
  try {
    parsed = boxyard::parseMazeText(text);
  } catch (const MazeTextError& e) {
    FUZZ_CHECK(e.line() >= 0);
    FUZZ_CHECK(isOneLineMessage(e.what()));
  }
  checkToolReading(text, parsed);
  if (!parsed) return 0;

  const MazeText& maze = *parsed;
  FUZZ_CHECK(maze.cols <= boxyard::MaxLevelSide && maze.rows <= boxyard::MaxLevelSide);
  const size_t cells =
      maze.cols > 0 && maze.rows > 0 ? static_cast<size_t>(maze.cols * maze.rows) : 0;
  FUZZ_CHECK(maze.cells.size() == cells);

  const std::string written = boxyard::formatMazeText(maze);
  FUZZ_CHECK(isLayoutText(written));
  const MazeText again = boxyard::parseMazeText(written);
  FUZZ_CHECK(again == maze);
  FUZZ_CHECK(boxyard::formatMazeText(again) == written);
  return 0;
}
