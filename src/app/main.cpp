#include <QApplication>

#include "app/tban.h"
#include "app/window_style.h"
#include "platform/session_bus.h"

int main(int argc, char* argv[]) {
  boxyard::declineAbsentSessionBus();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("boxyard"));
  auto* style = new boxyard::WindowStyle;
  style->setParent(&app);  // the application deletes it
  QApplication::setStyle(style);
  boxyard::Tban window;
  window.show();
  return QApplication::exec();
}
