// Playing from a test: pressing keys through the window's handler and reading the board's
// pixels.
#pragma once

#include <QString>
#include <QTest>

#include "app/tban.h"
#include "game/keys.h"
#include "platform/surface.h"
#include "support/game_folder.h"

namespace boxyard::test {

// The arrow keys, as the game's key table has them.
inline constexpr int32_t Left = arrowKey(Direction::Left);
inline constexpr int32_t Up = arrowKey(Direction::Up);
inline constexpr int32_t Right = arrowKey(Direction::Right);
inline constexpr int32_t Down = arrowKey(Direction::Down);

// Presses a key `times` times, each through the event boundary as a real key press is.
inline void press(Tban& game, int32_t key, int times = 1) {
  for (int i = 0; i < times; ++i) game.run([&] { game.FormKeyDown(key, {}); });
}

// The colour of the fixture picture of that file name.
inline QRgb colourOf(const char* file) {
  return fixtureColour(QString::fromLatin1(file)).rgb();
}

// A click on board cell (c, r) of 48-pixel cells, as the window system delivers it.
inline void clickBoard(Tban& game, int32_t c, int32_t r, Qt::MouseButton button = Qt::LeftButton) {
  QTest::mouseClick(game.Canvas, button, {}, QPoint(32 + 48 * c + 20, 32 + 48 * r + 20));
}

// Runs the walk's timer until the walk is over; the number of ticks it took.
inline int finishWalk(Tban& game) {
  int ticks = 0;
  while (game.walking() && ticks < 1000) {
    game.run([&] { game.WalkTimer(); });
    ++ticks;
  }
  return ticks;
}

// The pixel in the middle of board cell (c, r).
inline QRgb cellPixel(const Tban& game, int c, int r) {
  return game.Canvas->pixel(32 + 48 * c + 24, 32 + 48 * r + 24);
}

}  // namespace boxyard::test
