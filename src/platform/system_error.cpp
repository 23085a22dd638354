#include "platform/system_error.h"

#include <cerrno>

namespace boxyard {

QString systemErrorText(int error) {
  switch (error) {
    case ENOSPC:
      return QStringLiteral("ディスクの空きが足りません");
    case EDQUOT:
      return QStringLiteral("ディスクの使用量の上限に達しました");
    case EFBIG:
      return QStringLiteral("ファイルの大きさの上限を超えました");
    case EACCES:
    case EPERM:
      return QStringLiteral("アクセスが許可されていません");
    case EROFS:
      return QStringLiteral("読み取り専用の場所です");
    case ENOENT:
      return QStringLiteral("ファイルまたはフォルダがありません");
    case ENOTDIR:
      return QStringLiteral("途中にフォルダでないものがあります");
    case EISDIR:
      return QStringLiteral("同じ名前のフォルダがあります");
    case EIO:
      return QStringLiteral("読み書きの途中で装置のエラーが起きました");
    case ENAMETOOLONG:
      return QStringLiteral("名前が長すぎます");
    case EMFILE:
    case ENFILE:
      return QStringLiteral("開いているファイルが多すぎます");
    case ELOOP:
      return QStringLiteral("シンボリックリンクが循環しています");
    case EBUSY:
    case ETXTBSY:
      return QStringLiteral("ほかのプログラムが使用中です");
    default:
      return QStringLiteral("システムエラー (番号 %1)").arg(error);
  }
}

}  // namespace boxyard
