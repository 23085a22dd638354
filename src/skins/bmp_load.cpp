// Loading the current skin's pictures into the picture slots and the side panel.
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

#include "app/tban.h"
#include "platform/game_error.h"
#include "platform/paths.h"
#include "skins/skin_table.h"

namespace boxyard {
namespace {

// Why a picture could not be read, in the player's words rather than the decoder's.
QString pictureFault(const QString& found, QImageReader::ImageReaderError error) {
  const QFileInfo file(found);
  if (!file.exists()) return QStringLiteral("ファイルがありません");
  if (file.isDir()) return QStringLiteral("同じ名前のフォルダがあります");
  if (!file.isReadable()) return QStringLiteral("アクセスが許可されていません");
  switch (error) {
    case QImageReader::UnsupportedFormatError:
      return QStringLiteral("ビットマップ画像ではありません");
    case QImageReader::InvalidDataError:
      return QStringLiteral("画像のデータが壊れています");
    default:
      return QStringLiteral("読み込みに失敗しました");
  }
}

QImage readPicture(const QString& path, const QByteArray& format) {
  const QString found = findCaseInsensitive(path);
  QImageReader reader(found, format);
  // The format is the one asked for. Guessing it from the contents would also load every
  // image plugin installed, and the libraries they need, for pictures that are bitmaps.
  reader.setAutoDetectImageFormat(false);
  QImage picture = reader.read();
  if (picture.isNull()) {
    throw GameError(QStringLiteral("画像ファイル %1 を読めません: %2")
                        .arg(path, pictureFault(found, reader.error())));
  }
  // Tiles are copied row by row onto the surface, which keeps 32-bit pixels.
  return picture.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

void Tban::BMPLoad() {
  if (SkinNo < FirstSkin || SkinNo > LastSkin) return;
  const auto& files = skinPictures(SkinNo);
  const QString folder = Dir(QStringLiteral("\\BMP"));
  for (int slot = 0; slot < SkinSlots; ++slot) {
    const char* name = files.at(static_cast<size_t>(slot));
    if (name == nullptr) continue;
    const QString path = folder + hostPath(QString::fromUtf8(name));
    if (slot == PanelSlot) {
      // The side panel's picture is read in the format its name says.
      ImgT->setPixmap(QPixmap::fromImage(readPicture(path, QFileInfo(path).suffix().toLatin1())));
    } else if (slot == FloorSlot) {
      Back = readPicture(path, QByteArrayLiteral("BMP"));
    } else {
      // Refilled in place, so `boy` shows the new skin at once.
      U.at(static_cast<size_t>(slot)) = readPicture(path, QByteArrayLiteral("BMP"));
    }
  }
}

}  // namespace boxyard
