// The note text our tunes are written in.
//
//   # a word starting with '#' begins a comment
//   title  ノラネコのご飯
//   tempo  112          quarter notes a minute
//   time   4/4
//   swing  60           optional: the first of two eighths takes 60% of the beat
//   gain   100          optional: percent applied to every part's volume
//
//   part lead           then the part's settings, all before its music:
//   channel 1           1..16; 10 is the drum kit
//   program 72          General MIDI program 1..128
//   volume 96           pan 64   reverb 40   chorus 0      (0..127)
//   | C4/8 D4 E4/4 [C4 E4 G4]/2 |  notes, rests (r), chords in brackets
//   |: ... :|  or  :|x3            repeat the span (from the start without |:)
//
// A duration /1 /2 /4 /8 /16 /32 may end in '.' (dotted) or 't' (triplet) and carries on to the
// notes after it. '~' ties a note into the next one of the same pitch. vNN sets the velocity.
// Drum parts may name their sounds (kick, snare, hat, ...). Every bar must be full, and all
// parts must be equally long, so the tune loops cleanly.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "song.h"

namespace boxyard::sounds {

// what() reads "FILE:LINE: message".
class NoteTextError : public std::runtime_error {
 public:
  NoteTextError(std::string_view file, int line, const std::string& message);
  [[nodiscard]] int line() const { return line_; }

 private:
  int line_;
};

Song parseNoteText(std::string_view text, std::string_view file_name);

}  // namespace boxyard::sounds
