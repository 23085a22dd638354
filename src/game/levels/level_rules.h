// The rules every playable level keeps: exactly one man, at least one item, as many storage
// places as items, walls all round the man's floor, and a board the grid can hold.
#pragma once

#include "game/levels/level.h"

namespace boxyard::levels {

// The board area of the game window; the grid itself could hold MaxLevelSide either way.
inline constexpr int kShippedMaxColumns = 20;
inline constexpr int kShippedMaxRows = 19;

// Throws LevelError naming the level and the line of the first broken rule.
void checkLevelRules(const Level& level);

// The same, and the level also fits the window's board area.
void checkShippedLevelRules(const Level& level);

}  // namespace boxyard::levels
