// The operating system's error numbers as the player reads them: short Japanese phrases.
#pragma once

#include <QString>

namespace boxyard {

// The reason behind an errno value, in Japanese ("ディスクの空きが足りません").
QString systemErrorText(int error);

}  // namespace boxyard
