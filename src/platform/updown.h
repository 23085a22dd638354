// An up-down control: a horizontal pair of arrow buttons over a clamped position.
#pragma once

#include <QWidget>
#include <cstdint>

class QToolButton;

namespace boxyard {

enum class UDBtn { Prev, Next };  // the decreasing (left) and increasing (right) arrow

// The control's rule without a widget. The program side remembers q, the position it last set
// or read; a click fires only when it leaves the position different from q.
class UpDownRule {
 public:
  UpDownRule(int32_t min, int32_t max, int32_t increment, int32_t position)
      : min_(min), max_(max), increment_(increment), position_(position), known_(position) {}

  // Holds the position inside the range; q becomes the value asked for.
  void setPosition(int32_t value);
  // A new top of the range (not below its bottom); a position above it comes down to it.
  void setMax(int32_t max);
  // Reading the position makes q equal to it.
  int32_t readPosition() {
    known_ = position_;
    return position_;
  }
  // Moves the position one increment (no wrap); true when the click event is to fire.
  bool click(UDBtn button);

  [[nodiscard]] int32_t position() const { return position_; }
  [[nodiscard]] int32_t min() const { return min_; }
  [[nodiscard]] int32_t max() const { return max_; }
  [[nodiscard]] int32_t increment() const { return increment_; }

 private:
  int32_t min_;
  int32_t max_;
  int32_t increment_;
  int32_t position_;
  int32_t known_;
};

class UpDown : public QWidget {
  Q_OBJECT

 public:
  UpDown(int32_t min, int32_t max, int32_t increment, int32_t position, QWidget* parent = nullptr);

  void setPosition(int32_t value) { rule_.setPosition(value); }
  void setMaximum(int32_t max) { rule_.setMax(max); }
  int32_t readPosition() { return rule_.readPosition(); }
  [[nodiscard]] const UpDownRule& rule() const { return rule_; }
  // What a mouse click on one of the arrows does.
  void press(UDBtn button);

 signals:
  void clicked(boxyard::UDBtn button);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  UpDownRule rule_;
  QToolButton* prev_;
  QToolButton* next_;
};

}  // namespace boxyard
