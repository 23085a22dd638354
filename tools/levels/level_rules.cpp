/*
 * Checks a level in an order where later tests can rely on earlier ones: size, then the counts of
 * men, items and storage places, then a walk from the one man found to see that walls enclose him.
 * The first broken rule throws a LevelError with a line number, so one call reports one problem.
 * Shipped levels go through the same checks before a tighter size limit.
 */
#include "levels/level_rules.h"

#include <vector>

#include "game/format/maze_text.h"

namespace boxyard::levels {
namespace {

struct Cell {
  int x = 0;
  int y = 0;
};

// Walks from the man over everything that is not a wall; a step off the board or onto its edge
// means the man could leave the level.
void checkClosed(const Level& level, Cell man) {
  std::vector<char> seen(level.cells.size(), 0);
  std::vector<Cell> todo{man};
  seen[static_cast<size_t>(man.y * level.width + man.x)] = 1;
  while (!todo.empty()) {
    Cell c = todo.back();
    todo.pop_back();
    // Testing for the edge before looking around keeps the neighbours below on the board: a cell
    // that passes has x between 1 and width - 2, so x - 1 and x + 1 both exist.
    if (c.x == 0 || c.y == 0 || c.x == level.width - 1 || c.y == level.height - 1) {
      throw LevelError(level.name, level.lineOf(c.x, c.y),
                       "not closed by walls: the man can walk off the board at column " +
                           std::to_string(c.x + 1) + ", row " + std::to_string(c.y + 1));
    }
    for (Cell n :
         {Cell{c.x - 1, c.y}, Cell{c.x + 1, c.y}, Cell{c.x, c.y - 1}, Cell{c.x, c.y + 1}}) {
      size_t i = static_cast<size_t>(n.y * level.width + n.x);
      // Items don't block this walk, so a gap that lies behind an item is found too.
      if (!seen[i] && !isWall(level.at(n.x, n.y))) {
        seen[i] = 1;
        todo.push_back(n);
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
  Cell man;
  for (int y = 0; y < level.height; ++y) {
    for (int x = 0; x < level.width; ++x) {
      char c = level.at(x, y);
      if (hasMan(c)) {
        // Thrown at the second man, so the error points at his line rather than at the top of the
        // level.
        if (++men == 2) throw LevelError(level.name, level.lineOf(x, y), "a second man");
        man = {x, y};
      }
      items += hasItem(c) ? 1 : 0;
      goals += isGoal(c) ? 1 : 0;
    }
  }
  if (men == 0) throw LevelError(level.name, level.firstLine, "no man");
  if (items == 0) throw LevelError(level.name, level.firstLine, "no item");
  if (items != goals) {
    throw LevelError(
        level.name, level.firstLine,
        std::to_string(items) + " items but " + std::to_string(goals) + " storage places");
  }
  // Must come last: `man` holds a real position only once the count above has ruled out a level
  // without one.
  checkClosed(level, man);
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
