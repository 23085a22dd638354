/*
 * Reads a Standard MIDI File from memory into a summary of its notes, channels, programs, banks
 * and playing time. A Reader walks the chunks and hands each MTrk to a Cursor bounded by that
 * chunk; tempo changes from all tracks gather in one map, so the time can be worked out only after
 * the last chunk. Faults come in two grades: noteFault records the first one and reading goes on,
 * while Unreadable ends the reading and leaves the file unplayable.
 */
#include "sound/midi_file.h"

#include <algorithm>
#include <limits>
#include <map>
#include <string_view>

namespace boxyard {
namespace {

// Thrown inside the reader when the events stop making sense.
struct Unreadable {
  const char* why;
};

bool tag(std::span<const uint8_t> bytes, uint64_t at, std::string_view name) {
  if (bytes.size() < at + name.size()) return false;
  return std::equal(name.begin(), name.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
                    [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; });
}

// `count` bytes big-endian; the caller has checked they are there.
uint32_t bigEndian(std::span<const uint8_t> bytes, uint64_t at, int count) {
  uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = (value << 8) | bytes[at + static_cast<uint64_t>(i)];
  return value;
}

// Reads forward up to end and throws instead of passing it, so a broken event cannot run into the
// next chunk.
class Cursor {
 public:
  Cursor(std::span<const uint8_t> bytes, uint64_t pos, uint64_t end)
      : bytes_(bytes), pos_(pos), end_(end) {}

  [[nodiscard]] bool done() const { return pos_ >= end_; }
  [[nodiscard]] uint64_t pos() const { return pos_; }

  uint32_t byte() {
    if (pos_ >= end_) throw Unreadable{"MIDI data ends early"};
    return bytes_[pos_++];
  }
  // Seven bits a byte, high bit set while more follow: 0x81 0x48 gives 1 * 128 + 72 = 200. Four
  // bytes make at most 28 bits, which fits uint32_t.
  uint32_t varLen() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const uint32_t part = byte();
      value = (value << 7) | (part & 0x7F);
      if ((part & 0x80) == 0) return value;
    }
    throw Unreadable{"variable-length number longer than four bytes"};
  }
  void skip(uint64_t count) {
    // pos_ never passes end_, so the subtraction cannot wrap.
    if (count > end_ - pos_) throw Unreadable{"MIDI data ends early"};
    pos_ += count;
  }

 private:
  std::span<const uint8_t> bytes_;
  uint64_t pos_;
  uint64_t end_;
};

