// The open and save dialogs, behind an interface so that tests can answer them.
#pragma once

#include <QFileDialog>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace boxyard {

// The two choices both dialogs offer: level and game files, and text files.
QStringList dataFileFilters();
// The choice of level collections in the text players exchange.
QString collectionFileFilter();
// The choices of a level pick: level files and collections together first, then each apart.
QStringList levelPickFilters();
// How the dialogs are shown: a choice is named by its name alone, whose own text already says
// its patterns ("テキストファイル(*.txt)" rather than "テキストファイル(*.txt) (*.txt)").
QFlags<QFileDialog::Option> dialogOptions();

class FileChooser {
 public:
  virtual ~FileChooser() = default;
  // The chosen file's full path, or nothing when the player cancels. `suggested` is a file to
  // start at: its folder is shown and its name preselected; empty leaves the choice open.
  virtual std::optional<QString> openFile(const QString& suggested) = 0;
  virtual std::optional<QString> saveFile(const QString& suggested) = 0;
  // The open dialog of a level pick, which also offers collections; by default openFile.
  virtual std::optional<QString> openLevel(const QString& suggested) { return openFile(suggested); }
  // The open dialog of a collection to import, collections first; by default openFile.
  virtual std::optional<QString> openCollection(const QString& suggested) {
    return openFile(suggested);
  }
};

// Qt's own dialogs, parented to the game window.
class DialogFileChooser : public FileChooser {
 public:
  explicit DialogFileChooser(QWidget* parent) : parent_(parent) {}
  std::optional<QString> openFile(const QString& suggested) override;
  std::optional<QString> saveFile(const QString& suggested) override;
  std::optional<QString> openLevel(const QString& suggested) override;
  std::optional<QString> openCollection(const QString& suggested) override;

 private:
  QWidget* parent_;
};

}  // namespace boxyard
