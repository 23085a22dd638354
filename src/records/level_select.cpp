// Choosing a level by number, picking a level file, and exchanging levels between numbers.
#include <QLabel>
#include <QLineEdit>

#include "app/tban.h"
#include "game/format/line_reader.h"
#include "platform/game_error.h"
#include "records/level_numbers.h"

namespace boxyard {
namespace {

// The level number that was typed; the exchange stops before touching any file otherwise.
int32_t typedNumber(const QString& text) {
  bool ok = false;
  const int32_t number = text.trimmed().toInt(&ok);
  if (!ok) {
    const std::string shown = printableQuote(text.toUtf8().toStdString());
    throw GameError(
        QStringLiteral("「%1」は整数ではありません").arg(QString::fromStdString(shown)));
  }
  return number;
}

}  // namespace

void Tban::UDMazeClick(UDBtn /*button*/) {
  MazeNo = UDMaze->readPosition();
  cls();
  if (MazeNo > LevelCount) {
    UDMaze->setPosition(MazeNo - 1);
    --MazeNo;
  }
  edtMN->setText(QString::number(MazeNo));
  BitInitClick();
}

void Tban::EditEXGChange() {
  if (EditEXG->text().isEmpty()) return;
  const int32_t current = MazeNo;
  const int32_t other = typedNumber(EditEXG->text());
  // A level from a collection is not the current level's: the current level's file takes part
  // in the exchange as it stands, or it would be lost under the collection's board.
  if (playingCollection()) MLoad();
  MazeNo = ParkingLevel;
  MSave();
  MazeNo = other;
  MLoad();
  MazeNo = current;
  MSave();
  MazeNo = ParkingLevel;
  MLoad();
  MazeNo = other;
  MSave();
  EditEXG->setText(QString());
  BitInitClick();
}

void Tban::SimeiClick() {
  AskFile = 1;
  MLoad();
  forgetMoves();
  StepCount = 0;
  ElapsedSecs = 0;
  StoredCount = 0;
  lblCheck->setText(QStringLiteral("0"));
  Gamen();
}

void Tban::meiroba1Click() {
  const int32_t current = MazeNo;
  MazeNo = LastMazeNo;
  MSave();
  MazeNo = current;
  MSave();
  BitInitClick();
}

}  // namespace boxyard
