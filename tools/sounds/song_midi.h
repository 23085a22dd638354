// Turns a parsed tune into a format 1 Standard MIDI File: a tempo track, then one track a part.
#pragma once

#include <cstdint>
#include <vector>

#include "smf.h"
#include "song.h"

namespace boxyard::sounds {

// Where a tick lands once swing is applied: inside each beat the first half stretches to
// `swing` percent and the second half shrinks to fit, so beats themselves never move.
int64_t swingTick(int64_t tick, int swing);

std::vector<MidiTrack> songTracks(const Song& song);
std::vector<uint8_t> songToSmf(const Song& song);

}  // namespace boxyard::sounds
