/*
 * Lays a parsed song out as MIDI tracks, with the song-wide tempo and metre in the first and each
 * part's settings and notes in its own. Note starts and ends pass through the same swing mapping,
 * so notes that touch as written still touch when swung. Each part's events are then sorted by
 * tick, the order encodeSmf demands.
 */
#include "song_midi.h"

#include <algorithm>
#include <cmath>

namespace boxyard::sounds {

int64_t swingTick(int64_t tick, int swing) {
  constexpr int64_t kBeat = kTicksPerQuarter;
  const int64_t beat = tick / kBeat;
  const int64_t within = tick % kBeat;
  const int64_t half = kBeat / 2;
  const int64_t first = kBeat * swing / 100;
  // With swing 60, first is 288: tick 240 moves to 288, and tick 360 to 288 + 120 * 192 / 240 =
  // 384.
  const int64_t moved =
      within <= half ? within * first / half : first + (within - half) * (kBeat - first) / half;
  return beat * kBeat + moved;
}

std::vector<MidiTrack> songTracks(const Song& song) {
  std::vector<MidiTrack> tracks;
  MidiTrack tempo;
  tempo.events = {
      {0, trackNameMeta(song.title)},
      {0, timeSignatureMeta(song.beats, song.beat_unit)},
      {0, tempoMeta(static_cast<int>(std::lround(60'000'000.0 / song.tempo)))},
  };
  tempo.end = song.length;
  tracks.push_back(std::move(tempo));

  for (const Part& part : song.parts) {
    MidiTrack track;
    const int ch = part.channel;
    // Gain can lift a volume past the controller's limit: 100 at gain 150 gives 150, held to 127.
    const int volume =
        std::min(127, static_cast<int>(std::lround(part.volume * song.gain / 100.0)));
    track.events = {
        {0, trackNameMeta(part.name)},           {0, programChange(ch, part.program)},
        {0, controlChange(ch, 7, volume)},       {0, controlChange(ch, 10, part.pan)},
        {0, controlChange(ch, 91, part.reverb)}, {0, controlChange(ch, 93, part.chorus)},
    };
    // Offs sort before ons at the same tick, so a repeated note is released before it restarts.
    struct Timed {
      int64_t tick;
      int order;
      std::vector<uint8_t> bytes;
    };
    std::vector<Timed> timed;
    for (const Note& n : part.notes) {
      const int64_t on = swingTick(n.start, song.swing);
      // With swing 100, a note from tick 240 to 480 starts and ends at 480; moving the off to 481
      // keeps it from sorting before its own on.
      const int64_t off = std::max(on + 1, swingTick(n.start + n.length, song.swing));
      timed.push_back({on, 1, noteOn(ch, n.key, n.velocity)});
      timed.push_back({off, 0, noteOff(ch, n.key)});
    }
    std::stable_sort(timed.begin(), timed.end(), [](const Timed& a, const Timed& b) {
      return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    for (Timed& t : timed) track.events.push_back({t.tick, std::move(t.bytes)});
    track.end = song.length;
    tracks.push_back(std::move(track));
  }
  return tracks;
}

std::vector<uint8_t> songToSmf(const Song& song) {
  return encodeSmf(1, kTicksPerQuarter, songTracks(song));
}

}  // namespace boxyard::sounds
