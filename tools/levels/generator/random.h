// A seeded generator whose draws are the same with every standard library, so a level seed
// written beside a level always makes that level again.
#pragma once

#include <cstdint>

#include "game/levels/mix.h"

namespace boxyard::levels {

class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  uint64_t next() {
    const uint64_t drawn = splitMix64(state_);
    state_ += kMixIncrement;
    return drawn;
  }
  // 0 .. n-1
  int below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }
  int between(int lo, int hi) { return lo + below(hi - lo + 1); }
  bool chance(double p) { return static_cast<double>(next() >> 11) * 0x1.0p-53 < p; }

 private:
  uint64_t state_;
};

}  // namespace boxyard::levels
