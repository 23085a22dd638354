/*
 * Replays the solution on a map of numbered items, without checking its moves, and counts by
 * comparing each push with the push before.
 */
#include "levels/generator/solution_stats.h"

#include <optional>
#include <vector>

#include "game/rules/lurd.h"

namespace boxyard::levels {

SolutionStats solutionStats(const Level& level, std::string_view lurd) {
  SolutionStats stats;
  // Item identities per cell, so pushes of the same item can be told apart from others.
  std::vector<int> item(level.cells.size(), -1);
  int man = 0;
  int ids = 0;
  for (size_t i = 0; i < level.cells.size(); ++i) {
    if (holdsItem(level.cells[i])) item[i] = ids++;
    if (holdsMan(level.cells[i])) man = static_cast<int>(i);
  }
  int lastItem = -1;
  char lastPush = 0;
  for (const char c : lurd) {
    const std::optional<LurdMove> move = lurdMove(c);
    if (!move) continue;
    const Offset offset = offsetOf(move->direction);
    const int step = offset.dx + offset.dy * level.width;
    ++stats.moves;
    man += step;
    if (!move->push) continue;
    ++stats.pushes;
    int id = item[static_cast<size_t>(man)];
    item[static_cast<size_t>(man + step)] = id;
    item[static_cast<size_t>(man)] = -1;
    // Two pushes right of item 0, one of item 1 and one of item 0 again give 2 changes and 3 runs.
    // The first push starts a run but is no change, and walking between pushes doesn't end a run.
    if (id != lastItem && lastItem != -1) ++stats.itemChanges;
    if (id != lastItem || c != lastPush) ++stats.pushRuns;
    lastItem = id;
    lastPush = c;
  }
  return stats;
}

}  // namespace boxyard::levels
