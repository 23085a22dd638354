#include "levels/generator/solution_stats.h"

#include <cctype>
#include <vector>

namespace boxyard::levels {

SolutionStats solutionStats(const Level& level, std::string_view lurd) {
  SolutionStats stats;
  // Item identities per cell, so pushes of the same item can be told apart from others.
  std::vector<int> item(level.cells.size(), -1);
  int man = 0;
  int ids = 0;
  for (size_t i = 0; i < level.cells.size(); ++i) {
    if (hasItem(level.cells[i])) item[i] = ids++;
    if (hasMan(level.cells[i])) man = static_cast<int>(i);
  }
  int lastItem = -1;
  char lastPush = 0;
  for (char c : lurd) {
    int step = 0;
    switch (std::tolower(static_cast<unsigned char>(c))) {
      case 'l':
        step = -1;
        break;
      case 'r':
        step = 1;
        break;
      case 'u':
        step = -level.width;
        break;
      case 'd':
        step = level.width;
        break;
      default:
        continue;
    }
    ++stats.moves;
    man += step;
    if (!std::isupper(static_cast<unsigned char>(c))) continue;
    ++stats.pushes;
    int id = item[static_cast<size_t>(man)];
    item[static_cast<size_t>(man + step)] = id;
    item[static_cast<size_t>(man)] = -1;
    if (id != lastItem && lastItem != -1) ++stats.itemChanges;
    if (id != lastItem || c != lastPush) ++stats.pushRuns;
    lastItem = id;
    lastPush = c;
  }
  return stats;
}

}  // namespace boxyard::levels
