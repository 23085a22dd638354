// Windows bitmap output: uncompressed (BI_RGB) 24-bit, bottom-up rows padded to 4 bytes, the
// plainest form every viewer and Qt's QImage read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "image.h"

namespace boxyard::pictures {

// The whole file: 14-byte file header, 40-byte info header, then the pixel rows.
std::vector<uint8_t> encodeBmp(const Image& image);

// Replaces the file at once or not at all (common/file_io.h), so a failed write never leaves half
// a picture under the real name. Throws std::runtime_error naming the file.
void writeBmp(const std::filesystem::path& file, const Image& image);

}  // namespace boxyard::pictures
