// One reader of Standard MIDI Files for the game and the tune tool. The game only needs how long
// a tune plays and must take whatever a player put in SOUND; the tune tool checks what we ship
// and wants every departure from the standard named. So the reader reads as far as the events
// make sense and notes the first fault it meets on the way.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <set>
#include <span>
#include <string>

namespace boxyard {

struct MidiFile {
  // False when the events cannot be read: no header, a division in frames, an event cut off or
  // a data byte with no status before it. Nothing below is then to be trusted.
  bool playable = false;
  // The first fault in file order, empty for a file that keeps the standard: besides what makes
  // a file unplayable, a header that is not 6 bytes, a chunk other than MTrk, a track that runs
  // past the end of the file or has no End of Track, and a track count the header disagrees with.
  std::string fault;

  int format = 0;
  int tracks = 0;  // MTrk chunks read
  int ticksPerQuarter = 0;
  std::set<int> channels;  // 0-based channels that play notes
  std::set<int> programs;  // program changes
  std::set<int> banks;     // bank selects, the values of controllers 0 and 32
  // By key, the velocities its sounding note-ons have: what a cut soundfont must still sound.
  std::array<std::bitset<128>, 128> velocities{};
  int notes = 0;
  uint64_t lastTick = 0;  // where the longest track ends: its End of Track, or its last event
  double micros = 0.0;    // the time to lastTick through the tempo map
};

MidiFile readMidiFile(std::span<const uint8_t> bytes);

// Whole milliseconds a playable file plays, at most the largest int64_t (a crafted file can
// claim more); -1 for a file that is not playable.
int64_t playingMs(const MidiFile& file);

}  // namespace boxyard
