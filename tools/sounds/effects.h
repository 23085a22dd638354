// The sound effects we ship, sounds 1..18 of the game's sound table, each made from a recipe in
// code.
#pragma once

#include <string_view>
#include <vector>

#include "dsp.h"

namespace boxyard::sounds {

struct Effect {
  std::string_view file;  // the name in the game's sound table, case included
  std::string_view role;
  Signal (*make)();
};

const std::vector<Effect>& effects();

// The recipe's sound, cleaned up: no DC, faded edges, peak at -3 dBFS.
Signal render(const Effect& effect);

}  // namespace boxyard::sounds
