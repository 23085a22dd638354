// Whole-file reads and atomic writes for every tool that makes our data: levels, pictures,
// sounds and tunes, the icon.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace boxyard::tools {

// The file's bytes. Throws std::runtime_error naming the path when the file cannot be read.
std::string readFile(const std::filesystem::path& path);

// Replaces the file at once or not at all: the bytes go to a new file in the same folder, which
// is flushed to the disk and then renamed over the old one. A full disk, a folder we may not
// write or anything standing in the way leaves the old file as it was, removes the new one and
// throws std::runtime_error naming the path.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace boxyard::tools
