// The saved game: parse, write, parse again gives the same values and the same text. A saved
// game is also a level file, so the level reader takes it to the same values; every fault is
// told on one line free of control bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "check.h"
#include "game/format/maze_text.h"

namespace {

using boxyard::MazeText;
using boxyard::MazeTextError;

bool isOneLineMessage(std::string_view text) {
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return false;
  }
  return text.size() < 512;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  MazeText game;
  try {
    game = boxyard::parseSavedGame(text);
  } catch (const MazeTextError& e) {
    FUZZ_CHECK(e.line() >= 0);
    FUZZ_CHECK(isOneLineMessage(e.what()));
    return 0;
  }
  FUZZ_CHECK(game.first >= 0 && game.second >= 0 && game.number >= 1);
  FUZZ_CHECK(game.cols >= 0 && game.cols <= boxyard::MaxLevelSide);
  FUZZ_CHECK(game.rows >= 0 && game.rows <= boxyard::MaxLevelSide);
  FUZZ_CHECK(game.cells.size() == static_cast<size_t>(game.cols * game.rows));
  for (int32_t cell : game.cells) {
    FUZZ_CHECK(cell >= boxyard::LowestCellCode && cell <= boxyard::HighestCellCode);
  }
  FUZZ_CHECK(boxyard::parseMazeText(text) == game);

  const std::string written = boxyard::formatMazeText(game);
  const MazeText again = boxyard::parseSavedGame(written);
  FUZZ_CHECK(again == game);
  FUZZ_CHECK(boxyard::formatMazeText(again) == written);
  return 0;
}
