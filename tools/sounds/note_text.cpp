/*
 * Reads a tune written as plain text and builds a Song of parts and notes, with times counted in
 * ticks. The parser goes line by line: a line that starts with '|' or ':' is music, other lines
 * are settings. Music words become events placed at the part's current tick, while bar lines check
 * how full the bar is and expand repeats into copied notes. Song settings come first, then each
 * part's own settings, then its music. The first mistake throws a NoteTextError, so no partial
 * Song is returned.
 */
#include "note_text.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <vector>

#include "drum_names.h"

namespace boxyard::sounds {
namespace {

std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// Takes the whole text or nothing: '12x', '+12', an empty text and a value too big for int all
// give nullopt. A leading minus is accepted, so callers check the range.
std::optional<int> toInt(std::string_view s) {
  int value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

// A '#' that begins a word starts a comment; a '#' inside a word is a sharp.
std::string_view stripComment(std::string_view line) {
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
      return line.substr(0, i);
    }
  }
  return line;
}

struct Event {
  std::vector<int> keys;  // empty for a rest
  int64_t length = 0;
  bool tie = false;
};

// The reading position within one part. openPart replaces it whole, so no duration, velocity or
// tie leaks into the next part.
struct PartState {
  int64_t tick = 0;
  // tick - bar_start is how full the current bar is.
  int64_t bar_start = 0;
  // Used only in error messages; timing rests on tick.
  int bar = 1;
  int64_t step = kTicksPerQuarter;  // the duration that carries on
  int velocity = 90;
  bool has_music = false;
  // For mistakes that show only when the part closes, when line_ has already moved on.
  int last_line = 0;
  // Holds an index, not a pointer, since the notes vector may reallocate as it grows.
  struct Mark {
    size_t note;
    int64_t tick;
  };
  std::vector<Mark> repeats;   // open |: marks, innermost last
  std::map<int, size_t> ties;  // key -> index of the note still sounding
};

class Parser {
 public:
  explicit Parser(std::string_view file) : file_(file) {}

  Song run(std::string_view text) {
    size_t pos = 0;
    // With <=, an empty text, or the end after a final newline, still counts as one empty line,
    // which line() ignores.
    while (pos <= text.size()) {
      const size_t end = std::min(text.find('\n', pos), text.size());
      ++line_;
      line(trim(stripComment(text.substr(pos, end - pos))));
      pos = end + 1;
    }
    // The last part has no following 'part' line to close it, and checkSong needs the lengths that
    // closePart sets.
    closePart();
    checkSong();
    // Moves the song out, so one Parser serves one run.
    return std::move(song_);
  }

 private:
  [[noreturn]] void fail(const std::string& message) const {
    throw NoteTextError(file_, line_, message);
  }

  void line(std::string_view text) {
    if (text.empty()) return;
    if (text.front() == '|' || text.front() == ':') return music(text);
    const auto gap = text.find_first_of(" \t");
    const std::string key(text.substr(0, gap));
    const std::string_view value = gap == std::string_view::npos ? "" : trim(text.substr(gap));
    if (value.empty()) fail("'" + key + "' needs a value");
    setting(key, value);
  }

  int number(std::string_view value, const std::string& key, int lo, int hi) const {
    const auto n = toInt(value);
    if (!n || *n < lo || *n > hi) {
      fail(key + " must be a whole number from " + std::to_string(lo) + " to " +
           std::to_string(hi) + ", not '" + std::string(value) + "'");
    }
    return *n;
  }

  void setting(const std::string& key, std::string_view value) {
    if (key == "part") return openPart(value);
    const bool song_key =
        key == "title" || key == "tempo" || key == "time" || key == "swing" || key == "gain";
    // part_ stays true from the first 'part' line to the end of the text, because openPart closes
    // one part and opens the next. This keeps the time signature fixed while bars are measured.
    if (song_key && part_) fail("'" + key + "' belongs before the first part");
    if (key == "title") {
      song_.title = value;
    } else if (key == "tempo") {
      song_.tempo = number(value, key, 20, 300);
    } else if (key == "time") {
      const auto slash = value.find('/');
      const auto beats = toInt(value.substr(0, slash));
      const auto unit =
          slash == std::string_view::npos ? std::nullopt : toInt(value.substr(slash + 1));
      const bool unit_ok = unit && (*unit == 2 || *unit == 4 || *unit == 8 || *unit == 16);
      if (!beats || *beats < 1 || *beats > 16 || !unit_ok) {
        fail("time must look like 3/4 or 6/8, not '" + std::string(value) + "'");
      }
      song_.beats = *beats;
      song_.beat_unit = *unit;
    } else if (key == "swing") {
      song_.swing = number(value, key, 50, 75);
    } else if (key == "gain") {
      song_.gain = number(value, key, 10, 200);
    } else {
      partSetting(key, value);
    }
  }

