#include "platform/midi_length.h"

#include <span>

#include "sound/midi_file.h"

namespace boxyard {

int64_t midiLengthMs(const QByteArray& bytes) {
  const std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                      static_cast<size_t>(bytes.size()));
  return playingMs(readMidiFile(data));
}

}  // namespace boxyard
