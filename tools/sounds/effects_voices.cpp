// Bumps that sound like a small voice: a glottal buzz through vowel formants.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "effects_recipes.h"
#include "recipe_kit.h"

namespace boxyard::sounds {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Vowel colours, as formant frequency / bandwidth / gain.
const std::vector<Formant> kVowelU = {{430, 80, 1.0}, {900, 110, 0.45}, {2400, 160, 0.12}};
const std::vector<Formant> kVowelAh = {{720, 110, 1.0}, {1150, 120, 0.6}, {2550, 170, 0.2}};

}  // namespace

Signal makeUhh() {
  constexpr double kLength = 0.34;
  Signal s = voice(kLength, glide(125.0, 82.0, 0.3), kVowelU, 51);
  shape(s, [](double t) { return adsr(t, 0.035, 0.1, 0.7, 0.22, 0.11); });
  mixInto(s, struck(Wave::Sine, glide(95.0, 60.0, 0.08), 0.12, 0.004, 0.04), 0.0, 0.35);
  return s;
}

Signal makeMenAh() {
  constexpr double kLength = 0.45;
  Signal s = voice(kLength, glide(105.0, 72.0, 0.4), kVowelAh, 61);
  shape(s, [](double t) { return adsr(t, 0.02, 0.12, 0.65, 0.3, 0.14); });
  mixInto(s, struck(Wave::Sine, glide(95.0, 52.0, 0.1), 0.2, 0.003, 0.06), 0.0, 0.8);
  // Sleigh bells shaken three times: inharmonic high partials over a hiss.
  const double shakes[] = {0.0, 0.045, 0.1};
  for (int i = 0; i < 3; ++i) {
    const double gain = 0.22 / (1.0 + i);
    for (double f : {5300.0, 6870.0, 8150.0}) {
      mixInto(s, struck(Wave::Sine, constant(f + 90.0 * i), 0.12, 0.001, 0.03), shakes[i], gain);
    }
    mixInto(s,
            noiseBurst(FilterType::HighPass, constant(6000.0), 0.7, 0.08, 0.001, 0.015,
                       62 + static_cast<uint32_t>(i)),
            shakes[i], gain * 1.5);
  }
  return s;
}

Signal makeAhh() {
  constexpr double kLength = 0.26;
  Signal s = struck(Wave::Sine, glide(150.0, 58.0, 0.08), kLength, 0.002, 0.045);
  mixInto(s, noiseBurst(FilterType::LowPass, constant(700.0), 0.8, 0.08, 0.001, 0.02, 71), 0.0,
          0.8);
  Signal ah = voice(0.2, glide(185.0, 150.0, 0.18), kVowelAh, 72);
  shape(ah, [](double t) { return attackDecay(t, 0.012, 0.06); });
  mixInto(s, ah, 0.015, 0.55);
  return s;
}

Signal makeFa() {
  constexpr double kLength = 0.22;
  // "f": breath through the teeth.
  Signal s = noiseBurst(FilterType::BandPass, constant(1600.0), 0.8, kLength, 0.012, 0.035, 81);
  // "a": a small voice that lifts and settles, which also reads as a mew.
  const Curve pitch = [](double t) {
    return 300.0 + 130.0 * std::sin(std::numbers::pi * std::min(t / 0.17, 1.0));
  };
  Signal a = voice(0.18, pitch, kVowelAh, 82);
  shape(a, [](double t) { return adsr(t, 0.025, 0.05, 0.6, 0.11, 0.07); });
  mixInto(s, a, 0.035, 0.8);
  mixInto(s, struck(Wave::Sine, constant(220.0), 0.15, 0.02, 0.05), 0.03, 0.3);
  return s;
}

Signal makeAhawo() {
  constexpr double kLength = 0.45;
  // A spring: the pitch rises while a fast wobble dies away.
  const Curve pitch = [](double t) {
    const double base = 120.0 + 110.0 * (1.0 - std::exp(-t * 7.0));
    return base * (1.0 + 0.28 * std::exp(-t * 5.0) * std::sin(kTwoPi * 15.0 * t));
  };
  Signal twang = tone(Wave::Saw, kLength, pitch);
  twang = filter(twang, FilterType::LowPass, glide(2400.0, 500.0, 0.35), 2.5);
  Signal s = tone(Wave::Sine, kLength, pitch);
  mixInto(s, twang, 0.0, 0.7);
  shape(s, [](double t) { return attackDecay(t, 0.005, 0.16); });
  mixInto(s, struck(Wave::Sine, glide(110.0, 60.0, 0.05), 0.1, 0.002, 0.03), 0.0, 0.6);
  return s;
}

Signal makeOhmygod() {
  constexpr double kLength = 0.48;
  const Curve pitch = [](double t) {
    return 1800.0 * std::pow(500.0 / 1800.0, t / 0.48) * (1.0 + 0.02 * std::sin(kTwoPi * 6.5 * t));
  };
  Signal s = tone(Wave::Sine, kLength, pitch);
  mixInto(s, filter(whiteNoise(kLength, 91), FilterType::BandPass, pitch, 6.0), 0.0, 0.4);
  // Surprise fades as it falls: a held whistle would be far louder than the other effects.
  shape(s, [](double t) { return attackDecay(t, 0.03, 0.16); });
  return s;
}

}  // namespace boxyard::sounds
