#include "game/levels/xsb.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "game/format/maze_text.h"
#include "game/levels/text_input.h"

namespace boxyard::levels {
namespace {

struct TextLine {
  int number = 0;
  std::string_view text;
};

std::vector<TextLine> splitLines(std::string_view text) {
  std::vector<TextLine> lines;
  int number = 0;
  for (const std::string_view line : textLines(text)) lines.push_back({++number, line});
  return lines;
}

std::string_view trimLeft(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  return s;
}

bool isBlank(std::string_view s) {
  return trimRight(s).empty();
}

bool isQuoted(std::string_view s) {
  return !s.empty() && (s.front() == '\'' || s.front() == '"');
}

// `; comment`, `Key: value` or a title in quotes, as some collections write it under the level's
// number. Board rows never start with a letter or a quote, so a leading word followed by a colon
// cannot be a row.
bool isMetadata(std::string_view line) {
  std::string_view s = trimLeft(line);
  if (s.empty()) return false;
  if (s.front() == ';' || isQuoted(s)) return true;
  if (!std::isalpha(static_cast<unsigned char>(s.front()))) return false;
  size_t colon = s.find(':');
  if (colon == std::string_view::npos) return false;
  return std::all_of(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(colon), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '_' || c == '-';
  });
}

std::optional<std::string> titleOf(std::string_view line) {
  std::string_view s = trimLeft(trimRight(line));
  if (isQuoted(s)) {
    s.remove_prefix(1);
    if (!s.empty() && (s.back() == '\'' || s.back() == '"')) s.remove_suffix(1);
    // Blanks inside the quotes go too: a title is written back as `Title: ...`, which reads
    // back trimmed.
    return std::string(trimLeft(trimRight(s)));
  }
  if (s.size() >= 6) {
    std::string key(s.substr(0, 6));
    std::transform(key.begin(), key.end(), key.begin(), [](char c) {
      return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    if (key == "title:") return std::string(trimLeft(trimRight(s.substr(6))));
  }
  return std::nullopt;
}

std::string levelName(int index, const std::string& title) {
  std::string name = "level " + std::to_string(index);
  if (!title.empty()) name += " \"" + printable(title) + "\"";
  return name;
}

std::string shownChar(char c) {
  if (std::isprint(static_cast<unsigned char>(c))) return std::string("'") + c + "'";
  return "code " + std::to_string(static_cast<unsigned char>(c));
}

XsbEntry readBlock(int index, const std::vector<TextLine>& block) {
  std::string title;
  std::string comment;
  std::vector<TextLine> rows;
  for (const TextLine& line : block) {
    if (!isMetadata(line.text)) {
      rows.push_back(line);
    } else if (auto t = titleOf(line.text); t && title.empty()) {
      title = *t;
    } else if (std::string_view s = trimLeft(line.text); s.front() == ';' && comment.empty()) {
      comment = std::string(trimLeft(trimRight(s.substr(1))));
    }
  }
  if (title.empty()) title = comment;

  XsbEntry entry;
  entry.index = index;
  Level& level = entry.level;
  level.title = title;
  level.name = levelName(index, title);
  level.firstLine = block.front().number;
  try {
    for (size_t y = 0; y < rows.size(); ++y) {
      std::string_view text = trimRight(rows[y].text);
      if (y >= static_cast<size_t>(MaxLevelSide)) {
        throw LevelError(level.name, rows[y].number,
                         "more than " + std::to_string(MaxLevelSide) + " rows");
      }
      if (text.size() > static_cast<size_t>(MaxLevelSide)) {
        throw LevelError(level.name, rows[y].number,
                         "more than " + std::to_string(MaxLevelSide) + " columns");
      }
      for (size_t x = 0; x < text.size(); ++x) {
        if (!cellCode(text[x])) {
          throw LevelError(
              level.name, rows[y].number,
              "unknown character " + shownChar(text[x]) + " in column " + std::to_string(x + 1));
        }
      }
      level.width = std::max(level.width, static_cast<int>(text.size()));
    }
    level.height = static_cast<int>(rows.size());
    level.cells.assign(static_cast<size_t>(level.width) * rows.size(), CellFloor);
    for (size_t y = 0; y < rows.size(); ++y) {
      std::string_view text = trimRight(rows[y].text);
      for (size_t x = 0; x < text.size(); ++x) {
        level.at(static_cast<int>(x), static_cast<int>(y)) = *cellCode(text[x]);
      }
      level.source.rowLines.push_back(rows[y].number);
    }
  } catch (const LevelError& e) {
    entry.error = e;
  }
  return entry;
}

// A row of cells with a wall in it. A block without one is prose between levels (a collection's
// introduction, notes), not a level with faults.
bool isWallRow(std::string_view line) {
  const std::string_view row = trimRight(line);
  return row.find('#') != std::string_view::npos &&
         std::all_of(row.begin(), row.end(), [](char c) { return cellCode(c).has_value(); });
}

}  // namespace

std::vector<XsbEntry> readXsbCollection(std::string_view text) {
  std::vector<XsbEntry> entries;
  std::vector<TextLine> block;
  auto finish = [&] {
    bool hasBoard = std::any_of(block.begin(), block.end(), [](const TextLine& l) {
      return !isMetadata(l.text) && isWallRow(l.text);
    });
    if (hasBoard) entries.push_back(readBlock(static_cast<int>(entries.size()) + 1, block));
    block.clear();
  };
  for (const TextLine& line : splitLines(withoutByteOrderMark(text))) {
    if (isBlank(line.text)) {
      finish();
    } else {
      block.push_back(line);
    }
  }
  finish();
  return entries;
}

std::string writeXsbBoard(const Level& level) {
  constexpr char floor = *xsbChar(CellFloor);
  std::vector<std::string> rows;
  size_t widest = 0;
  for (int y = 0; y < level.height; ++y) {
    std::string row;
    for (int x = 0; x < level.width; ++x) {
      const std::optional<char> c = xsbChar(level.at(x, y));
      if (!c) {
        throw std::invalid_argument(level.name + ": cell code " + std::to_string(level.at(x, y)) +
                                    " has no XSB character");
      }
      row += *c;
    }
    const size_t used = row.find_last_not_of(floor) + 1;  // 0 for a row of floor only
    // Trailing floor is dropped as XSB usually is, but a row must not come out blank, which
    // would end the level there: such a row keeps its floor as `-`.
    if (used == 0) {
      row.assign(row.size(), '-');
    } else {
      row.erase(used);
    }
    widest = std::max(widest, row.size());
    rows.push_back(std::move(row));
  }
  // Floor along the right edge must still count as a column: the first row is carried out to
  // the full width with `-`.
  if (!rows.empty() && widest < static_cast<size_t>(level.width)) {
    rows.front().resize(static_cast<size_t>(level.width), '-');
  }
  std::string out;
  for (const std::string& row : rows) out += row + '\n';
  return out;
}

std::string writeXsbCollection(const std::vector<Level>& levels) {
  std::string out;
  for (size_t i = 0; i < levels.size(); ++i) {
    if (i > 0) out += '\n';
    if (!levels[i].title.empty()) out += "Title: " + levels[i].title + "\n";
    out += writeXsbBoard(levels[i]);
  }
  return out;
}

}  // namespace boxyard::levels