  void partSetting(const std::string& key, std::string_view value) {
    static const std::vector<std::string> kKeys = {"channel", "program", "volume",
                                                   "pan",     "reverb",  "chorus"};
    if (std::find(kKeys.begin(), kKeys.end(), key) == kKeys.end()) {
      fail("unknown setting '" + key + "'");
    }
    if (!part_) fail("'" + key + "' belongs to a part; start one with 'part NAME'");
    // The channel decides whether drum names are understood, so it must be settled before the
    // first note is read; the other settings follow the same rule.
    if (state_.has_music) fail("'" + key + "' must come before the part's music");
    Part& p = song_.parts.back();
    if (key == "channel") {
      // The text counts channels and programs from 1, Part from 0: 'channel 10' is stored as 9.
      p.channel = number(value, key, 1, 16) - 1;
    } else if (key == "program") {
      p.program = number(value, key, 1, 128) - 1;
    } else if (key == "volume") {
      p.volume = number(value, key, 0, 127);
    } else if (key == "pan") {
      p.pan = number(value, key, 0, 127);
    } else if (key == "reverb") {
      p.reverb = number(value, key, 0, 127);
    } else {
      p.chorus = number(value, key, 0, 127);
    }
  }

  void openPart(std::string_view name) {
    // Must come before the push_back below, since closePart checks and completes parts.back().
    closePart();
    for (const Part& p : song_.parts) {
      if (p.name == name) fail("part '" + std::string(name) + "' is named twice");
    }
    song_.parts.push_back(Part{});
    song_.parts.back().name = name;
    part_ = true;
    // Grows in step with song_.parts, so one index serves both.
    part_lines_.push_back(line_);
    state_ = PartState{};
  }

  void closePart() {
    if (!part_) return;
    Part& p = song_.parts.back();
    if (p.channel < 0) failAt(part_lines_.back(), "part '" + p.name + "' has no channel");
    const int at = state_.last_line;
    // Only a bar line moves bar_start up to tick, so even a full last bar fails here unless a bar
    // line follows it.
    if (state_.tick != state_.bar_start) failAt(at, "part '" + p.name + "' ends inside a bar");
    if (!state_.repeats.empty())
      failAt(at, "part '" + p.name + "' opens a repeat and never closes it");
    if (!state_.ties.empty()) failAt(at, "part '" + p.name + "' ends on a tie");
    p.length = state_.tick;
    part_ = false;
  }

  [[noreturn]] void failAt(int line, const std::string& message) const {
    throw NoteTextError(file_, line, message);
  }

  void checkSong() {
    if (song_.title.empty()) failAt(1, "the tune has no title");
    if (song_.parts.empty()) failAt(1, "the tune has no parts");
    for (size_t i = 0; i < song_.parts.size(); ++i) {
      const Part& p = song_.parts[i];
      for (size_t j = 0; j < i; ++j) {
        if (song_.parts[j].channel == p.channel) {
          failAt(part_lines_[i], "parts '" + song_.parts[j].name + "' and '" + p.name +
                                     "' share channel " + std::to_string(p.channel + 1));
        }
      }
      // Tested before the lengths are compared, so an empty part is reported as empty and not as
      // too short.
      if (p.length == 0) failAt(part_lines_[i], "part '" + p.name + "' has no music");
      if (p.length != song_.parts.front().length) {
        // Parts end on a bar line, and bar lines accept only full or empty bars, so the divisions
        // below are exact.
        const int64_t bar = song_.ticksPerBar();
        failAt(part_lines_[i], "part '" + p.name + "' lasts " + std::to_string(p.length / bar) +
                                   " bars but part '" + song_.parts.front().name + "' lasts " +
                                   std::to_string(song_.parts.front().length / bar));
      }
    }
    song_.length = song_.parts.front().length;
  }

  // Splits a music line into words, keeping a bracketed chord together.
  std::vector<std::string_view> words(std::string_view text) const {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < text.size()) {
      if (text[i] == ' ' || text[i] == '\t') {
        ++i;
        continue;
      }
      size_t end = i;
      // Jumps to the ']' first, then on to the next blank, so the duration stays attached: '[C4
      // E4]/8 r' gives '[C4 E4]/8' and 'r'.
      if (text[i] == '[') {
        end = text.find(']', i);
        if (end == std::string_view::npos) fail("chord '[' without ']'");
      }
      end = text.find_first_of(" \t", end);
      if (end == std::string_view::npos) end = text.size();
      out.push_back(text.substr(i, end - i));
      i = end;
    }
    return out;
  }

