#include "sound/sound_table.h"

#include <cstddef>

namespace boxyard {

// The one list of our sound files: the sound tools make these files and tools/sounds/CMakeLists.txt
// reads the names from here, so each stays one quoted name.
const std::array<const char*, 30>& soundTable() {
  static const std::array<const char*, 30> table = {
      "\\clang.wav",    "\\Zhu.wav",      "\\Button.wav",   "\\Uhh.wav",      "\\Cha.wav",
      "\\Usatik.wav",   "\\Kutuoto.wav",  "\\Harp.wav",     "\\MenAh.wav",    "\\Ohmygod.wav",
      "\\Ahawo.wav",    "\\Fa.wav",       "\\Ahh.wav",      "\\Slepp.wav",    "\\Katari.wav",
      "\\Joycrowd.wav", "\\Loslevel.wav", "\\Gata.wav",     "\\G1.mid",       "\\G2.mid",
      "\\G3.mid",       "\\Agari.mid",    "\\Dd95001.mid",  "\\Tim_Clas.mid", "\\Tim_bluz.mid",
      "\\Tim_east.mid", "\\Tim_cruz.mid", "\\Turnmwin.mid", "\\Explmwin.mid", "\\Aboumwin.mid"};
  return table;
}

std::string_view soundFileName(int32_t number) {
  return std::string_view(soundTable().at(static_cast<size_t>(number - 1))).substr(1);
}

}  // namespace boxyard
