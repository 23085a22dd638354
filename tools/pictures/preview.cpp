// boxyard-pictures-preview BMP_DIR OUT_DIR
// Writes skin1.png .. skin7.png: every picture of the skin at twice its size, the side panel
// at its on-screen size, and a sample board, so the art can be judged as a player sees it.
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdio>

#include "skin_pictures.h"

namespace {

using boxyard::pictures::SkinPictures;

constexpr int Zoom = 2;
constexpr int Gap = 8;

// '#' wall, '$' item, '+' storage place, '*' item on a place, '@' man, '-' floor.
constexpr const char* SampleBoard[] = {"#######", "#+-$--#", "#-@*-##", "#--$+##", "#######"};

QImage load(const QString& dir, const char* name) {
  QImage image;
  if (name != nullptr && !image.load(dir + "/" + name + ".bmp")) {
    std::fprintf(stderr, "cannot load %s.bmp\n", name);
  }
  return image;
}

void drawZoomed(QPainter& p, int x, int y, const QImage& image, int zoom) {
  if (image.isNull()) return;
  p.drawImage(QRect(x, y, image.width() * zoom, image.height() * zoom), image);
}

QImage sheet(const QString& dir, const SkinPictures& skin) {
  const int tile = boxyard::pictures::TileSide * Zoom;
  QImage out(8 * (tile + Gap) + Gap, 3 * Gap + tile + 180 + 5 * tile + Gap, QImage::Format_RGB32);
  out.fill(QColor(60, 60, 70));
  QPainter p(&out);
  int x = Gap;
  for (const char* name : {skin.man[0], skin.man[1], skin.man[2], skin.man[3], skin.wall, skin.item,
                           skin.place, skin.floor}) {
    drawZoomed(p, x, Gap, load(dir, name), Zoom);
    x += tile + Gap;
  }
  int y = 2 * Gap + tile;
  x = Gap;
  for (const char* name : {skin.completion, skin.gameOver}) {
    const QImage image = load(dir, name);
    drawZoomed(p, x, y, image, Zoom);
    x += 256 + Gap;
  }
  p.drawImage(QRect(x, y, 153 * Zoom, 89 * Zoom), load(dir, skin.panel));

  y += 180 + Gap;
  const QImage wall = load(dir, skin.wall), item = load(dir, skin.item),
               place = load(dir, skin.place), floor = load(dir, skin.floor),
               man = load(dir, skin.man[3]);
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < 7; ++c) {
      const char code = SampleBoard[r][c];
      const QImage& image = code == '#'   ? wall
                            : code == '$' ? item
                            : code == '*' ? item
                            : code == '+' ? place
                            : code == '@' ? man
                                          : floor;
      drawZoomed(p, Gap + c * tile, y + r * tile, image, Zoom);
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: boxyard-pictures-preview BMP_DIR OUT_DIR\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  const QString outDir = QString::fromLocal8Bit(argv[2]);
  for (size_t i = 0; i < boxyard::pictures::Skins.size(); ++i) {
    const QString file = outDir + QString("/skin%1.png").arg(i + 1);
    if (!sheet(dir, boxyard::pictures::Skins[i]).save(file)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
