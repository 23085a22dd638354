// The character tool: its grid drawing and the commands that switch the editor's modes.
#include "app/tban.h"
#include "editor/edit_grid.h"

namespace boxyard {

void Tban::createClick() {
  EditMode = 1;
  GridKind = 2;
  CharToolState = 1;
  Cwaku();
}

void Tban::namesaveClick() {
  if (GridKind != 1) return;
  CharToolState = 2;
  EditMode = 0;
  GridKind = 0;
}

void Tban::ccanselClick() {
  CharToolState = 4;
  EditMode = 0;
  GridKind = 0;
}

void Tban::N1Click() {
  forgetMoves();  // the level board is open to editing
  CharToolState = 5;
  GridKind = 1;
  EditMode = 1;
  Cwaku();
}

void Tban::Cwaku() {
  if (GridKind != 2) return;
  drawEditGrid(CharGrid, charCellColour);
  GridKind = 0;
}

}  // namespace boxyard
