// The SDL media players on SDL's dummy audio driver, which plays in real time.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "platform/game_error.h"
#include "platform/media_player.h"
#include "support/game_folder.h"

namespace boxyard::test {
namespace {

using Mode = MediaPlayer::Mode;

class Players : public testing::Test {
 protected:
  QString wave(double seconds) {
    QString path = dir_.filePath(QStringLiteral("w%1.wav").arg(seconds));
    QFile file(path);
    const std::string bytes = waveBytes(seconds);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size())) {
      ADD_FAILURE() << "cannot write the fixture " << path.toStdString();
    }
    return path;
  }
  static void waitMs(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }
  QTemporaryDir dir_;
};

TEST_F(Players, OpenStandsStoppedAndPlayRunsToTheEnd) {
  auto player = makeSdlPlayer(1, PlayerKind::Effect);
  EXPECT_EQ(player->mode(), Mode::NotOpen);
  player->open(wave(0.2));
  EXPECT_EQ(player->mode(), Mode::Stopped);
  player->play();
  EXPECT_EQ(player->mode(), Mode::Playing);
  QElapsedTimer clock;
  clock.start();
  while (player->mode() == Mode::Playing && clock.elapsed() < 3000) waitMs(10);
  EXPECT_EQ(player->mode(), Mode::Stopped);
  player->play();  // standing at the end: starts again from the beginning
  EXPECT_EQ(player->mode(), Mode::Playing);
}

TEST_F(Players, RepeatedPlayWhileSoundingDoesNotRestart) {
  auto player = makeSdlPlayer(2, PlayerKind::Effect);
  player->open(wave(0.8));
  player->play();
  waitMs(400);
  player->play();
  // Had it restarted, it would sound until 1.2 s; it ends at 0.8 s.
  waitMs(600);
  EXPECT_EQ(player->mode(), Mode::Stopped);
}

TEST_F(Players, CloseStopsAndForgetsTheFile) {
  auto player = makeSdlPlayer(3, PlayerKind::Effect);
  player->open(wave(1.0));
  player->play();
  player->close();
  EXPECT_EQ(player->mode(), Mode::NotOpen);
  EXPECT_TRUE(player->fileName().isEmpty());
  EXPECT_THROW(player->play(), GameError) << "nothing open";
}

TEST_F(Players, OpeningAMissingOrBrokenFileRaisesNamingIt) {
  for (PlayerKind kind : {PlayerKind::Effect, PlayerKind::Music}) {
    auto player = makeSdlPlayer(1, kind);
    const QString missing = dir_.filePath("none.wav");
    try {
      player->open(missing);
      FAIL() << "opened a missing file";
    } catch (const GameError& error) {
      EXPECT_TRUE(error.message().contains(missing));
    }
    QFile broken(dir_.filePath("broken.mid"));
    broken.open(QIODevice::WriteOnly);
    broken.write("not a sound");
    broken.close();
    EXPECT_THROW(player->open(broken.fileName()), GameError);
    EXPECT_EQ(player->mode(), Mode::NotOpen) << "left closed";
  }
}

TEST_F(Players, EffectPlayersSoundTogether) {
  auto step = makeSdlPlayer(1, PlayerKind::Effect);
  auto push = makeSdlPlayer(2, PlayerKind::Effect);
  step->open(wave(0.5));
  push->open(wave(0.5));
  step->play();
  push->play();
  EXPECT_EQ(step->mode(), Mode::Playing);
  EXPECT_EQ(push->mode(), Mode::Playing);
}

}  // namespace
}  // namespace boxyard::test
