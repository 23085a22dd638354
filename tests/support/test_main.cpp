// Every test program runs headless: Qt's offscreen platform and SDL's dummy audio driver. Set
// here, not in ctest, because test discovery runs the binary outside ctest's environment.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("boxyard"));
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
