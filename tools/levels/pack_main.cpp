// boxyard-pack-levels --levels LEVELS.xsb --solutions SOLUTIONS.txt --count N --out DIR
// The build step for the shipped levels: checks every level and its stored solution, then writes
// M1.mzf .. M<N>.mzf. Writes nothing and fails when any level or solution is wrong.
// Exit codes: 0 written, 1 a level or solution is wrong, 2 bad usage or unreadable input.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>
#include <utility>

#include "common/file_io.h"
#include "game/levels/level_pack.h"
#include "levels/command_line.h"

namespace {

using namespace boxyard::levels;

constexpr const char* kUsage =
    "usage: boxyard-pack-levels --levels LEVELS.xsb --solutions SOLUTIONS.txt --count N "
    "--out DIR\n";

int run(int argc, char** argv) {
  std::string levels;
  std::string solutions;
  std::string out;
  int count = 0;
  CommandLine line;
  line.text("--levels", levels);
  line.text("--solutions", solutions);
  line.text("--out", out);
  line.number("--count", count, 1, std::numeric_limits<int32_t>::max());
  line.parse(argc, argv);
  for (const auto& [value, name] :
       {std::pair{&levels, "--levels"}, std::pair{&solutions, "--solutions"},
        std::pair{&out, "--out"}}) {
    if (value->empty()) throw UsageError(std::string(name) + " is missing");
  }
  if (count == 0) throw UsageError("--count is missing");

  Conversion result =
      packLevels(boxyard::tools::readFile(levels), boxyard::tools::readFile(solutions), count);
  for (const std::string& e : result.errors) {
    std::fprintf(stderr, "%s: %s\n", levels.c_str(), e.c_str());
  }
  if (!result.errors.empty()) return 1;
  std::filesystem::create_directories(out);
  for (const TextFile& f : result.files) {
    boxyard::tools::writeFile((std::filesystem::path(out) / f.name).string(), f.text);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return runTool("boxyard-pack-levels", kUsage, [&] { return run(argc, argv); });
}
