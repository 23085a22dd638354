#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/game_error.h"

namespace boxyard {

std::string readTextFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw GameError(QStringLiteral("ファイル %1 を開けません: %2").arg(path, file.errorString()));
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    throw GameError(QStringLiteral("ファイル %1 を読めません: %2").arg(path, file.errorString()));
  }
  return bytes.toStdString();
}

void writeTextFileAtomic(const QString& path, const std::string& text) {
  const QFileInfo info(path);
  if (!info.dir().exists()) {
    throw GameError(QStringLiteral("ファイル %1 を書けません: フォルダ %2 がありません")
                        .arg(path, info.dir().path()));
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    throw GameError(QStringLiteral("ファイル %1 を作れません: %2").arg(path, file.errorString()));
  }
  const auto size = static_cast<qint64>(text.size());
  if (file.write(text.data(), size) != size || !file.commit()) {
    throw GameError(QStringLiteral("ファイル %1 を書けません: %2").arg(path, file.errorString()));
  }
}

}  // namespace boxyard
