/*
 * Resolves references between the stored sources and draws pictures from them. Drawing follows
 * mirrors to the source that holds the cells, renders the picture underneath by recursion, then
 * paints the cells over it. One chain of names passes through these steps, and a name met again
 * while it is still in the chain means a circle.
 */
#include "catalog.h"

#include <algorithm>
#include <stdexcept>

#include "source_error.h"

namespace boxyard::pictures {

// A picture's own pixels after mirrors are followed, with what lies under them.
struct Catalog::Layer {
  const PictureSource* pixels = nullptr;  // the source whose cells are drawn
  bool flipped = false;
  const PictureSource* underOwner = nullptr;  // the source whose "under" line applies
};

void Catalog::add(PictureSource source) {
  const auto existing = sources_.find(source.name);
  if (existing != sources_.end()) {
    throw SourceError(
        source.file, 1,
        "another picture is also named '" + source.name + "': " + existing->second.file.string());
  }
  // The key is a separate copy, so moving the source into the map can't empty it. The stored
  // source keeps its own name, which render and layerOf read later.
  std::string name = source.name;
  sources_.emplace(std::move(name), std::move(source));
}

std::vector<std::string> Catalog::names() const {
  std::vector<std::string> result;
  for (const auto& entry : sources_) result.push_back(entry.first);
  return result;
}

const PictureSource& Catalog::find(const Reference& ref, const PictureSource& from,
                                   std::vector<std::string>& chain) const {
  // Checked before the lookup. A picture that mirrors itself is already in the chain, so the
  // message ends in "a -> a".
  if (std::find(chain.begin(), chain.end(), ref.name) != chain.end()) {
    std::string loop;
    for (const std::string& name : chain) loop += name + " -> ";
    throw SourceError(from.file, ref.line,
                      "pictures refer to each other in a circle: " + loop + ref.name);
  }
  const auto found = sources_.find(ref.name);
  if (found == sources_.end()) {
    throw SourceError(from.file, ref.line, "no picture named '" + ref.name + "'");
  }
  return found->second;
}

Catalog::Layer Catalog::layerOf(const PictureSource& source,
                                std::vector<std::string>& chain) const {
  // The picture's own "under" line comes first; otherwise the loop takes the nearest one along the
  // mirrors.
  Layer layer{&source, false, source.under.empty() ? nullptr : &source};
  while (!layer.pixels->mirror.empty()) {
    const PictureSource& next = find(layer.pixels->mirror, *layer.pixels, chain);
    chain.push_back(next.name);
    layer.pixels = &next;
    // Two mirrors cancel out: if a mirrors b and b mirrors c, a shows c unflipped.
    layer.flipped = !layer.flipped;
    if (layer.underOwner == nullptr && !next.under.empty()) layer.underOwner = &next;
  }
  return layer;
}

Image Catalog::render(const std::string& name) const {
  std::vector<std::string> chain;
  return render(name, chain);
}

Image Catalog::render(const std::string& name, std::vector<std::string>& chain) const {
  const auto found = sources_.find(name);
  if (found == sources_.end()) throw std::invalid_argument("no picture named '" + name + "'");
  const PictureSource& source = found->second;
  chain.push_back(name);
  const size_t depth = chain.size();
  const Layer layer = layerOf(source, chain);
  // Drops the mirror names but keeps this picture's own. Otherwise an underlying picture that
  // mirrors the same source would be refused as a circle.
  chain.resize(depth);

  const PictureSource& px = *layer.pixels;
  const int width = px.width * px.scale;
  const int height = px.height * px.scale;
  Image image(width, height);
  if (layer.underOwner != nullptr) {
    const Reference& under = layer.underOwner->under;
    image = render(find(under, *layer.underOwner, chain).name, chain);
    // Sizes are compared after scaling, so 24 x 24 at scale 2 fits over 48 x 48 at scale 1.
    if (image.width != width || image.height != height) {
      throw SourceError(layer.underOwner->file, under.line,
                        "'" + under.name + "' is " + std::to_string(image.width) + " x " +
                            std::to_string(image.height) + ", this picture is " +
                            std::to_string(width) + " x " + std::to_string(height));
    }
  } else if (px.firstSeeThroughLine != 0) {
    throw SourceError(px.file, px.firstSeeThroughLine,
                      "'.' shows the picture underneath, but there is no 'under' line");
  }
  // Takes this picture off the chain, so the caller gets it back as it was.
  chain.resize(depth - 1);

  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Maps an output pixel back to its cell. With width 24 and scale 2, x = 5 is column 2, or 21
      // when flipped.
      int column = x / px.scale;
      if (layer.flipped) column = px.width - 1 - column;
      const auto& cell =
          px.cells[static_cast<size_t>(y / px.scale) * static_cast<size_t>(px.width) +
                   static_cast<size_t>(column)];
      // An empty cell leaves the underlying pixel in place.
      if (cell) image.set(x, y, *cell);
    }
  }
  return image;
}

}  // namespace boxyard::pictures
