// One generated level with its move-optimal solution.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/levels/level.h"
#include "levels/generator/solution_stats.h"
#include "levels/generator/tiers.h"

namespace boxyard::levels {

struct Candidate {
  Level level;
  std::string lurd;
  SolutionStats stats;
  uint64_t seed = 0;

  // Pushes and changes of item weigh most: long walks make a level slower, not harder.
  [[nodiscard]] int difficulty() const {
    return 2 * stats.pushes + 4 * stats.itemChanges + stats.moves / 5;
  }
};

// One room from `seed`, its storage places filled, items pulled as far as they go; the positions
// the solver proves move-optimal within its budget come back as candidates.
std::vector<Candidate> generateCandidates(const Tier& tier, uint64_t seed);

}  // namespace boxyard::levels
