// boxyard-convert --to-mzf COLLECTION.xsb [--first N] [--limit L] --out DIR
// boxyard-convert --to-xsb M1.mzf M2.mzf ... [--out FILE]
// A refused level is named with its line on stderr and not written; the others still are.
// Exit codes: 0 all converted, 1 some level refused, 2 bad usage or unreadable input.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "game/levels/convert.h"
#include "levels/command_line.h"

namespace {

using namespace boxyard::levels;

constexpr const char* kUsage =
    "usage: boxyard-convert --to-mzf COLLECTION.xsb [--first N] [--limit L] --out DIR\n"
    "       boxyard-convert --to-xsb M1.mzf M2.mzf ... [--out FILE]\n";

struct Options {
  bool toMzf = false;
  bool toXsb = false;
  std::vector<std::string> inputs;
  std::string out;
  int first = 1;
  int limit = 999;
};

Options parse(int argc, char** argv) {
  Options o;
  constexpr int64_t kMaxNumber = std::numeric_limits<int32_t>::max();
  CommandLine line;
  line.flag("--to-mzf", o.toMzf);
  line.flag("--to-xsb", o.toXsb);
  line.number("--first", o.first, 1, kMaxNumber);
  line.number("--limit", o.limit, 1, kMaxNumber);
  line.text("--out", o.out);
  line.operands(o.inputs);
  line.parse(argc, argv);
  if (o.toMzf == o.toXsb) throw UsageError("say one of --to-mzf and --to-xsb");
  if (o.inputs.empty()) throw UsageError("no input");
  if (o.toMzf && (o.inputs.size() != 1 || o.out.empty())) {
    throw UsageError("--to-mzf takes one collection and --out DIR");
  }
  return o;
}

Conversion convert(const Options& o) {
  if (o.toMzf) {
    const std::string xsb = boxyard::tools::readFile(o.inputs[0]);
    try {
      return xsbToLevelFiles(xsb, o.first, o.limit);
    } catch (const std::out_of_range& e) {
      throw UsageError("--first " + std::to_string(o.first) + ": " + e.what());
    }
  }
  std::vector<TextFile> files;
  for (const std::string& path : o.inputs) files.push_back({path, boxyard::tools::readFile(path)});
  return levelFilesToXsb(files);
}

int run(int argc, char** argv) {
  const Options o = parse(argc, argv);
  Conversion result = convert(o);
  for (const std::string& e : result.errors) std::fprintf(stderr, "refused: %s\n", e.c_str());
  for (const TextFile& f : result.files) {
    if (o.toMzf) {
      std::filesystem::create_directories(o.out);
      boxyard::tools::writeFile((std::filesystem::path(o.out) / f.name).string(), f.text);
    } else if (!o.out.empty()) {
      boxyard::tools::writeFile(o.out, f.text);
    } else {
      std::fputs(f.text.c_str(), stdout);
    }
  }
  return result.errors.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  return runTool("boxyard-convert", kUsage, [&] { return run(argc, argv); });
}
