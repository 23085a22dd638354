/*
 * Runs declineAbsentSessionBus() under five pairings of DBUS_SESSION_BUS_ADDRESS and
 * XDG_RUNTIME_DIR and checks what the address variable holds afterwards. Real folders stand behind
 * the runtime variable: an empty one, one with a socket called bus and one with a plain file of
 * that name. Both variables belong to the whole process, so the test saves them first and puts
 * them back at the end.
 */
#include "platform/session_bus.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace boxyard {
namespace {

// Keeps an unset variable (nullopt) apart from one set to an empty string.
std::optional<std::string> env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

// nullopt removes the variable, so a value taken with env() goes back exactly as it was, unset
// included.
void setEnv(const char* name, const std::optional<std::string>& value) {
  if (value) {
    setenv(name, value->c_str(), 1);
  } else {
    unsetenv(name);
  }
}

// A listening socket at `path`, as a session bus leaves in the runtime folder.
int listenAt(const QString& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray name = path.toLocal8Bit();
  // The zeroed struct and the byte held back keep sun_path terminated even when the path fills it.
  std::strncpy(address.sun_path, name.constData(), sizeof(address.sun_path) - 1);
  if (fd < 0 || bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
    ADD_FAILURE() << "cannot make the socket " << name.constData();
  }
  return fd;
}

TEST(SessionBus, DeclinedOnlyWhenThereIsNone) {
  const auto address = env("DBUS_SESSION_BUS_ADDRESS");
  const auto runtime = env("XDG_RUNTIME_DIR");
  QTemporaryDir empty;
  QTemporaryDir withBus;
  const int bus = listenAt(withBus.filePath("bus"));
  QTemporaryDir withFile;
  QFile(withFile.filePath("bus")).open(QIODevice::WriteOnly);
  struct Case {
    const char* what;
    std::optional<std::string> address;
    std::optional<std::string> runtime;
    std::optional<std::string> expected;
  };
  const std::string named = "unix:path=/run/user/1000/bus";
  for (const Case& c : {
           // An expected nullopt means that the address must still be unset after the call.
           Case{"no bus anywhere", std::nullopt, empty.path().toStdString(), "disabled:"},
           Case{"no runtime folder", std::nullopt, std::nullopt, "disabled:"},
           Case{"a file that is no socket", std::nullopt, withFile.path().toStdString(),
                "disabled:"},
           Case{"the desktop's bus in the runtime folder", std::nullopt,
                withBus.path().toStdString(), std::nullopt},
           Case{"a bus named in the environment", named, empty.path().toStdString(), named},
       }) {
    setEnv("DBUS_SESSION_BUS_ADDRESS", c.address);
    setEnv("XDG_RUNTIME_DIR", c.runtime);
    declineAbsentSessionBus();
    EXPECT_EQ(env("DBUS_SESSION_BUS_ADDRESS"), c.expected) << c.what;
  }
  close(bus);
  setEnv("DBUS_SESSION_BUS_ADDRESS", address);
  setEnv("XDG_RUNTIME_DIR", runtime);
}

}  // namespace
}  // namespace boxyard
