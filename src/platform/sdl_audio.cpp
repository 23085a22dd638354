#include "platform/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QFileInfo>
#include <cstdio>

namespace boxyard {

QString findSoundFont() {
  const QString own = qEnvironmentVariable("BOXYARD_SOUNDFONT");
  if (!own.isEmpty()) return QFileInfo(own).isFile() ? own : QString();
  for (const char* candidate :
       {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2",
        "/usr/share/sounds/sf2/default-GM.sf2"}) {
    if (QFileInfo(QString::fromLatin1(candidate)).isFile()) return QString::fromLatin1(candidate);
  }
  return {};
}

SdlAudio& SdlAudio::instance() {
  static SdlAudio audio;
  return audio;
}

SdlAudio::SdlAudio() {
  // Ctrl+C and SIGTERM must still end the game.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "boxyard: 音声装置が使えないため音なしで動きます (%s)\n", SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_MID);
  // A small buffer keeps a step sound within about 12 ms of its key.
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 512) != 0) {
    std::fprintf(stderr, "boxyard: 音声装置が使えないため音なしで動きます (%s)\n", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  Mix_AllocateChannels(8);
  Mix_ReserveChannels(EffectChannels);
  const QString font = findSoundFont();
  if (font.isEmpty()) {
    std::fprintf(stderr, "boxyard: MIDI 用のサウンドフォントがないため音楽は鳴りません\n");
  } else if (!Mix_HasMusicDecoder("MIDI")) {
    std::fprintf(stderr, "boxyard: MIDI を再生できないため音楽は鳴りません\n");
  } else {
    Mix_SetSoundFonts(font.toLocal8Bit().constData());
    midi_ = true;
  }
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace boxyard
