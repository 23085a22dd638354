// Moves as text: l u r d for a walk, L U R D for a push, the way players and our tools write
// solutions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/rules/step.h"

namespace boxyard {

struct LurdMove {
  Direction direction = Direction::Left;
  bool push = false;
  bool operator==(const LurdMove&) const = default;
};

constexpr std::optional<LurdMove> lurdMove(char letter) {
  switch (letter) {
    case 'l':
    case 'L':
      return LurdMove{Direction::Left, letter == 'L'};
    case 'u':
    case 'U':
      return LurdMove{Direction::Up, letter == 'U'};
    case 'r':
    case 'R':
      return LurdMove{Direction::Right, letter == 'R'};
    case 'd':
    case 'D':
      return LurdMove{Direction::Down, letter == 'D'};
    default:
      return std::nullopt;
  }
}

constexpr char lurdLetter(LurdMove move) {
  constexpr char walks[] = {'l', 'u', 'r', 'd'};
  constexpr char pushes[] = {'L', 'U', 'R', 'D'};
  const auto index = static_cast<size_t>(move.direction);
  return move.push ? pushes[index] : walks[index];
}

// The moves of a text; blanks and line breaks are skipped, so stored solutions may wrap. On a
// character that is no move, nothing is returned and `badAt` (when given) holds its offset.
std::optional<std::vector<LurdMove>> parseLurd(std::string_view text, size_t* badAt = nullptr);

std::string formatLurd(const std::vector<LurdMove>& moves);

}  // namespace boxyard
