#include "platform/surface.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>

namespace boxyard {

// The image's rows are left unwritten (an allocation this large is mapped fresh, and a page
// costs nothing until it is first written); every band starts as a plain black row.
Surface::Surface(QWidget* parent)
    : QWidget(parent), image_(ImageWidth, ImageHeight, QImage::Format_RGB32) {
  QImage black(ImageWidth, 1, QImage::Format_RGB32);
  black.fill(Qt::black);
  plainRow_.fill(black);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Surface::realise(int top, int bottom) const {
  top = std::max(top, 0);
  bottom = std::min(bottom, ImageHeight - 1);
  if (bottom < top) return;
  for (int band = bandOf(top); band <= bandOf(bottom); ++band) {
    QImage& row = plainRow_.at(static_cast<size_t>(band));
    if (row.isNull()) continue;
    const int last = std::min((band + 1) * BandRows, ImageHeight);
    for (int y = band * BandRows; y < last; ++y) {
      std::memcpy(image_.scanLine(y), row.constScanLine(0), static_cast<size_t>(ImageWidth) * 4);
    }
    row = QImage();
  }
}

void Surface::draw(int x, int y, const QImage& picture) {
  const QRect target = QRect(x, y, picture.width(), picture.height()) & image_.rect();
  if (target.isEmpty()) return;
  realise(target.top(), target.bottom());
  if (picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32) {
    // Straight row copies: a full redraw of a large level stays well under a millisecond.
    const auto bytes = static_cast<size_t>(target.width()) * 4;
    const auto fromOffset = static_cast<ptrdiff_t>(target.left() - x) * 4;
    const auto toOffset = static_cast<ptrdiff_t>(target.left()) * 4;
    for (int row = target.top(); row <= target.bottom(); ++row) {
      std::memcpy(image_.scanLine(row) + toOffset, picture.constScanLine(row - y) + fromOffset,
                  bytes);
    }
  } else {
    QPainter painter(&image_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(x, y, picture);
  }
  update(target);
}

void Surface::fillRow(QRgb* line, const QRect& whole, const QRect& box, bool edgeRow) const {
  const QRgb fill = fill_.rgb();
  const QRgb pen = pen_.rgb();
  for (int x = box.left(); x <= box.right(); ++x) {
    const bool edge = edgeRow || x == whole.left() || x == whole.right();
    line[x] = edge ? pen : fill;
  }
}

void Surface::rectangle(int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top) return;
  const QRect whole(QPoint(left, top), QPoint(right - 1, bottom - 1));
  const QRect box = whole & image_.rect();
  if (box.isEmpty()) return;
  // When the top and bottom edges look like the inside, every row of the box is alike.
  const bool solid = pen_.rgb() == fill_.rgb();
  // Plain bands that shared a row share the row with this rectangle on it.
  QImage before;
  QImage after;
  for (int band = bandOf(box.top()); band <= bandOf(box.bottom()); ++band) {
    const int first = band * BandRows;
    const int last = std::min(first + BandRows, ImageHeight) - 1;
    const auto holds = [&](int y) { return y >= first && y <= last; };
    QImage& row = plainRow_.at(static_cast<size_t>(band));
    const bool covered = first >= box.top() && last <= box.bottom();
    if (!row.isNull() && covered && (solid || !(holds(whole.top()) || holds(whole.bottom())))) {
      if (before.isNull() || row.cacheKey() != before.cacheKey()) {
        before = row;
        after = row.copy();
        fillRow(reinterpret_cast<QRgb*>(after.scanLine(0)), whole, box, false);
      }
      row = after;
      continue;
    }
    realise(first, last);
    for (int y = std::max(first, box.top()); y <= std::min(last, box.bottom()); ++y) {
      fillRow(reinterpret_cast<QRgb*>(image_.scanLine(y)), whole, box,
              y == whole.top() || y == whole.bottom());
    }
  }
  update(box);
}

void Surface::text(const QRect& box, const QString& text, const QFont& font, QColor color) {
  // The rows a line of this font can reach from the box's top, with room for a glyph that
  // rises above it; only those are written out, and the painter keeps to them.
  const int reach = std::max(box.height(), QFontMetrics(font).height());
  const QRect rows = QRect(0, box.top() - reach, ImageWidth, 3 * reach) & image_.rect();
  if (rows.isEmpty()) return;
  realise(rows.top(), rows.bottom());
  QPainter painter(&image_);
  painter.setClipRect(rows);
  painter.setFont(font);
  painter.setPen(color);
  painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
  update(box);
}

const QImage& Surface::image() const {
  realise(0, ImageHeight - 1);
  return image_;
}

QRgb Surface::pixel(int x, int y) const {
  if (image_.rect().contains(x, y) && plain(bandOf(y))) {
    return plainRow_.at(static_cast<size_t>(bandOf(y))).pixel(x, 0);
  }
  return image_.pixel(x, y);
}

void Surface::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect area = event->rect() & image_.rect();
  if (area.isEmpty()) return;
  // Bands shown alike (written out, or repeating the same row) are painted in one call.
  const auto look = [this](int band) {
    return plain(band) ? plainRow_.at(static_cast<size_t>(band)).cacheKey() : qint64{0};
  };
  const int lastBand = bandOf(area.bottom());
  for (int band = bandOf(area.top()); band <= lastBand;) {
    int end = band;
    while (end < lastBand && look(end + 1) == look(band)) ++end;
    const int top = std::max(area.top(), band * BandRows);
    const int bottom = std::min(area.bottom(), (end + 1) * BandRows - 1);
    const QRect part(area.left(), top, area.width(), bottom - top + 1);
    if (plain(band)) {
      const QImage& row = plainRow_.at(static_cast<size_t>(band));
      painter.drawImage(part, row, QRect(area.left(), 0, area.width(), 1));
    } else {
      painter.drawImage(part, image_, part);
    }
    band = end + 1;
  }
}

void Surface::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  emit mousePressed(event->button(), event->modifiers(), at.x(), at.y());
}

}  // namespace boxyard
