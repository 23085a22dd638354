// A choice of one line from a list, behind an interface so that tests can answer it.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace boxyard {

class ListChooser {
 public:
  virtual ~ListChooser() = default;
  // The index of the line the player picks, or nothing when they cancel. `prompt` says what is
  // being chosen.
  virtual std::optional<int> chooseLine(const QString& prompt, const QStringList& lines) = 0;
};

// A small dialog with the lines in a list, parented to the game window: a double click or OK
// picks the line, Cancel or Escape picks nothing.
class DialogListChooser : public ListChooser {
 public:
  explicit DialogListChooser(QWidget* parent) : parent_(parent) {}
  std::optional<int> chooseLine(const QString& prompt, const QStringList& lines) override;

 private:
  QWidget* parent_;
};

}  // namespace boxyard
