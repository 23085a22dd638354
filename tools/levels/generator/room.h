// Random warehouse rooms: a walled rectangle with bitten corners and notched sides, scattered
// wall pieces inside, the floor kept in one piece.
#pragma once

#include <string_view>

#include "game/levels/level.h"
#include "levels/generator/random.h"

namespace boxyard::levels {

struct RoomShape {
  int width = 6;  // inside the outer wall
  int height = 5;
  double wallShare = 0.2;  // of the inside given to wall pieces
};

// Only walls and floor; the caller places storage places, items and the man.
Level makeRoom(Random& random, const RoomShape& shape);

// Walls with no floor beside them become outside space, and outside rows and columns are cut.
Level tidyRoom(const Level& level);

// Walls up dead-end floor that `lurd` never sets foot or item on, pocket by pocket, then tidies.
// Any solution of the result also solves the original, so a shortest solution stays shortest.
Level wallUnusedPockets(const Level& level, std::string_view lurd);

}  // namespace boxyard::levels
