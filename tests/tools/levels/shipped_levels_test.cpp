// The shipped levels as the build packs them, plus what the build does not check: the early
// levels are easy and the solver agrees their stored solutions are the shortest.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/file_io.h"
#include "game/levels/level_pack.h"
#include "game/levels/lurd_check.h"
#include "game/levels/solver.h"
#include "game/levels/xsb.h"

namespace boxyard::levels {
namespace {

constexpr int kShippedLevels = 53;

std::string asset(const char* name) {
  return tools::readFile(std::string(BOXYARD_LEVEL_ASSETS) + "/" + name);
}

int items(const Level& level) {
  return static_cast<int>(std::count_if(level.cells.begin(), level.cells.end(), holdsItem));
}

TEST(ShippedLevels, KeepTheRulesAndTheirSolutionsSolveThem) {
  Conversion out = packLevels(asset("levels.xsb"), asset("solutions.txt"), kShippedLevels);
  for (const std::string& e : out.errors) ADD_FAILURE() << e;
  EXPECT_EQ(out.files.size(), static_cast<size_t>(kShippedLevels));
}

TEST(ShippedLevels, StartEasyAndEndHard) {
  std::vector<XsbEntry> levels = readXsbCollection(asset("levels.xsb"));
  std::vector<StoredSolution> solutions = readSolutions(asset("solutions.txt"));
  ASSERT_EQ(levels.size(), static_cast<size_t>(kShippedLevels));
  ASSERT_EQ(solutions.size(), static_cast<size_t>(kShippedLevels));
  std::sort(solutions.begin(), solutions.end(),
            [](const StoredSolution& a, const StoredSolution& b) { return a.number < b.number; });
  EXPECT_EQ(items(levels.front().level), 1);
  EXPECT_LE(checkSolution(levels.front().level, solutions.front().lurd).moves, 10);
  EXPECT_GE(items(levels.back().level), 5);
  // Ten levels at a time, the solutions grow longer.
  int previous = 0;
  for (int from = 0; from + 10 <= kShippedLevels; from += 10) {
    int moves = 0;
    for (int i = from; i < from + 10; ++i) {
      moves += checkSolution(levels[static_cast<size_t>(i)].level,
                             solutions[static_cast<size_t>(i)].lurd)
                   .moves;
    }
    EXPECT_GT(moves, previous) << "levels " << from + 1 << " to " << from + 10;
    previous = moves;
  }
}

TEST(ShippedLevels, FirstSolutionsAreTheShortest) {
  std::vector<XsbEntry> levels = readXsbCollection(asset("levels.xsb"));
  std::vector<StoredSolution> solutions = readSolutions(asset("solutions.txt"));
  ASSERT_GE(levels.size(), 8u);
  ASSERT_GE(solutions.size(), 8u);
  // Small enough to solve even in a sanitizer build.
  for (size_t i = 0; i < 8; ++i) {
    Solution s = solve(levels[i].level);
    ASSERT_EQ(s.status, SolveStatus::kSolved) << levels[i].level.name;
    EXPECT_EQ(s.optimality, Optimality::kMoves);
    EXPECT_EQ(s.moves, checkSolution(levels[i].level, solutions[i].lurd).moves)
        << levels[i].level.name;
  }
}

}  // namespace
}  // namespace boxyard::levels
