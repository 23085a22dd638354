// Every sound is known by its number: 1..18 are wave effects, 19..30 the tunes.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace boxyard {

// Entry n-1 holds sound n's file name, with its leading backslash.
const std::array<const char*, 30>& soundTable();

// Sound n's file name as it lies in SOUND, without the backslash: "clang.wav".
std::string_view soundFileName(int32_t number);

inline constexpr int32_t FirstEffect = 1;
inline constexpr int32_t LastEffect = 18;
inline constexpr int32_t FirstTune = 19;
inline constexpr int32_t LastTune = 30;
inline constexpr int32_t SolvedSound = 16;
inline constexpr int32_t FailedSound = 17;

}  // namespace boxyard
