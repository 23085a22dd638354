// Small sound-building blocks for the effects: oscillators, noise, envelopes, filters and the
// final clean-up. Everything is mono float at one rate and fully deterministic, so every build
// ships the same bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace boxyard::sounds {

inline constexpr int kRate = 44100;

using Signal = std::vector<float>;
using Curve = std::function<double(double seconds)>;

int sampleCount(double seconds);
double secondsOf(const Signal& s);

// xorshift32: cheap and repeatable.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed == 0 ? 0x9e3779b9u : seed) {}
  float next();  // uniform in [-1, 1)
  double uniform(double lo, double hi);

 private:
  uint32_t state_;
};

enum class Wave { Sine, Triangle, Square, Saw };

// A tone whose frequency follows `freq` over time; the phase is accumulated so slides stay smooth.
// Square and saw are band-limited (polyBLEP) so high notes do not alias.
Signal tone(Wave wave, double seconds, const Curve& freq);
Signal whiteNoise(double seconds, uint32_t seed);

// Envelopes and pitch curves.
Curve constant(double value);
Curve glide(double from, double to, double seconds);  // exponential, then holds `to`
double attackDecay(double t, double attack, double decay_tau);
double adsr(double t, double attack, double decay, double sustain, double release_at,
            double release);

// Plucked string (Karplus-Strong): a noise burst in a damped delay line.
Signal pluck(double freq, double seconds, double brightness, uint32_t seed);

// Glottal-pulse voice through formant band-passes: enough for grunts and short vowels.
struct Formant {
  double freq;
  double bandwidth;
  double gain;
};
Signal voice(double seconds, const Curve& pitch, const std::vector<Formant>& formants,
             uint32_t seed);

enum class FilterType { LowPass, HighPass, BandPass };

// Biquad (RBJ cookbook) whose cutoff may move over time.
Signal filter(const Signal& in, FilterType type, const Curve& cutoff, double q);

// In-place helpers.
void shape(Signal& s, const Curve& gain);  // multiply by gain(t)
void mixInto(Signal& dst, const Signal& src, double at_seconds, double gain);
void fadeEdges(Signal& s, double fade_in, double fade_out);

double peakOf(const Signal& s);

// Removes DC, fades both ends and scales the peak to `peak_dbfs`.
void finish(Signal& s, double peak_dbfs = -3.0);

}  // namespace boxyard::sounds
