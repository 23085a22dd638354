#include "platform/fluid_music.h"

#include <dlfcn.h>
#include <fluidsynth.h>
#include <malloc.h>

#include <QFile>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

#include "platform/library_symbol.h"
#include "platform/sound_font.h"

namespace boxyard {

// The library's functions, looked up once when the first synthesiser is made; the library
// stays loaded for the rest of the run.
struct FluidMusic::Library {
  decltype(&new_fluid_settings) newSettings = nullptr;
  decltype(&delete_fluid_settings) deleteSettings = nullptr;
  decltype(&fluid_settings_setnum) setNum = nullptr;
  decltype(&fluid_settings_setint) setInt = nullptr;
  decltype(&new_fluid_synth) newSynth = nullptr;
  decltype(&delete_fluid_synth) deleteSynth = nullptr;
  decltype(&new_fluid_defsfloader) newLoader = nullptr;
  decltype(&fluid_sfloader_set_callbacks) setCallbacks = nullptr;
  decltype(&fluid_synth_add_sfloader) addLoader = nullptr;
  decltype(&fluid_synth_sfload) loadFont = nullptr;
  decltype(&fluid_synth_all_sounds_off) soundsOff = nullptr;
  decltype(&fluid_synth_write_s16) write = nullptr;
  decltype(&fluid_synth_get_active_voice_count) voices = nullptr;
  decltype(&new_fluid_player) newPlayer = nullptr;
  decltype(&delete_fluid_player) deletePlayer = nullptr;
  decltype(&fluid_player_add_mem) addTune = nullptr;
  decltype(&fluid_player_play) play = nullptr;
  decltype(&fluid_player_get_status) status = nullptr;

  // Null when the library or one of its functions is missing; `why` then says which.
  static const Library* get(QString& why);
};

namespace {

// The synthesiser's file callbacks carry no user data, so the one font in memory that the
// loader may open is kept here while a load runs. Each load has a name of its own: the
// synthesiser caches sample data by file name.
std::mutex memoryFontLock;
const QByteArray* memoryFont = nullptr;
std::string memoryFontName;

struct MemoryFile {
  const QByteArray* bytes;
  qint64 pos;
};

void* openMemory(const char* name) {
  if (memoryFont == nullptr || memoryFontName != name) return nullptr;
  return new MemoryFile{memoryFont, 0};
}
int readMemory(void* buffer, fluid_long_long_t count, void* handle) {
  auto* file = static_cast<MemoryFile*>(handle);
  if (count < 0 || count > file->bytes->size() - file->pos) return FLUID_FAILED;
  std::memcpy(buffer, file->bytes->constData() + file->pos, static_cast<size_t>(count));
  file->pos += count;
  return FLUID_OK;
}
int seekMemory(void* handle, fluid_long_long_t offset, int origin) {
  auto* file = static_cast<MemoryFile*>(handle);
  const qint64 base = origin == SEEK_CUR ? file->pos : origin == SEEK_END ? file->bytes->size() : 0;
  if (base + offset < 0 || base + offset > file->bytes->size()) return FLUID_FAILED;
  file->pos = base + offset;
  return FLUID_OK;
}
fluid_long_long_t tellMemory(void* handle) {
  return static_cast<MemoryFile*>(handle)->pos;
}
int closeMemory(void* handle) {
  delete static_cast<MemoryFile*>(handle);
  return FLUID_OK;
}

// The largest number of notes sounding at once. Our busiest tune has about 70, and the
// synthesiser's own default of 256 costs a megabyte more; below 128 some tunes lose notes.
constexpr int Polyphony = 128;
// The loudness the tunes have always had: the gain SDL_mixer gave the synthesiser at full
// music volume.
constexpr double Gain = 1.2;

}  // namespace

const FluidMusic::Library* FluidMusic::Library::get(QString& why) {
  static Library library;
  static QString error;
  static std::once_flag once;
  static bool ok = false;
  std::call_once(once, [] {
    void* handle = dlopen("libfluidsynth.so.3", RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) handle = dlopen("libfluidsynth.so.2", RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      error = QString::fromLocal8Bit(dlerror());
      return;
    }
    Library& l = library;
    ok = bindSymbol(handle, "new_fluid_settings", l.newSettings) &&
         bindSymbol(handle, "delete_fluid_settings", l.deleteSettings) &&
         bindSymbol(handle, "fluid_settings_setnum", l.setNum) &&
         bindSymbol(handle, "fluid_settings_setint", l.setInt) &&
         bindSymbol(handle, "new_fluid_synth", l.newSynth) &&
         bindSymbol(handle, "delete_fluid_synth", l.deleteSynth) &&
         bindSymbol(handle, "new_fluid_defsfloader", l.newLoader) &&
         bindSymbol(handle, "fluid_sfloader_set_callbacks", l.setCallbacks) &&
         bindSymbol(handle, "fluid_synth_add_sfloader", l.addLoader) &&
         bindSymbol(handle, "fluid_synth_sfload", l.loadFont) &&
         bindSymbol(handle, "fluid_synth_all_sounds_off", l.soundsOff) &&
         bindSymbol(handle, "fluid_synth_write_s16", l.write) &&
         bindSymbol(handle, "fluid_synth_get_active_voice_count", l.voices) &&
         bindSymbol(handle, "new_fluid_player", l.newPlayer) &&
         bindSymbol(handle, "delete_fluid_player", l.deletePlayer) &&
         bindSymbol(handle, "fluid_player_add_mem", l.addTune) &&
         bindSymbol(handle, "fluid_player_play", l.play) &&
         bindSymbol(handle, "fluid_player_get_status", l.status);
    if (!ok) error = QString::fromLocal8Bit(dlerror());
  });
  why = error;
  return ok ? &library : nullptr;
}

// Everything below the library: guarded by `lock`, which render() only tries, so the audio
// thread never waits for a tune being loaded.
struct FluidMusic::Synth {
  const Library* fluid = nullptr;
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  fluid_player_t* player = nullptr;
  int font = -1;
  QByteArray tune;
  bool sounding = false;
  bool wholeFont = false;
  std::mutex lock;

