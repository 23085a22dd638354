/*
 * Writes a fixed 44-byte header and then the samples as 16-bit integers, with all numbers
 * little-endian and the size fields worked out from the sample count before any sample is written.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>

namespace boxyard::sounds {
namespace {

void putText(std::vector<uint8_t>& out, const char* text) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(text[i]));
}

void putLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> encodeWav(const Signal& samples, int rate) {
  constexpr uint32_t kChannels = 1;
  constexpr uint32_t kBytesPerSample = 2;
  const auto data_size = static_cast<uint32_t>(samples.size() * kBytesPerSample);
  std::vector<uint8_t> out;
  out.reserve(44 + data_size);
  putText(out, "RIFF");
  // The RIFF size leaves out its own first 8 bytes, so it is 44 - 8 = 36 plus the data.
  putLe(out, 36 + data_size, 4);
  putText(out, "WAVE");
  putText(out, "fmt ");
  putLe(out, 16, 4);
  putLe(out, 1, 2);  // PCM
  putLe(out, kChannels, 2);
  putLe(out, static_cast<uint32_t>(rate), 4);
  putLe(out, static_cast<uint32_t>(rate) * kChannels * kBytesPerSample, 4);
  putLe(out, kChannels * kBytesPerSample, 2);
  putLe(out, 16, 2);
  putText(out, "data");
  putLe(out, data_size, 4);
  for (float v : samples) {
    const double clamped = std::clamp(static_cast<double>(v), -1.0, 1.0);
    // Scaling by 32767 keeps both ends in range: 1.0 gives 32767, -1.0 gives -32767, and 0.5
    // rounds from 16383.5 to 16384.
    const auto pcm = static_cast<int16_t>(std::lround(clamped * 32767.0));
    putLe(out, static_cast<uint16_t>(pcm), 2);
  }
  return out;
}

}  // namespace boxyard::sounds
