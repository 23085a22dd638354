// The full redraw of the board with its status fields, and the clearing of the drawing area.
#include <QLineEdit>
#include <QTime>

#include "app/tban.h"
#include "platform/surface.h"
#include "records/clock_text.h"

namespace boxyard {

void Tban::Gamen() {
  Edtstep->setText(QString::number(StepCount));
  Maxstep->setText(QString::number(StepLimit));
  EdtPT->setText(timeOfDayText(QTime::currentTime()));
  Playing = true;
  ManFound = false;
  for (int32_t c = 0; c < BoardCols; ++c) {
    for (int32_t r = 0; r < BoardRows; ++r) {
      const int32_t x = BoardLeft + c * CellW;
      const int32_t y = BoardTop + r * CellH;
      switch (Board.at(c, r)) {
        case CellFloor:
          Canvas->draw(x, y, Back);
          break;
        case CellWall:
          Canvas->draw(x, y, U[5]);
          break;
        case CellItem:
        case CellItemOnBasho:
          Canvas->draw(x, y, U[6]);
          break;
        case CellMan:
        case CellManOnBasho:
          Canvas->draw(x, y, U[1]);
          ManX = c;
          ManY = r;
          ManFound = true;
          break;
        case CellBasho:
          Canvas->draw(x, y, U[7]);
          break;
        default:
          break;  // a code without meaning draws nothing
      }
    }
  }
  AskFile = 0;
}

void Tban::cls() {
  const QColor sky(166, 202, 240);
  Canvas->setPenColor(sky);
  Canvas->setFillColor(sky);
  Canvas->rectangle(0, 0, 1200, 1200);
  oto3(SkinBumpSound.at(static_cast<size_t>(SkinNo)));
}

}  // namespace boxyard
