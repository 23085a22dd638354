// Objects: metal, wood, air and the UI button.
#include <cmath>
#include <numbers>

#include "effects_recipes.h"
#include "recipe_kit.h"

namespace boxyard::sounds {

// Five sine partials over a 420 Hz base, the highest at about 5603 Hz, with a 30 ms noise burst
// for the strike.
Signal makeClang() {
  constexpr double kLength = 0.48;
  // Partials of a struck bar are not whole multiples; that is what makes it metal.
  const double ratios[] = {1.0, 2.76, 5.40, 8.93, 13.34};
  const double gains[] = {1.0, 0.6, 0.45, 0.3, 0.18};
  Signal s(static_cast<size_t>(sampleCount(kLength)), 0.0f);
  for (int i = 0; i < 5; ++i) {
    // Higher partials get a smaller tau: 0.3 for the first, 0.3 / 3.8 or about 0.079 for the
    // fifth, so the clang starts bright and ends on its lowest tone.
    const double tau = 0.3 / (1.0 + 0.7 * i);
    mixInto(s, struck(Wave::Sine, constant(420.0 * ratios[i]), kLength, 0.001, tau), 0.0, gains[i]);
  }
  mixInto(s, noiseBurst(FilterType::HighPass, constant(3000.0), 0.7, 0.03, 0.0005, 0.004, 101), 0.0,
          0.8);
  return s;
}

Signal makeZhu() {
  constexpr double kLength = 0.4;
  const Curve sweep = [](double t) {
    const double x = t / kLength;
    // The 0.7 power pulls the top of the sweep forward: 2700 Hz comes at about 0.15 s, while the
    // sine-squared loudness below peaks at 0.2 s.
    return 400.0 + 2300.0 * std::sin(std::numbers::pi * std::pow(x, 0.7));
  };
  Signal s = filter(whiteNoise(kLength, 111), FilterType::BandPass, sweep, 1.4);
  shape(s, [](double t) { return std::pow(std::sin(std::numbers::pi * t / kLength), 2.0); });
  return s;
}

Signal makeButton() {
  constexpr double kLength = 0.05;
  Signal s = noiseBurst(FilterType::HighPass, constant(2000.0), 0.7, kLength, 0.0003, 0.002, 121);
  mixInto(s, struck(Wave::Sine, constant(2000.0), kLength, 0.0005, 0.008), 0.0, 0.7);
  // The lower octave is quieter but rings longer, 0.012 against 0.008.
  mixInto(s, struck(Wave::Sine, constant(1000.0), kLength, 0.0005, 0.012), 0.0, 0.35);
  return s;
}

Signal makeSlepp() {
  constexpr double kLength = 0.21;
  Signal s =
      filter(whiteNoise(kLength, 131), FilterType::BandPass, glide(2200.0, 1250.0, kLength), 2.0);
  // Roughness goes on before the triangle is mixed in, so it breaks up only the noise. The
  // envelope after the mix covers both, and its release, 0.15 + 0.06, ends at kLength.
  shape(s, roughness(70.0, 0.6, 132));
  mixInto(s, tone(Wave::Triangle, kLength, glide(260.0, 195.0, kLength)), 0.0, 0.12);
  shape(s, [](double t) { return adsr(t, 0.015, 0.05, 0.8, 0.15, 0.06); });
  return s;
}

Signal makeKatari() {
  constexpr double kLength = 0.26;
  Signal s(static_cast<size_t>(sampleCount(kLength)), 0.0f);
  // "ka-ta": two knocks of hollow wood.
  const double knocks[] = {0.0, 0.038};
  const double pitches[] = {880.0, 760.0};
  for (int i = 0; i < 2; ++i) {
    const double gain = i == 0 ? 1.0 : 0.75;
    mixInto(s, struck(Wave::Sine, constant(pitches[i]), 0.08, 0.0008, 0.013), knocks[i], gain);
    mixInto(s, struck(Wave::Sine, constant(pitches[i] * 2.3), 0.05, 0.0008, 0.007), knocks[i],
            gain * 0.4);
    mixInto(s,
            noiseBurst(FilterType::BandPass, constant(2200.0), 1.5, 0.03, 0.0005, 0.004,
                       141 + static_cast<uint32_t>(i)),
            knocks[i], gain * 0.8);
  }
  // "ri": the box slides on.
  Signal slide =
      filter(whiteNoise(0.19, 143), FilterType::BandPass, glide(950.0, 700.0, 0.19), 3.0);
  shape(slide, roughness(55.0, 0.7, 144));
  shape(slide, [](double t) { return adsr(t, 0.02, 0.04, 0.7, 0.12, 0.07); });
  // The slide starts after the second knock at 0.038 s, and its 0.19 s end at 0.255, just inside
  // kLength.
  mixInto(s, slide, 0.065, 0.55);
  return s;
}

Signal makeGata() {
  constexpr double kLength = 0.3;
  Signal s = struck(Wave::Sine, glide(115.0, 68.0, 0.06), kLength, 0.002, 0.05);
  mixInto(s, noiseBurst(FilterType::LowPass, constant(650.0), 0.8, 0.1, 0.001, 0.03, 151), 0.0,
          0.9);
  // The rattle of loose parts settling after the clunk.
  for (int i = 0; i < 6; ++i) {
    // Odd hits come 4 ms late, so the gaps alternate between 31 and 23 ms and the rattle is not a
    // steady beat: 0.030, 0.061, 0.084 and so on to 0.169.
    const double at = 0.03 + 0.027 * i + 0.004 * (i % 2);
    const double gain = 0.55 * std::pow(0.72, i);
    mixInto(s,
            noiseBurst(FilterType::BandPass, constant(1800.0 + 150.0 * (i % 3)), 4.0, 0.03, 0.0005,
                       0.006, 152 + static_cast<uint32_t>(i)),
            at, gain * 1.6);
    mixInto(s, struck(Wave::Sine, constant(690.0 + 40.0 * (i % 2)), 0.04, 0.0005, 0.01), at,
            gain * 0.5);
  }
  return s;
}

}  // namespace boxyard::sounds
