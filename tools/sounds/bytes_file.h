// Sound and tune files as bytes, read and written whole like every tool's files
// (common/file_io.h): a write replaces the file at once or not at all.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace boxyard::sounds {

// Both throw std::runtime_error naming the path when the file cannot be used.
void writeBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> readBytes(const std::filesystem::path& path);

}  // namespace boxyard::sounds
