// How long a Standard MIDI File plays, so a silent player can still report when a tune ends.
#pragma once

#include <QByteArray>
#include <cstdint>

namespace boxyard {

// Milliseconds from the start to the last event, honouring tempo changes; -1 when the bytes
// are not a Standard MIDI File.
int64_t midiLengthMs(const QByteArray& bytes);

}  // namespace boxyard
