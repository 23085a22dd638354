/*
 * Serialises tracks of absolute-tick events into the bytes of a Standard MIDI File. The small
 * builders make the bytes of single events and throw on values outside their range, so such errors
 * surface before a track is encoded. encodeSmf copies those bytes as they are, checks the header
 * values and the tick order, and turns ticks into deltas. Header fields and chunk lengths are
 * big-endian, while deltas and meta lengths use the variable-length form.
 */
#include "smf.h"

#include <algorithm>
#include <stdexcept>

namespace boxyard::sounds {
namespace {

void putBe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void putText(std::vector<uint8_t>& out, const char* text) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(text[i]));
}

// A set top bit marks a status byte, so a data byte above 127 would be read as the start of
// another message.
uint8_t data7(int value) {
  if (value < 0 || value > 127) throw std::invalid_argument("MIDI data byte out of range");
  return static_cast<uint8_t>(value);
}

uint8_t status(int kind, int channel) {
  if (channel < 0 || channel > 15) throw std::invalid_argument("MIDI channel out of range");
  return static_cast<uint8_t>(kind | channel);
}

std::vector<uint8_t> meta(uint8_t type, const std::vector<uint8_t>& data) {
  std::vector<uint8_t> out = {0xFF, type};
  const auto length = encodeVarLen(static_cast<uint32_t>(data.size()));
  out.insert(out.end(), length.begin(), length.end());
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

}  // namespace

std::vector<uint8_t> encodeVarLen(uint32_t value) {
  // The format allows at most four groups of seven bits, 28 in all.
  if (value > 0x0FFFFFFF) throw std::invalid_argument("delta time too large for a MIDI file");
  // The lowest seven bits form the last byte; higher groups go in front with the top bit set to
  // say that more follows. 480 becomes 83 60 in hex, and zero still yields one byte.
  std::vector<uint8_t> out = {static_cast<uint8_t>(value & 0x7F)};
  while ((value >>= 7) != 0) out.insert(out.begin(), static_cast<uint8_t>(0x80 | (value & 0x7F)));
  return out;
}

std::vector<uint8_t> encodeSmf(int format, int ticks_per_quarter,
                               const std::vector<MidiTrack>& tracks) {
  if (format < 0 || format > 1 || (format == 0 && tracks.size() != 1)) {
    throw std::invalid_argument("format 0 holds exactly one track; only formats 0 and 1 are made");
  }
  // The top bit of this field would switch the header to SMPTE timing, which leaves 15 bits.
  if (ticks_per_quarter <= 0 || ticks_per_quarter > 0x7FFF) {
    throw std::invalid_argument("ticks per quarter out of range");
  }
  std::vector<uint8_t> out;
  putText(out, "MThd");
  putBe(out, 6, 4);
  putBe(out, static_cast<uint32_t>(format), 2);
  putBe(out, static_cast<uint32_t>(tracks.size()), 2);
  putBe(out, static_cast<uint32_t>(ticks_per_quarter), 2);
  for (const MidiTrack& track : tracks) {
    // The body is gathered apart because its byte length has to be written ahead of it.
    std::vector<uint8_t> body;
    int64_t now = 0;
    auto emit = [&](int64_t tick, const std::vector<uint8_t>& bytes) {
      // Checked before the cast, since a negative gap would wrap to a huge unsigned delta.
      if (tick < now) throw std::invalid_argument("track events out of tick order");
      const auto delta = encodeVarLen(static_cast<uint32_t>(tick - now));
      body.insert(body.end(), delta.begin(), delta.end());
      body.insert(body.end(), bytes.begin(), bytes.end());
      now = tick;
    };
    for (const MidiEvent& e : track.events) emit(e.tick, e.bytes);
    // An end earlier than the last event is moved up to that event, giving a delta of 0.
    emit(std::max(now, track.end), {0xFF, 0x2F, 0x00});
    putText(out, "MTrk");
    putBe(out, static_cast<uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
  }
  return out;
}

std::vector<uint8_t> noteOn(int channel, int key, int velocity) {
  return {status(0x90, channel), data7(key), data7(velocity)};
}

std::vector<uint8_t> noteOff(int channel, int key) {
  return {status(0x80, channel), data7(key), 0};
}

std::vector<uint8_t> programChange(int channel, int program) {
  return {status(0xC0, channel), data7(program)};
}

std::vector<uint8_t> controlChange(int channel, int controller, int value) {
  return {status(0xB0, channel), data7(controller), data7(value)};
}

std::vector<uint8_t> tempoMeta(int micros_per_quarter) {
  // The value is stored in three bytes, hence the upper limit: 500000, or 120 quarter notes a
  // minute, gives 07 A1 20.
  if (micros_per_quarter <= 0 || micros_per_quarter > 0xFFFFFF) {
    throw std::invalid_argument("tempo out of range");
  }
  const auto v = static_cast<uint32_t>(micros_per_quarter);
  return meta(
      0x51, {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)});
}

std::vector<uint8_t> timeSignatureMeta(int beats, int beat_unit) {
  // The unit is stored as an exponent of two: 8 becomes 3, while 6 stops the loop at 8 and is
  // refused.
  int power = 0;
  while ((1 << power) < beat_unit) ++power;
  if ((1 << power) != beat_unit) throw std::invalid_argument("beat unit is not a power of two");
  // 24 MIDI clocks a click and 8 thirty-seconds a quarter: the usual values.
  return meta(0x58, {data7(beats), static_cast<uint8_t>(power), 24, 8});
}

std::vector<uint8_t> trackNameMeta(std::string_view name) {
  return meta(0x03, std::vector<uint8_t>(name.begin(), name.end()));
}

}  // namespace boxyard::sounds
