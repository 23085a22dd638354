#include "platform/surface.h"

#include <sys/mman.h>

#include <QMouseEvent>
#include <QPainter>
#include <cstring>
#include <utility>

namespace boxyard {
namespace {

// The picture's memory, mapped with its pages in one call: left to the allocator, the first
// fill of its 6.7 MB takes a page fault per 4 KiB, most of the surface's share of start-up.
QImage mappedImage(int width, int height) {
  const auto bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  if (memory == MAP_FAILED) return QImage(width, height, QImage::Format_RGB32);
  return QImage(
      static_cast<uchar*>(memory), width, height, static_cast<qsizetype>(width) * 4,
      QImage::Format_RGB32,
      [](void* info) {
        // The size travels in the cleanup's argument: the image only knows its rows.
        auto* block = static_cast<std::pair<void*, size_t>*>(info);
        munmap(block->first, block->second);
        delete block;
      },
      new std::pair<void*, size_t>(memory, bytes));
}

}  // namespace

Surface::Surface(QWidget* parent) : QWidget(parent), image_(mappedImage(ImageWidth, ImageHeight)) {
  image_.fill(Qt::black);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Surface::draw(int x, int y, const QImage& picture) {
  const QRect target = QRect(x, y, picture.width(), picture.height()) & image_.rect();
  if (target.isEmpty()) return;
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

void Surface::rectangle(int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top) return;
  const QRect whole(QPoint(left, top), QPoint(right - 1, bottom - 1));
  const QRect box = whole & image_.rect();
  if (box.isEmpty()) return;
  const QRgb fill = fill_.rgb();
  const QRgb pen = pen_.rgb();
  for (int y = box.top(); y <= box.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    const bool edgeRow = y == whole.top() || y == whole.bottom();
    for (int x = box.left(); x <= box.right(); ++x) {
      const bool edge = edgeRow || x == whole.left() || x == whole.right();
      line[x] = edge ? pen : fill;
    }
  }
  update(box);
}

void Surface::text(const QRect& box, const QString& text, const QFont& font, QColor color) {
  QPainter painter(&image_);
  painter.setFont(font);
  painter.setPen(color);
  painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
  update(box);
}

QRgb Surface::pixel(int x, int y) const {
  return image_.pixel(x, y);
}

void Surface::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), image_, event->rect());
}

void Surface::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  emit mousePressed(event->button(), event->modifiers(), at.x(), at.y());
}

}  // namespace boxyard
