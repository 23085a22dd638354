// How our levels were made; the build does not run this, its output is kept in assets/levels.
//
//   boxyard-generate-levels --tier T --pool N [--seed S] --out PREFIX
//     makes N candidates for tier T (see tiers.h): PREFIX.xsb, and PREFIX.txt their solutions.
//   boxyard-generate-levels --select PREFIX1 ... PREFIX7 --xsb FILE --solutions FILE
//     picks from each tier's pool the candidate nearest each level's target difficulty.
//
// A candidate is a random room whose storage places were filled and whose items were then pulled
// away as far as they go, kept when the solver proves a move-optimal solution quickly.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "game/levels/level_pack.h"
#include "game/levels/xsb.h"
#include "levels/command_line.h"
#include "levels/generator/candidate.h"
#include "levels/generator/room.h"
#include "levels/generator/tiers.h"

namespace {

using namespace boxyard::levels;

std::string describe(const Candidate& c) {
  return "; made by boxyard-generate-levels from seed " + std::to_string(c.seed) + ": " +
         std::to_string(c.stats.moves) + " moves, " + std::to_string(c.stats.pushes) + " pushes, " +
         std::to_string(c.stats.itemChanges) + " item changes\n";
}

int makePool(int tierNumber, int pool, uint64_t seed, const std::string& prefix) {
  const Tier& tier = kTiers[tierNumber - 1];
  std::string xsb;
  std::string solutions;
  int made = 0;
  for (uint64_t a = 0; made < pool && a < 100'000; ++a) {
    uint64_t roomSeed = seed * 1'000'003 + static_cast<uint64_t>(tierNumber) * 100'000 + a;
    std::vector<Candidate> found = generateCandidates(tier, roomSeed);
    if (found.empty()) continue;
    // One per room: two positions of one room are too alike.
    const Candidate& c = *std::max_element(
        found.begin(), found.end(),
        [](const Candidate& x, const Candidate& y) { return x.difficulty() < y.difficulty(); });
    ++made;
    std::fprintf(stderr, "tier %d: %d/%d difficulty %d, %d moves\n", tierNumber, made, pool,
                 c.difficulty(), c.stats.moves);
    xsb += "Title: " + std::to_string(c.seed) + "\n" + describe(c) + writeXsbBoard(c.level) + "\n";
    solutions += std::to_string(made) + " " + c.lurd + "\n";
  }
  boxyard::tools::writeFile(prefix + ".xsb", xsb);
  boxyard::tools::writeFile(prefix + ".txt", solutions);
  return 0;
}

std::vector<Candidate> readPool(const std::string& prefix) {
  std::vector<XsbEntry> entries = readXsbCollection(boxyard::tools::readFile(prefix + ".xsb"));
  std::map<int, std::string> lurds;
  for (StoredSolution& s : readSolutions(boxyard::tools::readFile(prefix + ".txt")))
    lurds[s.number] = s.lurd;
  std::vector<Candidate> pool;
  for (XsbEntry& e : entries) {
    Candidate c;
    c.level = e.level;
    c.lurd = lurds[e.index];
    c.level = wallUnusedPockets(c.level, c.lurd);
    c.stats = solutionStats(c.level, c.lurd);
    c.seed = std::strtoull(e.level.title.c_str(), nullptr, 10);
    pool.push_back(std::move(c));
  }
  return pool;
}

// For each level of the tier the unused candidate nearest its target, then easiest first.
std::vector<Candidate> choose(const Tier& tier, std::vector<Candidate> pool) {
  std::vector<Candidate> chosen;
  for (int number = tier.firstLevel; number <= tier.lastLevel && !pool.empty(); ++number) {
    double target = std::log(targetDifficulty(number));
    auto distance = [&](const Candidate& c) { return std::abs(std::log(c.difficulty()) - target); };
    auto best = std::min_element(
        pool.begin(), pool.end(),
        [&](const Candidate& a, const Candidate& b) { return distance(a) < distance(b); });
    chosen.push_back(std::move(*best));
    pool.erase(best);
  }
  std::sort(chosen.begin(), chosen.end(),
            [](const Candidate& a, const Candidate& b) { return a.difficulty() < b.difficulty(); });
  return chosen;
}

int select(const std::vector<std::string>& pools, const std::string& xsbPath,
           const std::string& solutionsPath) {
  std::string xsb;
  std::string solutions = "; Our solutions, fewest moves: level number, then LURD.\n";
  for (size_t t = 0; t < pools.size(); ++t) {
    const Tier& tier = kTiers[t];
    std::vector<Candidate> chosen = choose(tier, readPool(pools[t]));
    for (size_t i = 0; i < chosen.size(); ++i) {
      int number = tier.firstLevel + static_cast<int>(i);
      if (number > 1) xsb += "\n";
      xsb += "Title: " + std::to_string(number) + "\n" + describe(chosen[i]) +
             writeXsbBoard(chosen[i].level);
      solutions += std::to_string(number) + " " + chosen[i].lurd + "\n";
    }
  }
  boxyard::tools::writeFile(xsbPath, xsb);
  boxyard::tools::writeFile(solutionsPath, solutions);
  return 0;
}

static_assert(std::size(kTiers) == 7, "the usage names one pool for each tier");
constexpr const char* kUsage =
    "usage: boxyard-generate-levels --tier T --pool N [--seed S] --out PREFIX\n"
    "       boxyard-generate-levels --select PREFIX1 ... PREFIX7 --xsb FILE --solutions FILE\n";

int run(int argc, char** argv) {
  int tier = 0;
  int pool = 40;
  uint64_t seed = 1;
  std::string out;
  std::string xsb;
  std::string solutions;
  std::vector<std::string> pools;
  bool selecting = false;
  CommandLine line;
  line.flag("--select", selecting);
  line.number("--tier", tier, 1, static_cast<int64_t>(std::size(kTiers)));
  line.number("--pool", pool, 1, 100'000);
  line.number("--seed", seed, 0, std::numeric_limits<int64_t>::max());
  line.text("--out", out);
  line.text("--xsb", xsb);
  line.text("--solutions", solutions);
  line.operands(pools);
  line.parse(argc, argv);
  if (selecting) {
    if (pools.size() != std::size(kTiers)) {
      throw UsageError("--select takes one pool for each of the " +
                       std::to_string(std::size(kTiers)) + " tiers");
    }
    if (xsb.empty() || solutions.empty()) throw UsageError("--select needs --xsb and --solutions");
    return select(pools, xsb, solutions);
  }
  if (!pools.empty()) throw UsageError("pools are read only with --select");
  if (tier == 0 || out.empty()) throw UsageError("--tier and --out are needed");
  return makePool(tier, pool, seed, out);
}

}  // namespace

int main(int argc, char** argv) {
  return runTool("boxyard-generate-levels", kUsage, [&] { return run(argc, argv); });
}
