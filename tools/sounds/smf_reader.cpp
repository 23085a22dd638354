#include "smf_reader.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

namespace boxyard::sounds {
namespace {

class Cursor {
 public:
  Cursor(const std::vector<uint8_t>& bytes, size_t pos, size_t end)
      : bytes_(bytes), pos_(pos), end_(end) {}

  bool done() const { return pos_ >= end_; }
  size_t pos() const { return pos_; }

  uint8_t byte() {
    if (pos_ >= end_) throw std::runtime_error("MIDI data ends early");
    return bytes_[pos_++];
  }
  uint8_t peek() const {
    if (pos_ >= end_) throw std::runtime_error("MIDI data ends early");
    return bytes_[pos_];
  }
  uint32_t be(int count) {
    uint32_t v = 0;
    for (int i = 0; i < count; ++i) v = (v << 8) | byte();
    return v;
  }
  uint32_t varLen() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const uint8_t b = byte();
      v = (v << 7) | (b & 0x7F);
      if ((b & 0x80) == 0) return v;
    }
    throw std::runtime_error("variable-length number longer than four bytes");
  }
  void skip(size_t count) {
    if (count > end_ - pos_) throw std::runtime_error("MIDI data ends early");
    pos_ += count;
  }

 private:
  const std::vector<uint8_t>& bytes_;
  size_t pos_;
  size_t end_;
};

bool tag(const std::vector<uint8_t>& bytes, size_t at, const char* name) {
  if (bytes.size() < at + 4) return false;
  for (int i = 0; i < 4; ++i) {
    if (bytes[at + static_cast<size_t>(i)] != static_cast<uint8_t>(name[i])) return false;
  }
  return true;
}

}  // namespace

SmfSummary readSmf(const std::vector<uint8_t>& bytes) {
  if (!tag(bytes, 0, "MThd")) throw std::runtime_error("no MThd header");
  Cursor head(bytes, 4, bytes.size());
  if (head.be(4) != 6) throw std::runtime_error("MThd length is not 6");
  SmfSummary s;
  s.format = static_cast<int>(head.be(2));
  const auto declared = static_cast<int>(head.be(2));
  s.ticks_per_quarter = static_cast<int>(head.be(2));
  if (s.ticks_per_quarter <= 0 || s.ticks_per_quarter > 0x7FFF) {
    throw std::runtime_error("only ticks-per-quarter timing is understood");
  }
  std::map<int64_t, uint32_t> tempos;  // tick -> microseconds a quarter
  size_t at = 14;
  while (at < bytes.size()) {
    if (!tag(bytes, at, "MTrk"))
      throw std::runtime_error("expected MTrk at byte " + std::to_string(at));
    Cursor len(bytes, at + 4, bytes.size());
    const size_t size = len.be(4);
    if (size > bytes.size() - at - 8)
      throw std::runtime_error("track runs past the end of the file");
    Cursor c(bytes, at + 8, at + 8 + size);
    int64_t tick = 0;
    uint8_t running = 0;
    bool ended = false;
    while (!c.done() && !ended) {
      tick += c.varLen();
      uint8_t status = c.peek();
      if (status & 0x80) {
        c.byte();
      } else if (running == 0) {
        throw std::runtime_error("data byte without a status");
      } else {
        status = running;
      }
      if (status == 0xFF) {
        const uint8_t type = c.byte();
        const uint32_t length = c.varLen();
        if (type == 0x51 && length == 3) {
          tempos[tick] = c.be(3);
        } else {
          c.skip(length);
        }
        ended = type == 0x2F;
      } else if (status == 0xF0 || status == 0xF7) {
        c.skip(c.varLen());
      } else {
        running = status;
        const int kind = status & 0xF0;
        const int channel = status & 0x0F;
        const uint8_t d1 = c.byte();
        const uint8_t d2 = (kind == 0xC0 || kind == 0xD0) ? 0 : c.byte();
        if (kind == 0x90 && d2 > 0) {
          s.channels.insert(channel);
          ++s.notes;
        }
        if (kind == 0xC0) s.programs_used.insert(d1);
      }
    }
    if (!ended) throw std::runtime_error("track without End of Track");
    s.last_tick = std::max(s.last_tick, tick);
    ++s.tracks;
    at += 8 + size;
  }
  if (s.tracks != declared) throw std::runtime_error("header and file disagree on the track count");

  // Seconds to last_tick, walking the tempo changes; 120 quarters a minute until the first one.
  int64_t from = 0;
  uint32_t micros = 500'000;
  for (const auto& [tick, value] : tempos) {
    if (tick >= s.last_tick) break;
    s.seconds += static_cast<double>(tick - from) * micros / 1e6 / s.ticks_per_quarter;
    from = tick;
    micros = value;
  }
  s.seconds += static_cast<double>(s.last_tick - from) * micros / 1e6 / s.ticks_per_quarter;
  return s;
}

}  // namespace boxyard::sounds