  Synth() = default;
  Synth(const Synth&) = delete;
  Synth& operator=(const Synth&) = delete;
  ~Synth() {
    if (fluid == nullptr) return;
    if (player != nullptr) fluid->deletePlayer(player);
    if (synth != nullptr) fluid->deleteSynth(synth);
    if (settings != nullptr) fluid->deleteSettings(settings);
  }

  void stopPlayer() {
    if (player != nullptr) fluid->deletePlayer(player);
    player = nullptr;
    sounding = false;
  }

  // A synthesiser as new, reading fonts through the memory loader.
  [[nodiscard]] fluid_synth_t* make() const {
    fluid_synth_t* made = fluid->newSynth(settings);
    if (made == nullptr) return nullptr;
    fluid_sfloader_t* loader = fluid->newLoader(settings);
    if (loader == nullptr) {
      fluid->deleteSynth(made);
      return nullptr;
    }
    fluid->setCallbacks(loader, openMemory, readMemory, seekMemory, tellMemory, closeMemory);
    fluid->addLoader(made, loader);
    return made;
  }
};

FluidMusic::FluidMusic(QString soundFont, int sampleRate)
    : soundFont_(std::move(soundFont)), sampleRate_(sampleRate), synth_(std::make_unique<Synth>()) {
  loading_ = std::async(std::launch::async, [this] { return makeSynth(); });
}

FluidMusic::~FluidMusic() {
  if (loading_.valid()) loading_.wait();
}

bool FluidMusic::makeSynth() {
  QString why;
  const Library* fluid = Library::get(why);
  if (fluid == nullptr) {
    std::fprintf(stderr, "boxyard: MIDI を再生できないため音楽は鳴りません (%s)\n",
                 why.toLocal8Bit().constData());
    return false;
  }
  Synth& s = *synth_;
  s.fluid = fluid;
  s.settings = fluid->newSettings();
  if (s.settings == nullptr) return false;
  fluid->setNum(s.settings, "synth.sample-rate", sampleRate_);
  fluid->setNum(s.settings, "synth.gain", Gain);
  fluid->setInt(s.settings, "synth.polyphony", Polyphony);
  // The samples are small once cut; pinning them in memory buys nothing.
  fluid->setInt(s.settings, "synth.lock-memory", 0);
  // The first synthesiser also sets up the library's tables, so it is made here, off the
  // window's thread; the first tune gets it.
  s.synth = s.make();
  return s.synth != nullptr;
}

bool FluidMusic::ready() {
  if (!asked_) {
    loaded_ = loading_.get();
    asked_ = true;
  }
  return loaded_;
}

void FluidMusic::load(const QByteArray& midi) {
  Synth& s = *synth_;
  {
    QByteArray font = s.wholeFont ? QByteArray() : soundFontForTune(soundFont_, midi);
    if (font.isEmpty()) {
      QFile whole(soundFont_);
      if (whole.open(QIODevice::ReadOnly)) font = whole.readAll();
    }
    // Each tune gets a synthesiser of its own, as new, so every tune starts from the same
    // state and the last tune's font goes with its synthesiser.
    fluid_synth_t* fresh = s.font < 0 ? nullptr : s.make();
    fluid_synth_t* target = fresh != nullptr ? fresh : s.synth;
    int fontId = -1;
    {
      static int loads = 0;
      const std::lock_guard<std::mutex> slot(memoryFontLock);
      memoryFont = &font;
      memoryFontName = "boxyard-tune-" + std::to_string(++loads) + ".sf2";
      fontId = s.fluid->loadFont(target, memoryFontName.c_str(), 1);
      memoryFont = nullptr;
    }
    fluid_synth_t* old = nullptr;
    {
      const std::lock_guard<std::mutex> held(s.lock);
      s.stopPlayer();
      if (fresh != nullptr) {
        old = s.synth;
        s.synth = fresh;
      }
      s.font = fontId;
      s.tune = midi;
    }
    if (old != nullptr) s.fluid->deleteSynth(old);
  }
  // The synthesiser has copied what it needs; give back the pages the font file held in the
  // middle of the heap.
  malloc_trim(0);
  if (s.font < 0) {
    std::fprintf(stderr, "boxyard: サウンドフォント %s を読めないため音楽は鳴りません\n",
                 soundFont_.toLocal8Bit().constData());
  }
}

void FluidMusic::start() {
  Synth& s = *synth_;
  const std::lock_guard<std::mutex> held(s.lock);
  s.stopPlayer();
  if (s.font < 0) return;
  s.player = s.fluid->newPlayer(s.synth);
  if (s.player == nullptr) return;
  if (s.fluid->addTune(s.player, s.tune.constData(), static_cast<size_t>(s.tune.size())) !=
          FLUID_OK ||
      s.fluid->play(s.player) != FLUID_OK) {
    s.stopPlayer();
    return;
  }
  s.sounding = true;
}

void FluidMusic::stop() {
  Synth& s = *synth_;
  const std::lock_guard<std::mutex> held(s.lock);
  s.stopPlayer();
  s.fluid->soundsOff(s.synth, -1);
}

bool FluidMusic::render(int16_t* out, int frames) {
  Synth& s = *synth_;
  const std::unique_lock<std::mutex> held(s.lock, std::try_to_lock);
  if (!held.owns_lock() || !s.sounding) return false;
  s.fluid->write(s.synth, frames, out, 0, 2, out, 1, 2);
  // Past the last event, the notes ring out; then the synthesiser rests until the next start.
  if (s.fluid->status(s.player) == FLUID_PLAYER_DONE && s.fluid->voices(s.synth) == 0) {
    s.sounding = false;
  }
  return true;
}

std::vector<int16_t> FluidMusic::renderAlone(const QString& soundFont, const QByteArray& midi,
                                             int sampleRate, int frames, bool wholeFont) {
  FluidMusic music(soundFont, sampleRate);
  if (!music.ready()) return {};
  music.synth_->wholeFont = wholeFont;
  music.load(midi);
  music.start();
  std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
  constexpr int Block = 512;
  for (int at = 0; at < frames; at += Block) {
    music.render(out.data() + static_cast<ptrdiff_t>(at) * 2, std::min(Block, frames - at));
  }
  return out;
}

}  // namespace boxyard
