/*
 * Cuts a SoundFont down to the records and samples that one tune can use. tuneNeeds() reduces the
 * tune to programs, banks and velocities per key; soundFontForTune() walks the font's chunks,
 * loads the preset tables and only notes where the sample data lies. Cutter first checks and
 * collects what is wanted from those tables, then copies it under new numbers. cut() must succeed
 * before its results are read. The sample headers are finished outside it, because their offsets
 * depend on how the kept pieces are packed. A failure on the way gives an empty result, not a
 * partial font.
 */
#include "platform/sound_font.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <vector>

#include "sound/midi_file.h"

namespace boxyard {

std::optional<TuneNeeds> tuneNeeds(const QByteArray& midi) {
  const MidiFile file = readMidiFile(std::span<const uint8_t>(
      reinterpret_cast<const uint8_t*>(midi.constData()), static_cast<size_t>(midi.size())));
  if (!file.playable || file.tracks == 0) return std::nullopt;
  TuneNeeds needs;
  // Every channel starts on program 0 of bank 0, drums on bank 128; the synthesiser falls back
  // to those when a preset is missing.
  needs.programs.set(0);
  // The mask keeps the index below 128, since set() throws on a position outside the bitset.
  for (const int program : file.programs) needs.programs.set(static_cast<size_t>(program & 0x7F));
  needs.banks = {0, 128};
  needs.banks.insert(file.banks.begin(), file.banks.end());
  needs.velocities = file.velocities;
  return needs;
}

namespace {

// Little-endian read: bytes 34 12 (hex) give 0x1234. The casts to uint8_t stop a signed char from
// spreading its sign into the high byte. The caller makes sure that `at + 1` is inside the array.
uint16_t u16(const QByteArray& b, qsizetype at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) |
                               (static_cast<uint8_t>(b[at + 1]) << 8));
}
uint32_t u32(const QByteArray& b, qsizetype at) {
  return u16(b, at) | (static_cast<uint32_t>(u16(b, at + 2)) << 16);
}
// Where record `index` of `size` bytes starts.
qsizetype offset(uint32_t index, qsizetype size) {
  return static_cast<qsizetype>(index) * size;
}
void put16(QByteArray& b, qsizetype at, uint32_t v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}
void put32(QByteArray& b, qsizetype at, uint32_t v) {
  put16(b, at, v & 0xFFFF);
  put16(b, at + 2, v >> 16);
}
// The size field counts the data alone, without the eight header bytes or the padding. Three bytes
// of data give a size of 3 and a chunk of 12 bytes, because chunks start on even offsets.
QByteArray chunk(const char* id, const QByteArray& data) {
  QByteArray out(id, 4);
  out += QByteArray(4, '\0');
  put32(out, 4, static_cast<uint32_t>(data.size()));
  out += data;
  if (data.size() % 2 == 1) out += '\0';
  return out;
}

// The nine tables of the font's preset data, each a run of fixed-size records.
struct Table {
  QByteArray bytes;
  qsizetype size = 0;
  // Divides by `size`, so it may only be called on a table that was filled in, not on a default
  // one.
  [[nodiscard]] qsizetype count() const { return bytes.size() / size; }
  [[nodiscard]] QByteArray record(qsizetype i) const { return bytes.mid(i * size, size); }
};

constexpr uint16_t GenKeyRange = 43;
constexpr uint16_t GenVelRange = 44;
constexpr uint16_t GenInstrument = 41;
constexpr uint16_t GenSampleId = 53;

class Cutter {
 public:
  // Takes over the tables but keeps only a reference to `needs`, which must outlive the Cutter.
  Cutter(std::map<QByteArray, Table> tables, const TuneNeeds& needs)
      : t_(std::move(tables)), needs_(needs) {}

