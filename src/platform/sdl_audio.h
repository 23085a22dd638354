// The one SDL audio device the players share. Opened on first use; when there is no device
// the game runs silently and says why once on standard error.
#pragma once

#include <QString>

namespace boxyard {

class SdlAudio {
 public:
  // Effects play on channels 0..EffectChannels-1, reserved so nothing else takes them.
  static constexpr int EffectChannels = 3;

  static SdlAudio& instance();
  [[nodiscard]] bool sounding() const { return open_; }
  [[nodiscard]] bool musicSounding() const { return open_ && midi_; }

  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

 private:
  SdlAudio();
  ~SdlAudio();

  bool open_ = false;
  bool midi_ = false;
};

// The General MIDI soundfont to use: BOXYARD_SOUNDFONT if set, else the first installed one.
// Empty when none exists.
QString findSoundFont();

}  // namespace boxyard
