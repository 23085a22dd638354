// boxyard-solve LEVEL [--level N] [--check LURD] [--max-positions N]
// Solves a level file (.mzf) or one level of an XSB collection, or checks a given solution.
// Exit codes: 0 solved or valid, 1 unsolvable or invalid, 2 bad input, 3 gave up.
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "levels/file_io.h"
#include "levels/level_rules.h"
#include "levels/lurd_check.h"
#include "levels/maze_convert.h"
#include "levels/solver.h"
#include "levels/xsb.h"

namespace {

using namespace boxyard::levels;

constexpr int kBadInput = 2;
constexpr int kGaveUp = 3;

struct Options {
  std::string path;
  int level = 1;
  std::optional<std::string> check;
  size_t maxPositions = 0;
};

[[noreturn]] void usage(const std::string& why) {
  std::fprintf(stderr,
               "boxyard-solve: %s\n"
               "usage: boxyard-solve LEVEL [--level N] [--check LURD] [--max-positions N]\n",
               why.c_str());
  std::exit(kBadInput);
}

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) usage(arg + " needs a value");
      return argv[++i];
    };
    try {
      if (arg == "--check") {
        o.check = value();
      } else if (arg == "--level") {
        o.level = std::stoi(value());
      } else if (arg == "--max-positions") {
        o.maxPositions = std::stoul(value());
      } else if (!arg.empty() && arg[0] == '-') {
        usage("unknown option " + arg);
      } else if (o.path.empty()) {
        o.path = arg;
      } else {
        usage("one level at a time");
      }
    } catch (const std::logic_error&) {
      usage(arg + " needs a number");
    }
  }
  if (o.path.empty()) usage("no level given");
  return o;
}

// A level file starts with a number; anything else is read as XSB.
Level load(const Options& o) {
  std::string text = readTextFile(o.path);
  size_t first = text.find_first_not_of(" \t\r\n");
  if (first != std::string::npos && std::isdigit(static_cast<unsigned char>(text[first]))) {
    return readLevelFile(text, o.path);
  }
  for (XsbEntry& entry : readXsbCollection(text)) {
    if (entry.index != o.level) continue;
    if (entry.error) throw *entry.error;
    entry.level.name = o.path + " " + entry.level.name;
    return entry.level;
  }
  throw std::runtime_error(o.path + " has no level " + std::to_string(o.level));
}

int run(const Options& o) {
  Level level = load(o);
  checkLevelRules(level);
  if (o.check) {
    SolutionCheck check = checkSolution(level, *o.check);
    if (!check.valid) {
      std::printf("invalid: %s\n", check.fault.c_str());
      return 1;
    }
    std::printf("valid: %d moves, %d pushes\n", check.moves, check.pushes);
    return 0;
  }
  SolverLimits limits;
  if (o.maxPositions > 0) {
    limits.moveSearchPositions = limits.pushSearchPositions = limits.greedySearchPositions =
        o.maxPositions;
  }
  auto start = std::chrono::steady_clock::now();
  Solution s = solve(level, limits);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  int code = 0;
  switch (s.status) {
    case SolveStatus::kSolved:
      std::printf("solution: %s\nmoves: %d\npushes: %d\n%s\n", s.lurd.c_str(), s.moves, s.pushes,
                  describe(s.optimality));
      break;
    case SolveStatus::kUnsolvable:
      std::printf("unsolvable\n");
      code = 1;
      break;
    case SolveStatus::kGaveUp:
      std::printf("gave up: no solution within the search limits\n");
      code = kGaveUp;
      break;
  }
  std::printf("positions explored: %zu\ntime: %.3f s\n", s.explored, seconds);
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  Options o = parse(argc, argv);
  try {
    return run(o);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "boxyard-solve: %s\n", e.what());
    return kBadInput;
  }
}
