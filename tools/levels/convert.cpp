#include "levels/convert.h"

#include "levels/level_rules.h"
#include "levels/maze_convert.h"
#include "levels/xsb.h"

namespace boxyard::levels {

Conversion xsbToLevelFiles(std::string_view xsb, int first, int stepLimit) {
  Conversion out;
  for (XsbEntry& entry : readXsbCollection(xsb)) {
    try {
      if (entry.error) throw *entry.error;
      checkLevelRules(entry.level);
      int number = first + entry.index - 1;
      out.files.push_back(
          {levelFileName(number), formatMazeText(toMazeText(entry.level, number, stepLimit))});
    } catch (const LevelError& e) {
      out.errors.push_back(e.what());
    }
  }
  if (out.files.empty() && out.errors.empty()) out.errors.push_back("no level in the collection");
  return out;
}

Conversion levelFilesToXsb(const std::vector<TextFile>& levelFiles) {
  Conversion out;
  std::vector<Level> levels;
  for (const TextFile& file : levelFiles) {
    try {
      Level level = readLevelFile(file.text, file.name);
      checkLevelRules(level);
      levels.push_back(std::move(level));
    } catch (const LevelError& e) {
      out.errors.push_back(e.what());
    }
  }
  if (!levels.empty()) out.files.push_back({"collection.xsb", writeXsbCollection(levels)});
  return out;
}

}  // namespace boxyard::levels