  // Fills the new tables but the sample headers; false when the tables do not hang together.
  bool cut() {
    // Each table ends with a closing record that close() copies, so even a font without presets
    // needs one record in each.
    for (const char* id :
         {"phdr", "pbag", "pmod", "pgen", "inst", "ibag", "imod", "igen", "shdr"}) {
      if (t_[id].count() < 1) return false;
    }
    const Table& phdr = t_["phdr"];
    std::vector<uint32_t> presets;
    // The last header is the closing record, not a preset; it only marks where the bags of the one
    // before it end.
    for (qsizetype p = 0; p + 1 < phdr.count(); ++p) {
      const uint16_t program = u16(phdr.bytes, p * phdr.size + 20);
      const uint16_t bank = u16(phdr.bytes, p * phdr.size + 22);
      if (program < 128 && needs_.programs.test(program) && needs_.banks.count(bank) != 0) {
        presets.push_back(static_cast<uint32_t>(p));
      }
    }
    // Instruments and samples keep their order, so the new numbers follow the old ones.
    std::set<uint32_t> instruments;
    // targets() also validates the bag and zone ranges of each header. The copying below ignores
    // those results, so every preset and instrument has to pass through here first.
    for (uint32_t p : presets) {
      if (!targets(Level::Preset, p, instruments)) return false;
    }
    std::set<uint32_t> samples;
    for (uint32_t i : instruments) {
      if (!targets(Level::Instrument, i, samples)) return false;
    }
    const Table& shdr = t_["shdr"];
    // Walks a copy because the loop inserts into `samples` itself. Types 2, 4 and 8 name a partner
    // sample in the field at 42, which is kept even if no wanted zone plays it.
    for (uint32_t s : std::set<uint32_t>(samples)) {
      if (s + 1 >= static_cast<uint32_t>(shdr.count())) return false;
      const uint16_t type = u16(shdr.bytes, s * shdr.size + 44);
      if ((type & 0x8010) != 0) return false;  // ROM or compressed samples: keep the whole font
      if ((type & (2 | 4 | 8)) != 0) samples.insert(u16(shdr.bytes, s * shdr.size + 42));
    }
    // Checks again because the partners just added have not been compared with the table yet. As
    // with presets, the closing record does not count as a sample.
    for (uint32_t s : samples) {
      if (s + 1 >= static_cast<uint32_t>(shdr.count())) return false;
    }
    instrumentIndex_ = number(instruments);
    sampleIndex_ = number(samples);
    // Presets and instruments are written in ascending order of their old numbers, the order
    // number() counted in, so each record lands at the position its new number says. close() has
    // to follow the last copy of its level, as it records where the tables end.
    for (uint32_t p : presets) copy(Level::Preset, p, instrumentIndex_);
    close(Level::Preset);
    for (uint32_t i : instruments) copy(Level::Instrument, i, sampleIndex_);
    close(Level::Instrument);
    keptSamples_.assign(samples.begin(), samples.end());
    return true;
  }

  [[nodiscard]] const std::vector<uint32_t>& samples() const { return keptSamples_; }
  [[nodiscard]] const Table& table(const char* id) { return t_[id]; }
  [[nodiscard]] QByteArray& output(const char* id) { return out_[id]; }
  // A link to a sample that was not kept becomes 0.
  [[nodiscard]] uint32_t newSample(uint32_t old) const {
    const auto found = sampleIndex_.find(old);
    return found == sampleIndex_.end() ? 0 : found->second;
  }

 private:
  static std::map<uint32_t, uint32_t> number(const std::set<uint32_t>& kept) {
    std::map<uint32_t, uint32_t> index;
    // The size before the insertion is the next free number: {3, 7, 9} becomes 3 to 0, 7 to 1 and
    // 9 to 2.
    for (uint32_t old : kept) index.emplace(old, static_cast<uint32_t>(index.size()));
    return index;
  }

  // The names of one level's tables: presets point at instruments, instruments at samples.
  enum class Level { Preset, Instrument };
  // Lets the same code handle both levels. `bagField` is the byte offset of the first bag's index
  // within a header, and `target` is the generator whose amount names an instrument or a sample.
  struct Names {
    const char* headers;
    qsizetype bagField;
    const char* bags;
    const char* gens;
    const char* mods;
    uint16_t target;
  };
  static Names names(Level level) {
    if (level == Level::Preset) return {"phdr", 24, "pbag", "pgen", "pmod", GenInstrument};
    return {"inst", 20, "ibag", "igen", "imod", GenSampleId};
  }

  // The bags [first, last) of header `h`, checked against the tables.
  bool bagsOf(const Names& n, uint32_t h, uint32_t& first, uint32_t& last) {
    const Table& headers = t_[n.headers];
    // A header stores only its first bag; the end is the first bag of the next header. So header
    // `h + 1` must exist, which also rules out the closing record as `h`.
    if (h + 1 >= static_cast<uint32_t>(headers.count())) return false;
    first = u16(headers.bytes, h * headers.size + n.bagField);
    last = u16(headers.bytes, (h + 1) * headers.size + n.bagField);
    // `last` must be a real bag, not just the end of the table, because zoneOf() reads the bag
    // after the one it is given.
    return first <= last && last < static_cast<uint32_t>(t_[n.bags].count());
  }

