/*
 * Keeps a clamped position behind two arrow buttons. A button's click goes through press() to the
 * rule, which moves the position and decides whether the widget's own signal goes out; setting the
 * position or the maximum emits nothing.
 */
#include "platform/updown.h"

#include "platform/system_palette.h"

#include <QApplication>
#include <QResizeEvent>
#include <QToolButton>
#include <algorithm>

namespace boxyard {

void UpDownRule::setPosition(int32_t value) {
  position_ = std::clamp(value, min_, max_);
  // Kept unclamped: in a range of 1 to 10, asking for 15 leaves the position at 10, and a Next
  // click still fires because 10 differs from 15.
  known_ = value;
}

void UpDownRule::setMax(int32_t max) {
  max_ = std::max(max, min_);
  // known_ stays as it was, so a position pulled down here makes the next click fire unless it
  // lands on the old value.
  position_ = std::min(position_, max_);
}

bool UpDownRule::click(UDBtn button) {
  // 64 bits, so a step past the int32_t range is clamped instead of overflowing.
  const int64_t moved =
      button == UDBtn::Next ? int64_t{position_} + increment_ : int64_t{position_} - increment_;
  position_ = static_cast<int32_t>(std::clamp<int64_t>(moved, min_, max_));
  if (position_ == known_) return false;
  known_ = position_;
  return true;
}

UpDown::UpDown(int32_t min, int32_t max, int32_t increment, int32_t position, QWidget* parent)
    : QWidget(parent),
      rule_(min, max, increment, position),
      prev_(new QToolButton(this)),
      next_(new QToolButton(this)) {
  prev_->setArrowType(Qt::LeftArrow);
  next_->setArrowType(Qt::RightArrow);
  prev_->setObjectName(QStringLiteral("prev"));
  next_->setObjectName(QStringLiteral("next"));
  // The arrow keys belong to the man, never to this control.
  for (QToolButton* arrow : {prev_, next_}) {
    // The arrows keep the system's colours whatever panel they sit on.
    arrow->setPalette(systemPalette());
    arrow->setFocusPolicy(Qt::NoFocus);
    arrow->setAutoRepeat(true);
  }
  setFocusPolicy(Qt::NoFocus);
  connect(prev_, &QToolButton::clicked, this, [this] { press(UDBtn::Prev); });
  connect(next_, &QToolButton::clicked, this, [this] { press(UDBtn::Next); });
}

void UpDown::press(UDBtn button) {
  if (rule_.click(button)) emit clicked(button);
}

void UpDown::resizeEvent(QResizeEvent* event) {
  const int half = event->size().width() / 2;
  // For an odd width the right arrow takes the spare pixel: 33 splits into 16 and 17.
  prev_->setGeometry(0, 0, half, event->size().height());
  next_->setGeometry(half, 0, event->size().width() - half, event->size().height());
}

}  // namespace boxyard
