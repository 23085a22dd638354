// Tune lengths: the game's reader never fails on any bytes and gives -1 or a length in
// milliseconds; where the tune tool's strict reader takes the file, both agree on its length.
#include <QByteArray>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#include "check.h"
#include "platform/midi_length.h"
#include "smf_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const int64_t ms = boxyard::midiLengthMs(bytes);
  FUZZ_CHECK(ms >= -1);

  boxyard::sounds::SmfSummary summary;
  try {
    summary = boxyard::sounds::readSmf(std::vector<uint8_t>(data, data + size));
  } catch (const std::runtime_error&) {
    return 0;
  }
  FUZZ_CHECK(summary.last_tick >= 0);
  FUZZ_CHECK(std::isfinite(summary.seconds) && summary.seconds >= 0.0);
  FUZZ_CHECK(ms >= 0);
  const double expected = summary.seconds * 1000.0;
  if (expected >= 0x1p63) {
    FUZZ_CHECK(ms == std::numeric_limits<int64_t>::max());
  } else {
    // One reader truncates milliseconds, the other keeps seconds: a millisecond apart at most,
    // and a little rounding on very long tunes. A rest before the End of Track counts in both
    // (corpus/midi/rest-before-end.mid).
    const double slack = 1.0 + expected * 1e-12;
    FUZZ_CHECK(static_cast<double>(ms) <= expected + slack);
    FUZZ_CHECK(static_cast<double>(ms) >= expected - slack);
  }
  return 0;
}
