// A picture in memory: 8-bit RGB, rows top to bottom. What the sources render to and the BMP
// writer takes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace boxyard::pictures {

struct Rgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  bool operator==(const Rgb&) const = default;
};

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // width * height, row by row from the top

  Image() = default;
  Image(int w, int h, Rgb fill = {})
      : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h), fill) {}

  [[nodiscard]] Rgb at(int x, int y) const { return pixels[index(x, y)]; }
  void set(int x, int y, Rgb c) { pixels[index(x, y)] = c; }
  bool operator==(const Image&) const = default;

 private:
  [[nodiscard]] size_t index(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
  }
};

}  // namespace boxyard::pictures
