// boxyard-pictures OUT_DIR SOURCE.pic...
// Draws every given picture source into OUT_DIR/<name>.bmp. Sources may refer to each other
// ("under", "mirror"), so all of them are read before the first picture is drawn.
#include <exception>
#include <filesystem>
#include <iostream>

#include "bmp_writer.h"
#include "catalog.h"
#include "picture_source.h"

int main(int argc, char** argv) {
  using namespace boxyard::pictures;
  if (argc < 3) {
    std::cerr << "usage: boxyard-pictures OUT_DIR SOURCE.pic...\n";
    return 2;
  }
  try {
    const std::filesystem::path outDir = argv[1];
    std::filesystem::create_directories(outDir);
    Catalog catalog;
    for (int i = 2; i < argc; ++i) catalog.add(readPictureSource(argv[i]));
    for (const std::string& name : catalog.names()) {
      writeBmp(outDir / (name + ".bmp"), catalog.render(name));
    }
  } catch (const std::exception& error) {
    std::cerr << "boxyard-pictures: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
