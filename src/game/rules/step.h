// The rule of a step: what the man does when he is sent one cell in a direction. Walls and items
// that cannot move stop him, an item with free ground beyond is pushed, and he walks onto any
// other cell. Works on any board with valueOr(c, r, outside); a place beyond the board is wall.
#pragma once

#include <array>
#include <cstdint>

#include "game/rules/cells.h"

namespace boxyard {

enum class Direction : uint8_t { Left, Up, Right, Down };
inline constexpr std::array<Direction, 4> Directions{Direction::Left, Direction::Up,
                                                     Direction::Right, Direction::Down};

struct Offset {
  int32_t dx;
  int32_t dy;
};

constexpr Offset offsetOf(Direction direction) {
  switch (direction) {
    case Direction::Left:
      return {-1, 0};
    case Direction::Up:
      return {0, -1};
    case Direction::Right:
      return {1, 0};
    case Direction::Down:
      return {0, 1};
  }
  return {0, 0};
}

constexpr Direction opposite(Direction direction) {
  switch (direction) {
    case Direction::Left:
      return Direction::Right;
    case Direction::Up:
      return Direction::Down;
    case Direction::Right:
      return Direction::Left;
    case Direction::Down:
      return Direction::Up;
  }
  return direction;
}

enum class StepKind : uint8_t { Walk, Push, Bump };

// One step and the cells it concerns. A push moves the item from (toX, toY) on to
// (itemX, itemY) and the man into (toX, toY).
struct Step {
  StepKind kind = StepKind::Bump;
  Direction direction = Direction::Left;
  int32_t fromX = 0;
  int32_t fromY = 0;
  int32_t toX = 0;
  int32_t toY = 0;
  int32_t itemX = 0;
  int32_t itemY = 0;
  int32_t target = CellWall;  // the code he steps into, before the step
  int32_t beyond = CellWall;  // stepping into an item: the code beyond it
  bool operator==(const Step&) const = default;
};

template <class Board>
Step stepFrom(const Board& board, int32_t manX, int32_t manY, Direction direction) {
  const Offset offset = offsetOf(direction);
  Step step;
  step.direction = direction;
  step.fromX = manX;
  step.fromY = manY;
  step.toX = manX + offset.dx;
  step.toY = manY + offset.dy;
  step.target = board.valueOr(step.toX, step.toY, CellWall);
  if (step.target == CellWall) return step;
  if (holdsItem(step.target)) {
    step.itemX = step.toX + offset.dx;
    step.itemY = step.toY + offset.dy;
    step.beyond = board.valueOr(step.itemX, step.itemY, CellWall);
    // Only onto bare ground: floor or an empty storage place.
    if (step.beyond == CellFloor || step.beyond == CellBasho) step.kind = StepKind::Push;
    return step;
  }
  step.kind = StepKind::Walk;
  return step;
}

// The item's part of a push: it leaves its cell and enters the one beyond.
template <class Board>
void moveItem(Board& board, const Step& step) {
  if (step.kind != StepKind::Push) return;
  board.at(step.toX, step.toY) -= ItemAmount;
  board.at(step.itemX, step.itemY) += ItemAmount;
}

// The man's part of a walk or a push.
template <class Board>
void moveMan(Board& board, const Step& step) {
  if (step.kind == StepKind::Bump) return;
  board.at(step.toX, step.toY) += ManAmount;
  board.at(step.fromX, step.fromY) -= ManAmount;
}

// Both parts, item first.
template <class Board>
void play(Board& board, const Step& step) {
  moveItem(board, step);
  moveMan(board, step);
}

// Exactly undoes play(): the man and any item he pushed go back.
template <class Board>
void takeBack(Board& board, const Step& step) {
  if (step.kind == StepKind::Bump) return;
  board.at(step.fromX, step.fromY) += ManAmount;
  board.at(step.toX, step.toY) -= ManAmount;
  if (step.kind == StepKind::Push) {
    board.at(step.itemX, step.itemY) -= ItemAmount;
    board.at(step.toX, step.toY) += ItemAmount;
  }
}

}  // namespace boxyard
