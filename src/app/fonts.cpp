#include "app/fonts.h"

#include <QStringList>

namespace boxyard {

QFont gameFont(Face face, int pixels, bool bold) {
  QStringList families;
  switch (face) {
    case Face::PGothic:
      families = {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"),
                  QStringLiteral("IPAGothic")};
      break;
    case Face::Mincho:
      families = {QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAMincho"),
                  QStringLiteral("IPAGothic")};
      break;
    case Face::PMincho:
      families = {QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("IPAPMincho"),
                  QStringLiteral("IPAMincho"), QStringLiteral("IPAGothic")};
      break;
  }
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

}  // namespace boxyard
