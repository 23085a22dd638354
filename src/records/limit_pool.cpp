#include "records/limit_pool.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace boxyard {

unsigned limitWorkers() {
  return std::max(1U, std::thread::hardware_concurrency());
}

LimitPool::LimitPool(std::vector<levels::Level> levels, levels::ImportProver prover,
                     std::chrono::steady_clock::duration budget, unsigned workers,
                     std::function<void()> arrived)
    : levels_(std::move(levels)),
      prover_(std::move(prover)),
      budget_(budget),
      arrived_(std::move(arrived)),
      results_(levels_.size()),
      busy_(levels_.size(), 0) {
  const size_t count = std::clamp<size_t>(workers, 1, std::max<size_t>(levels_.size(), 1));
  running_ = count;
  threads_.reserve(count);
  try {
    for (size_t i = 0; i < count; ++i) threads_.emplace_back([this] { work(); });
  } catch (...) {
    // The system would start no more threads: those started stop, and the fault goes on.
    cancel();
    for (std::thread& thread : threads_) thread.join();
    throw;
  }
}

LimitPool::~LimitPool() {
  cancel();
  for (std::thread& thread : threads_) thread.join();
}

void LimitPool::cancel() {
  cancel_.store(true);
}

void LimitPool::work() {
  for (;;) {
    const size_t index = next_.fetch_add(1);
    if (index >= levels_.size() || cancel_.load()) break;
    {
      const std::lock_guard lock(mutex_);
      busy_[index] = 1;
    }
    Result result;
    // Nothing a prover throws may end the program: the level keeps the limit of an unsolved one.
    try {
      result.limit = prover_(levels_[index], budget_, cancel_);
    } catch (const std::exception& error) {
      result.fault = error.what();
    } catch (...) {
      result.fault = "unknown exception";
    }
    {
      const std::lock_guard lock(mutex_);
      busy_[index] = 0;
      results_[index] = std::move(result);
    }
    arrived_();
  }
  {
    const std::lock_guard lock(mutex_);
    --running_;
  }
  arrived_();
}

std::optional<LimitPool::Result> LimitPool::result(size_t index) const {
  const std::lock_guard lock(mutex_);
  return index < results_.size() ? results_[index] : std::nullopt;
}

std::optional<size_t> LimitPool::firstBusy() const {
  const std::lock_guard lock(mutex_);
  const auto found = std::find(busy_.begin(), busy_.end(), 1);
  if (found == busy_.end()) return std::nullopt;
  return static_cast<size_t>(found - busy_.begin());
}

size_t LimitPool::busyCount() const {
  const std::lock_guard lock(mutex_);
  return static_cast<size_t>(std::count(busy_.begin(), busy_.end(), 1));
}

bool LimitPool::idle() const {
  const std::lock_guard lock(mutex_);
  return running_ == 0;
}

}  // namespace boxyard
