// boxyard-effects OUT_DIR: writes every shipped sound effect as a WAV file into OUT_DIR.
#include <exception>
#include <filesystem>
#include <iostream>

#include "bytes_file.h"
#include "effects.h"
#include "wav_file.h"

int main(int argc, char** argv) {
  using namespace boxyard::sounds;
  if (argc != 2) {
    std::cerr << "usage: boxyard-effects OUT_DIR\n";
    return 2;
  }
  try {
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    for (const Effect& effect : effects()) {
      writeBytes(dir / effect.file, encodeWav(render(effect), kRate));
    }
  } catch (const std::exception& e) {
    std::cerr << "boxyard-effects: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
