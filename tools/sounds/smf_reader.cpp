#include "smf_reader.h"

#include <stdexcept>

#include "sound/midi_file.h"

namespace boxyard::sounds {

SmfSummary readSmf(const std::vector<uint8_t>& bytes) {
  // The game's reader, held to the standard: any fault it notes refuses the file.
  const MidiFile file = readMidiFile(bytes);
  if (!file.fault.empty()) throw std::runtime_error(file.fault);
  SmfSummary s;
  s.format = file.format;
  s.tracks = file.tracks;
  s.ticks_per_quarter = file.ticksPerQuarter;
  s.channels = file.channels;
  s.programs_used = file.programs;
  s.notes = file.notes;
  s.last_tick = static_cast<int64_t>(file.lastTick);
  s.seconds = file.micros / 1e6;
  return s;
}

}  // namespace boxyard::sounds
