// The board grid and its cell codes. A cell holds its ground (floor, wall, storage place) plus 2
// for an item or 3 for the man; moving a thing subtracts its amount here and adds it there.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace boxyard {

inline constexpr int32_t CellFloor = 0;
inline constexpr int32_t CellWall = 1;
inline constexpr int32_t CellItem = 2;
inline constexpr int32_t CellMan = 3;
inline constexpr int32_t CellBasho = 6;
inline constexpr int32_t CellItemOnBasho = 8;
inline constexpr int32_t CellManOnBasho = 9;

inline constexpr int32_t ItemAmount = 2;
inline constexpr int32_t ManAmount = 3;

// A 29 x 29 grid whose column and row indices both run from -2 to 26. Every access is checked:
// nothing is ever read or written outside it.
class Grid {
 public:
  static constexpr int32_t Low = -2;
  static constexpr int32_t High = 26;
  static constexpr int32_t Span = High - Low + 1;

  [[nodiscard]] static constexpr bool contains(int32_t c, int32_t r) {
    return c >= Low && c <= High && r >= Low && r <= High;
  }
  [[nodiscard]] int32_t at(int32_t c, int32_t r) const { return cells_[index(c, r)]; }
  int32_t& at(int32_t c, int32_t r) { return cells_[index(c, r)]; }
  // The cell's value, or `outside` for a place beyond the grid.
  [[nodiscard]] int32_t valueOr(int32_t c, int32_t r, int32_t outside) const {
    return contains(c, r) ? cells_[index(c, r)] : outside;
  }

 private:
  static size_t index(int32_t c, int32_t r) {
    if (!contains(c, r)) {
      throw std::out_of_range("board cell (" + std::to_string(c) + ", " + std::to_string(r) +
                              ") is outside the grid");
    }
    return static_cast<size_t>(c - Low) * Span + static_cast<size_t>(r - Low);
  }

  std::array<int32_t, static_cast<size_t>(Span) * Span> cells_{};
};

}  // namespace boxyard
