// Renders shipped sounds through SDL's disk audio driver and checks that something is heard.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <cstdlib>

#include "platform/media_player.h"
#include "platform/sdl_audio.h"

namespace boxyard::test {
namespace {

// The loudest 16-bit sample written after `from` bytes.
int loudest(const QString& raw, qint64 from) {
  QFile file(raw);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  file.seek(from);
  const QByteArray bytes = file.readAll();
  int peak = 0;
  for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
    const auto sample = static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) |
                                             (static_cast<uint8_t>(bytes[i + 1]) << 8));
    peak = std::max(peak, std::abs(static_cast<int>(sample)));
  }
  return peak;
}

TEST(RenderedSound, ShippedEffectAndTuneAreNotSilence) {
  QTemporaryDir dir;
  const QString raw = dir.filePath("out.raw");
  // Before the device opens: this process renders to a file, as fast as it can.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", raw.toLocal8Bit().constData(), 1);
  setenv("SDL_DISKAUDIODELAY", "1", 1);
  ASSERT_TRUE(SdlAudio::instance().sounding());
  ASSERT_TRUE(SdlAudio::instance().musicSounding()) << "MIDI needs the General MIDI soundfont";

  const QString sound = QStringLiteral(BOXYARD_SHARE_DIR "/SOUND/");
  auto effect = makeSdlPlayer(3, PlayerKind::Effect);
  effect->open(sound + "Joycrowd.wav");
  QThread::msleep(100);
  const qint64 before = QFile(raw).size();
  EXPECT_LT(loudest(raw, 0), 50) << "nothing plays before the request";
  effect->play();
  QElapsedTimer clock;
  clock.start();
  while (effect->mode() == MediaPlayer::Mode::Playing && clock.elapsed() < 10000) {
    QThread::msleep(20);
  }
  EXPECT_GT(loudest(raw, before), 3000) << "the solved jingle is heard";

  auto music = makeSdlPlayer(4, PlayerKind::Music);
  music->open(sound + "G1.mid");
  const qint64 tuneStart = QFile(raw).size();
  music->play();
  QThread::msleep(1500);
  EXPECT_GT(loudest(raw, tuneStart), 1000) << "the tune is heard";
  music->close();
}

}  // namespace
}  // namespace boxyard::test
