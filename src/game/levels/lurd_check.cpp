#include "game/levels/lurd_check.h"

#include <cctype>
#include <optional>

#include "game/rules/grid.h"
#include "game/rules/lurd.h"
#include "game/rules/step.h"

namespace boxyard::levels {
namespace {

// The level played by the game's own step rule, so a solution that passes here is one the game
// plays the same way.
class Replay {
 public:
  explicit Replay(const Level& level) : board_(level.board()) {
    for (int y = 0; y < board_.rows(); ++y) {
      for (int x = 0; x < board_.cols(); ++x) {
        if (!holdsMan(board_.at(x, y))) continue;
        x_ = x;
        y_ = y;
        ++men_;
      }
    }
  }

  // Empty when the step was legal, otherwise why not.
  std::string play(char letter) {
    const std::optional<LurdMove> move = lurdMove(letter);
    if (!move) return "is not one of l u r d L U R D";
    const Step step = stepFrom(board_, x_, y_, move->direction);
    if (step.target == CellWall) return "walks into a wall";
    const bool item = holdsItem(step.target);
    if (!move->push && item) return "walks into an item: a push is written in upper case";
    if (move->push && !item)
      return "pushes where there is no item: a walk is written in lower case";
    if (step.kind == StepKind::Bump) return "pushes an item into a wall or another item";
    boxyard::play(board_, step);
    x_ = step.toX;
    y_ = step.toY;
    return {};
  }

  [[nodiscard]] int men() const { return men_; }

  [[nodiscard]] int unstored() const {
    int n = 0;
    for (int y = 0; y < board_.rows(); ++y) {
      for (int x = 0; x < board_.cols(); ++x) n += board_.at(x, y) == CellItem ? 1 : 0;
    }
    return n;
  }

 private:
  CellBoard board_;
  int x_ = 0;
  int y_ = 0;
  int men_ = 0;
};

}  // namespace

SolutionCheck checkSolution(const Level& level, std::string_view lurd) {
  SolutionCheck check;
  Replay replay(level);
  if (replay.men() != 1) {
    check.fault = "the level needs exactly one man";
    return check;
  }
  for (char letter : lurd) {
    if (std::isspace(static_cast<unsigned char>(letter))) continue;
    std::string fault = replay.play(letter);
    if (!fault.empty()) {
      check.fault = "step " + std::to_string(check.moves + 1) + " '" + letter + "' " + fault;
      return check;
    }
    ++check.moves;
    check.pushes += std::isupper(static_cast<unsigned char>(letter)) ? 1 : 0;
  }
  if (int left = replay.unstored(); left > 0) {
    check.fault = std::to_string(left) + (left == 1 ? " item is" : " items are") +
                  " not on a storage place at the end";
    return check;
  }
  check.valid = true;
  return check;
}

}  // namespace boxyard::levels
