/*
 * Builds the complete bitmap in memory, headers first and then pixels, and hands it to the file
 * writer in one piece. The sizes are worked out before the first byte is appended, because the
 * headers state them.
 */
#include "bmp_writer.h"

#include <string_view>

#include "common/file_io.h"

namespace boxyard::pictures {
namespace {

constexpr uint32_t FileHeaderSize = 14;
constexpr uint32_t InfoHeaderSize = 40;
constexpr uint32_t PixelsPerMetre = 2835;  // 72 dpi, what paint programs write

// Low byte first, as the format requires; put32 builds on this, so 2835 (0x0B13) comes out as 13
// 0B 00 00.
void put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

}  // namespace

std::vector<uint8_t> encodeBmp(const Image& image) {
  // Checked before the casts below, which would turn a negative side into a huge unsigned one.
  if (image.width <= 0 || image.height <= 0) {
    throw std::invalid_argument("a bitmap needs a positive width and height");
  }
  const auto width = static_cast<uint32_t>(image.width);
  const auto height = static_cast<uint32_t>(image.height);
  // Rounds a row up to a multiple of 4 bytes: 5 pixels take 15 bytes, so the stride is 16 and the
  // loop at the row's end adds one zero.
  const uint32_t stride = (width * 3 + 3) / 4 * 4;
  const uint32_t pixelBytes = stride * height;
  const uint32_t offset = FileHeaderSize + InfoHeaderSize;

  std::vector<uint8_t> out;
  out.reserve(offset + pixelBytes);
  out.push_back('B');
  out.push_back('M');
  put32(out, offset + pixelBytes);
  put32(out, 0);  // two reserved words
  put32(out, offset);

  put32(out, InfoHeaderSize);
  put32(out, width);
  put32(out, height);  // positive: rows are stored bottom-up
  put16(out, 1);       // planes
  put16(out, 24);      // bits per pixel
  put32(out, 0);       // BI_RGB
  put32(out, pixelBytes);
  put32(out, PixelsPerMetre);
  put32(out, PixelsPerMetre);
  put32(out, 0);  // colours used: none, no palette
  put32(out, 0);  // important colours

  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      const Rgb c = image.at(x, y);
      out.push_back(c.b);
      out.push_back(c.g);
      out.push_back(c.r);
    }
    for (uint32_t pad = width * 3; pad < stride; ++pad) out.push_back(0);
  }
  return out;
}

void writeBmp(const std::filesystem::path& file, const Image& image) {
  const std::vector<uint8_t> bytes = encodeBmp(image);
  // The view borrows `bytes` without copying, so the vector has to outlive this call.
  tools::writeFile(file,
                   std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace boxyard::pictures
