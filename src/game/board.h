// The board the game plays on and its cell codes.
#pragma once

#include "game/rules/cells.h"
#include "game/rules/grid.h"
