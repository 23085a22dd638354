// The window's fonts by their Windows face names, falling back to the Japanese faces installed.
#pragma once

#include <QColor>
#include <QFont>

namespace boxyard {

enum class Face { PGothic, Mincho, PMincho };

// A font of `pixels` height; the families list the Windows face first, then local stand-ins.
QFont gameFont(Face face, int pixels, bool bold);

}  // namespace boxyard
