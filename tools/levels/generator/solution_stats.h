// How a solution plays: a long solution that pushes one item all the way is easier than a short
// one that keeps switching between items.
#pragma once

#include <string_view>

#include "game/levels/level.h"

namespace boxyard::levels {

struct SolutionStats {
  int moves = 0;
  int pushes = 0;
  int itemChanges = 0;  // pushes of a different item than the push before
  int pushRuns = 0;     // runs of pushes of one item in one direction
};

// The solution must be valid for the level.
SolutionStats solutionStats(const Level& level, std::string_view lurd);

}  // namespace boxyard::levels
