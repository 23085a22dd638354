// Whole-file reads and writes for the generated data.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace boxyard::sounds {

// Both throw std::runtime_error naming the path when the file cannot be used.
void writeBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> readBytes(const std::filesystem::path& path);

}  // namespace boxyard::sounds
