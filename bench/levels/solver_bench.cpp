// Solves each shipped level; counters give its size, items, the solution's moves and pushes,
// the positions explored and whether the solution is proven optimal in moves.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "common/file_io.h"
#include "game/levels/level.h"
#include "game/levels/solver.h"
#include "game/levels/xsb.h"

namespace {

using namespace boxyard::levels;

void solveLevel(benchmark::State& state, const Level& level) {
  // Declared outside the loop so that the counters, set once timing has ended, describe the last
  // solve.
  Solution s;
  for (auto _ : state) {
    s = solve(level);
    benchmark::DoNotOptimize(s.moves);
  }
  state.counters["cols"] = level.width;
  state.counters["rows"] = level.height;
  state.counters["items"] = static_cast<double>(
      std::count_if(level.cells.begin(), level.cells.end(), boxyard::holdsItem));
  state.counters["moves"] = s.moves;
  state.counters["pushes"] = s.pushes;
  state.counters["explored"] = static_cast<double>(s.explored);
  state.counters["move_optimal"] = s.optimality == Optimality::kMoves ? 1 : 0;
  // An unsolved level is reported as an error, so the time of a failed search does not pass for a
  // result.
  if (s.status != SolveStatus::kSolved) state.SkipWithError("not solved");
}

}  // namespace

int main(int argc, char** argv) {
  for (XsbEntry& entry : readXsbCollection(boxyard::tools::readFile(BOXYARD_LEVELS_XSB))) {
    // An entry that could not be read gets no benchmark; the others keep their own index in the
    // name, as in level/07.
    if (entry.error) continue;
    char name[32];
    std::snprintf(name, sizeof name, "level/%02d", entry.index);
    // The benchmark stores its own copy of the level, which it needs because the collection is
    // gone when the loop ends and the solves run only later.
    benchmark::RegisterBenchmark(name, solveLevel, entry.level)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.05);
  }
  // Initialize takes the flags it knows out of argv, so anything still left is unrecognized and
  // ends the program with 1 before a solve starts.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
