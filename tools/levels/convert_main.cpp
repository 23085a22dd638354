// boxyard-convert --to-mzf COLLECTION.xsb [--first N] [--limit L] --out DIR
// boxyard-convert --to-xsb M1.mzf M2.mzf ... [--out FILE]
// A refused level is named with its line on stderr and not written; the others still are.
// Exit codes: 0 all converted, 1 some level refused, 2 bad usage or unreadable input.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "levels/convert.h"
#include "levels/file_io.h"

namespace {

using namespace boxyard::levels;

constexpr int kBadInput = 2;

[[noreturn]] void usage(const std::string& why) {
  std::fprintf(stderr,
               "boxyard-convert: %s\n"
               "usage: boxyard-convert --to-mzf COLLECTION.xsb [--first N] [--limit L] --out DIR\n"
               "       boxyard-convert --to-xsb M1.mzf M2.mzf ... [--out FILE]\n",
               why.c_str());
  std::exit(kBadInput);
}

struct Options {
  std::string mode;
  std::vector<std::string> inputs;
  std::string out;
  int first = 1;
  int limit = 999;
};

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) usage(arg + " needs a value");
      return argv[++i];
    };
    try {
      if (arg == "--to-mzf" || arg == "--to-xsb") {
        if (!o.mode.empty()) usage("one of --to-mzf and --to-xsb");
        o.mode = arg;
      } else if (arg == "--first") {
        o.first = std::stoi(value());
      } else if (arg == "--limit") {
        o.limit = std::stoi(value());
      } else if (arg == "--out") {
        o.out = value();
      } else if (!arg.empty() && arg[0] == '-') {
        usage("unknown option " + arg);
      } else {
        o.inputs.push_back(arg);
      }
    } catch (const std::logic_error&) {
      usage(arg + " needs a number");
    }
  }
  if (o.mode.empty()) usage("say --to-mzf or --to-xsb");
  if (o.inputs.empty()) usage("no input");
  if (o.mode == "--to-mzf" && (o.inputs.size() != 1 || o.out.empty())) {
    usage("--to-mzf takes one collection and --out DIR");
  }
  return o;
}

Conversion convert(const Options& o) {
  if (o.mode == "--to-mzf") return xsbToLevelFiles(readTextFile(o.inputs[0]), o.first, o.limit);
  std::vector<TextFile> files;
  for (const std::string& path : o.inputs) files.push_back({path, readTextFile(path)});
  return levelFilesToXsb(files);
}

}  // namespace

int main(int argc, char** argv) {
  Options o = parse(argc, argv);
  try {
    Conversion result = convert(o);
    for (const std::string& e : result.errors) std::fprintf(stderr, "refused: %s\n", e.c_str());
    for (const TextFile& f : result.files) {
      if (o.mode == "--to-mzf") {
        std::filesystem::create_directories(o.out);
        writeTextFile((std::filesystem::path(o.out) / f.name).string(), f.text);
      } else if (!o.out.empty()) {
        writeTextFile(o.out, f.text);
      } else {
        std::fputs(f.text.c_str(), stdout);
      }
    }
    return result.errors.empty() ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "boxyard-convert: %s\n", e.what());
    return kBadInput;
  }
}
