// Playing with the mouse: a click walks the man to a cell he can reach without pushing, one
// ordinary step at a time, or pushes an item next to him.
#include <QTimer>

#include "app/tban.h"
#include "game/keys.h"
#include "game/rules/walk.h"

namespace boxyard {

void Tban::walkTo(int32_t c, int32_t r) {
  stopWalk();
  // Early in an attempt the first key redraws the board and finds the man there; a click that
  // moves nobody draws nothing, so it finds him without drawing.
  Cell man{ManX, ManY};
  if (StepCount < 2) {
    const std::optional<Cell> found = findMan(Board, BoardCols, BoardRows);
    if (!found) return;
    man = *found;
  } else if (!ManFound) {
    return;
  }
  const Walks walks(Board, man.c, man.r, {0, 0, BoardCols - 1, BoardRows - 1});
  if (const auto path = walks.to(c, r)) {
    walkPath_.assign(path->begin(), path->end());
    WalkTimer();
    if (walking() && platform_.startClock) WalkTim->start();
    return;
  }
  // An item right next to him is pushed one cell, as the arrow key would push it.
  for (const Direction direction : Directions) {
    const Offset offset = offsetOf(direction);
    if (man.c + offset.dx == c && man.r + offset.dy == r && holdsItem(Board.valueOr(c, r, 0))) {
      FormKeyDown(arrowKey(direction), {});
      return;
    }
  }
}

void Tban::WalkTimer() {
  if (walkPath_.empty()) {
    stopWalk();
    return;
  }
  const Direction direction = walkPath_.front();
  walkPath_.pop_front();
  const Offset offset = offsetOf(direction);
  const int32_t wantX = ManX + offset.dx;
  const int32_t wantY = ManY + offset.dy;
  FormKeyDown(arrowKey(direction), {});
  // Anything that kept him from that cell (the end of the attempt, a changed board) ends the
  // walk there.
  if (ManX != wantX || ManY != wantY) stopWalk();
  if (walkPath_.empty()) stopWalk();
}

void Tban::stopWalk() {
  walkPath_.clear();
  if (WalkTim != nullptr) WalkTim->stop();
}

}  // namespace boxyard
