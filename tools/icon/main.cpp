// boxyard-icon OUT_DIR NAME SIZES SOURCE.pic...
// Draws the icon NAME into OUT_DIR as an icon theme lays it out: <n>x<n>/apps/NAME.png for
// every size in the comma-separated SIZES, and scalable/apps/NAME.svg from the largest source.
#include <QBuffer>
#include <QByteArray>
#include <algorithm>
#include <charconv>
#include <exception>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_io.h"
#include "icon.h"

namespace {

std::vector<int> sizesOf(const std::string& list) {
  std::vector<int> sizes;
  std::istringstream words(list);
  std::string word;
  while (std::getline(words, word, ',')) {
    int size = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), size);
    if (error != std::errc() || end != word.data() + word.size() || size < 1) {
      throw std::invalid_argument("a size is a whole number of pixels, not '" + word + "'");
    }
    sizes.push_back(size);
  }
  return sizes;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace boxyard;
  if (argc < 5) {
    std::cerr << "usage: boxyard-icon OUT_DIR NAME SIZES SOURCE.pic...\n";
    return 2;
  }
  try {
    const std::filesystem::path outDir = argv[1];
    const std::string name = argv[2];
    std::vector<icon::PictureSource> sources;
    for (int i = 4; i < argc; ++i) {
      sources.push_back(pictures::readPictureSource(argv[i]));
      icon::checkIconSource(sources.back());
    }
    for (const int size : sizesOf(argv[3])) {
      const std::string sizeName = std::to_string(size) + "x" + std::to_string(size);
      const std::filesystem::path folder = outDir / sizeName / "apps";
      std::filesystem::create_directories(folder);
      const std::filesystem::path file = folder / (name + ".png");
      QByteArray png;
      QBuffer buffer(&png);
      buffer.open(QIODevice::WriteOnly);
      if (!icon::renderIcon(icon::sourceFor(sources, size), size).save(&buffer, "PNG")) {
        throw std::runtime_error("cannot write " + file.string());
      }
      tools::writeFile(file, std::string_view(png.constData(), static_cast<size_t>(png.size())));
    }
    const auto largest = std::max_element(
        sources.begin(), sources.end(),
        [](const auto& a, const auto& b) { return a.width * a.scale < b.width * b.scale; });
    const std::filesystem::path folder = outDir / "scalable" / "apps";
    std::filesystem::create_directories(folder);
    tools::writeFile(folder / (name + ".svg"), icon::svgOf(*largest));
  } catch (const std::exception& error) {
    std::cerr << "boxyard-icon: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
