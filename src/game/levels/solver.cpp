#include "game/levels/solver.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "game/levels/board.h"
#include "game/levels/search.h"
#include "game/rules/lurd.h"

namespace boxyard::levels {
namespace {

// Spells out the pushes as LURD: before each push, a shortest walk to the cell behind the item.
class Writer {
 public:
  explicit Writer(const Board& board)
      : board_(board),
        occupied_(static_cast<size_t>(board.cellCount()), 0),
        cameFrom_(static_cast<size_t>(board.cellCount()), -1),
        man_(board.startMan()) {
    for (CellIndex c : board.startItems()) occupied_[c] = 1;
  }

  std::string write(const std::vector<Push>& pushes) {
    std::string lurd;
    for (const Push& p : pushes) {
      walkTo(p.from - board_.step(p.dir), lurd);
      lurd += lurdLetter({static_cast<Direction>(p.dir), true});
      occupied_[p.from] = 0;
      occupied_[static_cast<size_t>(p.from + board_.step(p.dir))] = 1;
      man_ = p.from;
    }
    return lurd;
  }

 private:
  void walkTo(int target, std::string& lurd) {
    std::fill(cameFrom_.begin(), cameFrom_.end(), -1);
    std::vector<int> queue{man_};
    cameFrom_[static_cast<size_t>(man_)] = kDirections;
    for (size_t head = 0; head < queue.size() && queue[head] != target; ++head) {
      for (int d = 0; d < kDirections; ++d) {
        int next = queue[head] + board_.step(d);
        if (cameFrom_[static_cast<size_t>(next)] == -1 && board_.isFloor(next) &&
            !occupied_[static_cast<size_t>(next)]) {
          cameFrom_[static_cast<size_t>(next)] = d;
          queue.push_back(next);
        }
      }
    }
    std::string path;
    for (int c = target; c != man_;) {
      int d = cameFrom_[static_cast<size_t>(c)];
      path += lurdLetter({static_cast<Direction>(d), false});
      c -= board_.step(d);
    }
    lurd.append(path.rbegin(), path.rend());
    man_ = target;
  }

  const Board& board_;
  std::vector<uint8_t> occupied_;
  std::vector<int> cameFrom_;  // direction of the step into each cell; kDirections at the start
  int man_;
};

// The best solution in hand and what it is proven to be.
struct Found {
  std::vector<Push> pushes;
  std::string lurd;
};

// Shares of the time budget at which each stage must stop. The quick search has a quarter; the
// search for the fewest moves, the likeliest to finish, gets the most of the rest; without a
// solution in hand, the quick search gets back the last third.
constexpr double kQuickShare = 0.25;
constexpr double kMovesShareFound = 0.7;
constexpr double kMovesShare = 0.5;
constexpr double kPushesShare = 0.65;

class Stages {
 public:
  Stages(const Board& board, const SolverLimits& limits)
      : board_(board), limits_(limits), start_(std::chrono::steady_clock::now()) {}

