// A random walk with pushes through the key handler, drawing and sounds included.
#include <benchmark/benchmark.h>

#include <random>

#include "support/game_folder.h"

namespace boxyard::test {
namespace {

void BM_RandomWalk(benchmark::State& state) {
  std::vector<std::string> rows(27, std::string(27, ' '));
  for (int i = 0; i < 27; ++i) rows[0][i] = rows[26][i] = rows[i][0] = rows[i][26] = '#';
  // Many items and one storage place: the walk pushes a lot and never solves the level.
  for (int r = 3; r < 24; r += 4) {
    for (int c = 3; c < 24; c += 4) rows[r][c] = '$';
  }
  rows[1][1] = '.';
  rows[13][14] = '@';
  GameFolder folder;
  folder.writeLevel(1, levelText(rows));
  Game game(folder);
  game->Unlimited = true;
  game->StepCount = 2;  // past the redraws of an attempt's first steps
  std::mt19937 random(7);
  const std::array<int32_t, 4> keys = {37, 38, 39, 40};
  int64_t moves = 0;
  for (auto _ : state) {
    game->FormKeyDown(keys.at(random() % 4), {});
    ++moves;
  }
  state.counters["steps"] = game->StepCount;
  state.SetItemsProcessed(moves);
}
BENCHMARK(BM_RandomWalk)->Iterations(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace boxyard::test
