// Whole-file reads and writes for the command-line tools.
#pragma once

#include <string>

namespace boxyard::levels {

// Throws std::runtime_error naming the path when the file cannot be read.
std::string readTextFile(const std::string& path);

// Replaces the file at once or not at all: the text goes to a new file in the same folder, which
// is flushed to the disk and then renamed over the old one. A full disk, a folder we may not
// write or anything standing in the way leaves the old file as it was, removes the new one and
// throws std::runtime_error naming the path.
void writeTextFile(const std::string& path, const std::string& text);

}  // namespace boxyard::levels
