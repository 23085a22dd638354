#include "icon.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "source_error.h"

namespace boxyard::icon {
namespace {

int sideOf(const PictureSource& source) {
  return source.width * source.scale;
}

const std::optional<pictures::Rgb>& cellAt(const PictureSource& source, int column, int row) {
  return source.cells[static_cast<size_t>(row) * static_cast<size_t>(source.width) +
                      static_cast<size_t>(column)];
}

std::string hexOf(pictures::Rgb colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.r, colour.g, colour.b);
  return text;
}

}  // namespace

void checkIconSource(const PictureSource& source) {
  if (!source.mirror.empty()) {
    throw pictures::SourceError(source.file, source.mirror.line,
                                "an icon is drawn row by row, not mirrored");
  }
  if (!source.under.empty()) {
    throw pictures::SourceError(source.file, source.under.line,
                                "an icon has nothing under it: '.' is transparent");
  }
  if (source.width != source.height) {
    throw pictures::SourceError(source.file, 1,
                                "an icon is square, this one is " + std::to_string(source.width) +
                                    " x " + std::to_string(source.height));
  }
}

const PictureSource& sourceFor(const std::vector<PictureSource>& sources, int size) {
  const PictureSource* best = nullptr;
  for (const PictureSource& source : sources) {
    const int side = sideOf(source);
    if (size % side == 0 && (best == nullptr || side > sideOf(*best))) best = &source;
  }
  if (best == nullptr) {
    throw std::invalid_argument("no icon source divides the size " + std::to_string(size));
  }
  return *best;
}

QImage renderIcon(const PictureSource& source, int size) {
  const int block = size / source.width;  // screen pixels per written pixel, scale included
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const auto& cell = cellAt(source, x / block, y / block);
      if (cell) image.setPixel(x, y, qRgb(cell->r, cell->g, cell->b));
    }
  }
  return image;
}

std::string svgOf(const PictureSource& source) {
  std::ostringstream svg;
  svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << sideOf(source) << "\" height=\""
      << sideOf(source) << "\" viewBox=\"0 0 " << source.width << " " << source.height
      << "\" shape-rendering=\"crispEdges\">\n";
  for (int row = 0; row < source.height; ++row) {
    int column = 0;
    while (column < source.width) {
      const auto& cell = cellAt(source, column, row);
      int end = column + 1;
      while (end < source.width && cellAt(source, end, row) == cell) ++end;
      if (cell) {
        svg << "<rect x=\"" << column << "\" y=\"" << row << "\" width=\"" << end - column
            << "\" height=\"1\" fill=\"" << hexOf(*cell) << "\"/>\n";
      }
      column = end;
    }
  }
  svg << "</svg>\n";
  return svg.str();
}

}  // namespace boxyard::icon
