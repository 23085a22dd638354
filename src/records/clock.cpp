// The one-second tick: music repeat, the first redraw, the time of day and the elapsed time.
#include <QLineEdit>
#include <QTime>
#include <cstdint>

#include "app/tban.h"
#include "records/clock_text.h"

namespace boxyard {

void Tban::PTimTimer() {
  if (MPly4->mode() == MediaPlayer::Mode::Stopped && MusicOn && Playing) song4();
  if (ClockStarted == 0) {
    Gamen();
    ClockStarted = 1;
    oto1(5);
  }
  EdtNT->setText(timeOfDayText(QTime::currentTime()));
  if (ElapsedSecs < INT32_MAX) ++ElapsedSecs;  // a loaded game may start at the top
  EdtPT->setText(elapsedText(ElapsedSecs));
}

}  // namespace boxyard
