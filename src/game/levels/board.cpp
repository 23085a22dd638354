#include "game/levels/board.h"

#include <deque>

#include "game/levels/level_rules.h"

namespace boxyard::levels {

Board::Board(const Level& level) : width_(level.width) {
  checkLevelRules(level);
  steps_ = {-1, -width_, 1, width_};
  findFloor(level);
  findPushDistances();
}

void Board::findFloor(const Level& level) {
  size_t n = level.cells.size();
  floor_.assign(n, 0);
  goal_.assign(n, 0);
  int man = 0;
  for (int y = 0; y < level.height; ++y) {
    for (int x = 0; x < level.width; ++x) {
      if (hasMan(level.at(x, y))) man = cellOf(x, y);
    }
  }
  startMan_ = static_cast<CellIndex>(man);
  // The rules guarantee the man's floor stays off the board's edge, so every neighbour of a
  // floor cell is a real cell.
  std::vector<int> todo{man};
  floor_[static_cast<size_t>(man)] = 1;
  while (!todo.empty()) {
    int c = todo.back();
    todo.pop_back();
    for (int d = 0; d < kDirections; ++d) {
      int next = c + step(d);
      if (!floor_[static_cast<size_t>(next)] && !isWall(level.cells[static_cast<size_t>(next)])) {
        floor_[static_cast<size_t>(next)] = 1;
        todo.push_back(next);
      }
    }
  }
  for (size_t c = 0; c < n; ++c) {
    char cell = level.cells[c];
    bool onFloor = floor_[c] != 0;
    // A stored item out of reach is as good as a wall; anything else out of reach is lost.
    if (!onFloor && hasItem(cell) != levels::isGoal(cell)) hopeless_ = true;
    if (!onFloor) continue;
    if (levels::isGoal(cell)) {
      goal_[c] = 1;
      goals_.push_back(static_cast<CellIndex>(c));
    }
    if (hasItem(cell)) startItems_.push_back(static_cast<CellIndex>(c));
  }
}

// Pulls items away from each storage place over the empty board: the number of pulls to reach a
// cell is the fewest pushes from there, and cells no pull reaches are dead.
void Board::findPushDistances() {
  size_t n = floor_.size();
  pushDistance_.assign(goals_.size() * n, kUnreachable);
  dead_.assign(n, 1);
  for (size_t g = 0; g < goals_.size(); ++g) {
    uint16_t* dist = &pushDistance_[g * n];
    std::deque<int> todo{goals_[g]};
    dist[goals_[g]] = 0;
    while (!todo.empty()) {
      int item = todo.front();
      todo.pop_front();
      dead_[static_cast<size_t>(item)] = 0;
      for (int d = 0; d < kDirections; ++d) {
        int from = item - step(d);
        int man = from - step(d);
        if (isFloor(from) && isFloor(man) && dist[from] == kUnreachable) {
          dist[from] = static_cast<uint16_t>(dist[item] + 1);
          todo.push_back(from);
        }
      }
    }
  }
}

}  // namespace boxyard::levels
