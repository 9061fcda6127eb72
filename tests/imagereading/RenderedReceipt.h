#pragma once
// Receipts drawn as a thermal printer prints them, for reading back with the
// real recognition engine: black IPA Gothic on white, 600 pixels wide (about
// 50 mm at 300 dpi), the first line (the store) larger than the rest.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QStringList>

namespace tallyra::test {

inline QImage renderedReceipt(const QStringList& lines)
{
    constexpr int linePixels = 30, storePixels = 46, gap = 22;
    QImage image(600, 60 + int(lines.size()) * (linePixels + gap) + storePixels,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(Qt::black);
    int y = 40;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QFont font(QStringLiteral("IPAGothic"));
        font.setPixelSize(i == 0 ? storePixels : linePixels);
        p.setFont(font);
        y += font.pixelSize() + gap;
        p.drawText(40, y, lines[i]);
    }
    return image;
}

// A supermarket's receipt of three items whose total is `total`.
inline QImage renderedReceipt(const QString& total = QStringLiteral("¥537"))
{
    return renderedReceipt(
        {QStringLiteral("スーパーみどり"), QStringLiteral("2026年01月05日 18:42"),
         QStringLiteral("牛乳          ¥189"), QStringLiteral("キャベツ      ¥198"),
         QStringLiteral("食パン        ¥150"), QStringLiteral("合計          ") + total});
}

} // namespace tallyra::test
