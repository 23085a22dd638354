// SplitMix64, one 64-bit mixing step with good avalanche: the search hashes cell numbers with it
// and the level generator draws its seeded random numbers from it, the same with every library.
#pragma once

#include <cstdint>

namespace boxyard::levels {

inline constexpr uint64_t kMixIncrement = 0x9E3779B97F4A7C15ULL;

// The mixed value of x + kMixIncrement.
constexpr uint64_t splitMix64(uint64_t x) {
  x += kMixIncrement;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

}  // namespace boxyard::levels
