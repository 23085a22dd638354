#include "platform/midi_length.h"

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

namespace boxyard {
namespace {

class Reader {
 public:
  Reader(const QByteArray& bytes, qsizetype pos, qsizetype end) : b_(bytes), pos_(pos), end_(end) {}
  [[nodiscard]] bool done() const { return pos_ >= end_; }
  bool byte(uint32_t& out) {
    if (pos_ >= end_) return false;
    out = static_cast<uint8_t>(b_[pos_++]);
    return true;
  }
  bool varLen(uint32_t& out) {
    out = 0;
    for (int i = 0; i < 4; ++i) {
      uint32_t part = 0;
      if (!byte(part)) return false;
      out = (out << 7) | (part & 0x7F);
      if ((part & 0x80) == 0) return true;
    }
    return false;
  }
  bool skip(uint32_t count) {
    if (count > static_cast<uint64_t>(end_ - pos_)) return false;
    pos_ += count;
    return true;
  }
  [[nodiscard]] qsizetype pos() const { return pos_; }

 private:
  const QByteArray& b_;
  qsizetype pos_;
  qsizetype end_;
};

uint32_t be(const QByteArray& b, qsizetype at, int n) {
  uint32_t v = 0;
  for (int i = 0; i < n; ++i) v = (v << 8) | static_cast<uint8_t>(b[at + i]);
  return v;
}

}  // namespace

int64_t midiLengthMs(const QByteArray& bytes) {
  if (bytes.size() < 14 || !bytes.startsWith("MThd")) return -1;
  const uint32_t division = be(bytes, 12, 2);
  if (division == 0 || (division & 0x8000) != 0) return -1;
  std::map<uint64_t, uint32_t> tempos{{0, 500000}};  // tick -> microseconds per quarter
  uint64_t lastTick = 0;
  qsizetype at = 8 + static_cast<qsizetype>(be(bytes, 4, 4));
  while (at + 8 <= bytes.size()) {
    const uint32_t length = be(bytes, at + 4, 4);
    const qsizetype end = std::min<qsizetype>(bytes.size(), at + 8 + length);
    if (bytes.mid(at, 4) == "MTrk") {
      Reader in(bytes, at + 8, end);
      uint64_t tick = 0;
      uint32_t status = 0;
      while (!in.done()) {
        uint32_t delta = 0;
        uint32_t first = 0;
        if (!in.varLen(delta) || !in.byte(first)) return -1;
        tick += delta;
        if (first == 0xFF) {
          uint32_t type = 0;
          uint32_t size = 0;
          if (!in.byte(type) || !in.varLen(size)) return -1;
          const qsizetype data = in.pos();
          if (!in.skip(size)) return -1;
          if (type == 0x51 && size == 3) tempos[tick] = be(bytes, data, 3);
          if (type == 0x2F) {
            // A rest before the end of the track is part of the tune.
            lastTick = std::max(lastTick, tick);
            break;
          }
        } else if (first == 0xF0 || first == 0xF7) {
          uint32_t size = 0;
          if (!in.varLen(size) || !in.skip(size)) return -1;
        } else {
          uint32_t dataBytes = 0;
          if ((first & 0x80) != 0) {
            status = first;
          } else {
            dataBytes = 1;  // running status: this byte was the first data byte
          }
          const uint32_t kind = status & 0xF0;
          const uint32_t need = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
          if (status == 0 || !in.skip(need - dataBytes)) return -1;
        }
        lastTick = std::max(lastTick, tick);
      }
    }
    at = end;
  }
  double micros = 0;
  uint64_t from = 0;
  uint32_t tempo = 500000;
  for (const auto& [tick, value] : tempos) {
    if (tick >= lastTick) break;
    micros += static_cast<double>(tick - from) * tempo / division;
    from = tick;
    tempo = value;
  }
  micros += static_cast<double>(lastTick - from) * tempo / division;
  // A crafted file can claim more time than int64_t holds; converting that would be undefined.
  const double ms = micros / 1000.0;
  if (ms >= 0x1p63) return std::numeric_limits<int64_t>::max();  // 2^63: past int64_t
  return static_cast<int64_t>(ms);
}

}  // namespace boxyard
