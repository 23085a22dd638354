// Background music: the next-tune command, the music switch and the tune menu.
#include "app/tban.h"
#include "sound/sound_table.h"

namespace boxyard {

// oto4 closes what MPly4 held and opens the tune, then song4 plays it. MusicNo is left as it is.
void Tban::playTune(int32_t tune) {
  oto4(tune);
  song4();
}

void Tban::AutoChangeClick() {
  // Tune 19 gives 20, and 30 wraps to 19.
  MusicNo = MusicNo >= LastTune ? FirstTune : MusicNo + 1;
  playTune(MusicNo);
}

void Tban::DispClick() {
  MusicOn = !MusicOn;
  if (MusicOn) {
    song4();
  } else {
    // Opening a file closes the player first, which ends the tune and leaves MusicNo's file ready
    // for song4.
    oto4(MusicNo);
  }
}

void Tban::N6Click() {
  playTune(30);
}
void Tban::N9Click() {
  playTune(19);
}
void Tban::N10Click() {
  playTune(20);
}
void Tban::N7Click() {
  playTune(21);
}
void Tban::N8Click() {
  playTune(22);
}
void Tban::N11Click() {
  playTune(23);
}
void Tban::N12Click() {
  playTune(24);
}
void Tban::N13Click() {
  playTune(25);
}
void Tban::N14Click() {
  playTune(26);
}
void Tban::N15Click() {
  playTune(27);
}
void Tban::N16Click() {
  playTune(28);
}
void Tban::SoundMenuClick() {
  playTune(29);
}
void Tban::N18Click() {
  playTune(30);
}

}  // namespace boxyard
