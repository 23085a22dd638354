// A tune as read from its note text: timing in ticks, parts ready for MIDI channels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace boxyard::sounds {

inline constexpr int kTicksPerQuarter = 480;
inline constexpr int kDrumChannel = 9;  // General MIDI channel 10

struct Note {
  int64_t start = 0;  // ticks from the start of the tune
  int64_t length = 0;
  int key = 60;
  int velocity = 80;
  bool operator==(const Note&) const = default;
};

struct Part {
  std::string name;
  int channel = -1;  // 0-based
  int program = 0;   // 0-based General MIDI program
  int volume = 100;
  int pan = 64;
  int reverb = 40;
  int chorus = 0;
  std::vector<Note> notes;  // in start order
  int64_t length = 0;       // ticks written, rests included
};

struct Song {
  std::string title;
  int tempo = 120;  // quarter notes a minute
  int beats = 4;    // time signature
  int beat_unit = 4;
  int swing = 50;  // percent of a beat the first eighth takes; 50 is straight
  int gain = 100;  // percent applied to every part's volume, to match loudness between tunes
  std::vector<Part> parts;
  int64_t length = 0;  // ticks; every part is this long

  [[nodiscard]] int64_t ticksPerBar() const {
    return static_cast<int64_t>(beats) * 4 * kTicksPerQuarter / beat_unit;
  }
};

}  // namespace boxyard::sounds
