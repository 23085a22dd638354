// Media players over SDL_mixer. Effects own a reserved channel each; the music player owns the
// one music stream. Without a device they keep their state and time, silently.
#include <SDL.h>
#include <SDL_mixer.h>

#include <QFile>
#include <QFileInfo>

#include "platform/game_error.h"
#include "platform/media_player.h"
#include "platform/midi_length.h"
#include "platform/paths.h"
#include "platform/sdl_audio.h"

namespace boxyard {
namespace {

GameError openError(const QString& path, const QString& reason) {
  return GameError(QStringLiteral("サウンドファイル %1 を開けません: %2").arg(path, reason));
}

QString existingFile(const QString& path) {
  QString found = findCaseInsensitive(path);
  if (!QFileInfo(found).isFile()) throw openError(path, QStringLiteral("ファイルがありません"));
  return found;
}

// What a player keeps of its file whether or not it sounds: the name, and for timing by the
// clock the length and the moment play began.
class PlayerBase : public MediaPlayer {
 public:
  explicit PlayerBase(std::shared_ptr<const MonotonicClock> clock) : clock_(std::move(clock)) {}
  [[nodiscard]] QString fileName() const override { return name_; }

 protected:
  void requireOpen() const {
    if (name_.isEmpty()) {
      throw GameError(QStringLiteral("サウンドを再生できません: ファイルが開かれていません"));
    }
  }
  // Started and its length not yet passed.
  [[nodiscard]] bool withinLength() const {
    return startedMs_ >= 0 && clock_->nowMs() - startedMs_ < lengthMs_;
  }
  void startClock() { startedMs_ = clock_->nowMs(); }
  void forget() {
    name_.clear();
    startedMs_ = -1;
    lengthMs_ = 0;
  }

  QString name_;
  int64_t lengthMs_ = 0;

 private:
  std::shared_ptr<const MonotonicClock> clock_;
  int64_t startedMs_ = -1;
};

class EffectPlayer final : public PlayerBase {
 public:
  EffectPlayer(int channel, std::shared_ptr<const MonotonicClock> clock)
      : PlayerBase(std::move(clock)), channel_(channel) {}
  ~EffectPlayer() override { EffectPlayer::close(); }
  EffectPlayer(const EffectPlayer&) = delete;
  EffectPlayer& operator=(const EffectPlayer&) = delete;

  void close() override {
    if (chunk_ != nullptr) {
      if (Mix_GetChunk(channel_) == chunk_) Mix_HaltChannel(channel_);
      Mix_FreeChunk(chunk_);
      chunk_ = nullptr;
    }
    forget();
  }

  void open(const QString& path) override {
    close();
    const QString file = existingFile(path);
    if (SdlAudio::instance().sounding()) {
      chunk_ = Mix_LoadWAV(file.toLocal8Bit().constData());
      if (chunk_ == nullptr) throw openError(path, QString::fromUtf8(Mix_GetError()));
    } else {
      lengthMs_ = waveLengthMs(file, path);
    }
    name_ = path;
  }

  void play() override {
    requireOpen();
    if (chunk_ == nullptr) {
      if (!withinLength()) startClock();
      return;
    }
    if (ownsChannel()) return;  // still sounding: a repeated request does not restart it
    Mix_PlayChannel(channel_, chunk_, 0);
  }

  [[nodiscard]] Mode mode() const override {
    if (name_.isEmpty()) return Mode::NotOpen;
    const bool playing = chunk_ != nullptr ? ownsChannel() : withinLength();
    return playing ? Mode::Playing : Mode::Stopped;
  }

 private:
  [[nodiscard]] bool ownsChannel() const {
    return Mix_Playing(channel_) != 0 && Mix_GetChunk(channel_) == chunk_;
  }

  static int64_t waveLengthMs(const QString& file, const QString& path) {
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (SDL_LoadWAV(file.toLocal8Bit().constData(), &spec, &data, &bytes) == nullptr) {
      throw openError(path, QString::fromUtf8(SDL_GetError()));
    }
    SDL_FreeWAV(data);
    const int64_t frameBytes = int64_t{SDL_AUDIO_BITSIZE(spec.format) / 8} * spec.channels;
    if (frameBytes <= 0 || spec.freq <= 0) return 0;
    return int64_t{bytes} / frameBytes * 1000 / spec.freq;
  }

  int channel_;
  Mix_Chunk* chunk_ = nullptr;
};

// The synthesiser sounds on for seconds after a tune's last note, so the tune's own length, on
// the clock, says when it has ended; playing it then starts it again at once.
class MusicPlayer final : public PlayerBase {
 public:
  explicit MusicPlayer(std::shared_ptr<const MonotonicClock> clock)
      : PlayerBase(std::move(clock)) {}
  ~MusicPlayer() override { MusicPlayer::close(); }
  MusicPlayer(const MusicPlayer&) = delete;
  MusicPlayer& operator=(const MusicPlayer&) = delete;

  void close() override {
    if (music_ != nullptr) {
      if (owner() == this) {
        Mix_HaltMusic();
        owner() = nullptr;
      }
      Mix_FreeMusic(music_);
      music_ = nullptr;
    }
    forget();
  }

  void open(const QString& path) override {
    close();
    const QString file = existingFile(path);
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) throw openError(path, in.errorString());
    // The synthesiser takes almost any bytes for a tune; check the file really is one.
    const int64_t length = midiLengthMs(in.readAll());
    if (length < 0) throw openError(path, QStringLiteral("MIDI ファイルではありません"));
    if (SdlAudio::instance().musicSounding()) {
      music_ = Mix_LoadMUS(file.toLocal8Bit().constData());
      if (music_ == nullptr) throw openError(path, QString::fromUtf8(Mix_GetError()));
    }
    lengthMs_ = length;
    name_ = path;
  }

  void play() override {
    requireOpen();
    if (sounding()) return;
    startClock();
    if (music_ == nullptr) return;
    // From the start; this also cuts what still rings of the last time through.
    if (Mix_PlayMusic(music_, 0) == 0) owner() = this;
  }

  [[nodiscard]] Mode mode() const override {
    if (name_.isEmpty()) return Mode::NotOpen;
    return sounding() ? Mode::Playing : Mode::Stopped;
  }

 private:
  [[nodiscard]] bool sounding() const {
    return withinLength() && (music_ == nullptr || owner() == this);
  }
  // SDL_mixer has one music stream; this remembers which player started it.
  static const MusicPlayer*& owner() {
    static const MusicPlayer* current = nullptr;
    return current;
  }

  Mix_Music* music_ = nullptr;
};

}  // namespace

std::unique_ptr<MediaPlayer> makeSdlPlayerOn(int slot, PlayerKind kind,
                                             std::shared_ptr<const MonotonicClock> clock) {
  SdlAudio::instance();
  if (kind == PlayerKind::Music) return std::make_unique<MusicPlayer>(std::move(clock));
  return std::make_unique<EffectPlayer>((slot - 1) % SdlAudio::EffectChannels, std::move(clock));
}

std::unique_ptr<MediaPlayer> makeSdlPlayer(int slot, PlayerKind kind) {
  return makeSdlPlayerOn(slot, kind, steadyClock());
}

}  // namespace boxyard
