/*
 * Holds the whole list of effects to common limits: distinct .wav names, a length that suits the
 * role, a fixed peak, quiet edges and repeatable output. The tests loop over effects() and measure
 * the samples that render() returns, so a new entry is covered without a new test, though the
 * expected count must change with it.
 */
#include "effects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace boxyard::sounds {
namespace {

TEST(Effects, ListsTheEighteenFilesOnce) {
  std::set<std::string_view> names;
  for (const Effect& e : effects()) {
    EXPECT_TRUE(e.file.ends_with(".wav")) << e.file;
    // The set drops duplicates, so it reaches 18 only if all the names differ.
    names.insert(e.file);
  }
  EXPECT_EQ(effects().size(), 18u);
  EXPECT_EQ(names.size(), 18u);
}

TEST(Effects, EachFitsItsRoleClickFreeAtMinusThreeDecibels) {
  // -3 dB as an amplitude is about 0.708 of full scale.
  const double target = std::pow(10.0, -3.0 / 20.0);
  for (const Effect& e : effects()) {
    const std::string name(e.file);
    const Signal s = render(e);
    const double seconds = secondsOf(s);
    if (name == "Joycrowd.wav" || name == "Loslevel.wav") {
      EXPECT_GE(seconds, 1.5) << name;
      EXPECT_LE(seconds, 3.0) << name;
    } else {
      EXPECT_GT(seconds, 0.02) << name;
      EXPECT_LE(seconds, 0.5) << name;
    }
    if (name == "Cha.wav") {
      EXPECT_LE(seconds, 0.09) << "the step plays on every move";
    }
    EXPECT_NEAR(peakOf(s), target, 1e-4) << name;
    EXPECT_NEAR(s.front(), 0.0f, 1e-4) << name;
    EXPECT_NEAR(s.back(), 0.0f, 1e-4) << name;
    double energy = 0.0;
    for (float v : s) {
      // A failed ASSERT leaves the whole test, so later effects go unmeasured after a NaN or
      // infinity.
      ASSERT_TRUE(std::isfinite(v)) << name;
      energy += static_cast<double>(v) * v;
    }
    EXPECT_GT(std::sqrt(energy / static_cast<double>(s.size())), 0.02) << name << " is near silent";
  }
}

TEST(Effects, RenderTheSameSamplesEveryTime) {
  for (const Effect& e : effects()) EXPECT_EQ(render(e), render(e)) << e.file;
}

}  // namespace
}  // namespace boxyard::sounds
