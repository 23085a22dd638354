// Proves the step limits of a collection's levels on worker threads, one level per core, and
// keeps each result until the window takes it. Standard C++ only: the window is told through a
// callback and reads the results on its own thread.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game/levels/import_limit.h"
#include "game/levels/level.h"

namespace boxyard {

class LimitPool {
 public:
  struct Result {
    levels::ImportLimit limit;
    std::string fault;  // what the prover threw; the limit is then that of an unsolved level
  };

  // Starts `workers` threads (at least one, at most one per level) on the levels in order.
  // `arrived` runs on a worker thread after each result and once more as each worker ends; it
  // must be quick and must not throw.
  LimitPool(std::vector<levels::Level> levels, levels::ImportProver prover,
            std::chrono::steady_clock::duration budget, unsigned workers,
            std::function<void()> arrived);
  // Cancels what is left and waits for the workers, which stop within the prover's reaction to
  // the cancel flag.
  ~LimitPool();
  LimitPool(const LimitPool&) = delete;
  LimitPool& operator=(const LimitPool&) = delete;

  // No further level is started, and the levels being proven are told to stop.
  void cancel();
  // The result of level `index`, once it has arrived.
  [[nodiscard]] std::optional<Result> result(size_t index) const;
  // The first level being proven now, and how many are.
  [[nodiscard]] std::optional<size_t> firstBusy() const;
  [[nodiscard]] size_t busyCount() const;
  // Every worker has ended: all levels are proven, or the pool was cancelled and the levels
  // under way have stopped.
  [[nodiscard]] bool idle() const;
  [[nodiscard]] size_t workerCount() const { return threads_.size(); }

 private:
  void work();

  const std::vector<levels::Level> levels_;
  const levels::ImportProver prover_;
  const std::chrono::steady_clock::duration budget_;
  const std::function<void()> arrived_;
  std::atomic<bool> cancel_{false};
  std::atomic<size_t> next_{0};  // the next level a worker takes
  mutable std::mutex mutex_;     // guards the three below
  std::vector<std::optional<Result>> results_;
  std::vector<char> busy_;
  size_t running_ = 0;  // workers not yet ended
  std::vector<std::thread> threads_;
};

// One worker per core the system reports, at least one.
unsigned limitWorkers();

}  // namespace boxyard
