// The two result jingles: a cheer when a level is solved, a sigh when the steps run out.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "effects_recipes.h"
#include "recipe_kit.h"

namespace boxyard::sounds {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

double noteHz(int midi) {
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// A brassy voice: a saw through a low-pass whose opening is the articulation.
Signal brass(const Curve& freq, double seconds, const Curve& cutoff) {
  const Curve sung = [freq](double t) {
    // Vibrato only once the note has settled, as a player would.
    const double depth = 0.006 * std::clamp((t - 0.15) / 0.2, 0.0, 1.0);
    return freq(t) * (1.0 + depth * std::sin(kTwoPi * 5.5 * t));
  };
  Signal s = filter(tone(Wave::Saw, seconds, sung), FilterType::LowPass, cutoff, 1.2);
  shape(s, [seconds](double t) { return adsr(t, 0.015, 0.08, 0.75, seconds - 0.05, 0.05); });
  return s;
}

Curve brightAttack(double base, double peak) {
  return [=](double t) { return base + peak * attackDecay(t, 0.02, 0.12); };
}

Signal fanfare() {
  struct Note {
    int midi;
    double at;
    double length;
    double gain;
  };
  // C major rising, a short step up, and the held chord.
  const Note notes[] = {
      {72, 0.00, 0.11, 0.8}, {76, 0.11, 0.11, 0.8}, {79, 0.22, 0.11, 0.85}, {84, 0.33, 0.42, 1.0},
      {86, 0.76, 0.1, 0.85}, {88, 0.87, 1.15, 1.0}, {79, 0.87, 1.15, 0.45}, {76, 0.87, 1.15, 0.4},
      {72, 0.87, 1.15, 0.4}, {48, 0.87, 1.15, 0.5},
  };
  Signal s;
  for (const Note& n : notes) {
    const double hz = noteHz(n.midi);
    mixInto(s, brass(constant(hz), n.length, brightAttack(hz * 2.0, hz * 6.0)), n.at, n.gain);
  }
  return s;
}

Signal cheering(double seconds) {
  Noise random(161);
  Signal s(static_cast<size_t>(sampleCount(seconds)), 0.0f);
  // Many small voices shouting "yay", each a little higher as it goes.
  const std::vector<Formant> yay = {{650, 160, 1.0}, {1700, 220, 0.5}, {2600, 260, 0.25}};
  for (uint32_t v = 0; v < 14; ++v) {
    const double start = random.uniform(0.25, 0.6);
    const double length = random.uniform(1.0, 1.7);
    const double hz = random.uniform(210.0, 460.0);
    Signal one = voice(length, glide(hz, hz * 1.2, length * 0.6), yay, 170 + v);
    shape(one, [length](double t) { return adsr(t, 0.12, 0.3, 0.6, length - 0.4, 0.4); });
    mixInto(s, one, start, random.uniform(0.3, 0.6));
  }
  Signal hubbub =
      filter(whiteNoise(seconds, 162), FilterType::BandPass, glide(700.0, 1100.0, seconds), 1.5);
  mixInto(s, hubbub, 0.0, 0.6);
  // Claps: short band-passed cracks at random moments.
  for (uint32_t c = 0; c < 70; ++c) {
    const double at = random.uniform(0.35, seconds - 0.1);
    const Signal clap = noiseBurst(FilterType::BandPass, constant(random.uniform(900.0, 1700.0)),
                                   1.2, 0.05, 0.0008, 0.01, 200 + c);
    mixInto(s, clap, at, random.uniform(1.2, 2.6));
  }
  shape(s, [seconds](double t) {
    const double rise = std::clamp((t - 0.25) / 0.35, 0.0, 1.0);
    const double fall = std::clamp((seconds - t) / 0.9, 0.0, 1.0);
    return rise * fall;
  });
  return s;
}

}  // namespace

Signal makeJoycrowd() {
  constexpr double kLength = 2.6;
  Signal s = cheering(kLength);
  const double crowd = peakOf(s);
  Signal horns = fanfare();
  const double scale = crowd > 0.0 ? 0.45 * peakOf(horns) / crowd : 0.0;
  for (float& v : s) v = static_cast<float>(v * scale);
  mixInto(s, horns, 0.0, 1.0);
  return s;
}

Signal makeLoslevel() {
  constexpr double kLength = 2.1;
  Signal s;
  // G, E flat, D: falling through C minor, then a long C that sags with a muted wah.
  const int steps[] = {67, 63, 62};
  for (int i = 0; i < 3; ++i) {
    const double hz = noteHz(steps[i]);
    const Curve wah = [hz](double t) {
      return hz + 1400.0 * std::sin(std::numbers::pi * std::min(t / 0.3, 1.0));
    };
    mixInto(s, brass(constant(hz), 0.32, wah), 0.34 * i, 0.9);
  }
  const double last = kLength - 1.02;
  const double c4 = noteHz(60);
  const Curve sag = [=](double t) {
    return t < 0.25 ? c4 : c4 * std::pow(0.89, std::min((t - 0.25) / 0.6, 1.0));
  };
  const Curve wah_wah = [](double t) {
    return 380.0 + 1100.0 * std::exp(-t * 1.2) * (0.5 - 0.5 * std::cos(kTwoPi * 3.2 * t));
  };
  Signal tail = brass(sag, last, wah_wah);
  shape(tail, [last](double t) { return std::clamp((last - t) / 0.6, 0.0, 1.0); });
  mixInto(s, tail, 1.02, 1.0);
  // A soft low octave under the whole phrase gives it weight.
  Signal low = tone(Wave::Triangle, kLength, [](double t) {
    return t < 1.02 ? noteHz(48)
                    : noteHz(48) * std::pow(0.89, std::clamp((t - 1.27) / 0.6, 0.0, 1.0));
  });
  shape(low, [](double t) {
    return 0.5 * std::clamp(t / 0.3, 0.0, 1.0) * std::clamp((kLength - t) / 0.8, 0.0, 1.0);
  });
  mixInto(s, low, 0.0, 0.35);
  return s;
}

}  // namespace boxyard::sounds
