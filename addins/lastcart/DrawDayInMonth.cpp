// Tab 2: every category and every store with its latest-day amount, a bar of
// its month and, over it, a bar of the latest day, largest month first.

#include "addins/lastcart/LastcartDraws.h"

#include "addins/core/BarFrame.h"
#include "addins/core/TextFit.h"
#include "addins/lastcart/LastcartTables.h"
#include "common/text/NumberFormat.h"
#include "common/text/Twips.h"

#include <algorithm>

namespace lastcart {

using text::TwipsPerPixel;

namespace {

const QColor kMonthColor(0, 0, 150);
const QColor kDayColor(0, 150, 0);
constexpr int kFirstRow = 900; // twips
constexpr int kRowPitch = 500;
// Room kept free at the right for the vertical scroll bar (16 pixels).
constexpr int kScrollBarTwips = 16 * TwipsPerPixel;

// `name` cut short with "…" so that it takes at most `room` twips; nothing
// where not even one character and "…" fit.
QString fitted(const drawing::PictureSurface& surface, const QString& name, int room)
{
    const QString shown = addins::graphs::ElidedText(surface, name, room, false);
    return shown == QStringLiteral("…") && name != shown ? QString() : shown;
}

void printItem(drawing::PictureSurface& surface, const QString& s, const QColor& color)
{
    surface.setForeColor(color);
    surface.print({s}, false);
}

} // namespace

ListFrame DrawDayInMonth(const addins::AddinSession& s, const ListView& view,
                         drawing::PictureSurface& surface)
{
    ListFrame frame;
    static_cast<addins::GraphFrame&>(frame) = addins::graphs::DrawNothing(view.graph, surface);
    surface.setForeColor(Qt::black);
    surface.setFontBold(false);
    surface.setLineWidth(1);
    const int W = surface.widthTwips();
    const int viewHeight = surface.heightTwips();
    frame.heightTwips = viewHeight;
    if (s.rowCount() == 0)
        return frame;

    const LatestDay latest = LatestDayOf(s);
    const DayInMonthTables tables = BuildDayInMonthTables(s, latest);
    const std::size_t rows = std::max(tables.categories.size(), tables.stores.size());
    // Every entry is listed: the list grows downwards past GraphBase and scrolls.
    frame.heightTwips = std::max(viewHeight, kFirstRow + kRowPitch * static_cast<int>(rows));
    const int excess = frame.heightTwips - viewHeight;
    frame.vScrollMax = (excess + TwipsPerPixel - 1) / TwipsPerPixel;
    frame.vScrollVisible = frame.vScrollMax > 0;
    const int top = std::clamp(view.vScroll, 0, frame.vScrollMax) * TwipsPerPixel;

    surface.setCurrentX(0);
    surface.setCurrentY(-top);
    surface.newLine();
    const QString monthText = QStringLiteral(" %1年 %2月").arg(latest.year).arg(latest.month);
    printItem(surface,
              monthText + QStringLiteral("中の　") + latest.dateText + QStringLiteral("分  "),
              Qt::black);
    printItem(surface, QStringLiteral("■"), kMonthColor);
    printItem(surface, monthText + QStringLiteral("  "), Qt::black);
    printItem(surface, QStringLiteral("■"), kDayColor);
    printItem(surface, latest.dateText, Qt::black);
    surface.newLine();

    struct Column {
        const std::vector<MonthDayEntry>& entries;
        int x0;
        int limit; // L: where the first entry's month bar ends
        QString title;
    };
    const Column columns[] = {
        {tables.categories, W / 16, 7 * W / 16, QStringLiteral("分類別表示")},
        {tables.stores, W / 16 + W / 2, 7 * W / 16 + W / 2, QStringLiteral("店名別表示")},
    };
    // The texts of a column stop short of the next column and of the scroll bar.
    const int textRoom = 7 * W / 16 - kScrollBarTwips;
    for (const Column& c : columns) {
        surface.setFontBold(true);
        addins::graphs::PrintAt(surface, c.x0, 600 - top, c.title);
        surface.setFontBold(false);
        if (c.entries.empty())
            continue;
        const double first = c.entries.front().month;
        const int room = c.limit - c.x0;
        // Only the rows that reach into the view.
        const int from = std::max(0, (top - kFirstRow) / kRowPitch - 1);
        for (std::size_t i = static_cast<std::size_t>(from); i < c.entries.size(); ++i) {
            const int y = kFirstRow + kRowPitch * static_cast<int>(i) - top;
            if (y > viewHeight)
                break;
            const MonthDayEntry& e = c.entries[i];
            const QString amount = text::formatNumber(e.day, u"###,###,###円");
            const QString name =
                fitted(surface, e.name, textRoom - surface.textWidth(QStringLiteral(" ") + amount));
            surface.dot(c.x0, y, Qt::white);
            surface.print({name.isEmpty() ? QString() : name + QStringLiteral(" "), amount}, true);
            // Bars measure against the first entry's month; with nothing to
            // measure against (0 or below) the list stands without bars.
            if (first > 0 && e.month > 0)
                surface.filledBox(c.x0, y + 200, c.x0 + BarLength(e.month, first, room), y + 400,
                                  kMonthColor);
            if (first > 0 && e.day > 0)
                surface.filledBox(c.x0, y + 260, c.x0 + BarLength(e.day, first, room), y + 400,
                                  kDayColor);
        }
    }
    surface.setForeColor(Qt::black);
    return frame;
}

} // namespace lastcart
