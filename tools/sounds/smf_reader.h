// What the tune tool checks in a Standard MIDI File we ship: tracks, channels, notes and how long
// it plays, read by the game's own reader (sound/midi_file.h) and held to the standard.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

namespace boxyard::sounds {

struct SmfSummary {
  int format = 0;
  int tracks = 0;
  int ticks_per_quarter = 0;
  std::set<int> channels;  // 0-based channels that play notes
  std::set<int> programs_used;
  int notes = 0;
  int64_t last_tick = 0;  // the latest End of Track
  double seconds = 0.0;   // last_tick through the tempo map
};

// Throws std::runtime_error naming the first fault of a file that breaks the standard in any way
// the game's reader notes. Understands running status, sysex and metas.
SmfSummary readSmf(const std::vector<uint8_t>& bytes);

}  // namespace boxyard::sounds
