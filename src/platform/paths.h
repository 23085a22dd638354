// How the game's backslash names ("\DATA", "\M5.mzf") become files on this system.
#pragma once

#include <QString>

namespace boxyard {

// Turns a name written with backslashes into a host path ("C:\a\b" style separators become '/').
QString hostPath(const QString& windowsName);

// The existing file or folder whose path equals `path` but for the letter case of its
// components; `path` itself when nothing matches (so callers report the name they asked for).
QString findCaseInsensitive(const QString& path);

// True when a regular file exists at `path`, letter case ignored.
bool fileExistsAnyCase(const QString& path);

}  // namespace boxyard
