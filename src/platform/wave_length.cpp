/*
 * Walks the RIFF chunks from byte 12, keeps what the format chunk says and works out the length at
 * the first data chunk, where the walk ends. Other chunks are skipped by their size.
 */
#include "platform/wave_length.h"

#include <algorithm>
#include <optional>

namespace boxyard {
namespace {

constexpr uint16_t Pcm = 1;
constexpr uint16_t Float = 3;
constexpr uint16_t Extensible = 0xFFFE;

// Goes from the last byte down, so 44 AC (hex) gives 0xAC44, 44100. It checks no bounds; callers
// make sure the bytes are there.
uint32_t little(const QByteArray& bytes, qsizetype at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

struct Format {
  uint16_t tag = 0;
  uint32_t rate = 0;
  uint32_t byteRate = 0;
  uint16_t blockAlign = 0;
};

}  // namespace

int64_t waveLengthMs(const QByteArray& bytes) {
  if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return -1;
  std::optional<Format> format;
  for (qsizetype at = 12; at + 8 <= bytes.size();) {
    const QByteArray id = bytes.mid(at, 4);
    const int64_t size = little(bytes, at + 4, 4);
    const qsizetype body = at + 8;
    if (id == "fmt ") {
      if (size < 16 || body + 16 > bytes.size()) return -1;
      format =
          Format{static_cast<uint16_t>(little(bytes, body, 2)), little(bytes, body + 4, 4),
                 little(bytes, body + 8, 4), static_cast<uint16_t>(little(bytes, body + 12, 2))};
    } else if (id == "data") {
      if (!format || format->rate == 0) return -1;  // the format comes first
      // A size field larger than what is left counts only the bytes present.
      const int64_t data = std::min<int64_t>(size, bytes.size() - body);
      const bool framed = format->tag == Pcm || format->tag == Float || format->tag == Extensible;
      // Plain samples count whole frames; a compressed format is timed by its byte rate.
      if (framed) {
        if (format->blockAlign == 0) return -1;
        // Dividing first drops a partial frame: 10 bytes in 4-byte frames are 2 frames, 2 ms at
        // 1000 Hz.
        return data / format->blockAlign * 1000 / format->rate;
      }
      if (format->byteRate == 0) return -1;
      return data * 1000 / format->byteRate;
    }
    // A 5-byte chunk is followed by a pad byte, so the walk moves on 6.
    at = body + size + (size & 1);  // chunks keep an even length
  }
  return -1;
}

}  // namespace boxyard
