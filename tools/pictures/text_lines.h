// Line and word splitting shared by the palette and picture readers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace boxyard::pictures {

// The lines of a text without their CR LF or LF; a last line without an ending counts too.
std::vector<std::string_view> splitLines(std::string_view text);

// Blank-separated words of a line.
std::vector<std::string_view> splitWords(std::string_view line);

// True for a line that holds nothing but blanks or a comment starting with '#'.
bool isBlankOrComment(std::string_view line);

}  // namespace boxyard::pictures
