#include "TextFit.h"

#include <algorithm>

namespace addins::graphs {

QString ElidedText(const drawing::PictureSurface& surface, const QString& text, int room,
                   bool keepFirst)
{
    if (surface.textWidth(text) <= room)
        return text;
    const QString ellipsis = QStringLiteral("…");
    QString cut = text;
    const qsizetype first = !keepFirst                                          ? 0
                            : text.size() > 1 && text.front().isHighSurrogate() ? 2
                                                                                : 1;
    while (cut.size() > first && surface.textWidth(cut + ellipsis) > room)
        cut.chop(cut.size() > 1 && cut.back().isLowSurrogate() ? 2 : 1);
    return cut + ellipsis;
}

int WidestTwoDigitNumber(const drawing::PictureSurface& surface)
{
    int widest = 0;
    for (int n = 0; n < 100; ++n) {
        widest = std::max(widest, surface.textWidth(QString::number(n)));
        widest =
            std::max(widest, surface.textWidth(QStringLiteral("%1").arg(n, 2, 10, QChar(u'0'))));
    }
    return widest;
}

} // namespace addins::graphs