  void music(std::string_view text) {
    if (!part_) fail("music before any 'part'");
    state_.has_music = true;
    state_.last_line = line_;
    for (std::string_view word : words(text)) {
      if (word == "|" || word == "||" || word == "|:" || word.starts_with(":|")) {
        barline(word);
      } else if (word.size() > 1 && word[0] == 'v' && toInt(word.substr(1))) {
        // Holds for the notes that follow, on later lines too. A word that starts with 'v' but has
        // no number after it goes to parseEvent instead.
        state_.velocity = number(word.substr(1), "velocity", 1, 127);
      } else {
        add(parseEvent(word));
      }
    }
  }

  void barline(std::string_view word) {
    const int64_t filled = state_.tick - state_.bar_start;
    // An empty bar is accepted and not counted, so one line may end with '|' and the next begin
    // with it.
    if (filled != 0 && filled != song_.ticksPerBar()) {
      // The message counts in sixteenths, with '+' for a remainder. In 3/4, a quarter and an
      // eighth hold 6 where 12 are needed; a lone triplet eighth shows as '1+'.
      const int64_t sixteenth = kTicksPerQuarter / 4;
      fail("bar " + std::to_string(state_.bar) + " holds " + std::to_string(filled / sixteenth) +
           (filled % sixteenth ? "+" : "") + " sixteenths; " + std::to_string(song_.beats) + "/" +
           std::to_string(song_.beat_unit) + " needs " +
           std::to_string(song_.ticksPerBar() / sixteenth));
    }
    if (filled != 0) ++state_.bar;
    state_.bar_start = state_.tick;
    if (word == "|:") {
      // The tied note lies before the mark, so the copies would lack the stretch of it that sounds
      // inside the repeat.
      if (!state_.ties.empty()) fail("a tie cannot cross the start of a repeat");
      state_.repeats.push_back({song_.parts.back().notes.size(), state_.tick});
    } else if (word.starts_with(":|")) {
      repeat(word);
    }
  }

  void repeat(std::string_view word) {
    // Counts all passes, including the one already written, so a plain ':|' adds one copy.
    int times = 2;
    if (word.size() > 2) {
      const auto n = word[2] == 'x' ? toInt(word.substr(3)) : std::nullopt;
      if (!n || *n < 2 || *n > 64)
        fail("repeat count must look like :|x3, not '" + std::string(word) + "'");
      times = *n;
    }
    // The tie would point at a note of the first pass, while the music goes on after the last
    // copy.
    if (!state_.ties.empty()) fail("a tie cannot cross the end of a repeat");
    std::vector<Note>& notes = song_.parts.back().notes;
    // Without a |: the repeat goes back to the start of the part.
    const PartState::Mark mark =
        state_.repeats.empty() ? PartState::Mark{0, 0} : state_.repeats.back();
    // Closing takes the innermost mark, so an outer repeat copies what an inner one has already
    // expanded.
    if (!state_.repeats.empty()) state_.repeats.pop_back();
    const size_t first = mark.note;
    const int64_t from = mark.tick;
    const int64_t span = state_.tick - from;
    if (span == 0) fail("nothing to repeat");
    const size_t last = notes.size();
    for (int t = 1; t < times; ++t) {
      for (size_t i = first; i < last; ++i) {
        // Copied by value because push_back may move the vector's storage. The loop stops at the
        // old size, so copies are not copied again.
        Note copy = notes[i];
        copy.start += span * t;
        notes.push_back(copy);
      }
    }
    // For ':|x3' over two bars, the copies start 2 and 4 bars later, tick ends 6 bars after the
    // mark and the bar number rises by 4.
    state_.tick += span * (times - 1);
    state_.bar += static_cast<int>(span / song_.ticksPerBar()) * (times - 1);
    state_.bar_start = state_.tick;
  }

