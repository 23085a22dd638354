// Labels that take the mouse: a picture that reports clicks, and a label painted onto the
// drawing surface whose rectangle still swallows clicks, as a label over the board does.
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

// Its text lives in the surface image (so the board paints over it); the widget only keeps
// the clicks that fall inside its rectangle from reaching the window.
class SurfaceLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {}
  void mousePressEvent(QMouseEvent* event) override { event->accept(); }
};

}  // namespace boxyard
