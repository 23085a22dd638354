// Tune lengths: one reader serves the game, which must take any bytes a player puts in SOUND,
// and the tune tool, which holds our files to the standard. The game's length never fails and
// is -1 or a length in milliseconds; what the tool's strict reading passes, the game plays, at
// the length the tool reports; and the game never plays a file the reader could not read.
#include <QByteArray>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>
#include <vector>

#include "check.h"
#include "platform/midi_length.h"
#include "smf_reader.h"
#include "sound/midi_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const int64_t ms = boxyard::midiLengthMs(bytes);
  FUZZ_CHECK(ms >= -1);

  // An unreadable file always says why, so the tool can never pass what the game cannot play.
  const boxyard::MidiFile file = boxyard::readMidiFile(std::span<const uint8_t>(data, size));
  FUZZ_CHECK(file.playable == (ms >= 0));
  FUZZ_CHECK(file.playable || !file.fault.empty());

  boxyard::sounds::SmfSummary summary;
  try {
    summary = boxyard::sounds::readSmf(std::vector<uint8_t>(data, data + size));
  } catch (const std::runtime_error& e) {
    FUZZ_CHECK(e.what()[0] != '\0');
    return 0;
  }
  FUZZ_CHECK(summary.last_tick >= 0);
  FUZZ_CHECK(std::isfinite(summary.seconds) && summary.seconds >= 0.0);
  FUZZ_CHECK(ms >= 0);
  const double expected = summary.seconds * 1000.0;
  if (expected >= 0x1p63) {
    FUZZ_CHECK(ms == std::numeric_limits<int64_t>::max());
  } else {
    // One truncates milliseconds, the other keeps seconds: a millisecond apart at most, and a
    // little rounding on very long tunes. A rest before the End of Track counts in both
    // (corpus/midi/rest-before-end.mid).
    const double slack = 1.0 + expected * 1e-12;
    FUZZ_CHECK(static_cast<double>(ms) <= expected + slack);
    FUZZ_CHECK(static_cast<double>(ms) >= expected - slack);
  }
  return 0;
}
