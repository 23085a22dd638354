// 16-bit PCM mono WAV, the layout SDL_mixer reads for the effects.
#pragma once

#include <cstdint>
#include <vector>

#include "dsp.h"

namespace boxyard::sounds {

// Samples outside [-1, 1] are clamped; values are rounded to the nearest step.
std::vector<uint8_t> encodeWav(const Signal& samples, int rate);

}  // namespace boxyard::sounds
