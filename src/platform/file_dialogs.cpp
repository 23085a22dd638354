#include "platform/file_dialogs.h"

#include <QFileDialog>

namespace boxyard {

QStringList dataFileFilters() {
  return {QStringLiteral("迷路(M.mzf)：ゲーム(G.mzf) (*.mzf)"),
          QStringLiteral("テキストファイル(*.txt) (*.txt)")};
}

QString collectionFileFilter() {
  return QStringLiteral("コレクション(*.xsb *.sok *.txt) (*.xsb *.sok *.txt)");
}

namespace {

std::optional<QString> answer(const QString& chosen) {
  if (chosen.isEmpty()) return std::nullopt;
  return chosen;
}

}  // namespace

std::optional<QString> DialogFileChooser::openFile(const QString& suggested) {
  return answer(QFileDialog::getOpenFileName(parent_, QString(), suggested,
                                             dataFileFilters().join(QStringLiteral(";;"))));
}

std::optional<QString> DialogFileChooser::openLevel(const QString& suggested) {
  return answer(QFileDialog::getOpenFileName(
      parent_, QString(), suggested,
      (dataFileFilters() << collectionFileFilter()).join(QStringLiteral(";;"))));
}

std::optional<QString> DialogFileChooser::openCollection(const QString& suggested) {
  return answer(QFileDialog::getOpenFileName(
      parent_, QString(), suggested,
      QStringList{collectionFileFilter(), QStringLiteral("すべてのファイル (*)")}.join(
          QStringLiteral(";;"))));
}

std::optional<QString> DialogFileChooser::saveFile(const QString& suggested) {
  // No warning before replacing: saving over an old game is the usual case.
  return answer(QFileDialog::getSaveFileName(parent_, QString(), suggested,
                                             dataFileFilters().join(QStringLiteral(";;")), nullptr,
                                             QFileDialog::DontConfirmOverwrite));
}

}  // namespace boxyard
