/*
 * Measures generated signals by their statistics instead of comparing stored samples. Upward zero
 * crossings stand for frequency, the root mean square for loudness and peakOf for the level. The
 * tests take generators, the filter, the mixer and the finishing step one at a time, with
 * tolerances that leave room for phase and rounding.
 */
#include "dsp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace boxyard::sounds {
namespace {

// Sums in double, so a long signal doesn't lose small squares. An empty signal divides 0 by 0 and
// gives NaN, so pass at least one sample.
double rms(const Signal& s) {
  double sum = 0.0;
  for (float v : s) sum += static_cast<double>(v) * v;
  return std::sqrt(sum / static_cast<double>(s.size()));
}

// Counts steps from below zero to zero or above, which happen once a cycle, so the count over one
// second is the frequency in hertz. Starting at from + 1 keeps the pair inside the range.
int upwardCrossings(const Signal& s, size_t from, size_t to) {
  int n = 0;
  for (size_t i = from + 1; i < to; ++i) n += (s[i - 1] < 0.0f && s[i] >= 0.0f) ? 1 : 0;
  return n;
}

TEST(Tone, EveryWaveRunsAtItsFrequency) {
  for (Wave w : {Wave::Sine, Wave::Triangle, Wave::Square, Wave::Saw}) {
    const Signal s = tone(w, 1.0, constant(440.0));
    ASSERT_EQ(s.size(), static_cast<size_t>(kRate));
    EXPECT_NEAR(upwardCrossings(s, 0, s.size()), 440, 1) << static_cast<int>(w);
    EXPECT_LE(peakOf(s), 1.1);
  }
}

TEST(Tone, GlideEndsOnItsTargetAndHolds) {
  const Signal s = tone(Wave::Sine, 1.5, glide(200.0, 800.0, 0.5));
  // The last second holds 800 Hz.
  EXPECT_NEAR(upwardCrossings(s, static_cast<size_t>(kRate / 2), s.size()), 800, 2);
}

TEST(Filter, PassesAndStopsTheRightBands) {
  const Signal low = tone(Wave::Sine, 0.5, constant(100.0));
  const Signal mid = tone(Wave::Sine, 0.5, constant(1000.0));
  const Signal high = tone(Wave::Sine, 0.5, constant(8000.0));
  // Sines of equal amplitude have nearly the same rms at any frequency, so this one serves as the
  // input level for all the cases.
  const double in = rms(mid);
  const struct {
    FilterType type;
    double cutoff;
    const Signal* passes;
    const Signal* stops;
  } cases[] = {
      {FilterType::LowPass, 1000.0, &low, &high},
      {FilterType::HighPass, 1000.0, &high, &low},
      {FilterType::BandPass, 1000.0, &mid, &high},
      {FilterType::BandPass, 1000.0, &mid, &low},
  };
  for (const auto& c : cases) {
    EXPECT_GT(rms(filter(*c.passes, c.type, constant(c.cutoff), 2.0)), 0.8 * in);
    EXPECT_LT(rms(filter(*c.stops, c.type, constant(c.cutoff), 2.0)), 0.1 * in);
  }
}

TEST(Noise, IsRepeatableAndInRange) {
  const Signal a = whiteNoise(0.1, 7);
  EXPECT_EQ(a, whiteNoise(0.1, 7));
  EXPECT_NE(a, whiteNoise(0.1, 8));
  for (float v : a) {
    EXPECT_GE(v, -1.0f);
    EXPECT_LT(v, 1.0f);
  }
  // Values spread evenly over -1 to 1 have a mean square of 1/3, hence an rms of about 0.577.
  EXPECT_NEAR(rms(a), 1.0 / std::sqrt(3.0), 0.05);
}

TEST(MixInto, GrowsTheTargetToFit) {
  Signal dst(10, 1.0f);
  // The start of 0.01 s is sample kRate / 100, and the source is just as long, so the target must
  // grow to twice that. The gain of 2 turns 0.5 into 1.
  mixInto(dst, Signal(kRate / 100, 0.5f), 0.01, 2.0);
  ASSERT_EQ(dst.size(), static_cast<size_t>(2 * kRate / 100));
  EXPECT_FLOAT_EQ(dst[kRate / 100], 1.0f);
  // Sample 20 lies after the ten original samples and before the mixed ones, so growth must fill
  // the gap with zeros.
  EXPECT_FLOAT_EQ(dst[20], 0.0f);
  EXPECT_FLOAT_EQ(dst[0], 1.0f);
  EXPECT_FLOAT_EQ(dst.back(), 1.0f);
}

TEST(Finish, RemovesDcFadesTheEdgesAndSetsThePeak) {
  Signal s = tone(Wave::Square, 0.3, constant(220.0));
  for (float& v : s) v = 0.3f * v + 0.5f;  // offset that would thump on start
  finish(s, -3.0);
  EXPECT_NEAR(peakOf(s), std::pow(10.0, -3.0 / 20.0), 1e-6);
  EXPECT_EQ(s.front(), 0.0f);
  EXPECT_NEAR(s.back(), 0.0f, 1e-6);
  double mean = 0.0;
  // Only the second half is averaged, so what happens to the offset near the start doesn't count.
  for (size_t i = s.size() / 2; i < s.size(); ++i) mean += s[i];
  EXPECT_NEAR(mean / (static_cast<double>(s.size()) / 2.0), 0.0, 0.02);
}

TEST(Finish, LeavesSilenceSilent) {
  Signal s(100, 0.0f);
  // A peak of 0 cannot be scaled up to a level; the samples must come out as 0, not NaN.
  finish(s);
  EXPECT_EQ(peakOf(s), 0.0);
}

}  // namespace
}  // namespace boxyard::sounds
