// One picture source: a small text that draws one shipped bitmap.
//
//   # the boy facing left           comment
//   size 24 24                      pixel columns and rows written below
//   scale 2                         optional: each written pixel becomes 2 x 2
//   palette boy.pal                 optional, repeatable: keys from a file beside this one
//   color x 1a2b3c                  optional, repeatable: a key of this picture only
//   under back                      optional: the picture drawn first, seen through '.'
//   rows
//   ........xxxx............        exactly `size` rows of exactly `size` keys
//
// Instead of size, rows and colours, "mirror NAME" takes NAME's pixels flipped left to right
// (with NAME's underlying picture unless an "under" line gives another).
// The shipped file is named after the source: Lme.pic becomes Lme.bmp.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "palette.h"

namespace boxyard::pictures {

// A name given on a line, kept with the line for messages.
struct Reference {
  std::string name;
  int line = 0;
  [[nodiscard]] bool empty() const { return name.empty(); }
};

struct PictureSource {
  std::string name;  // the file name without folder and extension
  std::filesystem::path file;
  int width = 0;  // in written pixels, before scale
  int height = 0;
  int scale = 1;
  std::vector<std::optional<Rgb>> cells;  // row by row; empty means see-through
  int firstSeeThroughLine = 0;            // line of the first '.', 0 when there is none
  Reference under;
  Reference mirror;
};

// Reads the text of `file`; palette files are looked up beside it. Throws SourceError.
PictureSource parsePictureSource(std::string_view text, const std::filesystem::path& file);

// Reads the file from disk, then as above.
PictureSource readPictureSource(const std::filesystem::path& file);

}  // namespace boxyard::pictures
