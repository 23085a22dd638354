#include "game/levels/lower_bound.h"

#include <algorithm>
#include <limits>

namespace boxyard::levels {
namespace {

// Stands for "cannot get there" and keeps sums of a few of them far from overflowing.
constexpr int kFar = 1 << 20;

}  // namespace

PushLowerBound::PushLowerBound(const Board& board) : board_(board) {}

int PushLowerBound::operator()(const CellIndex* items, size_t count) {
  size_t n = count;
  auto cost = [&](size_t item, size_t goal) {
    int d = board_.pushDistance(goal - 1, items[item - 1]);
    return d == Board::kUnreachable ? kFar : d;
  };
  // Hungarian method with potentials over rows (items) and columns (goals), both 1-based.
  u_.assign(n + 1, 0);
  v_.assign(n + 1, 0);
  match_.assign(n + 1, 0);
  way_.assign(n + 1, 0);
  for (size_t row = 1; row <= n; ++row) {
    match_[0] = static_cast<int>(row);
    size_t col0 = 0;
    minv_.assign(n + 1, std::numeric_limits<int>::max());
    used_.assign(n + 1, 0);
    do {
      used_[col0] = 1;
      size_t row0 = static_cast<size_t>(match_[col0]);
      int delta = std::numeric_limits<int>::max();
      size_t col1 = 0;
      for (size_t col = 1; col <= n; ++col) {
        if (used_[col]) continue;
        int cur = cost(row0, col) - u_[row0] - v_[col];
        if (cur < minv_[col]) {
          minv_[col] = cur;
          way_[col] = static_cast<int>(col0);
        }
        if (minv_[col] < delta) {
          delta = minv_[col];
          col1 = col;
        }
      }
      for (size_t col = 0; col <= n; ++col) {
        if (used_[col]) {
          u_[static_cast<size_t>(match_[col])] += delta;
          v_[col] -= delta;
        } else {
          minv_[col] -= delta;
        }
      }
      col0 = col1;
    } while (match_[col0] != 0);
    do {
      size_t col1 = static_cast<size_t>(way_[col0]);
      match_[col0] = match_[col1];
      col0 = col1;
    } while (col0 != 0);
  }
  int total = 0;
  for (size_t col = 1; col <= n; ++col) {
    int c = cost(static_cast<size_t>(match_[col]), col);
    if (c >= kFar) return kNoMatching;
    total += c;
  }
  return total;
}

}  // namespace boxyard::levels
