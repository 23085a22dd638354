#include <QApplication>

#include "app/tban.h"
#include "app/window_style.h"
#include "platform/session_bus.h"

int main(int argc, char* argv[]) {
  boxyard::declineAbsentSessionBus();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("boxyard"));
  QApplication::setStyle(new boxyard::WindowStyle);  // the application owns it
  boxyard::Tban window;
  window.show();
  return QApplication::exec();
}
