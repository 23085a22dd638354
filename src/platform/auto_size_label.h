// A label that fits its width to its text, keeping its left edge, so a number such as "-1" is
// never cut. It is never narrower than the width it was laid out with.
#pragma once

#include <QLabel>
#include <algorithm>

namespace boxyard {

class AutoSizeLabel : public QLabel {
 public:
  using QLabel::QLabel;

  // Hides QLabel::setText on purpose: the game sets the text through this type.
  void setText(const QString& text) {
    QLabel::setText(text);
    if (laidOutWidth_ < 0) laidOutWidth_ = width();
    const int needed = fontMetrics().horizontalAdvance(text) + 2 * margin() + 2 * frameWidth();
    resize(std::max(laidOutWidth_, needed), height());
  }

 private:
  int laidOutWidth_ = -1;
};

}  // namespace boxyard
