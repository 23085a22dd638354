#include "platform/session_bus.h"

#include <sys/stat.h>

#include <QByteArray>
#include <cstdlib>

namespace boxyard {

void declineAbsentSessionBus() {
  if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) return;
  // Where a desktop session's bus listens when nobody says otherwise.
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  struct stat socket {};
  if (!runtime.isEmpty() && stat((runtime + "/bus").constData(), &socket) == 0 &&
      S_ISSOCK(socket.st_mode)) {
    return;
  }
  // An address no client can use, so each gives up without launching a bus.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

}  // namespace boxyard
