/*
 * Turns palette text into a map from key characters to colours. The lines are split into words and
 * each pair is checked and stored by addPaletteEntry, which serves a picture's own colour lines
 * too, so both follow the same rules.
 */
#include "palette.h"

#include <string>

#include "source_error.h"
#include "text_lines.h"

namespace boxyard::pictures {
namespace {

// Gives -1 for anything that isn't a hex digit.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

void addPaletteEntry(Palette& palette, std::string_view key, std::string_view hex,
                     const std::filesystem::path& file, int line) {
  // The range leaves out the space, control characters and bytes beyond ASCII.
  if (key.size() != 1 || key[0] < '!' || key[0] > '~') {
    throw SourceError(file, line,
                      "a palette key is one printable character, not '" + std::string(key) + "'");
  }
  if (key[0] == TransparentKey) {
    throw SourceError(file, line, "'.' is kept for see-through pixels and takes no colour");
  }
  // In a palette file such a line is skipped as a comment before it gets here, so this matters for
  // colour lines in a picture.
  if (key[0] == '#') {
    throw SourceError(file, line, "'#' starts a comment and takes no colour");
  }
  // One leading '#' is optional: "#1a2b3c" and "1a2b3c" give the same colour.
  if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
  int value[6] = {};
  bool good = hex.size() == 6;
  for (size_t i = 0; good && i < 6; ++i) {
    value[i] = hexDigit(hex[i]);
    good = value[i] >= 0;
  }
  if (!good) {
    throw SourceError(file, line, "colour '" + std::string(hex) + "' is not RRGGBB in hex");
  }
  // Two digits make one channel: "1a" is 1 * 16 + 10 = 26.
  palette[key[0]] = Rgb{static_cast<uint8_t>(value[0] * 16 + value[1]),
                        static_cast<uint8_t>(value[2] * 16 + value[3]),
                        static_cast<uint8_t>(value[4] * 16 + value[5])};
}

Palette parsePalette(std::string_view text, const std::filesystem::path& file) {
  Palette palette;
  int number = 0;
  for (std::string_view line : splitLines(text)) {
    ++number;
    const std::vector<std::string_view> words = splitWords(line);
    if (words.empty() || words[0][0] == '#') continue;
    if (words.size() != 2) {
      throw SourceError(file, number, "a palette line is 'KEY RRGGBB'");
    }
    addPaletteEntry(palette, words[0], words[1], file, number);
  }
  return palette;
}

}  // namespace boxyard::pictures
