// Steps: these play constantly, so they are short and soft-edged.
#include "effects_recipes.h"
#include "recipe_kit.h"

namespace boxyard::sounds {

Signal makeCha() {
  constexpr double kLength = 0.075;
  // The "ch": a bright scuff of the sole.
  Signal s = noiseBurst(FilterType::BandPass, constant(2800.0), 1.1, kLength, 0.002, 0.013, 11);
  // The "a": a soft knock of the heel on the floor.
  mixInto(s, struck(Wave::Sine, glide(190.0, 110.0, 0.03), kLength, 0.003, 0.016), 0.0, 0.6);
  mixInto(s, noiseBurst(FilterType::HighPass, constant(5000.0), 0.7, kLength, 0.001, 0.006, 12),
          0.004, 0.35);
  return s;
}

Signal makeHarp() {
  constexpr double kLength = 0.45;
  Signal s = pluck(659.26, kLength, 0.55, 21);  // E5
  mixInto(s, pluck(1318.5, kLength, 0.4, 22), 0.0, 0.25);
  shape(s, [](double t) { return t < 0.35 ? 1.0 : 1.0 - (t - 0.35) / 0.1; });
  return s;
}

Signal makeUsatik() {
  // Up into the air, a short lift, and a light landing.
  Signal s = struck(Wave::Sine, glide(340.0, 1100.0, 0.1), 0.13, 0.004, 0.05);
  mixInto(s, struck(Wave::Triangle, glide(680.0, 2200.0, 0.1), 0.13, 0.004, 0.03), 0.0, 0.15);
  mixInto(s, noiseBurst(FilterType::LowPass, constant(1800.0), 0.8, 0.05, 0.001, 0.008, 31), 0.15,
          0.5);
  mixInto(s, struck(Wave::Sine, glide(220.0, 150.0, 0.03), 0.05, 0.002, 0.012), 0.15, 0.4);
  return s;
}

Signal makeKutuoto() {
  constexpr double kLength = 0.09;
  Signal s = noiseBurst(FilterType::HighPass, constant(1500.0), 0.7, kLength, 0.0005, 0.004, 41);
  mixInto(s, noiseBurst(FilterType::BandPass, constant(1050.0), 8.0, kLength, 0.001, 0.02, 42), 0.0,
          1.6);
  mixInto(s, struck(Wave::Sine, glide(260.0, 180.0, 0.02), kLength, 0.001, 0.015), 0.0, 0.5);
  return s;
}

}  // namespace boxyard::sounds
