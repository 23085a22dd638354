/*
 * Follows songs from note text through parseNoteText to MIDI tracks and bytes. One test fixes a
 * complete small file; the others look at songTracks or swingTick alone, to check the order of
 * events on one tick, swing and gain. Track 0 holds the tempo and the parts follow from index 1.
 */
#include "song_midi.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "note_text.h"

namespace boxyard::sounds {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(SongToSmf, TinyTextGivesExactBytes) {
  const Song song = parseNoteText(
      "title t\ntempo 120\npart a\nchannel 1\nprogram 1\nvolume 100\npan 64\nreverb 40\n"
      "| C4/2 r/2 |\n",
      "tiny.txt");
  // Delta 0x8F 0x00 is 15 * 128 = 1920 ticks, a bar of 4/4, and 0x87 0x40 is 7 * 128 + 64 = 960, a
  // half note. The text sets no chorus, yet a value of 0 is written for it. A change to the events
  // must also change the track lengths of 25 and 38.
  const Bytes expected = {
      'M',  'T',  'h',  'd',  0,    0,    0,    6,
      0,    1,    0,    2,    0x01, 0xE0,            // format 1, 2 tracks, 480
      'M',  'T',  'r',  'k',  0,    0,    0,    25,  // tempo track
      0x00, 0xFF, 0x03, 0x01, 't',                   // name
      0x00, 0xFF, 0x58, 0x04, 4,    2,    24,   8,   // 4/4
      0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,      // 500000 us a quarter
      0x8F, 0x00, 0xFF, 0x2F, 0x00,                  // ends after one bar
      'M',  'T',  'r',  'k',  0,    0,    0,    38,  // the part
      0x00, 0xFF, 0x03, 0x01, 'a',                   //
      0x00, 0xC0, 0,                                 // program 1 is 0 on the wire
      0x00, 0xB0, 7,    100,                         // volume
      0x00, 0xB0, 10,   64,                          // pan
      0x00, 0xB0, 91,   40,                          // reverb
      0x00, 0xB0, 93,   0,                           // chorus
      0x00, 0x90, 60,   90,                          // C4 at the default velocity
      0x87, 0x40, 0x80, 60,   0,                     // released a half note later
      0x87, 0x40, 0xFF, 0x2F, 0x00,                  // the rest fills the bar
  };
  EXPECT_EQ(songToSmf(song), expected);
}

TEST(SwingTick, StretchesTheFirstEighthAndKeepsBeats) {
  // Swing is the percentage of a 480-tick beat given to its first eighth; 50 leaves ticks alone.
  // At 60 the middle moves from 240 to 288, and ticks on either side stretch or shrink in
  // proportion: 120 goes to 144, and 360, halfway through the second eighth, to 288 + 96 = 384.
  const struct {
    int64_t tick;
    int swing;
    int64_t moved;
  } cases[] = {
      {0, 60, 0},     {240, 60, 288}, {120, 60, 144}, {360, 60, 384},   {480, 60, 480},
      {720, 60, 768}, {240, 50, 240}, {240, 75, 360}, {1000, 50, 1000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(swingTick(c.tick, c.swing), c.moved) << c.tick << " at " << c.swing;
  }
}

struct Timed {
  int64_t tick;
  Bytes bytes;
};

std::vector<Timed> notesOf(const MidiTrack& track) {
  std::vector<Timed> out;
  for (const MidiEvent& e : track.events) {
    // Masking the low four bits removes the channel, so note-ons and note-offs of any channel
    // pass, while controllers, programs and meta events drop out.
    const int kind = e.bytes[0] & 0xF0;
    if (kind == 0x80 || kind == 0x90) out.push_back({e.tick, e.bytes});
  }
  return out;
}

TEST(SongTracks, ReleasesARepeatedNoteBeforeStrikingItAgain) {
  const Song song = parseNoteText("title t\npart a\nchannel 3\n| E4/4 E4/4 r/2 |\n", "t.txt");
  const auto notes = notesOf(songTracks(song)[1]);
  ASSERT_EQ(notes.size(), 4u);
  // The first E4 ends on the tick where the second starts. The release must come first in the
  // list, or it would cut off the note just struck.
  EXPECT_EQ(notes[1].tick, 480);
  EXPECT_EQ(notes[1].bytes, (Bytes{0x82, 64, 0}));
  EXPECT_EQ(notes[2].tick, 480);
  EXPECT_EQ(notes[2].bytes, (Bytes{0x92, 64, 90}));
}

TEST(SongTracks, SwingMovesOffbeatsAndGainScalesVolume) {
  const Song song = parseNoteText(
      "title t\nswing 60\ngain 150\npart a\nchannel 1\nvolume 60\n| C4/8 D4 r/4 r/2 |\n"
      "part b\nchannel 2\nvolume 100\n| r/1 |\n",
      "t.txt");
  const auto tracks = songTracks(song);
  const auto notes = notesOf(tracks[1]);
  ASSERT_EQ(notes.size(), 4u);
  EXPECT_EQ(notes[0].tick, 0);
  EXPECT_EQ(notes[1].tick, 288);  // C4 off where D4 starts, both late
  EXPECT_EQ(notes[2].tick, 288);
  EXPECT_EQ(notes[3].tick, 480);
  // Index 2 is the volume, after the track name and the program. A gain of 150 percent turns 60
  // into 90.
  EXPECT_EQ(tracks[1].events[2].bytes, (Bytes{0xB0, 7, 90}));
  EXPECT_EQ(tracks[2].events[2].bytes, (Bytes{0xB1, 7, 127}));  // 150 clamps to the MIDI limit
  // A part that only rests still lasts its full bar.
  EXPECT_EQ(tracks[2].end, 1920);
}

}  // namespace
}  // namespace boxyard::sounds
