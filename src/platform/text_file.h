// Whole-file text reads and atomic writes, with errors that name the file and the reason.
#pragma once

#include <QString>
#include <string>

namespace boxyard {

// Reads the whole file; throws GameError naming the file when it cannot be opened or read.
std::string readTextFile(const QString& path);

// Replaces the file in one step: the old file stays whole when the write fails.
// Throws GameError naming the file and the reason.
void writeTextFileAtomic(const QString& path, const std::string& text);

}  // namespace boxyard
