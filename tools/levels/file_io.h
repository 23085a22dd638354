// Whole-file reads and writes for the command-line tools.
#pragma once

#include <string>

namespace boxyard::levels {

// Throws std::runtime_error naming the path when the file cannot be read or written.
std::string readTextFile(const std::string& path);
void writeTextFile(const std::string& path, const std::string& text);

}  // namespace boxyard::levels
