// One best-first search over positions reached by pushes. The solver runs it in up to three
// modes, from the exact but costly to the quick but unproven.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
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

// When a search must stop whatever it has found: a deadline and a flag from another thread.
struct SearchStop {
  std::optional<std::chrono::steady_clock::time_point> deadline;
  const std::atomic<bool>* cancel = nullptr;
};

struct SearchOutcome {
  enum class Kind { kSolved, kExhausted, kLimitReached, kCancelled } kind = Kind::kLimitReached;
  std::vector<Push> pushes;  // from the start, when solved
  size_t explored = 0;
};

SearchOutcome runSearch(const Board& board, SearchMode mode, size_t maxExplored,
                        const SearchStop& stop = {});

}  // namespace boxyard::levels
