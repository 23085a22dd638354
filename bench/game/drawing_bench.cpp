// The full redraw of the largest board and the drawing of one cell.
#include <benchmark/benchmark.h>

#include "platform/surface.h"
#include "support/game_folder.h"

namespace boxyard::test {
namespace {

std::vector<std::string> largestLevel() {
  std::vector<std::string> rows(27, std::string(27, ' '));
  for (int i = 0; i < 27; ++i) {
    rows[0][i] = rows[26][i] = rows[i][0] = rows[i][26] = '#';
  }
  // Items stand in rows 2, 5, ... 23 and columns 2, 6, ... 22, so 48 in all, with one storage
  // place per row in column 24, which no item column reaches.
  for (int r = 2; r < 25; r += 3) {
    for (int c = 2; c < 25; c += 4) rows[r][c] = '$';
    rows[r][24] = '.';
  }
  // Row 13 lies between the item rows 11 and 14, so the man replaces no item.
  rows[13][13] = '@';
  return rows;
}

void BM_FullRedraw27x27(benchmark::State& state) {
  GameFolder folder;
  folder.writeLevel(1, levelText(largestLevel()));
  Game game(folder);
  for (auto _ : state) {
    game->Gamen();
    // Reading a pixel back gives the drawing a used result, so the optimizer cannot drop it.
    benchmark::DoNotOptimize(game->Canvas->pixel(40, 40));
  }
}
BENCHMARK(BM_FullRedraw27x27)->Unit(benchmark::kMicrosecond);

void BM_OneCell(benchmark::State& state) {
  GameFolder folder;
  Game game(folder);
  int c = 0;
  for (auto _ : state) {
    // The column wraps after 26, so x runs from 32 to 32 + 48 * 26 = 1280 along the top row.
    game->Canvas->draw(32 + 48 * c, 32, game->U[6]);
    c = (c + 1) % 27;
    benchmark::DoNotOptimize(game->Canvas->pixel(40, 40));
  }
}
BENCHMARK(BM_OneCell)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace boxyard::test
