#include "smf_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace boxyard::sounds {
namespace {

using Bytes = std::vector<uint8_t>;

// Written by hand, not by our encoder: running status, a sysex, a note-on with velocity 0 as a
// note-off, and a tempo change halfway.
const Bytes kFile = {
    'M',
    'T',
    'h',
    'd',
    0,
    0,
    0,
    6,
    0,
    1,
    0,
    2,
    0,
    96,
    // Tempo track: 120 bpm, then 60 bpm from tick 96.
    'M',
    'T',
    'r',
    'k',
    0,
    0,
    0,
    18,
    0x00,
    0xFF,
    0x51,
    0x03,
    0x07,
    0xA1,
    0x20,
    0x60,
    0xFF,
    0x51,
    0x03,
    0x0F,
    0x42,
    0x40,
    0x00,
    0xFF,
    0x2F,
    0x00,
    // Notes.
    'M',
    'T',
    'r',
    'k',
    0,
    0,
    0,
    30,
    0x00,
    0xF0,
    0x02,
    0x7E,
    0xF7,
    0x00,
    0xC0,
    0x05,
    0x00,
    0x90,
    0x3C,
    0x40,
    0x00,
    0x3E,
    0x40,
    0x81,
    0x40,
    0x3C,
    0x00,
    0x00,
    0x3E,
    0x00,
    0x00,
    0x99,
    0x24,
    0x50,
    0x60,
    0xFF,
    0x2F,
    0x00,
};

TEST(ReadSmf, SummarisesAHandWrittenFile) {
  const SmfSummary s = readSmf(kFile);
  EXPECT_EQ(s.format, 1);
  EXPECT_EQ(s.tracks, 2);
  EXPECT_EQ(s.ticks_per_quarter, 96);
  EXPECT_EQ(s.channels, (std::set<int>{0, 9}));
  EXPECT_EQ(s.programs_used, (std::set<int>{5}));
  EXPECT_EQ(s.notes, 3);
  EXPECT_EQ(s.last_tick, 288);
  // One quarter at 0.5 s, then two at 1 s.
  EXPECT_DOUBLE_EQ(s.seconds, 2.5);
}

// kFile with one byte changed.
Bytes patched(size_t at, uint8_t value) {
  Bytes b = kFile;
  b.at(at) = value;
  return b;
}

TEST(ReadSmf, RefusesBrokenFiles) {
  const Bytes broken[] = {
      Bytes(kFile.begin(), kFile.end() - 1),  // cut short
      patched(1, 'X'),                        // no MThd
      patched(11, 3),                         // header counts three tracks
      patched(kFile.size() - 2, 0x01),        // End of Track becomes a text meta
      patched(14 + 8 + 18 + 8 + 1, 0x3C),     // the notes track's first event loses its status
  };
  for (const Bytes& b : broken) EXPECT_THROW(readSmf(b), std::runtime_error);
}

}  // namespace
}  // namespace boxyard::sounds