  // The generators [first, last) and modulators [modFirst, modLast) of bag `bag`, checked.
  bool zoneOf(const Names& n, uint32_t bag, uint32_t& first, uint32_t& last, uint32_t& modFirst,
              uint32_t& modLast) {
    const QByteArray& b = t_[n.bags].bytes;
    first = u16(b, offset(bag, 4));
    last = u16(b, offset(bag + 1, 4));
    modFirst = u16(b, offset(bag, 4) + 2);
    modLast = u16(b, offset(bag + 1, 4) + 2);
    return first <= last && last <= static_cast<uint32_t>(t_[n.gens].count()) &&
           modFirst <= modLast && modLast <= static_cast<uint32_t>(t_[n.mods].count());
  }

  // Whether zone `bag`, the first of its header at `from`, stays. The first always does, so
  // that no other zone moves into the place the synthesiser reads as the global zone.
  bool kept(const Names& n, uint32_t bag, uint32_t from, uint32_t first, uint32_t last) {
    return bag == from || wanted(n.gens, first, last, n.target);
  }

  // Whether a zone with these generators can sound a note of the tune; a zone without a target
  // (a global zone) always stays.
  bool wanted(const char* gens, uint32_t first, uint32_t last, uint16_t target) {
    // Ranges not given cover everything. With keys 60 to 72 and velocities 0 to 63, a tune that
    // plays key 64 only at velocity 100 does not need the zone; one note on it at velocity 50
    // keeps it.
    const Table& g = t_[gens];
    uint32_t keyLo = 0;
    uint32_t keyHi = 127;
    uint32_t velLo = 0;
    uint32_t velHi = 127;
    bool targeted = false;
    for (uint32_t i = first; i < last; ++i) {
      const uint16_t oper = u16(g.bytes, offset(i, 4));
      const auto lo = static_cast<uint8_t>(g.bytes[offset(i, 4) + 2]);
      const auto hi = static_cast<uint8_t>(g.bytes[offset(i, 4) + 3]);
      if (oper == GenKeyRange) {
        keyLo = lo;
        keyHi = hi;
      } else if (oper == GenVelRange) {
        velLo = lo;
        velHi = hi;
      } else if (oper == target) {
        targeted = true;
      }
    }
    if (!targeted) return true;
    std::bitset<128> inRange;
    // The upper ends are capped at 127 to stay inside the bitset and the array. A range whose low
    // end is above its high end selects nothing, so the zone is dropped.
    for (uint32_t vel = velLo; vel <= std::min<uint32_t>(velHi, 127); ++vel) inRange.set(vel);
    for (uint32_t key = keyLo; key <= std::min<uint32_t>(keyHi, 127); ++key) {
      if ((needs_.velocities.at(key) & inRange).any()) return true;
    }
    return false;
  }

  // Collects what the wanted zones of header `h` point at.
  bool targets(Level level, uint32_t h, std::set<uint32_t>& found) {
    const Names n = names(level);
    uint32_t from = 0;
    uint32_t to = 0;
    if (!bagsOf(n, h, from, to)) return false;
    for (uint32_t bag = from; bag < to; ++bag) {
      uint32_t first = 0;
      uint32_t last = 0;
      uint32_t modFirst = 0;
      uint32_t modLast = 0;
      if (!zoneOf(n, bag, first, last, modFirst, modLast)) return false;
      // copy() applies the same test, so every target it meets there was collected here and has a
      // new number.
      if (!kept(n, bag, from, first, last)) continue;
      for (uint32_t i = first; i < last; ++i) {
        const QByteArray& g = t_[n.gens].bytes;
        // The set merges duplicates: an instrument used by several presets is copied once.
        if (u16(g, offset(i, 4)) == n.target) found.insert(u16(g, offset(i, 4) + 2));
      }
    }
    return true;
  }

