// The open and save dialogs, behind an interface so that tests can answer them.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace boxyard {

// The two choices both dialogs offer: level and game files, and text files.
QStringList dataFileFilters();

class FileChooser {
 public:
  virtual ~FileChooser() = default;
  // The chosen file's full path, or nothing when the player cancels. `suggested` is a file to
  // start at: its folder is shown and its name preselected; empty leaves the choice open.
  virtual std::optional<QString> openFile(const QString& suggested) = 0;
  virtual std::optional<QString> saveFile(const QString& suggested) = 0;
};

// Qt's own dialogs, parented to the game window.
class DialogFileChooser : public FileChooser {
 public:
  explicit DialogFileChooser(QWidget* parent) : parent_(parent) {}
  std::optional<QString> openFile(const QString& suggested) override;
  std::optional<QString> saveFile(const QString& suggested) override;

 private:
  QWidget* parent_;
};

}  // namespace boxyard
