// The one kind of error the game shows to the player: its text is complete and user-facing.
#pragma once

#include <QString>
#include <stdexcept>

namespace boxyard {

class GameError : public std::runtime_error {
 public:
  explicit GameError(const QString& message) : std::runtime_error(message.toStdString()) {}
  [[nodiscard]] QString message() const { return QString::fromStdString(what()); }
};

}  // namespace boxyard
