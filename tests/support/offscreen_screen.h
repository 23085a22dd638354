// Qt's offscreen platform with a screen of a given size: its own screen is 800 x 600, smaller
// than the game's window. Call before the application is made; an environment that names a
// platform already is left as it is.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QSaveFile>
#include <cstdlib>

namespace boxyard::test {

inline void useOffscreenScreen(int width, int height) {
  if (std::getenv("QT_QPA_PLATFORM") != nullptr) return;
  // One file per size, replaced whole: test programs running at once may write it together.
  const QString path =
      QDir::temp().filePath(QStringLiteral("boxyard-screen-%1x%2.json").arg(width).arg(height));
  QSaveFile config(path);
  if (!config.open(QIODevice::WriteOnly)) return;
  config.write(QByteArrayLiteral("{\"screens\": [{\"name\": \"test\", \"x\": 0, \"y\": 0, ") +
               QByteArray("\"width\": ") + QByteArray::number(width) + ", \"height\": " +
               QByteArray::number(height) + ", \"logicalDpi\": 96, \"dpr\": 1}]}");
  if (!config.commit()) return;
  setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toLocal8Bit().constData(), 1);
}

}  // namespace boxyard::test