  int pitch(std::string_view name, bool drums) const {
    // On the drum channel a drum name wins, but a name drumKey does not know is still tried as a
    // letter note.
    if (drums) {
      if (const auto key = drumKey(name)) return *key;
    }
    static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G') {
      if (!name.empty() && drumKey(name))
        fail("drum '" + std::string(name) + "' outside channel 10");
      fail("unknown note '" + std::string(name) + "'");
    }
    int key = kSteps[name[0] - 'A'];
    size_t i = 1;
    if (i < name.size() && (name[i] == '#' || name[i] == 'b')) key += name[i++] == '#' ? 1 : -1;
    const auto octave = toInt(name.substr(i));
    if (!octave) fail("unknown note '" + std::string(name) + "'");
    // Octaves turn over at C, and octave 4 starts at 60: A4 is 9 + 60 = 69, Bb3 is 11 - 1 + 48 =
    // 58.
    key += (*octave + 1) * 12;
    if (key < 0 || key > 127) fail("note '" + std::string(name) + "' is outside the MIDI range");
    return key;
  }

  // Splits a word into its pitches and a tail, which is an optional duration followed by an
  // optional '~'. A written duration also updates state_.step for later events.
  Event parseEvent(std::string_view word) {
    const bool drums = song_.parts.back().channel == kDrumChannel;
    Event e;
    std::string_view tail;
    if (word.front() == '[') {
      // words() has already made sure that the ']' is there.
      const auto close = word.find(']');
      for (std::string_view name : words(word.substr(1, close - 1))) {
        const int key = pitch(name, drums);
        if (std::find(e.keys.begin(), e.keys.end(), key) != e.keys.end()) {
          fail("'" + std::string(name) + "' twice in one chord");
        }
        e.keys.push_back(key);
      }
      if (e.keys.empty()) fail("empty chord");
      tail = word.substr(close + 1);
    } else {
      const auto cut = std::min(word.find_first_of("/~"), word.size());
      const std::string_view name = word.substr(0, cut);
      if (name != "r") e.keys.push_back(pitch(name, drums));
      tail = word.substr(cut);
    }
    if (tail.starts_with("/")) {
      const auto digits = tail.find_first_not_of("0123456789", 1);
      const auto n =
          toInt(tail.substr(1, digits == std::string_view::npos ? tail.npos : digits - 1));
      if (!n || (*n != 1 && *n != 2 && *n != 4 && *n != 8 && *n != 16 && *n != 32)) {
        fail("bad duration in '" + std::string(word) + "': use /1 /2 /4 /8 /16 or /32");
      }
      // With q ticks to a quarter, '/8' is q/2, '/8.' is 3q/4 and '/8t' is q/3.
      int64_t length = 4 * kTicksPerQuarter / *n;
      tail = digits == std::string_view::npos ? "" : tail.substr(digits);
      if (tail.starts_with(".")) {
        length = length * 3 / 2;
        tail.remove_prefix(1);
      } else if (tail.starts_with("t")) {
        length = length * 2 / 3;
        tail.remove_prefix(1);
      }
      // Dots and triplets carry on too: after 'C4/8.' a plain 'D4' is also a dotted eighth. Rests
      // and chords set it as well.
      state_.step = length;
    }
    if (tail == "~") {
      if (e.keys.empty()) fail("a rest cannot be tied");
      e.tie = true;
    } else if (!tail.empty()) {
      fail("bad duration in '" + std::string(word) + "'");
    }
    e.length = state_.step;
    return e;
  }

  void add(const Event& e) {
    std::vector<Note>& notes = song_.parts.back().notes;
    std::map<int, size_t> held;
    // Each held key must come back in this event, so a rest, or a chord without that key, fails.
    // New keys may join.
    for (const auto& [key, index] : state_.ties) {
      if (std::find(e.keys.begin(), e.keys.end(), key) == e.keys.end()) {
        fail("a tie must lead into the same note");
      }
    }
    for (int key : e.keys) {
      const auto tied = state_.ties.find(key);
      size_t index = 0;
      if (tied != state_.ties.end()) {
        // A tied key lengthens the note already sounding and keeps its first velocity: 'C4/4~ C4~
        // C4' is one note of three quarters.
        index = tied->second;
        notes[index].length += e.length;
      } else {
        index = notes.size();
        notes.push_back(Note{state_.tick, e.length, key, state_.velocity});
      }
      if (e.tie) held[key] = index;
    }
    // After an event without '~' held is empty, which ends the ties.
    state_.ties = std::move(held);
    state_.tick += e.length;
  }

  std::string file_;
  int line_ = 0;
  Song song_;
  bool part_ = false;
  std::vector<int> part_lines_;
  PartState state_;
};

}  // namespace

// what() then reads like 'tune.txt:12: empty chord'.
NoteTextError::NoteTextError(std::string_view file, int line, const std::string& message)
    : std::runtime_error(std::string(file) + ":" + std::to_string(line) + ": " + message),
      line_(line) {}

// Each call gets a fresh Parser, and file_name appears only in error messages.
Song parseNoteText(std::string_view text, std::string_view file_name) {
  return Parser(file_name).run(text);
}

}  // namespace boxyard::sounds
