/*
 * Feeds short texts to parseNoteText and compares the resulting Song, or the error it throws. The
 * accepted texts pin down how written durations, ties, chords, repeats and drum names become notes
 * with absolute ticks, at 480 ticks a quarter. The refused ones pin down the message and the line
 * it names, counted from 1. Most of the short cases go through tune(), which puts a valid header
 * in front of the body.
 */
#include "note_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace boxyard::sounds {
namespace {

// Four header lines, so the body starts on line 5.
std::string tune(const std::string& body) {
  // There is no time line here, so the bodies rely on the default of 4/4, which makes a bar 1920
  // ticks.
  return "title T\ntempo 120\npart a\nchannel 1\n" + body;
}

std::vector<int> keysOf(const Part& part) {
  std::vector<int> keys;
  for (const Note& n : part.notes) keys.push_back(n.key);
  return keys;
}

std::vector<int64_t> startsOf(const Part& part) {
  std::vector<int64_t> starts;
  for (const Note& n : part.notes) starts.push_back(n.start);
  return starts;
}

TEST(NoteText, ReadsSettingsNotesDurationsAndChords) {
  const Song song = parseNoteText(
      "# a comment line\n"
      "title  小さな 歌  # the title keeps its inner spaces\n"
      "tempo 100\n"
      "time 3/4\n"
      "swing 60\n"
      "gain 80\n"
      "part lead\n"
      "channel 2\n"
      "program 74\n"
      "volume 90\n"
      "pan 20\n"
      "reverb 10\n"
      "chorus 5\n"
      "| C4/4 D4/8 E4 F#4/4 | Bb3/4. r/8 [C4 E4 G4]/4 |\n"
      "| G4/8t A4 B4 C5/4~ C5/4 |\n",
      "x.txt");
  EXPECT_EQ(song.title, "小さな 歌");
  EXPECT_EQ(song.tempo, 100);
  EXPECT_EQ(song.beats, 3);
  EXPECT_EQ(song.beat_unit, 4);
  EXPECT_EQ(song.swing, 60);
  EXPECT_EQ(song.gain, 80);
  ASSERT_EQ(song.parts.size(), 1u);
  const Part& p = song.parts[0];
  EXPECT_EQ(p.name, "lead");
  // Text counts channels and programs from 1, while the Song holds them from 0 as MIDI sends them:
  // channel 2 becomes 1 and program 74 becomes 73.
  EXPECT_EQ(p.channel, 1);
  EXPECT_EQ(p.program, 73);
  EXPECT_EQ(p.volume, 90);
  EXPECT_EQ(p.pan, 20);
  EXPECT_EQ(p.reverb, 10);
  EXPECT_EQ(p.chorus, 5);
  // Each row is start, length, key and velocity. A note without a duration takes the last one
  // given, so E4 is an eighth of 240 ticks. The dotted Bb3 lasts 480 + 240 = 720, a triplet eighth
  // 160, and the tied C5 pair becomes one note of 960. The velocity of 90 is the default, not the
  // part's volume, which happens to be 90 too.
  const std::vector<Note> expected = {
      {0, 480, 60, 90},    {480, 240, 62, 90},  {720, 240, 64, 90},  {960, 480, 66, 90},
      {1440, 720, 58, 90}, {2400, 480, 60, 90}, {2400, 480, 64, 90}, {2400, 480, 67, 90},
      {2880, 160, 67, 90}, {3040, 160, 69, 90}, {3200, 160, 71, 90}, {3360, 960, 72, 90},
  };
  EXPECT_EQ(p.notes, expected);
  // Three bars of 3/4, each 3 * 480 = 1440 ticks.
  EXPECT_EQ(song.length, 3 * 1440);
}

TEST(NoteText, TieHoldsANoteAcrossTheBarLine) {
  const Song song = parseNoteText(tune("| C4/2 E4/4 [G4 B4]/4~ | [G4 B4]/4 r/2. |\n"), "t.txt");
  const Part& p = song.parts[0];
  // The text writes six pitches, but each tied pair counts once: C4, E4, G4 and B4 remain, and the
  // last two last 480 + 480 ticks.
  ASSERT_EQ(p.notes.size(), 4u);
  EXPECT_EQ(p.notes[2].length, 960);
  EXPECT_EQ(p.notes[3].length, 960);
}

TEST(NoteText, RepeatsPlayAgainAndNest) {
  // A closing sign without an opening one goes back to the start of the part, as in the second
  // case. In the nested case each of the two outer passes plays D4 twice, which gives C D D C D D
  // and six bars.
  const struct {
    const char* body;
    std::vector<int> keys;
    int bars;
  } cases[] = {
      {"|: C4/1 :|x3 | D4/1 |\n", {60, 60, 60, 62}, 4},
      {"| C4/1 | D4/1 :|\n", {60, 62, 60, 62}, 4},
      {"|: C4/1 |: D4/1 :| :|\n", {60, 62, 62, 60, 62, 62}, 6},
      {"| E4/1 |: C4/1\n| D4/1 :| F4/1 |\n", {64, 60, 62, 60, 62, 65}, 6},
  };
  for (const auto& c : cases) {
    const Song song = parseNoteText(tune(c.body), "t.txt");
    const Part& p = song.parts[0];
    EXPECT_EQ(keysOf(p), c.keys) << c.body;
    EXPECT_EQ(song.length, c.bars * 1920) << c.body;
    std::vector<int64_t> bars;
    // The cases hold nothing but whole notes, so note i must start at bar i, counting from 0. This
    // catches repeats that play the right keys at the wrong time.
    for (int64_t i = 0; i < static_cast<int64_t>(c.keys.size()); ++i) bars.push_back(i * 1920);
    EXPECT_EQ(startsOf(p), bars) << c.body;
  }
}

TEST(NoteText, DrumPartsTakeNamesAndVelocitiesCarryOn) {
  // A velocity mark holds until the next one: v50 covers the kick and both notes of the chord,
  // v110 covers C#4 and ohat. Channel 10 takes drum names and plain pitches alike, so C#4 is still
  // key 61.
  const Song song = parseNoteText(
      "title T\npart d\nchannel 10\n| v50 kick/4 [snare hat]/4 v110 C#4/4 ohat |\n", "t.txt");
  const Part& p = song.parts[0];
  EXPECT_EQ(p.channel, kDrumChannel);
  EXPECT_EQ(keysOf(p), (std::vector<int>{36, 38, 42, 61, 46}));
  EXPECT_EQ(p.notes[2].velocity, 50);
  EXPECT_EQ(p.notes[3].velocity, 110);
  EXPECT_EQ(p.notes[4].velocity, 110);
}

TEST(NoteText, RefusesBadTextNamingFileAndLine) {
  // Some cases sit right at a limit: G#9 would be key 128, one above the highest, and a whole note
  // plus an eighth makes 16 + 2 = 18 sixteenths.
  const struct {
    std::string text;
    int line;
    const char* says;
  } cases[] = {
      {tune("| H4/1 |\n"), 5, "unknown note 'H4'"},
      {tune("| C/1 |\n"), 5, "unknown note 'C'"},
      {tune("| C4/3 C4/4 |\n"), 5, "bad duration"},
      {tune("| C4/4x C4/2. |\n"), 5, "bad duration"},
      {tune("| G#9/1 |\n"), 5, "outside the MIDI range"},
      {tune("| C4/1 |\n| C4/4 D4/4 |\n"), 6, "bar 2 holds 8 sixteenths; 4/4 needs 16"},
      {tune("| C4/1 C4/8 |\n"), 5, "bar 1 holds 18 sixteenths"},
      {tune("| C4/2\n"), 5, "ends inside a bar"},
      {tune("| C4/2~ D4/2 |\n"), 5, "tie must lead into the same note"},
      {tune("| C4/2~ r/2 |\n"), 5, "tie must lead into the same note"},
      {tune("| r/2~ C4/2 |\n"), 5, "a rest cannot be tied"},
      {tune("| C4/2 C4/2~ |\n"), 5, "ends on a tie"},
      {tune("|: C4/1 |\n"), 5, "never closes"},
      {tune("| C4/1 :|x1\n"), 5, "repeat count"},
      {tune("| kick/1 |\n"), 5, "drum 'kick' outside channel 10"},
      {tune("| [C4 E4/1 |\n"), 5, "without ']'"},
      {tune("| [C4 C4]/1 |\n"), 5, "twice in one chord"},
      {tune("| []/1 |\n"), 5, "empty chord"},
      {tune("| v0 C4/1 |\n"), 5, "velocity must be"},
      {tune("volume 200\n| C4/1 |\n"), 5, "volume must be a whole number from 0 to 127"},
      {tune("| C4/1 |\nprogram 3\n"), 6, "must come before the part's music"},
      {tune("tempi 90\n"), 5, "unknown setting 'tempi'"},
      {tune("pan\n"), 5, "'pan' needs a value"},
      {tune("title again\n"), 5, "belongs before the first part"},
      {"title T\nchannel 1\n", 2, "belongs to a part"},
      {"title T\n| C4/1 |\n", 2, "music before any 'part'"},
      {"title T\ntempo 500\n", 2, "tempo must be"},
      {"title T\ntime 5/7\n", 2, "time must look like"},
      {"title T\nswing 90\n", 2, "swing must be"},
      {"tempo 90\npart a\nchannel 1\n| C4/1 |\n", 1, "no title"},
      {"title T\n", 1, "no parts"},
      {"title T\npart a\nprogram 3\n| C4/1 |\n", 2, "part 'a' has no channel"},
      {tune("| C4/1 |\npart b\nchannel 1\n| C4/1 |\n"), 6, "share channel 1"},
      {tune("| C4/1 |\npart a\n"), 6, "named twice"},
      {tune("| C4/1 |\npart b\nchannel 2\n| C4/1 | D4/1 |\n"), 6,
       "part 'b' lasts 2 bars but part 'a' lasts 1"},
      {tune("| C4/1 |\npart b\nchannel 2\n"), 6, "part 'b' has no music"},
  };
  for (const auto& c : cases) {
    try {
      parseNoteText(c.text, "bad.txt");
      // Reached only when the parser accepts the text. An exception of another type isn't caught
      // here and fails the test.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const NoteTextError& e) {
      const std::string what = e.what();
      EXPECT_EQ(e.line(), c.line) << what;
      // With a start position of 0, rfind can match only at the front, so this is a prefix test.
      EXPECT_EQ(what.rfind("bad.txt:" + std::to_string(c.line) + ": ", 0), 0u) << what;
      EXPECT_NE(what.find(c.says), std::string::npos) << what;
    }
  }
}

}  // namespace
}  // namespace boxyard::sounds
