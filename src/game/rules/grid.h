// Boards of cell codes with checked access: nothing is ever read or written outside them.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace boxyard {

// The game's board: 29 x 29 cells whose column and row indices both run from -2 to 26, so a
// level of up to 27 x 27 has room around it.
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

// A board of any size, columns 0..cols-1 and rows 0..rows-1: a level as the tools and the
// collections hold it, before it has to fit the game's grid.
class CellBoard {
 public:
  CellBoard() = default;
  CellBoard(int32_t cols, int32_t rows, int32_t fill = 0)
      : cols_(cols),
        rows_(rows),
        cells_(static_cast<size_t>(cols) * static_cast<size_t>(rows), fill) {}

  [[nodiscard]] int32_t cols() const { return cols_; }
  [[nodiscard]] int32_t rows() const { return rows_; }
  [[nodiscard]] bool contains(int32_t c, int32_t r) const {
    return c >= 0 && c < cols_ && r >= 0 && r < rows_;
  }
  [[nodiscard]] int32_t at(int32_t c, int32_t r) const { return cells_[index(c, r)]; }
  int32_t& at(int32_t c, int32_t r) { return cells_[index(c, r)]; }
  [[nodiscard]] int32_t valueOr(int32_t c, int32_t r, int32_t outside) const {
    return contains(c, r) ? cells_[index(c, r)] : outside;
  }
  bool operator==(const CellBoard&) const = default;

 private:
  [[nodiscard]] size_t index(int32_t c, int32_t r) const {
    if (!contains(c, r)) {
      throw std::out_of_range("cell (" + std::to_string(c) + ", " + std::to_string(r) +
                              ") is outside the board");
    }
    return static_cast<size_t>(r) * static_cast<size_t>(cols_) + static_cast<size_t>(c);
  }

  int32_t cols_ = 0;
  int32_t rows_ = 0;
  std::vector<int32_t> cells_;
};

}  // namespace boxyard
