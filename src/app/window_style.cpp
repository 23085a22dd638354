/*
 * Draws the two toolbar extension icons in memory with QPainter and hands every other icon request
 * on to QProxyStyle.
 */
#include "app/window_style.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace boxyard {
namespace {

// Two chevrons pointing right, or down, in the widget's text colour.
QIcon overflowArrow(bool down, QColor colour) {
  constexpr int Size = 16;
  QPixmap picture(Size, Size);
  // A new pixmap's pixels are uninitialised, so it is cleared before anything is drawn.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(colour, 1.5));
  // Each pass draws one chevron as two strokes meeting at the tip: pointing right, 4 gives (4,4)
  // to (7,8) to (4,12).
  for (const int at : {4, 9}) {
    const QPointF tip = down ? QPointF(8, at + 3) : QPointF(at + 3, 8);
    const QPointF from = down ? QPointF(4, at) : QPointF(at, 4);
    const QPointF to = down ? QPointF(12, at) : QPointF(at, 12);
    painter.drawLine(from, tip);
    painter.drawLine(tip, to);
  }
  return QIcon(picture);
}

}  // namespace

QIcon WindowStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                const QWidget* widget) const {
  if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
    // Callers may pass no widget; the default palette then supplies the colour.
    const QPalette palette = widget != nullptr ? widget->palette() : QPalette();
    return overflowArrow(icon == SP_ToolBarVerticalExtensionButton,
                         palette.color(QPalette::ButtonText));
  }
  return QProxyStyle::standardIcon(icon, option, widget);
}

}  // namespace boxyard
