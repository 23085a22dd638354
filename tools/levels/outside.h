// Floor outside a level's walls, where the man can never go, turned into wall. The game draws
// every floor cell as a floor tile, so stray floor round a level would look like part of it.
#pragma once

#include "levels/level.h"

namespace boxyard::levels {

// The level with every plain floor cell the man cannot reach made wall. Items and storage
// places stay where they are. Expects a level with one man (see checkLevelRules).
Level wallInOutside(Level level);

}  // namespace boxyard::levels
