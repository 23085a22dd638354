/*
 * Reads a picture source in two stages: header lines up to "rows" are collected in a Header, then
 * the lines after it become cells by way of the palette gathered so far. A mirror has no rows and
 * returns between the stages. The palette is dropped at the end because the cells hold finished
 * colours, while "under" and "mirror" stay as names to be resolved later.
 */
#include "picture_source.h"

#include <charconv>
#include <stdexcept>

#include "common/file_io.h"
#include "source_error.h"
#include "text_lines.h"

namespace boxyard::pictures {
namespace {

// Together with MaxScale this keeps a drawn side at 4096 * 16 = 65536 pixels or less, well within
// an int.
constexpr int MaxSide = 4096;
constexpr int MaxScale = 16;

int parseNumber(std::string_view word, int low, int high, const std::filesystem::path& file,
                int line, const char* what) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The end check refuses a word with something after the number, such as "24px". A number too big
  // for an int comes back as an error from from_chars.
  if (error != std::errc() || end != word.data() + word.size() || value < low || value > high) {
    throw SourceError(file, line,
                      std::string(what) + " must be a whole number from " + std::to_string(low) +
                          " to " + std::to_string(high) + ", not '" + std::string(word) + "'");
  }
  return value;
}

// The count includes the keyword itself, so "size WIDTH HEIGHT" is 3.
void expectWords(const std::vector<std::string_view>& words, size_t count,
                 const std::filesystem::path& file, int line, const char* form) {
  if (words.size() != count)
    throw SourceError(file, line, std::string("write it as '") + form + "'");
}

// The header state while reading, before the rows.
struct Header {
  PictureSource source;
  Palette palette;
  // Lines count from 1, so 0 in these fields means that no such line was seen.
  int sizeLine = 0;
  int rowsLine = 0;
  int paletteLine = 0;  // first palette or color line, to refuse them beside a mirror
};

// Needs at least one word; the caller skips blank and comment lines first. A repeated size, scale,
// under or mirror line replaces the earlier one.
void readHeaderLine(Header& h, const std::vector<std::string_view>& words, int line) {
  const std::filesystem::path& file = h.source.file;
  const std::string_view word = words[0];
  if (word == "size") {
    expectWords(words, 3, file, line, "size WIDTH HEIGHT");
    h.source.width = parseNumber(words[1], 1, MaxSide, file, line, "the width");
    h.source.height = parseNumber(words[2], 1, MaxSide, file, line, "the height");
    h.sizeLine = line;
  } else if (word == "scale") {
    expectWords(words, 2, file, line, "scale N");
    h.source.scale = parseNumber(words[1], 1, MaxScale, file, line, "the scale");
  } else if (word == "palette") {
    expectWords(words, 2, file, line, "palette FILE");
    const std::filesystem::path paletteFile = file.parent_path() / std::string(words[1]);
    std::string text;
    // Only the read is inside the try. SourceError is a runtime_error too, so parsing in here
    // would turn a fault in the palette text into "cannot read" and lose its own file and line.
    try {
      text = tools::readFile(paletteFile);
    } catch (const std::runtime_error&) {
      throw SourceError(file, line, "cannot read palette file " + paletteFile.string());
    }
    // Palette and colour lines apply in the order written, so a later one wins for the same key.
    for (const auto& [key, colour] : parsePalette(text, paletteFile)) h.palette[key] = colour;
    if (h.paletteLine == 0) h.paletteLine = line;
  } else if (word == "color" || word == "colour") {
    expectWords(words, 3, file, line, "color KEY RRGGBB");
    addPaletteEntry(h.palette, words[1], words[2], file, line);
    if (h.paletteLine == 0) h.paletteLine = line;
  } else if (word == "under") {
    expectWords(words, 2, file, line, "under NAME");
    h.source.under = {std::string(words[1]), line};
  } else if (word == "mirror") {
    expectWords(words, 2, file, line, "mirror NAME");
    h.source.mirror = {std::string(words[1]), line};
  } else if (word == "rows") {
    expectWords(words, 1, file, line, "rows");
    h.rowsLine = line;
  } else {
    throw SourceError(file, line, "unknown line '" + std::string(word) + "'");
  }
}

// Appends to the cells, so rows must arrive from top to bottom. The row is taken as it stands:
// blanks count as pixels and '#' starts no comment here.
void readRow(Header& h, std::string_view row, int line, int rowIndex) {
  PictureSource& s = h.source;
  if (static_cast<int>(row.size()) != s.width) {
    throw SourceError(s.file, line,
                      "row " + std::to_string(rowIndex + 1) + " has " + std::to_string(row.size()) +
                          " pixels, the size says " + std::to_string(s.width));
  }
  for (size_t column = 0; column < row.size(); ++column) {
    const char key = row[column];
    if (key == TransparentKey) {
      // Kept for the message when it turns out that nothing lies underneath.
      if (s.firstSeeThroughLine == 0) s.firstSeeThroughLine = line;
      s.cells.emplace_back();
      continue;
    }
    const auto found = h.palette.find(key);
    if (found == h.palette.end()) {
      throw SourceError(s.file, line,
                        "column " + std::to_string(column + 1) + ": key '" + std::string(1, key) +
                            "' is not in the palette");
    }
    s.cells.emplace_back(found->second);
  }
}

}  // namespace

PictureSource parsePictureSource(std::string_view text, const std::filesystem::path& file) {
  Header h;
  h.source.file = file;
  h.source.name = file.stem().string();
  const std::vector<std::string_view> lines = splitLines(text);

  int number = 0;
  for (; number < static_cast<int>(lines.size()) && h.rowsLine == 0; ++number) {
    const std::string_view line = lines[static_cast<size_t>(number)];
    if (isBlankOrComment(line)) continue;
    readHeaderLine(h, splitWords(line), number + 1);
  }
  PictureSource& s = h.source;

  if (!s.mirror.empty()) {
    if (h.sizeLine != 0 || h.rowsLine != 0 || h.paletteLine != 0) {
      const int line = h.sizeLine ? h.sizeLine : h.rowsLine ? h.rowsLine : h.paletteLine;
      throw SourceError(file, line, "a mirrored picture takes only 'mirror' and 'under' lines");
    }
    return s;
  }
  // Here number is the last header line read, so the message points to where the header ended.
  if (h.sizeLine == 0) throw SourceError(file, number, "no 'size' line before the rows");
  if (h.rowsLine == 0) throw SourceError(file, number, "no 'rows' line");

  // Trailing empty lines are allowed; anything else after the rows is a row.
  size_t last = lines.size();
  while (last > static_cast<size_t>(number) && lines[last - 1].empty()) --last;
  const int found = static_cast<int>(last) - number;
  s.cells.reserve(static_cast<size_t>(s.width) * static_cast<size_t>(s.height));
  // Rows beyond the height are counted but not read. A faulty row within it is reported before a
  // wrong row count.
  for (int row = 0; row < found && row < s.height; ++row) {
    readRow(h, lines[static_cast<size_t>(number + row)], number + row + 1, row);
  }
  if (found != s.height) {
    const int line = found > s.height ? number + s.height + 1 : static_cast<int>(last);
    throw SourceError(
        file, line,
        "the size says " + std::to_string(s.height) + " rows, found " + std::to_string(found));
  }
  return s;
}

// The text needs to live only during the call, since the result holds copies and no views into it.
PictureSource readPictureSource(const std::filesystem::path& file) {
  return parsePictureSource(tools::readFile(file), file);
}

}  // namespace boxyard::pictures
