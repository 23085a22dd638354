// Opening a numbered sound on a player, and playing what a player holds.
#include "app/tban.h"
#include "platform/game_error.h"
#include "platform/paths.h"

namespace boxyard {

void Tban::openSound(MediaPlayer& player, int32_t n) {
  player.close();
  if (n < 0 || n >= static_cast<int32_t>(SoundFiles.size()) ||
      SoundFiles.at(static_cast<size_t>(n)).isEmpty()) {
    throw GameError(QStringLiteral("サウンド番号 %1 のファイルがありません").arg(n));
  }
  player.open(Dir(QStringLiteral("\\SOUND")) + hostPath(SoundFiles.at(static_cast<size_t>(n))));
}

void Tban::playSound(MediaPlayer& player) {
  player.play();
}

void Tban::oto1(int32_t n) {
  openSound(*Mply1, n);
}
void Tban::oto2(int32_t n) {
  openSound(*MPly2, n);
}
void Tban::oto3(int32_t n) {
  openSound(*MPly3, n);
}
void Tban::oto4(int32_t n) {
  openSound(*MPly4, n);
}

void Tban::song1() {
  playSound(*Mply1);
}
void Tban::song2() {
  playSound(*MPly2);
}
void Tban::song3() {
  playSound(*MPly3);
}
void Tban::song4() {
  playSound(*MPly4);
}

}  // namespace boxyard
