/*
 * Compares the MIDI encoder's output byte by byte with sequences written out by hand, from single
 * numbers and meta events up to a whole file. Events carry absolute ticks, and encodeSmf turns
 * them into the deltas the format stores. Input that the encoder does not accept must raise
 * std::invalid_argument.
 */
#include "smf.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace boxyard::sounds {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(VarLen, EncodesBoundaryValues) {
  // Each byte carries seven bits, highest first, and all but the last have the top bit set. 0x80
  // is 1 * 128 + 0, hence 0x81 0x00.
  const struct {
    uint32_t value;
    Bytes bytes;
  } cases[] = {
      {0, {0x00}},
      {0x40, {0x40}},
      {0x7F, {0x7F}},
      {0x80, {0x81, 0x00}},
      {0x2000, {0xC0, 0x00}},
      {0x3FFF, {0xFF, 0x7F}},
      {0x4000, {0x81, 0x80, 0x00}},
      {0x1FFFFF, {0xFF, 0xFF, 0x7F}},
      {0x200000, {0x81, 0x80, 0x80, 0x00}},
      {0x0FFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F}},
  };
  for (const auto& c : cases) EXPECT_EQ(encodeVarLen(c.value), c.bytes) << c.value;
  // The first value that needs 29 bits, one more than four bytes hold.
  EXPECT_THROW(encodeVarLen(0x10000000), std::invalid_argument);
}

TEST(EncodeSmf, WritesHeaderDeltasAndEndOfTrack) {
  MidiTrack track;
  track.events = {{0, noteOn(0, 60, 100)}, {200, noteOff(0, 60)}};
  track.end = 480;
  // The second delta is 200 = 1 * 128 + 72, or 0x81 0x48; the end follows 480 - 200 = 280 = 2 *
  // 128 + 24 ticks later, or 0x82 0x18.
  const Bytes expected = {
      'M',  'T',  'h',  'd',  0,    0, 0, 6,  0, 0, 0, 1, 0x01, 0xE0,  // format 0, one track, 480
      'M',  'T',  'r',  'k',  0,    0, 0, 14,                          //
      0x00, 0x90, 60,   100,                                           // note on at 0
      0x81, 0x48, 0x80, 60,   0,                                       // note off 200 later
      0x82, 0x18, 0xFF, 0x2F, 0x00,                                    // end of track at 480
  };
  EXPECT_EQ(encodeSmf(0, 480, {track}), expected);
}

TEST(EncodeSmf, EndOfTrackNeverGoesBeforeTheLastEvent) {
  MidiTrack track;
  track.events = {{96, noteOn(9, 36, 90)}};
  // The end lies before the event at 96, so its delta must become 0, not negative.
  track.end = 0;
  const Bytes bytes = encodeSmf(0, 96, {track});
  const Bytes tail(bytes.end() - 8, bytes.end());
  EXPECT_EQ(tail, (Bytes{0x60, 0x99, 36, 90, 0x00, 0xFF, 0x2F, 0x00}));
}

TEST(EncodeSmf, RefusesWhatAFileCannotHold) {
  MidiTrack backwards;
  // Falling ticks would need a negative delta, which the format cannot express.
  backwards.events = {{10, noteOn(0, 60, 1)}, {5, noteOff(0, 60)}};
  EXPECT_THROW(encodeSmf(1, 480, {backwards}), std::invalid_argument);
  EXPECT_THROW(encodeSmf(0, 480, {MidiTrack{}, MidiTrack{}}), std::invalid_argument);
  EXPECT_THROW(encodeSmf(2, 480, {MidiTrack{}}), std::invalid_argument);
  EXPECT_THROW(noteOn(16, 60, 1), std::invalid_argument);
  EXPECT_THROW(noteOn(0, 128, 1), std::invalid_argument);
  EXPECT_THROW(timeSignatureMeta(3, 6), std::invalid_argument);
}

TEST(Meta, TempoAndTimeSignatureLayout) {
  EXPECT_EQ(tempoMeta(500000), (Bytes{0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}));
  // The denominator is stored as a power of two, so 8 becomes 3; that is why 3/6 is refused above.
  EXPECT_EQ(timeSignatureMeta(6, 8), (Bytes{0xFF, 0x58, 0x04, 6, 3, 24, 8}));
  EXPECT_EQ(trackNameMeta("ab"), (Bytes{0xFF, 0x03, 0x02, 'a', 'b'}));
}

}  // namespace
}  // namespace boxyard::sounds
