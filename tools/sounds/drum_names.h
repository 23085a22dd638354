// Short names for the General MIDI percussion keys, so drum parts read as words.
#pragma once

#include <optional>
#include <string_view>

namespace boxyard::sounds {

std::optional<int> drumKey(std::string_view name);

}  // namespace boxyard::sounds
