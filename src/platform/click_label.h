// Labels on the window: a picture that reports clicks, and a label painted onto the drawing
// surface.
#pragma once

#include <QLabel>
#include <QMouseEvent>

namespace boxyard {

class ClickLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override { event->accept(); }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (rect().contains(event->position().toPoint())) emit clicked();
    event->accept();
  }
};

// Its text lives in the surface image (so the board paints over it). It lies over the board,
// so a click inside it is the board's: it goes through to the surface under it.
class SurfaceLabel : public QLabel {
  Q_OBJECT

 public:
  explicit SurfaceLabel(const QString& text, QWidget* parent = nullptr) : QLabel(text, parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {}
};

}  // namespace boxyard
