// A bare Qt window of the game's size: the yardstick for the game's start-up time and memory.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(1400, 1000);
  window.show();
  return QApplication::exec();
}
