// Where the man can go without pushing anything, and the shortest way there.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "game/rules/step.h"

namespace boxyard {

// The cells a search may visit: columns lowC..highC, rows lowR..highR.
struct Area {
  int32_t lowC = 0;
  int32_t lowR = 0;
  int32_t highC = -1;
  int32_t highR = -1;
  [[nodiscard]] bool contains(int32_t c, int32_t r) const {
    return c >= lowC && c <= highC && r >= lowR && r <= highR;
  }
  [[nodiscard]] int32_t cols() const { return highC - lowC + 1; }
  [[nodiscard]] size_t index(int32_t c, int32_t r) const {
    return static_cast<size_t>(r - lowR) * static_cast<size_t>(cols()) +
           static_cast<size_t>(c - lowC);
  }
  [[nodiscard]] size_t size() const {
    return highC < lowC || highR < lowR
               ? 0
               : static_cast<size_t>(cols()) * static_cast<size_t>(highR - lowR + 1);
  }
};

struct Cell {
  int32_t c = 0;
  int32_t r = 0;
  bool operator==(const Cell&) const = default;
};

// The man of a level of cols x rows as the full redraw finds him: the last cell holding a man,
// column by column. None when no cell does.
template <class Board>
std::optional<Cell> findMan(const Board& board, int32_t cols, int32_t rows) {
  std::optional<Cell> man;
  for (int32_t c = 0; c < cols; ++c) {
    for (int32_t r = 0; r < rows; ++r) {
      if (holdsMan(board.valueOr(c, r, CellWall))) man = Cell{c, r};
    }
  }
  return man;
}

// The walks from the man over the area, breadth first: for every cell he can walk to without
// pushing, the direction of the last step of a shortest walk there.
class Walks {
 public:
  template <class Board>
  Walks(const Board& board, int32_t manX, int32_t manY, Area area)
      : area_(area), lastStep_(area.size(), None) {
    if (!area_.contains(manX, manY)) return;
    manX_ = manX;
    manY_ = manY;
    lastStep_[area_.index(manX, manY)] = Start;
    std::deque<std::pair<int32_t, int32_t>> queue{{manX, manY}};
    while (!queue.empty()) {
      const auto [c, r] = queue.front();
      queue.pop_front();
      for (const Direction direction : Directions) {
        const Step step = stepFrom(board, c, r, direction);
        if (step.kind != StepKind::Walk || !area_.contains(step.toX, step.toY)) continue;
        uint8_t& seen = lastStep_[area_.index(step.toX, step.toY)];
        if (seen != None) continue;
        seen = static_cast<uint8_t>(direction);
        queue.emplace_back(step.toX, step.toY);
      }
    }
  }

  [[nodiscard]] bool reaches(int32_t c, int32_t r) const {
    return area_.contains(c, r) && lastStep_[area_.index(c, r)] != None;
  }

  // The steps of a shortest walk to (c, r); none when he cannot get there without a push.
  [[nodiscard]] std::optional<std::vector<Direction>> to(int32_t c, int32_t r) const {
    if (!reaches(c, r)) return std::nullopt;
    std::vector<Direction> path;
    while (c != manX_ || r != manY_) {
      const auto direction = static_cast<Direction>(lastStep_[area_.index(c, r)]);
      path.push_back(direction);
      const Offset back = offsetOf(opposite(direction));
      c += back.dx;
      r += back.dy;
    }
    return std::vector<Direction>(path.rbegin(), path.rend());
  }

 private:
  static constexpr uint8_t None = 0xFF;
  static constexpr uint8_t Start = 0xFE;

  Area area_;
  std::vector<uint8_t> lastStep_;
  int32_t manX_ = 0;
  int32_t manY_ = 0;
};

}  // namespace boxyard
