#include "game/levels/level_rules.h"

#include <vector>

#include "game/format/maze_text.h"
#include "game/levels/outside.h"

namespace boxyard::levels {
namespace {

// A level is closed when nothing the man can reach lies on the board's edge: from there he
// could step off it.
void checkClosed(const Level& level) {
  const std::vector<char> reached = reachableFromMan(level);
  for (int y = 0; y < level.height; ++y) {
    for (int x = 0; x < level.width; ++x) {
      const bool edge = x == 0 || y == 0 || x == level.width - 1 || y == level.height - 1;
      if (edge && reached[static_cast<size_t>(y * level.width + x)]) {
        throw LevelError(level.name, level.lineOf(x, y),
                         "not closed by walls: the man can walk off the board at column " +
                             std::to_string(x + 1) + ", row " + std::to_string(y + 1));
      }
    }
  }
}

}  // namespace

void checkLevelRules(const Level& level) {
  if (level.width > MaxLevelSide || level.height > MaxLevelSide) {
    throw LevelError(level.name, level.firstLine,
                     std::to_string(level.width) + " x " + std::to_string(level.height) +
                         " is larger than the grid's " + std::to_string(MaxLevelSide) + " x " +
                         std::to_string(MaxLevelSide));
  }
  int men = 0;
  int items = 0;
  int goals = 0;
  for (int y = 0; y < level.height; ++y) {
    for (int x = 0; x < level.width; ++x) {
      const int32_t c = level.at(x, y);
      if (holdsMan(c) && ++men == 2) {
        throw LevelError(level.name, level.lineOf(x, y), "a second man");
      }
      items += holdsItem(c) ? 1 : 0;
      goals += isBasho(c) ? 1 : 0;
    }
  }
  if (men == 0) throw LevelError(level.name, level.firstLine, "no man");
  if (items == 0) throw LevelError(level.name, level.firstLine, "no item");
  if (items != goals) {
    throw LevelError(
        level.name, level.firstLine,
        std::to_string(items) + " items but " + std::to_string(goals) + " storage places");
  }
  checkClosed(level);
}

void checkShippedLevelRules(const Level& level) {
  checkLevelRules(level);
  if (level.width > kShippedMaxColumns || level.height > kShippedMaxRows) {
    throw LevelError(level.name, level.firstLine,
                     std::to_string(level.width) + " x " + std::to_string(level.height) +
                         " does not fit the board area of " + std::to_string(kShippedMaxColumns) +
                         " x " + std::to_string(kShippedMaxRows));
  }
}

}  // namespace boxyard::levels
