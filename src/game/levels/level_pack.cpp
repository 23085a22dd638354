#include "game/levels/level_pack.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>

#include "game/levels/level_rules.h"
#include "game/levels/lurd_check.h"
#include "game/levels/maze_convert.h"
#include "game/levels/outside.h"
#include "game/levels/text_input.h"
#include "game/levels/xsb.h"

namespace boxyard::levels {

int stepLimitFor(int solutionMoves) {
  // Worked out wide: three times a very long solution would overflow an int.
  const int64_t limit = (int64_t{solutionMoves} * 3 + 19) / 20 * 10;
  constexpr int64_t kLargest = std::numeric_limits<int32_t>::max() / 10 * 10;
  return static_cast<int>(std::min(limit, kLargest));
}

std::vector<StoredSolution> readSolutions(std::string_view text) {
  text = withoutByteOrderMark(text);
  std::vector<StoredSolution> out;
  std::map<int, int> seen;
  int lineNo = 0;
  for (size_t pos = 0; pos < text.size();) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string_view::npos || line[start] == ';') continue;
    line.remove_prefix(start);
    StoredSolution s;
    s.line = lineNo;
    auto [rest, ec] = std::from_chars(line.data(), line.data() + line.size(), s.number);
    std::string_view lurd(rest, static_cast<size_t>(line.data() + line.size() - rest));
    size_t from = lurd.find_first_not_of(" \t");
    size_t to = lurd.find_last_not_of(" \t\r");
    if (ec != std::errc() || from == std::string_view::npos || from == 0) {
      throw std::runtime_error("solutions, line " + std::to_string(lineNo) +
                               ": expected a level number and a LURD solution");
    }
    if (auto [it, fresh] = seen.emplace(s.number, lineNo); !fresh) {
      throw std::runtime_error("solutions, line " + std::to_string(lineNo) +
                               ": a second solution for level " + std::to_string(s.number) +
                               " (the first is on line " + std::to_string(it->second) + ")");
    }
    s.lurd = std::string(lurd.substr(from, to - from + 1));
    out.push_back(std::move(s));
  }
  return out;
}

Conversion packLevels(std::string_view xsb, std::string_view solutionsText, int count) {
  Conversion out;
  std::map<int, std::string> solutions;
  try {
    for (StoredSolution& s : readSolutions(solutionsText)) solutions[s.number] = std::move(s.lurd);
  } catch (const std::runtime_error& e) {
    out.errors.push_back(e.what());
    return out;
  }
  std::vector<XsbEntry> entries = readXsbCollection(xsb);
  if (static_cast<int>(entries.size()) != count) {
    out.errors.push_back("the collection holds " + std::to_string(entries.size()) +
                         " levels, not " + std::to_string(count));
  }
  for (const auto& [number, lurd] : solutions) {
    if (number < 1 || number > static_cast<int>(entries.size())) {
      out.errors.push_back("a solution for level " + std::to_string(number) +
                           ", which the collection does not hold");
    }
  }
  for (XsbEntry& entry : entries) {
    try {
      if (entry.error) throw *entry.error;
      const Level& level = entry.level;
      if (level.title != std::to_string(entry.index)) {
        throw LevelError(level.name, level.firstLine,
                         "the title must be its number, " + std::to_string(entry.index));
      }
      checkShippedLevelRules(level);
      auto found = solutions.find(entry.index);
      if (found == solutions.end()) throw LevelError(level.name, level.firstLine, "no solution");
      SolutionCheck check = checkSolution(level, found->second);
      if (!check.valid) {
        throw LevelError(level.name, level.firstLine, "the stored solution fails: " + check.fault);
      }
      out.files.push_back(
          {levelFileName(entry.index), formatMazeText(toMazeText(wallInOutside(level), entry.index,
                                                                 stepLimitFor(check.moves)))});
    } catch (const LevelError& e) {
      out.errors.push_back(e.what());
    }
  }
  if (!out.errors.empty()) out.files.clear();
  return out;
}

}  // namespace boxyard::levels
