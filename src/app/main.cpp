#include <QApplication>

#include "app/tban.h"
#include "platform/session_bus.h"

int main(int argc, char* argv[]) {
  boxyard::declineAbsentSessionBus();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("boxyard"));
  boxyard::Tban window;
  window.show();
  return QApplication::exec();
}
