#include "game/levels/outside.h"

#include <utility>

namespace boxyard::levels {

std::vector<char> reachableFromMan(const Level& level) {
  std::vector<char> reached(level.cells.size(), 0);
  const auto index = [&level](int x, int y) {
    return static_cast<size_t>(y) * static_cast<size_t>(level.width) + static_cast<size_t>(x);
  };
  std::vector<std::pair<int, int>> todo;
  for (int y = 0; y < level.height; ++y) {
    for (int x = 0; x < level.width; ++x) {
      if (hasMan(level.at(x, y))) todo.emplace_back(x, y);
    }
  }
  for (const auto& [x, y] : todo) reached[index(x, y)] = 1;
  while (!todo.empty()) {
    const auto [x, y] = todo.back();
    todo.pop_back();
    for (const auto& [nx, ny] :
         {std::pair{x - 1, y}, std::pair{x + 1, y}, std::pair{x, y - 1}, std::pair{x, y + 1}}) {
      if (nx < 0 || ny < 0 || nx >= level.width || ny >= level.height) continue;
      if (reached[index(nx, ny)] || isWall(level.at(nx, ny))) continue;
      reached[index(nx, ny)] = 1;
      todo.emplace_back(nx, ny);
    }
  }
  return reached;
}

Level wallInOutside(Level level) {
  const std::vector<char> reached = reachableFromMan(level);
  for (size_t i = 0; i < level.cells.size(); ++i) {
    if (!reached[i] && level.cells[i] == kFloor) level.cells[i] = kWall;
  }
  return level;
}

}  // namespace boxyard::levels
