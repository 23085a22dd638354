// One best-first search over positions reached by pushes. The solver runs it in up to three
// modes, from the exact but costly to the quick but unproven.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/levels/board.h"

namespace boxyard::levels {

enum class SearchMode {
  kMoves,   // A* on moves; a position is the items and the man's exact cell
  kPushes,  // A* on pushes; the man's cell is normalised to the top-left cell he can reach
  kGreedy,  // best-first on the push lower bound alone, as kPushes otherwise
};

struct Push {
  CellIndex from = 0;  // the cell the item leaves
  int dir = 0;
};

struct SearchOutcome {
  enum class Kind { kSolved, kExhausted, kLimitReached } kind = Kind::kLimitReached;
  std::vector<Push> pushes;  // from the start, when solved
  size_t explored = 0;
};

SearchOutcome runSearch(const Board& board, SearchMode mode, size_t maxExplored);

}  // namespace boxyard::levels
