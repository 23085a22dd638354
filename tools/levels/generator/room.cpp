/*
 * Builds rooms by trial: starting from a solid rectangle of floor, each corner bite and each wall
 * piece goes through one gate that keeps it only if the floor stays connected and dead ends stay
 * few. Two later passes work on whole levels: one trims what lies outside the walls, the other
 * fills floor that a given solution leaves unused and then trims too. The connectivity walk steps
 * by raw cell index, so it relies on the outer ring of the board staying wall, which the gate
 * ensures by refusing cells there.
 */
#include "levels/generator/room.h"

#include <algorithm>
#include <vector>

#include "game/levels/outside.h"
#include "game/rules/lurd.h"

namespace boxyard::levels {
namespace {

struct Piece {
  // Offsets are {x, y} from the piece's anchor cell; only the first `count` entries are read, the
  // rest are zero filler.
  int cells[4][2];
  int count;
};

// Small wall pieces; rooms built from them read like shelving rather than noise.
constexpr Piece kPieces[] = {
    {{{0, 0}}, 1},
    {{{0, 0}, {1, 0}}, 2},
    {{{0, 0}, {0, 1}}, 2},
    {{{0, 0}, {1, 0}, {0, 1}}, 3},
    {{{0, 0}, {1, 0}, {1, 1}}, 3},
    {{{0, 0}, {1, 0}, {2, 0}}, 3},
    {{{0, 0}, {0, 1}, {0, 2}}, 3},
};

int floorCount(const Level& level) {
  int n = 0;
  for (const int32_t c : level.cells) n += c == CellFloor ? 1 : 0;
  return n;
}

// Floods from the first floor cell and compares with the full count: if 20 floor cells exist and
// the walk reaches 17, the floor is split. No floor at all counts as not connected, so tryWall
// can't wall up the last cell.
bool floorConnected(const Level& level) {
  int total = floorCount(level);
  if (total == 0) return false;
  std::vector<char> seen(level.cells.size(), 0);
  std::vector<int> todo;
  for (size_t i = 0; i < level.cells.size() && todo.empty(); ++i) {
    if (level.cells[i] == CellFloor) {
      todo.push_back(static_cast<int>(i));
      seen[i] = 1;
    }
  }
  int reached = 0;
  while (!todo.empty()) {
    int c = todo.back();
    todo.pop_back();
    ++reached;
    for (int step : {-1, 1, -level.width, level.width}) {
      auto n = static_cast<size_t>(c + step);
      if (level.cells[n] == CellFloor && !seen[n]) {
        // Marked when queued rather than when taken, so no cell is counted twice in `reached`.
        seen[n] = 1;
        todo.push_back(c + step);
      }
    }
  }
  return reached == total;
}

// Floor cells walled on three sides make dull dead ends; a few are fine, many are not.
int deadEnds(const Level& level) {
  int n = 0;
  for (int y = 1; y < level.height - 1; ++y) {
    for (int x = 1; x < level.width - 1; ++x) {
      if (level.at(x, y) != CellFloor) continue;
      int walls = (level.at(x - 1, y) == CellWall) + (level.at(x + 1, y) == CellWall) +
                  (level.at(x, y - 1) == CellWall) + (level.at(x, y + 1) == CellWall);
      n += walls >= 3 ? 1 : 0;
    }
  }
  return n;
}

// Walls off cells if the floor stays in one piece with few dead ends; undoes them otherwise.
bool tryWall(Level& level, const std::vector<std::pair<int, int>>& cells) {
  // All cells are checked before the first one changes, so a refusal here leaves the level
  // untouched, and the undo below can write plain floor because each cell was floor.
  for (auto [x, y] : cells) {
    if (x < 1 || y < 1 || x > level.width - 2 || y > level.height - 2) return false;
    if (level.at(x, y) != CellFloor) return false;
  }
  int before = deadEnds(level);
  for (auto [x, y] : cells) level.at(x, y) = CellWall;
  // The allowance is the number of dead ends before, but at least one: from 0, a piece that makes
  // 1 stays and one that makes 2 is undone; from 3, a result of 3 still passes.
  if (floorConnected(level) && deadEnds(level) <= std::max(before, 1)) return true;
  for (auto [x, y] : cells) level.at(x, y) = CellFloor;
  return false;
}

void biteCorners(Random& random, Level& level, const RoomShape& shape) {
  for (int corner = 0; corner < 4; ++corner) {
    if (!random.chance(0.55)) continue;
    int w = random.between(1, std::max(1, shape.width / 3));
    int h = random.between(1, std::max(1, shape.height / 3));
    std::vector<std::pair<int, int>> cells;
    cells.reserve(static_cast<size_t>(w * h));
    for (int dy = 0; dy < h; ++dy) {
      for (int dx = 0; dx < w; ++dx) {
        // The corner's low bit picks left or right, the next bit top or bottom. At width 6, corner
        // 1 starts at x = 6, the last inside column, and grows left to 5.
        int x = corner % 2 == 0 ? 1 + dx : shape.width - dx;
        int y = corner / 2 == 0 ? 1 + dy : shape.height - dy;
        cells.emplace_back(x, y);
      }
    }
    tryWall(level, cells);
  }
}

}  // namespace

Level makeRoom(Random& random, const RoomShape& shape) {
  Level level;
  level.width = shape.width + 2;
  level.height = shape.height + 2;
  level.cells.assign(static_cast<size_t>(level.width * level.height), CellWall);
  for (int y = 1; y <= shape.height; ++y) {
    for (int x = 1; x <= shape.width; ++x) level.at(x, y) = CellFloor;
  }
  biteCorners(random, level, shape);
  int inside = floorCount(level);
  // Counted after the bites, so the share applies to the floor they left: 28 cells at 0.2 give
  // 5.6, cut to 5. The last piece may overshoot, as 4 placed plus a piece of 3 makes 7.
  int target = static_cast<int>(inside * shape.wallShare);
  int placed = 0;
  // Refused pieces use up tries too, so the loop ends even when the room can't take the target.
  for (int tries = 0; tries < 400 && placed < target; ++tries) {
    const Piece& piece = kPieces[random.below(static_cast<int>(std::size(kPieces)))];
    int x0 = random.between(1, shape.width);
    int y0 = random.between(1, shape.height);
    std::vector<std::pair<int, int>> cells;
    cells.reserve(static_cast<size_t>(piece.count));
    for (int i = 0; i < piece.count; ++i) {
      cells.emplace_back(x0 + piece.cells[i][0], y0 + piece.cells[i][1]);
    }
    if (tryWall(level, cells)) placed += piece.count;
  }
  return level;
}

Level tidyRoom(const Level& level) {
  // Inside is what the man can walk to when items are ignored; a room without a man yet counts
  // all its floor.
  std::vector<char> inside = reachableFromMan(level);
  if (std::none_of(level.cells.begin(), level.cells.end(), holdsMan)) {
    for (size_t i = 0; i < level.cells.size(); ++i) inside[i] = level.cells[i] == CellWall ? 0 : 1;
  }
  Level out = level;
  auto nearInside = [&](int x, int y) {
    // Diagonals count, or corner walls would vanish: in a plain rectangle the wall at (0, 0)
    // touches the inside only at (1, 1).
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        int nx = x + dx;
        int ny = y + dy;
        if (nx >= 0 && ny >= 0 && nx < level.width && ny < level.height &&
            inside[static_cast<size_t>(ny * level.width + nx)]) {
          return true;
        }
      }
    }
    return false;
  };
  for (int y = 0; y < level.height; ++y) {
    for (int x = 0; x < level.width; ++x) {
      bool in = inside[static_cast<size_t>(y * level.width + x)] != 0;
      // Outside space has no code of its own and is written as floor, which also clears whatever
      // else lay out of the man's reach.
      if (!in && !(level.at(x, y) == CellWall && nearInside(x, y))) out.at(x, y) = CellFloor;
    }
  }
  // Cut outside rows and columns (all space) from the edges.
  int left = 0;
  int right = out.width - 1;
  int top = 0;
  int bottom = out.height - 1;
  auto emptyColumn = [&](int x) {
    for (int y = 0; y < out.height; ++y) {
      if (out.at(x, y) != CellFloor) return false;
    }
    return true;
  };
  auto emptyRow = [&](int y) {
    for (int x = 0; x < out.width; ++x) {
      if (out.at(x, y) != CellFloor) return false;
    }
    return true;
  };
  while (left < right && emptyColumn(left)) ++left;
  while (right > left && emptyColumn(right)) --right;
  while (top < bottom && emptyRow(top)) ++top;
  while (bottom > top && emptyRow(bottom)) --bottom;
  Level cut = out;
  // Both ends are inclusive, hence the + 1: keeping columns 1 to 8 of 10 gives a width of 8.
  cut.width = right - left + 1;
  cut.height = bottom - top + 1;
  cut.cells.assign(static_cast<size_t>(cut.width * cut.height), CellFloor);
  for (int y = 0; y < cut.height; ++y) {
    for (int x = 0; x < cut.width; ++x) cut.at(x, y) = out.at(x + left, y + top);
  }
  return cut;
}

