#pragma once
// The page of a list report: text lines one under the other, with bars.

#include "tallyra/datamanager/reports/ScrolledDrawing.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <vector>

namespace tallyra {

// A list report (the rankings, the category-store breakdown, the dearest
// items) as worked out when it opened: its lines and bars, enough to draw any
// part of it again. With thousands of stores a ranking runs to a hundred
// thousand pixels and more; the window keeps only its frame's part as pixels.
// Lines are one text line high each, in the text font at 9.75 pt, black.
class ListPage final : public ScrolledDrawing {
public:
    ListPage(QString fontName, int heightTwips, QColor barColour = Qt::black);

    // An empty line, the title in bold, an empty line.
    void addTitle(const QString& title);
    // `head` printed from the left edge, then `tail` from `columnX` on;
    // returns the line's index.
    int addLine(QStringList head, int columnX = 0, QStringList tail = {});
    void addBlankLine();
    // A bar in the middle of the blank line under text line `line`, 100 twips
    // high, from x = 300 to `right`, in the page's bar colour. Bars go in
    // line order.
    void addBar(int line, int right);

    // A page is narrow and drawn whole in width: only the view's top and
    // height count.
    void drawPart(drawing::PictureSurface& surface, int wholeWidth,
                  const QRect& view) const override;
    int heightTwips() const override { return m_height; }
    int rowHeightTwips() const override;

private:
    struct Line {
        QStringList head;
        int columnX = 0;
        QStringList tail;
        bool bold = false;
    };
    struct Bar {
        int line = 0;
        int right = 0;
    };

    static void drawLine(drawing::PictureSurface& g, const Line& line, int top);

    QString m_fontName;
    int m_height;
    QColor m_barColour;
    std::vector<Line> m_lines;
    std::vector<Bar> m_bars;
};

} // namespace tallyra
