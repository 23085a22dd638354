#include "game/levels/level.h"

namespace boxyard::levels {

int SourceLines::lineOf(int x, int y, int height) const {
  if (y >= 0 && static_cast<size_t>(y) < rowLines.size()) return rowLines[static_cast<size_t>(y)];
  if (firstCellLine > 0) return firstCellLine + x * height + y;
  return 0;
}

CellBoard Level::board() const {
  CellBoard board(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) board.at(x, y) = at(x, y);
  }
  return board;
}

LevelError::LevelError(const std::string& level, int line, const std::string& reason)
    : std::runtime_error(level + ", line " + std::to_string(line) + ": " + reason),
      level_(level),
      line_(line) {}

}  // namespace boxyard::levels
