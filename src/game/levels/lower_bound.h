// A lower bound on the pushes still needed: each item matched to its own storage place at the
// least total push distance (a minimum-cost perfect matching).
#pragma once

#include <vector>

#include "game/levels/board.h"

namespace boxyard::levels {

class PushLowerBound {
 public:
  static constexpr int kNoMatching = -1;

  explicit PushLowerBound(const Board& board);

  // The least total, or kNoMatching when the items cannot all be given a reachable place: then
  // the position is lost.
  int operator()(const CellIndex* items, size_t count);

 private:
  const Board& board_;
  // Scratch for the Hungarian method, kept between calls.
  std::vector<int> u_, v_, match_, way_, minv_;
  std::vector<char> used_;
};

}  // namespace boxyard::levels
