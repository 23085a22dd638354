// boxyard-pack-levels --levels LEVELS.xsb --solutions SOLUTIONS.txt --count N --out DIR
// The build step for the shipped levels: checks every level and its stored solution, then writes
// M1.mzf .. M<N>.mzf. Writes nothing and fails when any level or solution is wrong.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

#include "levels/file_io.h"
#include "levels/level_pack.h"

int main(int argc, char** argv) {
  using namespace boxyard::levels;
  std::string levels;
  std::string solutions;
  std::string out;
  int count = 0;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string arg = argv[i];
    if (arg == "--levels") {
      levels = argv[i + 1];
    } else if (arg == "--solutions") {
      solutions = argv[i + 1];
    } else if (arg == "--out") {
      out = argv[i + 1];
    } else if (arg == "--count") {
      count = std::atoi(argv[i + 1]);
    }
  }
  if (levels.empty() || solutions.empty() || out.empty() || count <= 0 || argc % 2 == 0) {
    std::fprintf(stderr,
                 "usage: boxyard-pack-levels --levels LEVELS.xsb --solutions SOLUTIONS.txt "
                 "--count N --out DIR\n");
    return 2;
  }
  try {
    Conversion result = packLevels(readTextFile(levels), readTextFile(solutions), count);
    for (const std::string& e : result.errors)
      std::fprintf(stderr, "%s: %s\n", levels.c_str(), e.c_str());
    if (!result.errors.empty()) return 1;
    std::filesystem::create_directories(out);
    for (const TextFile& f : result.files) {
      writeTextFile((std::filesystem::path(out) / f.name).string(), f.text);
    }
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "boxyard-pack-levels: %s\n", e.what());
    return 2;
  }
}
