// The window's client area when the screen is smaller than the window: the whole area scrolls,
// so every control stays reachable. Keys are the game's: the arrows never scroll it.
#pragma once

#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace boxyard {

class ClientView : public QScrollArea {
  Q_OBJECT

 public:
  explicit ClientView(QWidget* parent = nullptr) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setFocusPolicy(Qt::NoFocus);
  }

  // The size of the part shown: the view less the scroll bars its widget needs. Worked out from
  // the view's own size, which a hidden window already has while its viewport has not.
  [[nodiscard]] QSize shownSize() const {
    QSize shown = size();
    const QSize least = widget() != nullptr ? widget()->minimumSize() : QSize();
    const int across = verticalScrollBar()->sizeHint().width();
    const int down = horizontalScrollBar()->sizeHint().height();
    bool tall = shown.height() < least.height();
    const bool wide = shown.width() - (tall ? across : 0) < least.width();
    // A horizontal bar takes height, which may call for the vertical one too.
    if (wide && !tall) tall = shown.height() - down < least.height();
    if (tall) shown.rwidth() -= across;
    if (wide) shown.rheight() -= down;
    return shown;
  }

 signals:
  // The part shown changed size: the board may need another cell size to stay whole in view.
  void shownResized();

 protected:
  void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
  void resizeEvent(QResizeEvent* event) override {
    QScrollArea::resizeEvent(event);
    emit shownResized();
  }
};

}  // namespace boxyard
