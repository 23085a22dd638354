// Where the board goes on the window: the cell size that keeps a level whole in view, the skin's
// pictures at that size, and the clearing of what a larger board before it left behind.
#include <QGroupBox>
#include <QRegion>
#include <algorithm>

#include "app/tban.h"
#include "platform/client_view.h"
#include "platform/surface.h"

namespace boxyard {

QRect Tban::boardArea() const {
  // Left of the panel and within what the window shows, as it shows it when scrolled to its
  // top-left corner, where the board is.
  const QSize shown = View->shownSize();
  return {0, 0, std::min(GroupBox1->x(), shown.width()), shown.height()};
}

int32_t Tban::fittingCell(int32_t cols, int32_t rows) const {
  const QRect area = boardArea();
  const int32_t width = area.right() + 1 - BoardLeft;
  const int32_t height = area.bottom() + 1 - BoardTop;
  int32_t cell = PlayCell;
  if (cols > 0) cell = std::min(cell, width / cols);
  if (rows > 0) cell = std::min(cell, height / rows);
  return std::clamp(cell, SmallestCell, PlayCell);
}

QRect Tban::boardRect() const {
  return {BoardLeft, BoardTop, std::max(BoardCols, 0) * CellW, std::max(BoardRows, 0) * CellH};
}

const QImage& Tban::atScale(const QImage& picture) {
  if (CellW == PlayCell && CellH == PlayCell) return picture;
  if (scaledCell_ != CellW) {
    scaled_.clear();
    scaledCell_ = CellW;
  }
  // Keyed by the picture's contents: a skin change or a reload gives a new key.
  auto [at, fresh] = scaled_.try_emplace(picture.cacheKey());
  if (fresh) {
    // Nearest neighbour keeps pixel art crisp.
    at->second = picture.scaled(std::max(1, picture.width() * CellW / PlayCell),
                                std::max(1, picture.height() * CellH / PlayCell),
                                Qt::IgnoreAspectRatio, Qt::FastTransformation);
  }
  return at->second;
}

void Tban::drawTile(int32_t x, int32_t y, const QImage& picture) {
  const QImage& shown = atScale(picture);
  Canvas->draw(x, y, shown);
  drawn_ += QRect(x, y, shown.width(), shown.height());
}

QPoint Tban::atBoardScale(QPoint pixel) const {
  return {BoardLeft + (pixel.x() - BoardLeft) * CellW / PlayCell,
          BoardTop + (pixel.y() - BoardTop) * CellH / PlayCell};
}

void Tban::fitBoard() {
  const int32_t cell = fittingCell(BoardCols, BoardRows);
  CellW = cell;
  CellH = cell;
  // When another board takes the place of the one shown, what was drawn outside the new one is
  // cleared, so no tile of the old board stays in view. The same board drawn again clears
  // nothing, as a full redraw never did.
  const QRect board = boardRect();
  if (board == shownBoard_) return;
  shownBoard_ = board;
  const QRegion stale = drawn_.subtracted(QRegion(board));
  if (!stale.isEmpty()) {
    const QColor pen = Canvas->penColor();
    const QColor fill = Canvas->fillColor();
    Canvas->setPenColor(SkyBlue);
    Canvas->setFillColor(SkyBlue);
    for (const QRect& part : stale) {
      Canvas->rectangle(part.left(), part.top(), part.right() + 1, part.bottom() + 1);
    }
    Canvas->setPenColor(pen);
    Canvas->setFillColor(fill);
  }
  drawn_ = QRegion(board);
}

void Tban::refitBoard() {
  // Only a board in play is drawn again: the editor's grid and the end of an attempt's picture
  // stay as they are until the next full redraw.
  if (EditMode != 0 || !Playing || fittingCell(BoardCols, BoardRows) == CellW) return;
  fitBoard();
  for (int32_t c = 0; c < BoardCols; ++c) {
    for (int32_t r = 0; r < BoardRows; ++r) {
      drawCell(c, r, ManFound && c == ManX && r == ManY ? shownMan_ : nullptr);
    }
  }
}

}  // namespace boxyard
