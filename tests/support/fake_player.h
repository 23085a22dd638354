// A media player the test drives: it records what the game asks of it, and the test decides
// when a sound has ended.
#pragma once

#include <QFileInfo>
#include <QStringList>
#include <array>
#include <memory>

#include "platform/game_error.h"
#include "platform/media_player.h"
#include "platform/paths.h"
#include "platform/platform.h"

namespace boxyard::test {

class FakePlayer : public MediaPlayer {
 public:
  void close() override {
    name_.clear();
    playing_ = false;
    atEnd_ = false;
    log << "close";
  }
  void open(const QString& path) override {
    close();
    if (!fileExistsAnyCase(path)) throw GameError("cannot open " + path);
    name_ = path;
    log << "open " + QFileInfo(path).fileName();
  }
  void play() override {
    if (name_.isEmpty()) throw GameError("nothing open");
    if (playing_) {
      log << "play (goes on)";
      return;
    }
    log << (atEnd_ ? "play from start" : "play");
    playing_ = true;
    atEnd_ = false;
  }
  [[nodiscard]] Mode mode() const override {
    if (name_.isEmpty()) return Mode::NotOpen;
    return playing_ ? Mode::Playing : Mode::Stopped;
  }
  [[nodiscard]] QString fileName() const override { return name_; }

  // The sound has run to its end.
  void finish() {
    playing_ = false;
    atEnd_ = true;
  }

  QStringList log;

 private:
  QString name_;
  bool playing_ = false;
  bool atEnd_ = false;
};

// Fills slots 1..4 with fake players the test can reach.
struct FakePlayers {
  std::array<FakePlayer*, 5> slot{};
  Platform platform() {
    Platform p;
    p.makePlayer = [this](int n, PlayerKind) {
      auto player = std::make_unique<FakePlayer>();
      slot.at(static_cast<size_t>(n)) = player.get();
      return player;
    };
    return p;
  }
};

}  // namespace boxyard::test
