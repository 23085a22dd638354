// How long a WAVE file plays, read from its header: a player knows a sound's length, and
// whether the file is a sound at all, before the audio device is there to decode it.
#pragma once

#include <QByteArray>
#include <cstdint>

namespace boxyard {

// Milliseconds of sound in a RIFF WAVE file's data; -1 when the bytes are not a WAVE file
// with a readable format and data chunk. Data cut short by the end of the file counts as far
// as it goes.
int64_t waveLengthMs(const QByteArray& bytes);

}  // namespace boxyard
