/*
 * Looks up a drum word in a fixed table and gives its key number, or nothing for an unknown word.
 */
#include "drum_names.h"

#include <array>
#include <utility>

namespace boxyard::sounds {

std::optional<int> drumKey(std::string_view name) {
  // The size must match the entries: a spare place would hold an empty word with key 0, which an
  // empty name would match.
  static constexpr std::array<std::pair<std::string_view, int>, 26> kKeys = {{
      {"kick", 36},   {"kick2", 35},   {"rim", 37},    {"snare", 38},  {"clap", 39},
      {"snare2", 40}, {"ltom", 45},    {"hat", 42},    {"phat", 44},   {"ohat", 46},
      {"mtom", 47},   {"htom", 50},    {"crash", 49},  {"ride", 51},   {"bell", 53},
      {"tamb", 54},   {"cowbell", 56}, {"hbongo", 60}, {"lbongo", 61}, {"shaker", 70},
      {"cabasa", 69}, {"claves", 75},  {"hblock", 76}, {"lblock", 77}, {"mtri", 80},
      {"tri", 81},
  }};
  for (const auto& [word, key] : kKeys) {
    if (word == name) return key;
  }
  return std::nullopt;
}

}  // namespace boxyard::sounds
