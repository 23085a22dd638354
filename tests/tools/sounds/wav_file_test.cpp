/*
 * Encodes six samples and checks the resulting WAV field by field: a 44-byte header, then two
 * bytes a sample. The inputs include values beyond full scale, so rounding and clamping are
 * covered as well.
 */
#include "wav_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace boxyard::sounds {
namespace {

// Builds the number from its highest byte down. Indexing is unchecked, so the test asserts the
// size before it reads.
uint32_t le(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<size_t>(i)];
  return v;
}

TEST(EncodeWav, WritesA16BitMonoPcmHeaderAndRoundedClampedSamples) {
  const auto b = encodeWav({0.0f, 1.0f, -1.0f, 0.5f, 2.0f, -3.0f}, 22050);
  ASSERT_EQ(b.size(), 44u + 12u);
  EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
  EXPECT_EQ(le(b, 4, 4), 36u + 12u);
  EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(le(b, 16, 4), 16u);     // fmt chunk size
  EXPECT_EQ(le(b, 20, 2), 1u);      // PCM
  EXPECT_EQ(le(b, 22, 2), 1u);      // mono
  EXPECT_EQ(le(b, 24, 4), 22050u);  // sample rate
  EXPECT_EQ(le(b, 28, 4), 44100u);  // bytes a second
  EXPECT_EQ(le(b, 32, 2), 2u);      // block align
  EXPECT_EQ(le(b, 34, 2), 16u);     // bits
  EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
  EXPECT_EQ(le(b, 40, 4), 12u);
  // Full scale is 32767 both ways: 0.5 gives 16383.5 and rounds to 16384, while -3 is clamped to
  // -1 and gives -32767, not -32768.
  const int16_t expected[] = {0, 32767, -32767, 16384, 32767, -32767};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(static_cast<int16_t>(le(b, 44 + 2 * i, 2)), expected[i]) << i;
  }
}

}  // namespace
}  // namespace boxyard::sounds
