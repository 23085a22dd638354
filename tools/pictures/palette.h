// Palettes: one-character keys to RGB colours. A palette file holds one "KEY RRGGBB" a line;
// blank lines and lines starting with '#' are skipped. '.' is never a colour: in picture rows
// it lets the underlying picture show through.
#pragma once

#include <filesystem>
#include <map>
#include <string_view>

#include "image.h"

namespace boxyard::pictures {

using Palette = std::map<char, Rgb>;

inline constexpr char TransparentKey = '.';

// Adds the entry of one "KEY RRGGBB" line (words already split) to the palette, a later entry
// for the same key replacing the earlier. Throws SourceError naming file and line.
void addPaletteEntry(Palette& palette, std::string_view key, std::string_view hex,
                     const std::filesystem::path& file, int line);

// Reads a whole palette text; `file` only names it in messages.
Palette parsePalette(std::string_view text, const std::filesystem::path& file);

}  // namespace boxyard::pictures
