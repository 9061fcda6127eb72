/*
 * Maps errno values to short Japanese phrases for messages. Related codes share one phrase: ENOSPC
 * with EDQUOT, EACCES with EPERM, EMFILE with ENFILE, EBUSY with ETXTBSY. Any other number falls
 * back to strerror's text, decoded from the local 8-bit encoding.
 */
#include "common/text/SystemReason.h"

#include <cerrno>
#include <cstring>

namespace text {

QString systemReason(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT: return QStringLiteral("ディスクがいっぱいです。");
    case EACCES:
    case EPERM: return QStringLiteral("アクセスする権限がありません。");
    case EROFS: return QStringLiteral("読み取り専用のディスクです。");
    case EFBIG: return QStringLiteral("ファイルの大きさの上限を超えます。");
    case EIO: return QStringLiteral("ディスクの入出力エラーです。");
    case ENOENT: return QStringLiteral("ファイルまたはフォルダーがありません。");
    case ENOTDIR: return QStringLiteral("途中のフォルダーがありません。");
    case EISDIR: return QStringLiteral("フォルダーです。");
    case ENAMETOOLONG: return QStringLiteral("名前が長すぎます。");
    case ELOOP: return QStringLiteral("シンボリックリンクが循環しています。");
    case EMFILE:
    case ENFILE: return QStringLiteral("開いているファイルが多すぎます。");
    case ENOMEM: return QStringLiteral("メモリが足りません。");
    case EBUSY:
    case ETXTBSY: return QStringLiteral("ほかのプログラムが使用中です。");
    // For an unlisted number n the result is strerror(n) followed by " (errno n)".
    default:
        // Rare causes keep the system's own words, and the number to look up.
        return QStringLiteral("%1 (errno %2)")
            .arg(QString::fromLocal8Bit(std::strerror(errorNumber)))
            .arg(errorNumber);
    }
}

} // namespace text