  // Appends header `h` with its wanted zones, pointing at the new numbers of their targets.
  void copy(Level level, uint32_t h, const std::map<uint32_t, uint32_t>& renumber) {
    const Names n = names(level);
    uint32_t from = 0;
    uint32_t to = 0;
    // Results are ignored here and at zoneOf() below, as targets() has already accepted this
    // header.
    bagsOf(n, h, from, to);
    QByteArray header = t_[n.headers].record(h);
    QByteArray& bags = out_[n.bags];
    QByteArray& gens = out_[n.gens];
    QByteArray& mods = out_[n.mods];
    // The number of bags written so far is the index of the next one: 12 bytes are three bags, so
    // this header starts at bag 3. It must be taken before this header's own zones are added.
    put16(header, n.bagField, static_cast<uint32_t>(bags.size() / 4));
    out_[n.headers] += header;
    for (uint32_t bag = from; bag < to; ++bag) {
      uint32_t first = 0;
      uint32_t last = 0;
      uint32_t modFirst = 0;
      uint32_t modLast = 0;
      zoneOf(n, bag, first, last, modFirst, modLast);
      if (!kept(n, bag, from, first, last)) continue;
      QByteArray record(4, '\0');
      // Generator and modulator starts work the same way, with records of 4 and 10 bytes. The end
      // of this zone is given by the next bag, or by the one close() adds.
      put16(record, 0, static_cast<uint32_t>(gens.size() / 4));
      put16(record, 2, static_cast<uint32_t>(mods.size() / 10));
      bags += record;
      for (uint32_t i = first; i < last; ++i) {
        QByteArray gen = t_[n.gens].record(i);
        // Only the target is renumbered; all other generators keep their amounts.
        if (u16(gen, 0) == n.target) put16(gen, 2, renumber.at(u16(gen, 2)));
        gens += gen;
      }
      for (uint32_t i = modFirst; i < modLast; ++i) mods += t_[n.mods].record(i);
    }
  }

  // The closing records each table ends with.
  void close(Level level) {
    const Names n = names(level);
    const Table& headers = t_[n.headers];
    QByteArray& bags = out_[n.bags];
    // Keeps the font's own closing header and changes only its bag index, which ends the last
    // copied header.
    QByteArray last = headers.record(headers.count() - 1);
    put16(last, n.bagField, static_cast<uint32_t>(bags.size() / 4));
    out_[n.headers] += last;
    QByteArray bag(4, '\0');
    put16(bag, 0, static_cast<uint32_t>(out_[n.gens].size() / 4));
    put16(bag, 2, static_cast<uint32_t>(out_[n.mods].size() / 10));
    // This bag ends the last zone, so its indexes are taken before the closing generator and
    // modulator are appended.
    bags += bag;
    out_[n.gens] += t_[n.gens].record(t_[n.gens].count() - 1);
    out_[n.mods] += t_[n.mods].record(t_[n.mods].count() - 1);
  }

  // The font's tables by chunk name, left unchanged while the new ones grow in `out_`.
  std::map<QByteArray, Table> t_;
  const TuneNeeds& needs_;
  std::map<uint32_t, uint32_t> instrumentIndex_;
  std::map<uint32_t, uint32_t> sampleIndex_;
  std::vector<uint32_t> keptSamples_;
  std::map<QByteArray, QByteArray> out_;
};

}  // namespace

