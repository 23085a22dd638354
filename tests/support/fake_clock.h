// A clock the test moves on by hand, so a player's length can pass without waiting for it.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/monotonic_clock.h"

namespace boxyard::test {

class FakeClock : public MonotonicClock {
 public:
  [[nodiscard]] int64_t nowMs() const override { return now_.load(); }
  void advance(int64_t ms) { now_ += ms; }

 private:
  // Audio threads may read it while the test moves it.
  std::atomic<int64_t> now_{1'000'000};
};

}  // namespace boxyard::test
