/*
 * Passes byte vectors through the text-based file helpers without changing a byte.
 */
#include "bytes_file.h"

#include <string>
#include <string_view>

#include "common/file_io.h"

namespace boxyard::sounds {

void writeBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  tools::writeFile(path,
                   std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::vector<uint8_t> readBytes(const std::filesystem::path& path) {
  const std::string bytes = tools::readFile(path);
  // Each char converts modulo 256, so a char of -1 becomes byte 255.
  return {bytes.begin(), bytes.end()};
}

}  // namespace boxyard::sounds
