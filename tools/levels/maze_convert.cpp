/*
 * Translates between a level's grid of characters and the number codes of the maze text, in both
 * directions. Reading is strict where writing is not: an unknown code is an error, while an
 * unlisted character is written as floor. Parser failures are rethrown as LevelError, so bad
 * content reaches callers of readLevelFile as one error type.
 */
#include "levels/maze_convert.h"

namespace boxyard::levels {
namespace {

// Line 6 holds cell (0, 0): five header lines come first.
constexpr int kFirstCellLine = 6;

char cellChar(int32_t code) {
  switch (code) {
    case 0:
      return kFloor;
    case 1:
      return kWall;
    case 2:
      return kItem;
    case 3:
      return kMan;
    case 6:
      return kGoal;
    case 8:
      return kItemOnGoal;
    case 9:
      return kManOnGoal;
    default:
      // 0 marks an unknown code, which fromMazeText turns into an error.
      return 0;
  }
}

}  // namespace

std::string levelFileName(int32_t number) {
  // Appended piece by piece: GCC 12 warns falsely on "M" + std::to_string(...).
  std::string name = "M";
  name += std::to_string(number);
  name += ".mzf";
  return name;
}

int32_t cellCode(char cell) {
  switch (cell) {
    case kWall:
      return 1;
    case kItem:
      return 2;
    case kMan:
      return 3;
    case kGoal:
      return 6;
    case kItemOnGoal:
      return 8;
    case kManOnGoal:
      return 9;
    default:
      return 0;
  }
}

MazeText toMazeText(const Level& level, int32_t number, int32_t stepLimit) {
  MazeText maze;
  maze.first = kLevelFileHeader;
  maze.second = stepLimit;
  maze.number = number;
  maze.cols = level.width;
  maze.rows = level.height;
  // Columns form the outer loop, so a 2 x 3 level is stored as (0,0), (0,1), (0,2), (1,0), (1,1),
  // (1,2).
  for (int x = 0; x < level.width; ++x) {
    for (int y = 0; y < level.height; ++y) maze.cells.push_back(cellCode(level.at(x, y)));
  }
  return maze;
}

Level fromMazeText(const MazeText& maze, const std::string& name) {
  Level level;
  level.name = name;
  level.title = std::to_string(maze.number);
  // If either side is zero or negative, both become 0: 5 columns by 0 rows gives an empty level,
  // and the casts below never see a negative number.
  level.width = maze.cols > 0 && maze.rows > 0 ? maze.cols : 0;
  level.height = level.width > 0 ? maze.rows : 0;
  level.firstLine = 1;
  level.source.firstCellLine = kFirstCellLine;
  level.cells.assign(static_cast<size_t>(level.width) * static_cast<size_t>(level.height), kFloor);
  for (int x = 0; x < level.width; ++x) {
    for (int y = 0; y < level.height; ++y) {
      int32_t code = maze.cell(x, y);
      char c = cellChar(code);
      if (c == 0) {
        throw LevelError(name, level.lineOf(x, y), "unknown cell code " + std::to_string(code));
      }
      level.at(x, y) = c;
    }
  }
  return level;
}

Level readLevelFile(std::string_view text, const std::string& name) {
  MazeText maze;
  try {
    maze = parseMazeText(text);
  } catch (const MazeTextError& e) {
    throw LevelError(name, e.line(), e.what());
  }
  return fromMazeText(maze, name);
}

}  // namespace boxyard::levels