  Solution run() {
    if (board_.hopeless()) return finish(SolveStatus::kUnsolvable);
    std::unique_ptr<Search> quick;
    if (limits_.greedySearchPositions > 0) {
      quick = std::make_unique<Search>(board_, SearchMode::kGreedy);
      // A quarter of its positions too, so that without a clock the other searches get a turn.
      const size_t first = std::max<size_t>(limits_.greedySearchPositions / 4, 1);
      const Search::Result r = runStage(*quick, first, kQuickShare, 0);
      if (r == Search::Result::kCancelled) return finish(SolveStatus::kCancelled);
      if (r == Search::Result::kExhausted) return finish(SolveStatus::kUnsolvable);
      if (r == Search::Result::kSolved) {
        keep(quick->solution());
        quick.reset();
      }
    }
    const auto held = [&] { return quick ? quick->bytes() : 0; };
    if (limits_.moveSearchPositions > 0) {
      Search moves(board_, SearchMode::kMoves);
      if (found_) moves.setBound(static_cast<uint32_t>(found_->lurd.size()));
      const Search::Result r = runStage(moves, limits_.moveSearchPositions,
                                        found_ ? kMovesShareFound : kMovesShare, held());
      if (r == Search::Result::kCancelled) return finish(SolveStatus::kCancelled);
      if (r == Search::Result::kSolved) {
        keep(moves.solution());
        return finish(SolveStatus::kSolved, Optimality::kMoves);
      }
      if (r == Search::Result::kExhausted) {
        return found_ ? finish(SolveStatus::kSolved, Optimality::kMoves)
                      : finish(SolveStatus::kUnsolvable);
      }
    }
    if (limits_.pushSearchPositions > 0) {
      Search pushes(board_, SearchMode::kPushes);
      if (found_) pushes.setBound(static_cast<uint32_t>(found_->pushes.size()));
      const Search::Result r =
          runStage(pushes, limits_.pushSearchPositions, found_ ? 1.0 : kPushesShare, held());
      if (r == Search::Result::kCancelled) return finish(SolveStatus::kCancelled);
      if (r == Search::Result::kSolved) {
        keep(pushes.solution());
        return finish(SolveStatus::kSolved, Optimality::kPushes);
      }
      if (r == Search::Result::kExhausted) {
        return found_ ? finish(SolveStatus::kSolved, Optimality::kPushes)
                      : finish(SolveStatus::kUnsolvable);
      }
    }
    if (quick) {
      const Search::Result r = runStage(*quick, limits_.greedySearchPositions, 1.0, 0);
      if (r == Search::Result::kCancelled) return finish(SolveStatus::kCancelled);
      if (r == Search::Result::kExhausted) return finish(SolveStatus::kUnsolvable);
      if (r == Search::Result::kSolved) keep(quick->solution());
    }
    return found_ ? finish(SolveStatus::kSolved, Optimality::kNone) : finish(SolveStatus::kGaveUp);
  }

 private:
  // Runs one stage until `share` of the time budget has passed; `held` is the memory other
  // searches still hold.
  Search::Result runStage(Search& search, size_t positions, double share, size_t held) {
    SearchBudget budget;
    const size_t before = search.explored();
    budget.maxExplored = positions;
    budget.maxBytes = limits_.maxMemoryBytes > held ? limits_.maxMemoryBytes - held : 0;
    budget.stop.cancel = limits_.cancel;
    if (limits_.time > std::chrono::steady_clock::duration::zero()) {
      budget.stop.deadline =
          start_ +
          std::chrono::duration_cast<std::chrono::steady_clock::duration>(limits_.time * share);
    }
    const Search::Result r = search.run(budget);
    explored_ += search.explored() - before;
    peakBytes_ = std::max(peakBytes_, search.bytes() + held);
    return r;
  }

  void keep(const std::vector<Push>& pushes) {
    found_ = Found{pushes, Writer(board_).write(pushes)};
  }

  Solution finish(SolveStatus status, Optimality optimality = Optimality::kNone) {
    Solution s;
    s.status = status;
    s.explored = explored_;
    s.peakBytes = peakBytes_;
    if (status == SolveStatus::kSolved) {
      s.optimality = optimality;
      s.lurd = found_->lurd;
      s.moves = static_cast<int>(s.lurd.size());
      s.pushes = static_cast<int>(found_->pushes.size());
    }
    return s;
  }

  const Board& board_;
  const SolverLimits& limits_;
  std::chrono::steady_clock::time_point start_;
  std::optional<Found> found_;
  size_t explored_ = 0;
  size_t peakBytes_ = 0;
};

}  // namespace

Solution solve(const Level& level, const SolverLimits& limits) {
  const Board board(level);
  return Stages(board, limits).run();
}

const char* describe(Optimality optimality) {
  switch (optimality) {
    case Optimality::kMoves:
      return "optimal in moves";
    case Optimality::kPushes:
      return "optimal in pushes, not proven optimal in moves";
    case Optimality::kNone:
      return "not proven optimal";
  }
  return "";
}

}  // namespace boxyard::levels
