// Where the media players read the time: when a sound began and whether its length has passed.
// Tests put a clock of their own here and move it on by hand.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

namespace boxyard {

class MonotonicClock {
 public:
  virtual ~MonotonicClock() = default;
  // Milliseconds since a fixed moment; never goes back. Safe to call from any thread.
  [[nodiscard]] virtual int64_t nowMs() const = 0;
};

// The system's steady clock.
inline std::shared_ptr<const MonotonicClock> steadyClock() {
  class Steady final : public MonotonicClock {
   public:
    [[nodiscard]] int64_t nowMs() const override {
      return std::chrono::duration_cast<std::chrono::milliseconds>(
                 std::chrono::steady_clock::now().time_since_epoch())
          .count();
    }
  };
  static const auto clock = std::make_shared<const Steady>();
  return clock;
}

}  // namespace boxyard