class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  MidiFile read() {
    try {
      readChunks();
      // Reached only when no Unreadable was thrown; a file with a noted fault can still be
      // playable.
      file_.playable = true;
      file_.micros = timeTo(file_.lastTick);
    } catch (const Unreadable& e) {
      noteFault(e.why);
    }
    return file_;
  }

 private:
  void noteFault(const std::string& why) {
    // The first fault wins, so an Unreadable caught in read() does not replace an earlier note.
    if (file_.fault.empty()) file_.fault = why;
  }

  void readChunks() {
    if (!tag(bytes_, 0, "MThd")) throw Unreadable{"no MThd header"};
    if (bytes_.size() < 8) throw Unreadable{"MIDI data ends early"};
    const uint32_t headerLength = bigEndian(bytes_, 4, 4);
    if (headerLength != 6) noteFault("MThd length is not 6");
    if (bytes_.size() < 14) throw Unreadable{"MIDI data ends early"};
    file_.format = static_cast<int>(bigEndian(bytes_, 8, 2));
    const auto declared = static_cast<int>(bigEndian(bytes_, 10, 2));
    const uint32_t division = bigEndian(bytes_, 12, 2);
    if (division == 0 || (division & 0x8000) != 0) {
      throw Unreadable{"only ticks-per-quarter timing is understood"};
    }
    file_.ticksPerQuarter = static_cast<int>(division);
    // Past a faulty chunk the reading goes on where its length says the next one starts.
    for (uint64_t at = 8 + uint64_t{headerLength}; at < bytes_.size();) {
      if (at + 8 > bytes_.size()) {
        noteFault(tag(bytes_, at, "MTrk") ? "MIDI data ends early"
                                          : "expected MTrk at byte " + std::to_string(at));
        break;
      }
      const bool track = tag(bytes_, at, "MTrk");
      if (!track) noteFault("expected MTrk at byte " + std::to_string(at));
      const uint64_t length = bigEndian(bytes_, at + 4, 4);
      // at + 8 is within the data here, so the subtraction cannot wrap. With 30 bytes, a chunk at
      // 14 and a length of 20, only 8 bytes are left and end is cut to 30.
      if (length > bytes_.size() - at - 8) noteFault("track runs past the end of the file");
      const uint64_t end = std::min<uint64_t>(bytes_.size(), at + 8 + length);
      if (track) readTrack(Cursor(bytes_, at + 8, end));
      at = end;
    }
    if (file_.tracks != declared) noteFault("header and file disagree on the track count");
  }

  void readTrack(Cursor in) {
    // Each track counts its ticks from 0, so the tracks run side by side and their tempo changes
    // share one time line.
    uint64_t tick = 0;
    uint32_t running = 0;
    bool ended = false;
    while (!in.done() && !ended) {
      tick += in.varLen();
      uint32_t status = in.byte();
      if (status == 0xFF) {
        const uint32_t type = in.byte();
        const uint32_t size = in.varLen();
        const uint64_t data = in.pos();
        in.skip(size);
        // A later tempo read for the same tick replaces the earlier one.
        if (type == 0x51 && size == 3) tempos_[tick] = bigEndian(bytes_, data, 3);
        // End of Track stops the loop even with bytes left in the chunk; readChunks goes on from
        // the chunk's length.
        ended = type == 0x2F;
      } else if (status == 0xF0 || status == 0xF7) {
        in.skip(in.varLen());
      } else {
        // Running status: a data byte first repeats the last channel message's status.
        const bool runningOn = status < 0x80;
        uint32_t first = 0;
        if (runningOn) {
          if (running == 0) throw Unreadable{"data byte without a status"};
          first = status;
          status = running;
        } else {
          first = in.byte();
        }
        running = status;
        const uint32_t kind = status & 0xF0;
        // Program change and channel pressure carry one data byte. A note-on with velocity 0 means
        // note-off, so it is not counted below.
        const uint32_t second = (kind == 0xC0 || kind == 0xD0) ? 0 : in.byte();
        if (kind == 0x90 && second > 0) {
          file_.channels.insert(static_cast<int>(status & 0x0F));
          ++file_.notes;
          // A byte past 127 is no key or velocity: the synthesiser refuses such a note.
          if (first < 128 && second < 128) file_.velocities.at(first).set(second);
        }
        if (kind == 0xC0) file_.programs.insert(static_cast<int>(first));
        if (kind == 0xB0 && (first == 0 || first == 32) && second < 128) {
          file_.banks.insert(static_cast<int>(second));
        }
      }
    }
    if (!ended) noteFault("track without End of Track");
    // The track lasts to its End of Track: a rest before it is part of the tune.
    file_.lastTick = std::max(file_.lastTick, tick);
    ++file_.tracks;
  }

  // Microseconds from the start to `last`, at 120 quarters a minute until the first tempo.
  [[nodiscard]] double timeTo(uint64_t last) const {
    // Adds up the stretches between tempo changes. With 480 ticks a quarter, a tempo of 250000 at
    // tick 960 and last at 1920, it gives 960 * 500000 / 480 + 960 * 250000 / 480 = 1500000.
    double micros = 0;
    uint64_t from = 0;
    uint32_t tempo = 500000;
    const auto division = static_cast<uint32_t>(file_.ticksPerQuarter);
    for (const auto& [tick, value] : tempos_) {
      // A change at or after the end adds no time, and stopping here keeps last - from from
      // wrapping.
      if (tick >= last) break;
      micros += static_cast<double>(tick - from) * tempo / division;
      from = tick;
      tempo = value;
    }
    return micros + static_cast<double>(last - from) * tempo / division;
  }

  std::span<const uint8_t> bytes_;
  MidiFile file_;
  std::map<uint64_t, uint32_t> tempos_;  // tick -> microseconds a quarter
};

}  // namespace

MidiFile readMidiFile(std::span<const uint8_t> bytes) {
  return Reader(bytes).read();
}

int64_t playingMs(const MidiFile& file) {
  if (!file.playable) return -1;
  const double ms = file.micros / 1000.0;
  if (ms >= 0x1p63) return std::numeric_limits<int64_t>::max();  // 2^63: past int64_t
  return static_cast<int64_t>(ms);
}

}  // namespace boxyard
