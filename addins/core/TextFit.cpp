#include "addins/core/TextFit.h"

#include "common/text/TextRules.h"

#include <algorithm>

namespace addins::graphs {

QString ElidedText(const drawing::PictureSurface& surface, const QString& text, int room,
                   bool keepFirst)
{
    // A name longer than any window shows is measured only as far as shown.
    const QString shown = text::shownText(text);
    if (surface.textWidth(shown) <= room)
        return shown;
    const QString ellipsis = QStringLiteral("…");
    QString cut = shown.size() < text.size() ? shown.chopped(1) : text;
    const qsizetype first = !keepFirst                                          ? 0
                            : text.size() > 1 && text.front().isHighSurrogate() ? 2
                                                                                : 1;
    while (cut.size() > first && surface.textWidth(cut + ellipsis) > room)
        cut.chop(cut.size() > 1 && cut.back().isLowSurrogate() ? 2 : 1);
    return cut + ellipsis;
}

int WidestTwoDigitNumber(const drawing::PictureSurface& surface)
{
    // Two of the widest digit: as wide as any number below 100 is written.
    QChar widest = u'0';
    int width = 0;
    for (char16_t d = u'0'; d <= u'9'; ++d) {
        const int w = surface.textWidth(QString(QChar(d)));
        if (w > width) {
            width = w;
            widest = QChar(d);
        }
    }
    return surface.textWidth(QString(2, widest));
}

} // namespace addins::graphs
