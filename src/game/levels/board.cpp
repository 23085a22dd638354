#include "game/levels/board.h"

#include <deque>

#include "game/levels/level_rules.h"
#include "game/levels/outside.h"

namespace boxyard::levels {

Board::Board(const Level& level) : width_(level.width) {
  checkLevelRules(level);
  for (const Direction direction : Directions) {
    const Offset offset = offsetOf(direction);
    steps_[static_cast<size_t>(direction)] = offset.dx + offset.dy * width_;
  }
  findFloor(level);
  findPushDistances();
}

void Board::findFloor(const Level& level) {
  // The rules keep the man's floor off the board's edge, so every neighbour of a floor cell is a
  // real cell.
  const std::vector<char> reached = reachableFromMan(level);
  floor_.assign(reached.begin(), reached.end());
  size_t n = level.cells.size();
  goal_.assign(n, 0);
  for (size_t c = 0; c < n; ++c) {
    const int32_t cell = level.cells[c];
    if (holdsMan(cell)) startMan_ = static_cast<CellIndex>(c);
    bool onFloor = floor_[c] != 0;
    // A stored item out of reach is as good as a wall; anything else out of reach is lost.
    if (!onFloor && holdsItem(cell) != isBasho(cell)) hopeless_ = true;
    if (!onFloor) continue;
    if (isBasho(cell)) {
      goal_[c] = 1;
      goals_.push_back(static_cast<CellIndex>(c));
    }
    if (holdsItem(cell)) startItems_.push_back(static_cast<CellIndex>(c));
  }
}

// Pulls items away from each storage place over the empty board: the number of pulls to reach a
// cell is the fewest pushes from there, and cells no pull reaches are dead.
void Board::findPushDistances() {
  size_t n = floor_.size();
  pushDistance_.assign(goals_.size() * n, kUnreachable);
  dead_.assign(n, 1);
  // Kept cell by cell, so the distances of one item to every place lie side by side.
  const size_t places = goals_.size();
  auto dist = [&](int cell, size_t g) -> uint16_t& {
    return pushDistance_[static_cast<size_t>(cell) * places + g];
  };
  for (size_t g = 0; g < places; ++g) {
    std::deque<int> todo{goals_[g]};
    dist(goals_[g], g) = 0;
    while (!todo.empty()) {
      int item = todo.front();
      todo.pop_front();
      dead_[static_cast<size_t>(item)] = 0;
      for (int d = 0; d < kDirections; ++d) {
        int from = item - step(d);
        int man = from - step(d);
        if (isFloor(from) && isFloor(man) && dist(from, g) == kUnreachable) {
          dist(from, g) = static_cast<uint16_t>(dist(item, g) + 1);
          todo.push_back(from);
        }
      }
    }
  }
}

}  // namespace boxyard::levels
