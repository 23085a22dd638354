// Checks the files the build leaves in share/SOUND, as the game will open them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bytes_file.h"
#include "smf_reader.h"
#include "sound/sound_table.h"

namespace boxyard::sounds {
namespace {

const std::filesystem::path kDir = BOXYARD_SOUND_DIR;

// Reads a little-endian number by starting at its highest byte: 0x44 0xAC gives 0xAC44, or 44100.
// b.at() throws when the file is too short, which fails the test instead of reading past the end.
uint32_t le(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b.at(at + static_cast<size_t>(i));
  return v;
}

// The size is compared first, so the iterators are not formed past the end of a short file.
bool tagAt(const std::vector<uint8_t>& b, size_t at, const char* tag) {
  return b.size() >= at + 4 && std::string(b.begin() + static_cast<long>(at),
                                           b.begin() + static_cast<long>(at) + 4) == tag;
}

// The zeros stay when no fmt chunk is found, and then the format check fails. Samples of all
// channels are kept interleaved in one list.
struct Wav {
  uint32_t format = 0, channels = 0, rate = 0, bits = 0;
  std::vector<int16_t> samples;
};

// Walks the RIFF chunks rather than trusting a fixed 44-byte header.
Wav readWav(const std::vector<uint8_t>& b) {
  Wav w;
  if (!tagAt(b, 0, "RIFF") || !tagAt(b, 8, "WAVE")) return w;
  // The chunks follow the 12 bytes of RIFF, size and WAVE.
  size_t at = 12;
  while (at + 8 <= b.size()) {
    const uint32_t size = le(b, at + 4, 4);
    if (tagAt(b, at, "fmt ")) {
      w.format = le(b, at + 8, 2);
      w.channels = le(b, at + 10, 2);
      w.rate = le(b, at + 12, 4);
      // Offset 22 skips the byte rate at 16 and the block align at 20, which aren't checked here.
      w.bits = le(b, at + 22, 2);
    } else if (tagAt(b, at, "data")) {
      // The first condition drops an odd last byte; the second stops at the end of the file when
      // the chunk claims more than is there.
      for (size_t i = 0; i + 1 < size && at + 9 + i < b.size(); i += 2) {
        w.samples.push_back(static_cast<int16_t>(le(b, at + 8 + i, 2)));
      }
    }
    // RIFF pads a chunk of odd size with one byte, so a size of 5 moves on by 8 + 5 + 1 = 14.
    at += 8 + size + (size % 2);
  }
  return w;
}

// How long an effect may last: a short sound, but the step is shorter and the two endings last.
struct Length {
  double min_seconds;
  double max_seconds;
};

Length lengthOf(int32_t sound) {
  if (sound == 5) return {0.04, 0.09};  // the step of every move once the clock runs
  if (sound == SolvedSound) return {1.5, 3.0};
  if (sound == FailedSound) return {1.5, 2.5};
  return {0.02, 0.5};
}

TEST(ShippedSounds, EveryEffectIsA16BitPcmWaveWithSound) {
  for (int32_t sound = FirstEffect; sound <= LastEffect; ++sound) {
    const std::string name(soundFileName(sound));
    const Length e = lengthOf(sound);
    const auto path = kDir / name;
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    const Wav w = readWav(readBytes(path));
    EXPECT_EQ(w.format, 1u) << name;
    EXPECT_EQ(w.bits, 16u) << name;
    EXPECT_TRUE(w.channels == 1 || w.channels == 2) << name;
    EXPECT_TRUE(w.rate == 44100 || w.rate == 22050) << name;
    // Also stops at a file that readWav gave up on, before its zero channels and rate are divided
    // by.
    ASSERT_GT(w.samples.size(), 0u) << name;
    // The count covers all channels, so 44100 stereo samples at 22050 Hz last one second.
    const double seconds = static_cast<double>(w.samples.size()) / w.channels / w.rate;
    EXPECT_GE(seconds, e.min_seconds) << name;
    EXPECT_LE(seconds, e.max_seconds) << name;
    int peak = 0;
    for (int16_t v : w.samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
    // The limits allow peaks from about 20700 to 26000 around the -3 dB target. Pure silence gives
    // minus infinity and fails the lower one.
    const double peak_db = 20.0 * std::log10(peak / 32768.0);
    EXPECT_GT(peak_db, -4.0) << name;
    EXPECT_LT(peak_db, -2.0) << name;
  }
}

TEST(ShippedSounds, EveryTuneIsAMidiFileWithDrumsAndAFittingLength) {
  for (int32_t sound = FirstTune; sound <= LastTune; ++sound) {
    const std::string name(soundFileName(sound));
    const auto path = kDir / name;
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    const SmfSummary s = readSmf(readBytes(path));
    EXPECT_TRUE(s.format == 0 || s.format == 1) << name;
    // A format 0 file has a single track, so its channels are counted instead.
    EXPECT_GE(std::max(s.tracks, static_cast<int>(s.channels.size())), 3) << name;
    EXPECT_GE(s.channels.size(), 3u) << name << ": melody, bass and drums";
    // Channels are counted from 0 here, so 9 is MIDI channel 10.
    EXPECT_TRUE(s.channels.contains(9)) << name << " has no drums on channel 10";
    EXPECT_GE(s.seconds, 30.0) << name;
    EXPECT_LE(s.seconds, 90.0) << name;
  }
}

}  // namespace
}  // namespace boxyard::sounds
