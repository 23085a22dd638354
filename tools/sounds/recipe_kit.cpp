/*
 * Makes a sound in two steps, first a raw signal, either a tone or filtered noise, and then an
 * attack and decay envelope applied in place, and separately builds a random gain curve as a
 * function of time.
 */
#include "recipe_kit.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace boxyard::sounds {

Signal struck(Wave wave, const Curve& freq, double seconds, double attack, double tau) {
  Signal s = tone(wave, seconds, freq);
  shape(s, [=](double t) { return attackDecay(t, attack, tau); });
  return s;
}

Signal noiseBurst(FilterType type, const Curve& cutoff, double q, double seconds, double attack,
                  double tau, uint32_t seed) {
  Signal s = filter(whiteNoise(seconds, seed), type, cutoff, q);
  shape(s, [=](double t) { return attackDecay(t, attack, tau); });
  return s;
}

Curve roughness(double rate_hz, double depth, uint32_t seed) {
  // Random points joined smoothly; shared so the curve can be copied into std::function.
  auto points = std::make_shared<std::vector<double>>();
  Noise noise(seed);
  for (int i = 0; i < 256; ++i) points->push_back(noise.uniform(0.0, 1.0));
  return [points, rate_hz, depth](double t) {
    const double x = t * rate_hz;
    // Wrapping at 255, one less than the number of points, keeps i + 1 in range: x = 254.5 blends
    // points 254 and 255. t must not be negative, since the cast is to an unsigned type.
    const auto i = static_cast<size_t>(x) % (points->size() - 1);
    const double f = x - std::floor(x);
    const double w = 0.5 - 0.5 * std::cos(f * std::numbers::pi);
    const double v = (*points)[i] * (1.0 - w) + (*points)[i + 1] * w;
    return 1.0 - depth * v;
  };
}

}  // namespace boxyard::sounds
