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
  // The chosen file's full path, or nothing when the player cancels.
  virtual std::optional<QString> openFile() = 0;
  virtual std::optional<QString> saveFile() = 0;
};

// Qt's own dialogs, parented to the game window.
class DialogFileChooser : public FileChooser {
 public:
  explicit DialogFileChooser(QWidget* parent) : parent_(parent) {}
  std::optional<QString> openFile() override;
  std::optional<QString> saveFile() override;

 private:
  QWidget* parent_;
};

}  // namespace boxyard
