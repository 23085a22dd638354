// Pulls items away from their storage places, breadth first, to find starting positions that
// are far from solved. Every position found is solvable: its pulls, reversed, solve it.
#pragma once

#include <cstddef>
#include <vector>

#include "game/levels/board.h"
#include "levels/generator/random.h"

namespace boxyard::levels {

struct PulledPosition {
  std::vector<CellIndex> items;     // sorted
  std::vector<CellIndex> manCells;  // every cell the man may start on
  int pulls = 0;                    // at least the pushes the position needs; exact below the cap
};

struct PullLimits {
  size_t maxPositions = 400'000;
  size_t maxLayer = 30'000;  // a wider layer is thinned at random, trading exactness for depth
  size_t wanted = 4;         // positions returned from the deepest layer
};

// The board's storage places start full; the man may stand on any free floor of the solved
// position. Returns positions of the deepest layer, those with the fewest items stored first.
std::vector<PulledPosition> farthestPositions(const Board& board, Random& random,
                                              const PullLimits& limits);

}  // namespace boxyard::levels
