// Whole-collection conversions behind boxyard-convert. A bad level is left out with a message
// naming it and its line; the good ones are still converted.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace boxyard::levels {

struct TextFile {
  std::string name;
  std::string text;
};

struct Conversion {
  std::vector<TextFile> files;
  std::vector<std::string> errors;
};

// Level i of the collection (from 0) becomes M<first + i>.mzf numbered first + i. Throws
// std::out_of_range, before anything is converted, when the last number would not fit the level
// file's 32-bit number.
Conversion xsbToLevelFiles(std::string_view xsb, int32_t first, int32_t stepLimit);

// One XSB collection from level files, each titled with its level number. The result holds a
// single file named `collection.xsb`, or none when every level was refused.
Conversion levelFilesToXsb(const std::vector<TextFile>& levelFiles);

}  // namespace boxyard::levels
