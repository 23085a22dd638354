// XSB text: `#` wall, `@` man, `+` man on a storage place, `$` item, `*` item on a storage place,
// `.` storage place, space, `-` or `_` floor. A collection holds levels separated by blank lines;
// a level may carry `Title: ...`, other `Key: value` lines and `; comment` lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/level.h"

namespace boxyard::levels {

// One level of a collection: the board when it reads well, otherwise the fault.
struct XsbEntry {
  int index = 0;  // 1-based position in the collection
  Level level;
  std::optional<LevelError> error;
};

// Reads every level; a leading UTF-8 byte-order mark is skipped. A level whose board breaks the
// text format (an unknown character, more than MaxLevelSide rows or columns) comes back with its
// fault so the other levels can still be used. The rules of play are checked apart, by
// checkLevelRules.
std::vector<XsbEntry> readXsbCollection(std::string_view text);

// The board's rows, each ending in LF, written so that they read back to the same board: trailing
// floor trimmed, but a row of floor only written as `-` and, when the right-hand column is all
// floor, the first row carried out to the full width with `-`.
// Throws std::invalid_argument for a cell code that has no XSB character.
std::string writeXsbBoard(const Level& level);

// Levels separated by blank lines, each led by `Title: ...` when it has a title.
std::string writeXsbCollection(const std::vector<Level>& levels);

}  // namespace boxyard::levels
