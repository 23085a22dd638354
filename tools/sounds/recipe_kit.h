// Shorthands the effect recipes share: struck tones and noise bursts.
#pragma once

#include <cstdint>

#include "dsp.h"

namespace boxyard::sounds {

// A tone that rises over `attack` and then dies away exponentially with time constant `tau`.
Signal struck(Wave wave, const Curve& freq, double seconds, double attack, double tau);

// Filtered noise shaped the same way.
Signal noiseBurst(FilterType type, const Curve& cutoff, double q, double seconds, double attack,
                  double tau, uint32_t seed);

// Slowly wandering gain in [1 - depth, 1]: the grain of a scrape.
Curve roughness(double rate_hz, double depth, uint32_t seed);

}  // namespace boxyard::sounds
