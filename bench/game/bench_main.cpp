// Benchmarks run headless against the real window, like the tests.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "support/offscreen_screen.h"

int main(int argc, char** argv) {
  boxyard::test::useOffscreenScreen(1920, 1200);  // the window fits, as on a desktop
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
