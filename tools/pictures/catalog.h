// All picture sources of one run, by name, so that "under" and "mirror" can find each other
// wherever their files lie.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "image.h"
#include "picture_source.h"

namespace boxyard::pictures {

class Catalog {
 public:
  // Throws SourceError when another source already has the same name.
  void add(PictureSource source);

  // Draws the named picture at its shipped size: the underlying picture first, then this
  // picture's pixels, each repeated `scale` times across and down. Throws SourceError for a
  // missing or circular reference, a size that doesn't match the underlying picture, or
  // see-through pixels with nothing beneath.
  [[nodiscard]] Image render(const std::string& name) const;

  [[nodiscard]] std::vector<std::string> names() const;

 private:
  struct Layer;
  [[nodiscard]] Layer layerOf(const PictureSource& source, std::vector<std::string>& chain) const;
  [[nodiscard]] Image render(const std::string& name, std::vector<std::string>& chain) const;
  [[nodiscard]] const PictureSource& find(const Reference& ref, const PictureSource& from,
                                          std::vector<std::string>& chain) const;

  std::map<std::string, PictureSource> sources_;
};

}  // namespace boxyard::pictures
