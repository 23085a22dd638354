/*
 * Makes and processes sound as float samples at kRate. Tones, noise, plucks and voices are the raw
 * signals; filters, gain curves and mixing work on them, and finish levels the result, so it
 * belongs last. Curves take the time in seconds from the start of the signal they are applied to.
 * Noise comes from a seed, so the same calls give the same samples.
 */
#include "dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace boxyard::sounds {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Smooths the jump of a naive saw or square at the wrap so it does not alias.
double polyBlep(double t, double dt) {
  // Both t and dt are fractions of a cycle. The correction runs from 0 up to 1 just before the
  // wrap and from -1 back to 0 just after it, one step wide on each side. With dt = 0 neither
  // branch is taken, so nothing is divided by zero.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// A second-order filter. Setting new coefficients leaves the past samples alone, so the cutoff can
// move during a signal without restarting the filter.
struct Biquad {
  double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

  void set(FilterType type, double cutoff, double q) {
    // Keeps the cutoff below half the sample rate, beyond which the formulas no longer describe
    // the wanted filter. q must not be 0.
    cutoff = std::clamp(cutoff, 20.0, 0.45 * kRate);
    const double w0 = kTwoPi * cutoff / kRate;
    const double cw = std::cos(w0);
    const double alpha = std::sin(w0) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    switch (type) {
      case FilterType::LowPass:
        b0 = (1.0 - cw) / 2.0;
        b1 = 1.0 - cw;
        b2 = b0;
        break;
      case FilterType::HighPass:
        b0 = (1.0 + cw) / 2.0;
        b1 = -(1.0 + cw);
        b2 = b0;
        break;
      case FilterType::BandPass:
        b0 = alpha;
        b1 = 0.0;
        b2 = -alpha;
        break;
    }
    // Dividing by a0 here spares run the division for each sample.
    b0 /= a0;
    b1 /= a0;
    b2 /= a0;
    a1 = -2.0 * cw / a0;
    a2 = (1.0 - alpha) / a0;
  }

  double run(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // The older value moves first; the other way round both would hold the newest sample.
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

}  // namespace

int sampleCount(double seconds) {
  return std::max(0, static_cast<int>(std::lround(seconds * kRate)));
}

double secondsOf(const Signal& s) {
  return static_cast<double>(s.size()) / kRate;
}

float Noise::next() {
  // A state of 0 would stay 0 for good, so the generator needs a nonzero one.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(static_cast<double>(state_) / 2147483648.0 - 1.0);
}

double Noise::uniform(double lo, double hi) {
  // Maps -1..1 onto lo..hi, so 0 gives the middle.
  return lo + (hi - lo) * (next() + 1.0) / 2.0;
}

Signal tone(Wave wave, double seconds, const Curve& freq) {
  Signal out(static_cast<size_t>(sampleCount(seconds)));
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // With a step of at most 0.49 the phase passes 1 at most once per sample, so one subtraction
    // is enough to wrap it.
    const double dt = std::clamp(freq(t) / kRate, 0.0, 0.49);
    double v = 0.0;
    switch (wave) {
      case Wave::Sine:
        v = std::sin(kTwoPi * phase);
        break;
      case Wave::Triangle:
        v = 1.0 - 4.0 * std::abs(phase - 0.5);
        break;
      case Wave::Square:
        // The square jumps up at phase 0 and down at 0.5. The second correction is the same one
        // shifted by half a cycle, with the opposite sign.
        v = (phase < 0.5 ? 1.0 : -1.0) + polyBlep(phase, dt) -
            polyBlep(std::fmod(phase + 0.5, 1.0), dt);
        break;
      case Wave::Saw:
        v = 2.0 * phase - 1.0 - polyBlep(phase, dt);
        break;
    }
    out[i] = static_cast<float>(v);
    // Adding up steps keeps the wave continuous when the frequency changes.
    phase += dt;
    if (phase >= 1.0) phase -= 1.0;
  }
  return out;
}

Signal whiteNoise(double seconds, uint32_t seed) {
  Noise noise(seed);
  Signal out(static_cast<size_t>(sampleCount(seconds)));
  for (float& v : out) v = noise.next();
  return out;
}

Curve constant(double value) {
  return [value](double) { return value; };
}

// Moves by equal ratios, not equal steps: from 400 to 100 in one second it passes 200 halfway.
// Both ends must be nonzero and of the same sign.
Curve glide(double from, double to, double seconds) {
  return [=](double t) {
    if (t >= seconds) return to;
    return from * std::pow(to / from, t / seconds);
  };
}

double attackDecay(double t, double attack, double decay_tau) {
  if (t < 0.0) return 0.0;
  // With an attack of 0 this is skipped, so the level starts at 1. After the attack it falls to
  // about 0.37 in each decay_tau.
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay_tau);
}

double adsr(double t, double attack, double decay, double sustain, double release_at,
            double release) {
  double level = 0.0;
  // Stops the envelope at the moment of release, so the fade starts from the level reached. With
  // an attack of 0.1 and a release at 0.05 that is 0.5.
  const double held = std::min(t, release_at);
  if (held < attack) {
    level = held / attack;
  } else if (held < attack + decay) {
    level = 1.0 - (1.0 - sustain) * (held - attack) / decay;
  } else {
    level = sustain;
  }
  if (t > release_at) level *= std::max(0.0, 1.0 - (t - release_at) / release);
  return std::max(0.0, level);
}

