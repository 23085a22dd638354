// Between levels and the game's level files (MazeText, cells column by column).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/format/maze_text.h"
#include "game/levels/level.h"

namespace boxyard::levels {

// The header value every level file of ours carries on its first line.
inline constexpr int32_t kLevelFileHeader = 999;

// M<number>.mzf
std::string levelFileName(int32_t number);

MazeText toMazeText(const Level& level, int32_t number, int32_t stepLimit);

// Throws LevelError naming `name` and the line of a cell code that is not a level cell.
Level fromMazeText(const MazeText& maze, const std::string& name);

// Parses a whole level file as the game does (a UTF-8 byte-order mark and lone CRs are taken);
// a text fault comes back as LevelError too, its reason in English like every other message of
// the tools.
Level readLevelFile(std::string_view text, const std::string& name);

// Whether the text is meant as a level file rather than XSB: its first line is a whole number,
// which no XSB line can be (XSB has no digits). A negative header counts; whether the rest of
// the layout holds is for readLevelFile to say, naming the line.
bool looksLikeLevelFile(std::string_view text);

}  // namespace boxyard::levels
