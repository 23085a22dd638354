// The shortest walk the mouse asks for, on the largest open board: the man in one corner, the
// click in the far one.
#include <benchmark/benchmark.h>

#include "game/rules/grid.h"
#include "game/rules/walk.h"

namespace boxyard {
namespace {

void BM_ShortestWalkAcrossAnOpenBoard(benchmark::State& state) {
  Grid board;
  for (int32_t c = 0; c < 27; ++c) {
    for (int32_t r = 0; r < 27; ++r) {
      board.at(c, r) = c == 0 || r == 0 || c == 26 || r == 26 ? CellWall : CellFloor;
    }
  }
  board.at(1, 1) = CellMan;
  size_t steps = 0;
  for (auto _ : state) {
    const Walks walks(board, 1, 1, {0, 0, 26, 26});
    const auto path = walks.to(25, 25);
    steps = path->size();
    benchmark::DoNotOptimize(steps);
  }
  state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_ShortestWalkAcrossAnOpenBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace boxyard
