#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>

namespace boxyard {

QString hostPath(const QString& windowsName) {
  QString path = windowsName;
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  // A doubled separator (a start directory at the root) names the same folder.
  while (path.contains(QLatin1String("//"))) path.replace(QLatin1String("//"), QLatin1String("/"));
  return path;
}

namespace {

// Finds `name` in `dir`, first exactly, then ignoring case. Empty when absent.
QString matchEntry(const QString& dir, const QString& name) {
  QDir folder(dir.isEmpty() ? QStringLiteral("/") : dir);
  if (QFileInfo::exists(folder.filePath(name))) return name;
  const QStringList entries =
      folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& entry : entries) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
  }
  return {};
}

}  // namespace

QString findCaseInsensitive(const QString& path) {
  if (path.isEmpty() || QFileInfo::exists(path)) return path;
  const bool absolute = path.startsWith(QLatin1Char('/'));
  const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  QString current = absolute ? QString() : QStringLiteral(".");
  for (const QString& part : parts) {
    if (part == QLatin1String(".") || part == QLatin1String("..")) {
      current += QLatin1Char('/') + part;
      continue;
    }
    const QString found = matchEntry(current, part);
    if (found.isEmpty()) return path;
    current += QLatin1Char('/') + found;
  }
  return absolute ? current : current.mid(2);
}

bool fileExistsAnyCase(const QString& path) {
  return QFileInfo(findCaseInsensitive(path)).isFile();
}

}  // namespace boxyard
