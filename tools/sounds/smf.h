// Standard MIDI File writing: events with absolute ticks in, file bytes out.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace boxyard::sounds {

struct MidiEvent {
  int64_t tick = 0;            // absolute, from the start of the track
  std::vector<uint8_t> bytes;  // a channel message, or FF type length data for a meta event
};

struct MidiTrack {
  std::vector<MidiEvent> events;  // in tick order
  int64_t end = 0;                // where End of Track goes, if later than the last event
};

std::vector<uint8_t> encodeVarLen(uint32_t value);

// Throws std::invalid_argument when a track's ticks go backwards or a value does not fit.
// Every track gets its End of Track; no running status, so each event stands alone.
std::vector<uint8_t> encodeSmf(int format, int ticks_per_quarter,
                               const std::vector<MidiTrack>& tracks);

// Channels are 0-based here (drums are 9).
std::vector<uint8_t> noteOn(int channel, int key, int velocity);
std::vector<uint8_t> noteOff(int channel, int key);
std::vector<uint8_t> programChange(int channel, int program);
std::vector<uint8_t> controlChange(int channel, int controller, int value);
std::vector<uint8_t> tempoMeta(int micros_per_quarter);
std::vector<uint8_t> timeSignatureMeta(int beats, int beat_unit);
std::vector<uint8_t> trackNameMeta(std::string_view name);

}  // namespace boxyard::sounds
