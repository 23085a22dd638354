// Saving the game in progress (G<n>.mzf) and loading it again.
#include <QLabel>

#include "app/tban.h"
#include "game/format/maze_text.h"
#include "platform/game_error.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace boxyard {
namespace {

QString gamePath(const QString& dataDir, int32_t number) {
  return dataDir + hostPath(QStringLiteral("\\G%1.mzf").arg(number));
}

}  // namespace

void Tban::GmSVClick() {
  const std::optional<QString> chosen = files().saveFile();
  FileName = chosen ? *chosen : gamePath(Dir(QStringLiteral("\\DATA")), MazeNo);
  MazeText game{ElapsedSecs, StepCount, MazeNo, BoardCols, BoardRows, {}};
  for (int32_t c = 0; c < BoardCols; ++c) {
    for (int32_t r = 0; r < BoardRows; ++r) game.cells.push_back(Board.at(c, r));
  }
  writeTextFileAtomic(findCaseInsensitive(FileName), formatMazeText(game));
}

void Tban::GmLDClick() {
  if (AskFile == 1) {
    const std::optional<QString> chosen = files().openFile();
    FileName = chosen ? *chosen : gamePath(Dir(QStringLiteral("\\DATA")), MazeNo);
  }
  const QString path = findCaseInsensitive(FileName);
  if (!fileExistsAnyCase(path)) {
    throw GameError(QStringLiteral("ファイル %1 が見つかりません").arg(FileName));
  }
  MazeText game;
  try {
    game = parseMazeText(readTextFile(path));
  } catch (const MazeTextError& error) {
    throw GameError(QStringLiteral("ゲームファイル %1 を読めません: %2")
                        .arg(FileName, QString::fromUtf8(error.what())));
  }
  ElapsedSecs = game.first;
  StepCount = game.second;
  storeMaze(game);
  // The file holds no counts of items: take them from the board, so the level is solved
  // exactly when every item stands on a storage place.
  ItemCount = 0;
  StoredCount = 0;
  for (const int32_t cell : game.cells) {
    if (cell == CellItem || cell == CellItemOnBasho) ++ItemCount;
    if (cell == CellItemOnBasho) ++StoredCount;
  }
  lblCheck->setText(QString::number(StoredCount));
  Gamen();
}

}  // namespace boxyard
