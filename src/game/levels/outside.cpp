#include "game/levels/outside.h"

#include "game/rules/walk.h"

namespace boxyard::levels {

std::vector<char> reachableFromMan(const Level& level) {
  // Items do not stop him here: the walks go over the board with every item lifted off.
  CellBoard board = level.board();
  for (int y = 0; y < level.height; ++y) {
    for (int x = 0; x < level.width; ++x) {
      if (holdsItem(board.at(x, y))) board.at(x, y) -= ItemAmount;
    }
  }
  const Area area{0, 0, level.width - 1, level.height - 1};
  std::vector<char> reached(level.cells.size(), 0);
  for (int y = 0; y < level.height; ++y) {
    for (int x = 0; x < level.width; ++x) {
      if (!holdsMan(board.at(x, y))) continue;
      const Walks walks(board, x, y, area);
      for (int r = 0; r < level.height; ++r) {
        for (int c = 0; c < level.width; ++c) {
          if (walks.reaches(c, r)) reached[area.index(c, r)] = 1;
        }
      }
    }
  }
  return reached;
}

Level wallInOutside(Level level) {
  const std::vector<char> reached = reachableFromMan(level);
  for (size_t i = 0; i < level.cells.size(); ++i) {
    if (!reached[i] && level.cells[i] == CellFloor) level.cells[i] = CellWall;
  }
  return level;
}

}  // namespace boxyard::levels