QByteArray soundFontForTune(const QString& path, const QByteArray& midi) {
  const std::optional<TuneNeeds> needs = tuneNeeds(midi);
  if (!needs) return {};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray head = file.read(12);
  if (head.size() != 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "sfbk") return {};
  QByteArray info;
  qint64 samplesAt = -1;
  qint64 sampleCount = 0;
  std::map<QByteArray, Table> tables;
  while (!file.atEnd()) {
    const qint64 at = file.pos();
    // Twelve bytes take in the type of a LIST chunk. Other chunks lose nothing by it, since the
    // loop ends by seeking from `at`.
    const QByteArray header = file.read(12);
    if (header.size() < 8) break;
    const qint64 size = u32(header, 4);
    if (header.startsWith("LIST") && header.size() == 12) {
      const QByteArray type = header.mid(8, 4);
      if (type == "INFO") {
        // Goes back to the chunk's start so that `info` includes its header and can be written out
        // unchanged.
        file.seek(at);
        info = file.read(8 + size);
      } else if (type == "sdta") {
        qint64 sub = at + 12;
        while (sub + 8 <= at + 8 + size) {
          file.seek(sub);
          const QByteArray h = file.read(8);
          if (h.size() < 8) return {};
          const qint64 n = u32(h, 4);
          if (h.startsWith("smpl")) {
            // Only the position is kept; the samples are read at the end, piece by piece, straight
            // into the result. Each takes two bytes.
            samplesAt = sub + 8;
            sampleCount = n / 2;
          } else if (h.startsWith("sm24")) {
            return {};  // 24-bit samples: keep the whole font
          }
          sub += 8 + n + (n % 2);
        }
      } else if (type == "pdta") {
        file.seek(at + 12);
        // The LIST size includes the four bytes of its type, which have already been passed.
        const QByteArray data = file.read(size - 4);
        qsizetype sub = 0;
        while (sub + 8 <= data.size()) {
          const QByteArray id = data.mid(sub, 4);
          const qsizetype n = u32(data, sub + 4);
          static const std::map<QByteArray, qsizetype> sizes = {
              {"phdr", 38}, {"pbag", 4},  {"pmod", 10}, {"pgen", 4}, {"inst", 22},
              {"ibag", 4},  {"imod", 10}, {"igen", 4},  {"shdr", 46}};
          const auto known = sizes.find(id);
          if (known != sizes.end()) {
            // Whole records only, so that count() and record() never meet a partial one.
            if (n % known->second != 0 || sub + 8 + n > data.size()) return {};
            tables[id] = Table{data.mid(sub + 8, n), known->second};
          }
          sub += 8 + n + (n % 2);
        }
      }
    }
    // Seeks from the chunk's start because the branches above leave the file at different places.
    // Odd sizes are followed by a padding byte.
    file.seek(at + 8 + size + (size % 2));
  }
  // Only the nine known names are stored, so nine entries mean that no table is missing.
  if (samplesAt < 0 || tables.size() != 9) return {};

  Cutter cutter(std::move(tables), *needs);
  if (!cutter.cut()) return {};

  // Each kept sample with a margin either side, so the synthesiser's interpolation reads the
  // same neighbours as in the whole font.
  constexpr qint64 Margin = 64;
  std::vector<std::pair<qint64, qint64>> pieces;  // [from, to) in the whole font's samples
  qint64 sampleBytes = 0;
  // The reference stays valid while output() adds other tables, as a std::map does not move its
  // elements.
  QByteArray& shdr = cutter.output("shdr");
  const Table& headers = cutter.table("shdr");
  for (uint32_t old : cutter.samples()) {
    QByteArray h = headers.record(old);
    const qint64 from = std::clamp<qint64>(qint64{u32(h, 20)} - Margin, 0, sampleCount);
    const qint64 to = std::clamp<qint64>(qint64{u32(h, 24)} + Margin, from, sampleCount);
    for (qsizetype field = 20; field <= 32; field += 4) {
      // Checks start, end and both loop points, so the subtraction below cannot go negative and
      // each stays within the copied piece.
      if (u32(h, field) < from || u32(h, field) > to) return {};  // odd loops: the whole font
      // Moves the position from the font to the packed data. A start of 10000 has its piece begin
      // at 9936; with 10000 bytes, or 5000 samples, already placed, the new start is 64 + 5000 =
      // 5064.
      put32(h, field, static_cast<uint32_t>(u32(h, field) - from + sampleBytes / 2));
    }
    if ((u16(h, 44) & (2 | 4 | 8)) != 0) put16(h, 42, cutter.newSample(u16(h, 42)));
    shdr += h;
    pieces.emplace_back(from, to);
    sampleBytes += 2 * (to - from);
  }
  shdr += headers.record(headers.count() - 1);
  constexpr qint64 Silence = 46;  // zero samples a font puts after its last sample
  sampleBytes += 2 * Silence;

  QByteArray pdta("pdta");
  for (const char* id : {"phdr", "pbag", "pmod", "pgen", "inst", "ibag", "imod", "igen", "shdr"}) {
    pdta += chunk(id, cutter.output(id));
  }
  // Written in one piece of the final size: the tune's whole life is spent next to it.
  const qint64 sdta = 4 + 8 + sampleBytes;
  const qint64 riff = 4 + info.size() + 8 + sdta + 8 + pdta.size();
  QByteArray out;
  out.reserve(8 + riff);
  auto header = [&out](const char* id, qint64 size) {
    out += QByteArray(id, 4);
    out += QByteArray(4, '\0');
    put32(out, out.size() - 4, static_cast<uint32_t>(size));
  };
  header("RIFF", riff);
  out += "sfbk";
  out += info;
  header("LIST", sdta);
  out += "sdta";
  header("smpl", sampleBytes);
  // The pieces follow one another in the order their offsets were worked out above.
  for (const auto& [from, to] : pieces) {
    const qsizetype at = out.size();
    out.resize(at + 2 * (to - from));
    file.seek(samplesAt + 2 * from);
    // A short read would leave part of the piece unfilled, so the cut is given up.
    if (file.read(out.data() + at, 2 * (to - from)) != 2 * (to - from)) return {};
  }
  out += QByteArray(2 * Silence, '\0');
  header("LIST", pdta.size());
  out += pdta;
  return out;
}

}  // namespace boxyard
