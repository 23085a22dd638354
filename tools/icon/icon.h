// The game's icon, drawn from pixel-art picture sources (see assets/icon) at the sizes a
// desktop asks for. Every size is drawn from the largest source whose side divides it, so each
// source pixel becomes a whole square and the art stays crisp. '.' is see-through: an icon has
// no floor under it.
#pragma once

#include <QImage>
#include <string>
#include <vector>

#include "picture_source.h"

namespace boxyard::icon {

using pictures::PictureSource;

// Throws SourceError unless the source is square and stands alone (no `under`, no `mirror`).
void checkIconSource(const PictureSource& source);

// The source to draw `size` from; throws std::invalid_argument when no source divides it.
const PictureSource& sourceFor(const std::vector<PictureSource>& sources, int size);

// The source at size x size pixels, see-through pixels fully transparent.
QImage renderIcon(const PictureSource& source, int size);

// The source as an SVG: one rectangle per run of equal pixels in a row, with crisp edges so
// it scales like the pixel art it is.
std::string svgOf(const PictureSource& source);

}  // namespace boxyard::icon
