// A level as plain values: the board in the game's cell codes, its name and where its cells came
// from, so that every fault found later can name the level and the source line.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/rules/cells.h"
#include "game/rules/grid.h"

namespace boxyard::levels {

// Source lines of the cells: XSB text has one line per row, a level file one line per cell,
// column by column.
struct SourceLines {
  std::vector<int> rowLines;  // XSB: the line of each row
  int firstCellLine = 0;      // level file: the line of cell (0, 0)

  [[nodiscard]] int lineOf(int x, int y, int height) const;
};

struct Level {
  std::string name;   // how faults name it, e.g. `level 3 "Cellar"` or `M3.mzf`
  std::string title;  // written back as `Title: ...`; may be empty
  int width = 0;
  int height = 0;
  std::vector<int32_t> cells;  // the game's cell codes, row by row
  SourceLines source;
  int firstLine = 0;  // the level's first source line, for faults that concern no single cell

  [[nodiscard]] int32_t at(int x, int y) const { return cells[index(x, y)]; }
  int32_t& at(int x, int y) { return cells[index(x, y)]; }
  [[nodiscard]] int lineOf(int x, int y) const { return source.lineOf(x, y, height); }
  // The cells as a checked board, for the rules of play: a step off it meets a wall.
  [[nodiscard]] CellBoard board() const;

  // Two levels are the same puzzle when their boards match; names and origins do not count.
  bool operator==(const Level& other) const {
    return width == other.width && height == other.height && cells == other.cells;
  }

 private:
  [[nodiscard]] size_t index(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
  }
};

// A level that breaks a rule. The message reads `<level>, line <n>: <reason>`.
class LevelError : public std::runtime_error {
 public:
  LevelError(const std::string& level, int line, const std::string& reason);
  [[nodiscard]] const std::string& level() const { return level_; }
  [[nodiscard]] int line() const { return line_; }

 private:
  std::string level_;
  int line_;
};

}  // namespace boxyard::levels
