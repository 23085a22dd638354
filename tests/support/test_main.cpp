// Every test program runs headless: Qt's offscreen platform and SDL's dummy audio driver. Set
// here, not in ctest, because test discovery runs the binary outside ctest's environment. The
// screen is one the game's window fits on, unless the program is built for a small one.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "support/offscreen_screen.h"

#ifndef BOXYARD_TEST_SCREEN_WIDTH
#define BOXYARD_TEST_SCREEN_WIDTH 1920
#define BOXYARD_TEST_SCREEN_HEIGHT 1200
#endif

int main(int argc, char** argv) {
  boxyard::test::useOffscreenScreen(BOXYARD_TEST_SCREEN_WIDTH, BOXYARD_TEST_SCREEN_HEIGHT);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("boxyard"));
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
