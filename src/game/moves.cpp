// The game itself: a key moves the man, pushes an item, counts the step against the limit and
// ends the attempt with a completion or a game over.
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <cstdint>

#include "app/tban.h"
#include "platform/surface.h"
#include "sound/sound_table.h"

namespace boxyard {
namespace {

struct Move {
  int32_t key;
  int32_t dx;
  int32_t dy;
  int picture;  // the slot of U that shows the man facing this way
};

// Arrow keys and the keypad's 4, 8, 6, 2.
constexpr std::array<Move, 8> MoveKeys = {{{37, -1, 0, 1},
                                           {100, -1, 0, 1},
                                           {38, 0, -1, 2},
                                           {104, 0, -1, 2},
                                           {39, 1, 0, 3},
                                           {102, 1, 0, 3},
                                           {40, 0, 1, 4},
                                           {98, 0, 1, 4}}};

const Move* findMove(int32_t key) {
  for (const Move& move : MoveKeys) {
    if (move.key == key) return &move;
  }
  return nullptr;
}

}  // namespace

bool isMoveKey(int32_t code) {
  return findMove(code) != nullptr;
}

void Tban::FormKeyDown(int32_t key, Qt::KeyboardModifiers /*shift*/) {
  if (StepCount < 2) Gamen();
  const Move* move = findMove(key);
  // A board without a man (no level file yet) has nobody to move: moving a phantom would
  // write broken cells and, with no items, "solve" and save them as the level.
  if (move == nullptr || !ManFound) return;
  boy = &U.at(static_cast<size_t>(move->picture));

  const int32_t tx = ManX + move->dx;
  const int32_t ty = ManY + move->dy;
  // A place beyond the grid (a level not closed by walls) is a wall.
  const int32_t target = Board.valueOr(tx, ty, CellWall);
  const auto pixelX = [this](int32_t c) { return BoardLeft + c * CellW; };
  const auto pixelY = [this](int32_t r) { return BoardTop + r * CellH; };

  if (target == CellFloor) {
    song1();
  } else if (target == CellWall) {
    song3();
    return;
  } else if (target == CellItem || target == CellItemOnBasho) {
    const int32_t bx = tx + move->dx;
    const int32_t by = ty + move->dy;
    const int32_t behind = Board.valueOr(bx, by, CellWall);
    if (behind != CellFloor && behind != CellBasho) {
      song3();
      return;
    }
    song2();
    Canvas->draw(pixelX(bx), pixelY(by), U[6]);
    Board.at(tx, ty) -= ItemAmount;
    Board.at(bx, by) += ItemAmount;
    PushDelta = Board.at(bx, by) - Board.at(tx, ty);
    lblCheck->setText(QString::number(StoredCount));
    if (behind == CellBasho && PushDelta > 2) {
      ++StoredCount;
      lblCheck->setText(QString::number(StoredCount));
    } else if (behind == CellFloor && PushDelta < 0) {
      --StoredCount;
      lblCheck->setText(QString::number(StoredCount));
    }
  }

  const int32_t oldX = ManX;
  const int32_t oldY = ManY;
  ManX = tx;
  ManY = ty;
  Board.at(ManX, ManY) += ManAmount;
  Board.at(oldX, oldY) -= ManAmount;
  if (StepCount < INT32_MAX) ++StepCount;
  Edtstep->setText(QString::number(StepCount));
  if (StepCount > StepLimit && !Unlimited) {
    GameOver();
    return;
  }
  Canvas->draw(pixelX(oldX), pixelY(oldY), Board.at(oldX, oldY) == CellBasho ? U[7] : Back);
  Canvas->draw(pixelX(ManX), pixelY(ManY), *boy);
  if (StoredCount == ItemCount) Complete();
}

void Tban::Complete() {
  if (!Playing) return;
  Canvas->draw(240, 200, U[0]);
  oto4(MusicNo);
  oto3(SolvedSound);
  song3();
  StoredCount = 0;
  Playing = false;
  const int32_t steps = StepCount;
  StepLimit = steps;
  Maxstep->setText(QString::number(StepLimit));
  MLoad();
  StepLimit = steps;
  Maxstep->setText(QString::number(StepLimit));
  MSave();
  StepCount = 0;
  Unlimited = false;
}

void Tban::GameOver() {
  if (!Playing) return;
  Canvas->draw(240, 200, U[8]);
  oto4(MusicNo);
  oto3(FailedSound);
  song3();
  StoredCount = 0;
  Playing = false;
}

}  // namespace boxyard
