// Leaving the editor with a save: under a new number for a new pattern, or the current one.
#include <QLabel>
#include <QLineEdit>

#include "app/tban.h"

namespace boxyard {

void Tban::AutoExitClick() {
  EditMode = 0;
  StepCount = 0;
  ElapsedSecs = 0;
  const bool numbered = NewLevel;
  if (numbered) {
    NewLevel = false;
    ++LevelCount;
    MazeNo = LevelCount;
  }
  PanelEdit->hide();
  MSave();
  if (numbered) BitInitClick();
  Gamen();
}

void Tban::NsaveClick() {
  EditMode = 0;
  StepCount = 0;
  ElapsedSecs = 0;
  UDMaze->setPosition(MazeNo);
  edtMN->setText(QString::number(MazeNo));
  MSave();
  Gamen();
}

}  // namespace boxyard
