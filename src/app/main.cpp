#include <QApplication>

#include "app/tban.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("boxyard"));
  boxyard::Tban window;
  window.show();
  return QApplication::exec();
}
