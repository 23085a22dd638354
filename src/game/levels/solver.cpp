#include "game/levels/solver.h"

#include <algorithm>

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

}  // namespace

Solution solve(const Level& level, const SolverLimits& limits) {
  Board board(level);
  Solution solution;
  if (board.hopeless()) {
    solution.status = SolveStatus::kUnsolvable;
    return solution;
  }
  struct Stage {
    SearchMode mode;
    size_t limit;
    Optimality optimality;
  };
  const Stage stages[] = {
      {SearchMode::kMoves, limits.moveSearchPositions, Optimality::kMoves},
      {SearchMode::kPushes, limits.pushSearchPositions, Optimality::kPushes},
      {SearchMode::kGreedy, limits.greedySearchPositions, Optimality::kNone},
  };
  SearchStop stop;
  stop.cancel = limits.cancel;
  if (limits.time > std::chrono::steady_clock::duration::zero()) {
    stop.deadline = std::chrono::steady_clock::now() + limits.time;
  }
  for (const Stage& stage : stages) {
    if (stage.limit == 0) continue;
    SearchOutcome outcome = runSearch(board, stage.mode, stage.limit, stop);
    solution.explored += outcome.explored;
    if (outcome.kind == SearchOutcome::Kind::kCancelled) {
      solution.status = SolveStatus::kCancelled;
      return solution;
    }
    if (outcome.kind == SearchOutcome::Kind::kExhausted) {
      solution.status = SolveStatus::kUnsolvable;
      return solution;
    }
    if (outcome.kind == SearchOutcome::Kind::kSolved) {
      solution.status = SolveStatus::kSolved;
      solution.optimality = stage.optimality;
      solution.lurd = Writer(board).write(outcome.pushes);
      solution.moves = static_cast<int>(solution.lurd.size());
      solution.pushes = static_cast<int>(outcome.pushes.size());
      return solution;
    }
  }
  return solution;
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
