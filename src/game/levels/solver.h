// Finds a LURD solution: l u r d walk, L U R D push. Tries for the fewest moves first; when that
// search grows too large it settles for the fewest pushes, then for any solution at all.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>

#include "game/levels/level.h"

namespace boxyard::levels {

enum class SolveStatus { kSolved, kUnsolvable, kGaveUp, kCancelled };

// What the solution found is proven to be best in.
enum class Optimality { kMoves, kPushes, kNone };

// Positions each search may expand before the next, cheaper one takes over; and for the whole
// solve, a wall-clock budget (zero: none) and a flag another thread sets to stop it early.
struct SolverLimits {
  size_t moveSearchPositions = 1'000'000;
  size_t pushSearchPositions = 1'000'000;
  size_t greedySearchPositions = 1'000'000;
  std::chrono::steady_clock::duration time{};
  const std::atomic<bool>* cancel = nullptr;
};

struct Solution {
  SolveStatus status = SolveStatus::kGaveUp;
  Optimality optimality = Optimality::kNone;
  std::string lurd;
  int moves = 0;
  int pushes = 0;
  size_t explored = 0;  // positions expanded over all searches tried
};

// The level must keep checkLevelRules; throws LevelError otherwise.
Solution solve(const Level& level, const SolverLimits& limits = {});

const char* describe(Optimality optimality);

}  // namespace boxyard::levels
