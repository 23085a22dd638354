// Replays a LURD solution on a level by the game's step rule: lower case must walk, upper case
// must push an item onto free ground, and every item must end on a storage place.
#pragma once

#include <string>
#include <string_view>

#include "game/levels/level.h"

namespace boxyard::levels {

struct SolutionCheck {
  bool valid = false;
  std::string fault;  // empty when valid
  int moves = 0;      // steps replayed, pushes included
  int pushes = 0;
};

// Blanks and line breaks in the solution are skipped, so stored solutions may wrap.
SolutionCheck checkSolution(const Level& level, std::string_view lurd);

}  // namespace boxyard::levels
