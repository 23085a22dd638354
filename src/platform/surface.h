// The window's drawing surface: what the game draws stays in an image, so the board survives
// the window being covered, minimised or moved.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>
#include <array>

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

  // The whole picture, as a screen check compares it.
  [[nodiscard]] const QImage& image() const;
  [[nodiscard]] QRgb pixel(int x, int y) const;

 signals:
  void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  // The image is kept in bands of rows. A band nothing has been drawn on but whole-width
  // fills (the clearing) is kept as the one row all its rows repeat, and its rows of the
  // image are left unwritten: the memory of a large picture is not touched until something
  // is drawn there, which at start-up is the level's rows only.
  static constexpr int BandRows = 16;
  static constexpr int Bands = (ImageHeight + BandRows - 1) / BandRows;

  [[nodiscard]] static int bandOf(int y) { return y / BandRows; }
  [[nodiscard]] bool plain(int band) const {
    return !plainRow_.at(static_cast<size_t>(band)).isNull();
  }
  // Writes out the plain bands that hold rows `top` to `bottom`.
  void realise(int top, int bottom) const;
  void fillRow(QRgb* line, const QRect& whole, const QRect& box, bool edgeRow) const;

  mutable QImage image_;
  mutable std::array<QImage, Bands> plainRow_;  // null once the band's rows are in the image
  QColor pen_{Qt::black};
  QColor fill_{Qt::white};
};

}  // namespace boxyard