Signal pluck(double freq, double seconds, double brightness, uint32_t seed) {
  // The delay line holds one cycle, so the pitch is rounded to a whole number of samples. It needs
  // at least two for the averaging below.
  const auto period = static_cast<size_t>(std::max(2.0, std::round(kRate / freq)));
  Noise noise(seed);
  std::vector<double> line(period);
  double smooth = 0.0;
  for (double& v : line) {
    // Smooths the starting noise: a brightness of 1 leaves it as it is, lower values make it
    // duller.
    smooth += brightness * (noise.next() - smooth);
    v = smooth;
  }
  Signal out(static_cast<size_t>(sampleCount(seconds)));
  size_t pos = 0;
  for (float& v : out) {
    const size_t next = (pos + 1) % period;
    const double y = line[pos];
    // Averaging neighbours on each pass dampens high partials faster than low ones, as on a
    // plucked string, and 0.996 makes the whole sound die away.
    line[pos] = 0.996 * 0.5 * (line[pos] + line[next]);
    v = static_cast<float>(y);
    pos = next;
  }
  return out;
}

Signal voice(double seconds, const Curve& pitch, const std::vector<Formant>& formants,
             uint32_t seed) {
  // A soft saw with a breath of noise stands in for the glottal pulse.
  Signal source = tone(Wave::Saw, seconds, pitch);
  Noise noise(seed);
  for (float& v : source) v = static_cast<float>(0.9 * v + 0.08 * noise.next());
  Signal out(source.size(), 0.0f);
  for (const Formant& f : formants) {
    // Each formant filters the same source and the bands are added, so their order in the list
    // doesn't shape the sound. A centre of 800 with a bandwidth of 80 gives q = 10.
    const Signal band =
        filter(source, FilterType::BandPass, constant(f.freq), f.freq / f.bandwidth);
    for (size_t i = 0; i < out.size(); ++i) out[i] += static_cast<float>(f.gain * band[i]);
  }
  return out;
}

Signal filter(const Signal& in, FilterType type, const Curve& cutoff, double q) {
  Signal out(in.size());
  Biquad bq;
  double last_cutoff = -1.0;
  for (size_t i = 0; i < in.size(); ++i) {
    const double c = cutoff(static_cast<double>(i) / kRate);
    // The start value of -1 makes an ordinary first cutoff set the coefficients. After that they
    // are worked out again only on a change, which is once for a constant curve.
    if (c != last_cutoff) {
      bq.set(type, c, q);
      last_cutoff = c;
    }
    out[i] = static_cast<float>(bq.run(in[i]));
  }
  return out;
}

void shape(Signal& s, const Curve& gain) {
  for (size_t i = 0; i < s.size(); ++i) {
    s[i] = static_cast<float>(s[i] * gain(static_cast<double>(i) / kRate));
  }
}

void mixInto(Signal& dst, const Signal& src, double at_seconds, double gain) {
  const auto start = static_cast<size_t>(sampleCount(at_seconds));
  // Grows the target with silence when the source ends beyond it, and never shortens it. A
  // negative time counts as 0.
  if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[start + i] += static_cast<float>(gain * src[i]);
}

void fadeEdges(Signal& s, double fade_in, double fade_out) {
  const size_t n = s.size();
  // A fade is cut to the signal's length. If the two overlap, both gains apply.
  const auto in = std::min(n, static_cast<size_t>(sampleCount(fade_in)));
  const auto out = std::min(n, static_cast<size_t>(sampleCount(fade_out)));
  // Raised cosine, reaching exactly zero at the first and the last sample.
  for (size_t i = 0; i < in; ++i) {
    s[i] = static_cast<float>(
        s[i] * 0.5 *
        (1.0 - std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(in))));
  }
  for (size_t i = 0; i < out; ++i) {
    s[n - 1 - i] = static_cast<float>(
        s[n - 1 - i] * 0.5 *
        (1.0 - std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(out))));
  }
}

double peakOf(const Signal& s) {
  double peak = 0.0;
  for (float v : s) peak = std::max(peak, static_cast<double>(std::abs(v)));
  return peak;
}

// Removes any constant offset, then fades, then sets the peak. The level comes last because both
// earlier steps can change the peak.
void finish(Signal& s, double peak_dbfs) {
  double x1 = 0.0, y1 = 0.0;
  for (float& v : s) {
    const double y = v - x1 + 0.995 * y1;
    x1 = v;
    y1 = y;
    v = static_cast<float>(y);
  }
  fadeEdges(s, 0.003, 0.008);
  const double peak = peakOf(s);
  // Silence has no peak to scale and would divide by zero.
  if (peak <= 0.0) return;
  // A target of -6 dB is a peak of about 0.5, so a signal peaking at 0.25 is doubled.
  const double gain = std::pow(10.0, peak_dbfs / 20.0) / peak;
  for (float& v : s) v = static_cast<float>(v * gain);
}

}  // namespace boxyard::sounds
