// Long work in the background gives way to the window's thread and the sound's.
#pragma once

namespace boxyard {

// Lowers the calling thread's priority (its nice value) for the rest of its life. Work that
// keeps every core busy then leaves the window and the music their turns.
void giveWayToForeground();

}  // namespace boxyard
