// Turns the shipped level sources into level files, refusing them all when any level breaks a
// rule or its stored solution does not solve it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/levels/convert.h"

namespace boxyard::levels {

// A step limit half again the moves of our solution, rounded up to ten: room for a player's
// detours without making the level a walk. At most the largest multiple of ten an int holds.
int stepLimitFor(int solutionMoves);

struct StoredSolution {
  int number = 0;
  std::string lurd;
  int line = 0;
};

// `<number> <LURD>` a line; blank lines and `;` comments are skipped. Throws std::runtime_error
// naming the line of a malformed entry or a second entry for one level.
std::vector<StoredSolution> readSolutions(std::string_view text);

// The collection must hold levels titled 1..count in order, each fitting the board area, and
// `solutions` one solution per level. On any fault `files` is empty and `errors` says why.
Conversion packLevels(std::string_view xsb, std::string_view solutions, int count);

}  // namespace boxyard::levels
