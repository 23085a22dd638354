// The window's drawing surface: what the game draws stays in an image, so the board survives
// the window being covered, minimised or moved.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace boxyard {

class Surface : public QWidget {
  Q_OBJECT

 public:
  // The image covers at least the area that clearing paints (0..1199 in both directions).
  static constexpr int ImageWidth = 1400;
  static constexpr int ImageHeight = 1200;

  explicit Surface(QWidget* parent = nullptr);

  // Draws `picture` opaque at its own size with its top-left corner at (x, y).
  void draw(int x, int y, const QImage& picture);
  void setPenColor(QColor color) { pen_ = color; }
  void setFillColor(QColor color) { fill_ = color; }
  [[nodiscard]] QColor penColor() const { return pen_; }
  [[nodiscard]] QColor fillColor() const { return fill_; }
  // A filled rectangle outlined in the pen colour; right and bottom edges exclusive.
  void rectangle(int left, int top, int right, int bottom);
  // Writes text in the given font and colour with its box's top-left at (x, y).
  void text(const QRect& box, const QString& text, const QFont& font, QColor color);

  [[nodiscard]] const QImage& image() const { return image_; }
  [[nodiscard]] QRgb pixel(int x, int y) const;

 signals:
  void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QImage image_;
  QColor pen_{Qt::black};
  QColor fill_{Qt::white};
};

}  // namespace boxyard