Level wallUnusedPockets(const Level& level, std::string_view lurd) {
  std::vector<char> used(level.cells.size(), 0);
  int man = 0;
  for (size_t i = 0; i < level.cells.size(); ++i) {
    if (holdsMan(level.cells[i])) man = static_cast<int>(i);
    // Any cell that is more than plain floor counts as used from the start, so the filling below
    // can't overwrite it.
    if (level.cells[i] != CellWall && level.cells[i] != CellFloor) used[i] = 1;
  }
  used[static_cast<size_t>(man)] = 1;
  for (const LurdMove& move : parseLurd(lurd).value_or(std::vector<LurdMove>{})) {
    const Offset offset = offsetOf(move.direction);
    const int step = offset.dx + offset.dy * level.width;
    man += step;
    used[static_cast<size_t>(man)] = 1;
    // The man already stands where the item was, so one step further is where it landed.
    if (move.push) used[static_cast<size_t>(man + step)] = 1;
  }
  Level out = level;
  // Filling a cell can turn its neighbour into a dead end, so passes repeat until one changes
  // nothing. A corridor at x = 5 to 7 closed on the right loses 7, then 6, then 5, one per pass,
  // because the scan runs left to right.
  for (bool changed = true; changed;) {
    changed = false;
    for (int y = 1; y < out.height - 1; ++y) {
      for (int x = 1; x < out.width - 1; ++x) {
        size_t i = static_cast<size_t>(y * out.width + x);
        if (used[i] || out.cells[i] != CellFloor) continue;
        int walls = (out.at(x - 1, y) == CellWall) + (out.at(x + 1, y) == CellWall) +
                    (out.at(x, y - 1) == CellWall) + (out.at(x, y + 1) == CellWall);
        if (walls >= 3) {
          out.cells[i] = CellWall;
          changed = true;
        }
      }
    }
  }
  return tidyRoom(out);
}

}  // namespace boxyard::levels
