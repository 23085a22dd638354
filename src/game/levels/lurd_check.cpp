#include "game/levels/lurd_check.h"

#include <cctype>

namespace boxyard::levels {
namespace {

struct Step {
  int dx = 0;
  int dy = 0;
};

bool stepOf(char c, Step& step) {
  switch (std::tolower(static_cast<unsigned char>(c))) {
    case 'l':
      step = {-1, 0};
      return true;
    case 'u':
      step = {0, -1};
      return true;
    case 'r':
      step = {1, 0};
      return true;
    case 'd':
      step = {0, 1};
      return true;
    default:
      return false;
  }
}

char withoutItem(char c) {
  return c == kItemOnGoal ? kGoal : kFloor;
}
char withItem(char c) {
  return isGoal(c) ? kItemOnGoal : kItem;
}

class Replay {
 public:
  explicit Replay(const Level& level) : board_(level) {
    for (int y = 0; y < level.height; ++y) {
      for (int x = 0; x < level.width; ++x) {
        char& c = board_.at(x, y);
        if (hasMan(c)) {
          x_ = x;
          y_ = y;
          ++men_;
          c = c == kManOnGoal ? kGoal : kFloor;
        }
      }
    }
  }

  // Empty when the step was legal, otherwise why not.
  std::string play(char letter) {
    Step s;
    if (!stepOf(letter, s)) return "is not one of l u r d L U R D";
    bool push = std::isupper(static_cast<unsigned char>(letter)) != 0;
    int tx = x_ + s.dx;
    int ty = y_ + s.dy;
    if (!inside(tx, ty) || isWall(board_.at(tx, ty))) return "walks into a wall";
    bool item = hasItem(board_.at(tx, ty));
    if (!push && item) return "walks into an item: a push is written in upper case";
    if (push && !item) return "pushes where there is no item: a walk is written in lower case";
    if (push) {
      int bx = tx + s.dx;
      int by = ty + s.dy;
      if (!inside(bx, by) || isWall(board_.at(bx, by)) || hasItem(board_.at(bx, by))) {
        return "pushes an item into a wall or another item";
      }
      board_.at(tx, ty) = withoutItem(board_.at(tx, ty));
      board_.at(bx, by) = withItem(board_.at(bx, by));
    }
    x_ = tx;
    y_ = ty;
    return {};
  }

  [[nodiscard]] int men() const { return men_; }

  [[nodiscard]] int unstored() const {
    int n = 0;
    for (char c : board_.cells) n += c == kItem ? 1 : 0;
    return n;
  }

 private:
  [[nodiscard]] bool inside(int x, int y) const {
    return x >= 0 && y >= 0 && x < board_.width && y < board_.height;
  }

  Level board_;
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
