// The player's own game folder of an installed game. The game reads and writes DATA, BMP and
// SOUND in the folder it starts in, while the shipped copy is read-only; so an installed game
// gives every player a folder of their own, filled from the shipped data where a file is
// missing and never overwritten: solved limits, exchanged and edited levels and saved games
// survive upgrades, and an upgrade's new files still arrive.
//
// The game knows it is installed by its shipped data beside it: the folder `share/boxyard`
// next to the folder of its executable (`/usr/games/boxyard` finds `/usr/share/boxyard`), so a
// staged or relocated install works too. A build run from its build folder has none and plays
// in the folder it is started in, as before.
#pragma once

#include <QIcon>
#include <QProcessEnvironment>
#include <QString>

namespace boxyard {

// The shipped data, relative to the folder of the executable.
inline constexpr char ShippedDataFromExecutable[] = "../share/boxyard";

// The folder holding the shipped DATA, BMP and SOUND beside the executable in `executableDir`;
// empty when there is none.
QString findShippedData(const QString& executableDir);

// The player's game folder: BOXYARD_GAME_DIR when set (relative to the working directory), else
// boxyard under XDG_DATA_HOME, or under ~/.local/share when XDG_DATA_HOME is not an absolute
// path. Throws GameError when HOME is needed and not set.
QString gameFolderFor(const QProcessEnvironment& environment);

// Makes `game` and copies into it every file of the DATA, BMP and SOUND folders of `shipped`
// that it lacks, writable by the player. Nothing there is ever replaced or written through: a
// name that exists in any form, a link included, is left alone, and each file appears whole
// or not at all. Throws GameError naming the folder or file that failed.
void seedGameFolder(const QString& shipped, const QString& game);

// For an installed game, seeds the player's game folder and makes it the working directory,
// where the game finds its files; does nothing for a game that is not installed. Throws
// GameError when the folder cannot be made, filled or entered.
void enterGameFolder(const QString& executableDir, const QProcessEnvironment& environment);

// The game's icon, as installed beside the executable; null when it is not installed.
QIcon installedIcon(const QString& executableDir);

}  // namespace boxyard
