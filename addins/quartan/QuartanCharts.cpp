#include "addins/quartan/QuartanCharts.h"

#include "addins/core/Palette.h"
#include "addins/core/TextFit.h"
#include "addins/threemonths/MonthWindow.h"
#include "common/drawing/ColorContrast.h"
#include "common/drawing/DeviceDrawing.h"
#include "common/text/NumberFormat.h"
#include "common/text/TextRules.h"
#include "common/text/Twips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace quartan {
namespace {

using namespace Qt::StringLiterals;
using drawing::FillStyle;
using drawing::PictureSurface;

const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
const QColor Green(0, 255, 0);
const QColor Red(255, 0, 0);
const QColor DarkRed(120, 0, 0);

// The charts' arithmetic runs in fractions of the picture; the surface takes whole twips.
int tw(double twips)
{
    return static_cast<int>(std::lround(twips));
}

int px(double twips)
{
    return text::twipsToPixels(twips);
}

void beginChart(PictureSurface& s)
{
    s.clear();
    s.setFillStyle(FillStyle::Transparent);
    s.setLineWidth(1);
    s.setForeColor(Black);
}

void printAt(PictureSurface& s, double x, double y, const QString& text)
{
    s.setCurrentX(tw(x));
    s.setCurrentY(tw(y));
    s.printLine({text});
}

void line(PictureSurface& s, double x1, double y1, double x2, double y2, const QColor& color)
{
    s.line(tw(x1), tw(y1), tw(x2), tw(y2), color);
}

void filledBox(PictureSurface& s, double x1, double y1, double x2, double y2, const QColor& color)
{
    s.filledBox(tw(x1), tw(y1), tw(x2), tw(y2), color);
}

void solidCircle(PictureSurface& s, double cx, double cy, int radius, const QColor& color)
{
    s.setFillStyle(FillStyle::Solid);
    s.setFillColor(color);
    s.circle(tw(cx), tw(cy), radius, color);
    s.setFillStyle(FillStyle::Transparent);
}

// The largest value, never below 0: a chart of nothing but zeros (or
// refunds) draws its axes only.
template <typename Values> double largest(const Values& values)
{
    double max = 0;
    for (const auto v : values)
        max = std::max(max, static_cast<double>(v));
    return max;
}

QColor categoryColor(int i)
{
    // Grey, light blue ... yellow, then black, blue ... light grey; from the
    // sixteenth category on the palette would start again, so the further
    // line colours take over and no two categories of 30 look alike.
    if (i <= 6)
        return addins::LineColor(i + 8);
    if (i <= 14)
        return addins::LineColor(i - 7);
    return addins::LineColor(i);
}

// The legend's font is made smaller, down to this, rather than its names cut.
constexpr double LeastLegendPoints = 8.25;

// Where a category's segment of each of the three bars runs: its bottom
// and top (twips).
using SegmentSpan = std::array<std::pair<double, double>, 3>;

// Past the colours' count two categories share a colour: each of those gets
// its name at the tallest of its segments that is a line high, so the bars
// tell them apart as the legend does. The name stands on a tag of the
// segment's colour that may reach right over the connectors to the next bar
// (past the last bar only into the gap before the legend).
void nameSharedSegments(PictureSurface& s, const double (&x)[3], double u,
                        const std::vector<QColor>& colors, const std::vector<SegmentSpan>& spans,
                        const QStringList& names)
{
    const std::vector<bool> shared = addins::SharedColors(colors);
    const int line = s.lineHeight();
    for (std::size_t i = 0; i < colors.size(); ++i) {
        if (!shared[i])
            continue;
        const auto height = [&](std::size_t k) { return spans[i][k].first - spans[i][k].second; };
        std::array<std::size_t, 3> bars{0, 1, 2};
        std::stable_sort(bars.begin(), bars.end(),
                         [&](std::size_t a, std::size_t b) { return height(a) > height(b); });
        for (const std::size_t k : bars) {
            if (height(k) < line)
                break;
            const double room = k < 2 ? u - 120 : 570; // up to the legend's gap
            const QString name = addins::graphs::ElidedText(
                s, names.value(static_cast<qsizetype>(i)), static_cast<int>(room) - 30);
            const double top = (spans[i][k].first + spans[i][k].second - line) / 2;
            filledBox(s, x[k], top, x[k] + s.textWidth(name) + 30, top + line - 15, colors[i]);
            s.setForeColor(drawing::TextColorOn(colors[i], Black));
            printAt(s, x[k] + 15, top, name);
            break;
        }
    }
    s.setForeColor(Black);
}

// The axes and weekday names of views 4 and 5.
void weekdayAxes(PictureSurface& s, double u, double v)
{
    line(s, u, v, u, 5 * v, Black);
    line(s, u, 5 * v, 9 * u, 5 * v, Black);
    line(s, u, v, u + 120, v, Black);
    for (int k = 2; k <= 8; ++k)
        printAt(s, k * u, 5 * v + 90, addins::WeekdayNameMondayFirst(k - 2));
}

// The weekday charts' x of weekday j (Monday 0).
double weekdayX(int j, double u)
{
    return (j + 2) * u;
}

// The weekday charts' value texts, each designed to stand 90 left of its
// weekday and 300 above `tops[j]`; in a narrow picture two of equal height
// would run together, so the later one goes up a line.
void printWeekdayValues(PictureSurface& s, double u, const double (&tops)[DaysInWeek],
                        const std::array<QString, DaysInWeek>& texts)
{
    std::vector<QRect> boxes;
    for (int j = 0; j < DaysInWeek; ++j)
        boxes.emplace_back(tw(weekdayX(j, u) - 90), tw(tops[j] - 300),
                           s.textWidth(texts[static_cast<std::size_t>(j)]), s.lineHeight());
    const std::vector<int> y = SeparatedLabelTops(boxes, 60);
    for (int j = 0; j < DaysInWeek; ++j)
        printAt(s, boxes[static_cast<std::size_t>(j)].x(), y[static_cast<std::size_t>(j)],
                texts[static_cast<std::size_t>(j)]);
}

} // namespace

void DrawMonthComparison(const MonthTotals& totals, PictureSurface& s)
{
    beginChart(s);
    const double u = s.widthTwips() / 4.0;
    const double v = s.heightTwips() / 6.0;
    const double max = largest(totals.monthSum);
    if (max != 0) {
        double y[3], e[3];
        for (int k = 0; k < 3; ++k) {
            y[k] = (k + 2) * v;
            e[k] = u + 2 * u * totals.monthSum[k] / max;
        }
        for (int k = 0; k < 3; ++k)
            filledBox(s, u, y[k] + 60, e[k] - 210, y[k] + 360, Black);
        for (int k = 0; k < 3; ++k)
            solidCircle(s, e[k] - 210, y[k] + 210, 150, Black);
        // A short bar's shadow and cap reach left of the axis: wiped before
        // the bars and again after them.
        filledBox(s, 0, v, u - 15, 5 * v, White);
        for (int k = 0; k < 3; ++k)
            filledBox(s, u, y[k], e[k] - 150, y[k] + 300, Green);
        for (int k = 0; k < 3; ++k)
            solidCircle(s, e[k] - 150, y[k] + 150, 150, Green);
        filledBox(s, 0, v, u - 15, 5 * v, s.backColor());
        for (int k = 0; k < 3; ++k)
            printAt(s, e[k] + 120, y[k],
                    text::formatNumber(totals.monthSum[k], u"###,###,###,###"));
    }
    line(s, u, v, u, 5 * v, Black);
    line(s, u, v, 3 * u, v, Black);
    s.lineFromCursor(tw(3 * u), tw(v + 120), Black);
    printAt(s, 3 * u, v + 120, u"最大"_s);
    printAt(s, u - 600, 2 * v + 90, u"先先月"_s);
    printAt(s, u - 600, 3 * v + 90, u" 先月"_s);
    printAt(s, u - 600, 4 * v + 90, u" 今月"_s);
}

void DrawDailyTrend(const DayTotals& totals, PictureSurface& s)
{
    beginChart(s);
    const double u = s.widthTwips() / 8.0;
    const double v = s.heightTwips() / 8.0;
    const double step = u / 5;
    double max = 0;
    for (int d = 1; d <= 31; ++d)
        max = std::max(max, largest(totals.daySum[static_cast<std::size_t>(d)]));

    if (max != 0) {
        // The pen starts on the baseline at day 1, then runs through the days.
        const auto trail = [&](int slot, int shift) {
            QList<QPoint> points{QPoint(px(u + step), px(7 * v))};
            for (int d = 1; d <= 31; ++d) {
                const double y =
                    7 * v - 6 * v * totals.daySum[static_cast<std::size_t>(d)][slot] / max;
                points.append(QPoint(px(u + d * step + shift), px(y + shift)));
            }
            return points;
        };
        const struct {
            int slot;
            int width;
            QColor color;
            int shift;
        } lines[] = {
            {addins::SelectedMonth, 6, QColor(0, 0, 180), 15}, // the selected month's underlay
            {addins::MonthBeforeLast, 2, QColor(180, 180, 180), 0},
            {addins::LastMonth, 3, QColor(0, 180, 0), 0},
            {addins::SelectedMonth, 3, QColor(0, 0, 255), 0},
        };
        for (const auto& l : lines) {
            s.setLineWidth(l.width);
            s.setForeColor(l.color);
            drawing::polyline(s, trail(l.slot, l.shift));
        }
        s.setForeColor(Black);
    }

    s.setLineWidth(2);
    line(s, 2 * u, v / 2, 3 * u, v / 2, QColor(180, 180, 180));
    s.setLineWidth(3);
    line(s, 4 * u, v / 2, 5 * u, v / 2, QColor(0, 180, 0));
    s.setLineWidth(6);
    const double underlay = max != 0 ? 15 : 0;
    line(s, 6 * u, v / 2 + underlay, 7 * u, v / 2 + underlay, QColor(0, 0, 180));
    line(s, 6 * u, v / 2, 7 * u, v / 2, QColor(0, 0, 255));
    s.setLineWidth(1);
    // Each name stands left of its line: designed to fill the space before
    // it, it moves up to the line when the picture is wider than designed,
    // so that it never seems to name the line ending beside it.
    const struct {
        double x;
        QString name;
    } names[] = {{u, u" 先先月"_s}, {3 * u, u"  先月"_s}, {5 * u, u"  今月"_s}};
    for (const auto& n : names)
        printAt(s, std::max(n.x, n.x + u - s.textWidth(n.name) - 120), v / 2 - 120, n.name);

    line(s, u, v, u, 7 * v, Black);
    line(s, u, 7 * v, 7 * u + 2 * step, 7 * v, Black);
    for (int k = 1; k <= 31; ++k)
        line(s, u + k * step, 7 * v - 45, u + k * step, 7 * v, Black);
    for (int k = 5; k <= 30; k += 5)
        printAt(s, u + (k - 1) * step, 7 * v + 60, text::formatText(QString::number(k), u"@@@"));
}

void DrawCategoryShare(const CategoryTotals& totals, const QStringList& names, PictureSurface& s)
{
    beginChart(s);
    const double u = s.widthTwips() / 6.0;
    const double v = s.heightTwips() / 6.0;
    const double max = largest(totals.monthSum);
    const double x[3] = {2 * u, 3 * u, 4 * u};
    // Height of a fraction of the largest month above the base line.
    const auto at = [&](double fraction) { return 5 * v - 4 * v * fraction; };

    if (max != 0) {
        for (int k = 0; k < 3; ++k)
            filledBox(s, x[k], 5 * v, x[k] + 510, at(totals.monthSum[k] / max) + 60, Black);
        for (int k = 0; k < 3; ++k)
            filledBox(s, x[k], 5 * v, x[k] + 450, at(totals.monthSum[k] / max), Red);

        std::array<double, 3> below{}; // the categories stacked so far, as fractions of max
        const int count = static_cast<int>(totals.categories.size());
        std::vector<QColor> colors;
        std::vector<SegmentSpan> spans;
        for (int i = 0; i < count; ++i) {
            const QColor color = categoryColor(i);
            std::array<double, 3> top;
            for (int k = 0; k < 3; ++k)
                top[k] = below[k] + totals.catSum[static_cast<std::size_t>(i)][k] / max;
            for (int k = 0; k < 3; ++k)
                filledBox(s, x[k], at(below[k]), x[k] + 450, at(top[k]), color);
            line(s, x[0] + 450, at(top[0]), x[1], at(top[1]), color);
            line(s, x[1] + 450, at(top[1]), x[2], at(top[2]), color);
            colors.push_back(color);
            SegmentSpan span;
            for (int k = 0; k < 3; ++k)
                span[static_cast<std::size_t>(k)] = {at(below[k]), at(top[k])};
            spans.push_back(span);
            below = top;
        }
        nameSharedSegments(s, x, u, colors, spans, names);
        filledBox(s, 0, 5 * v + 15, 6 * u, 6 * v, s.backColor());

        // Legend, the last category at the top as it tops the stacks.
        LegendSpace space;
        space.width = s.widthTwips();
        space.height = s.heightTwips();
        space.designedLeft = tw(5 * u);
        space.designedTop = tw(u);
        space.leftmost = tw(x[2] + 510 + 120);
        // Nothing is drawn above the plot right of the axis: a long list may rise into it.
        space.highestTop = 60;
        space.columnGap = 120;
        space.baseY = tw(5 * v);
        space.baseEnd = tw(5 * u);
        const QString mark = u"■"_s;
        // Many names do not fit beside the bars in one column, and in two they
        // would be cut to a character: the legend's font gets smaller, as far
        // as it stays readable, until they fit whole.
        const double pictureFont = s.fontSize();
        const auto widestEntry = [&] {
            int widest = 0;
            for (int i = 0; i < count; ++i)
                widest = std::max(widest, s.textWidth(mark) + s.textWidth(names.value(i)));
            return widest;
        };
        for (;;) {
            space.lineHeight = s.lineHeight();
            if (s.fontSize() <= LeastLegendPoints ||
                widestEntry() <= LegendEntryWidthLimit(space, count))
                break;
            s.setFontSize(std::max(LeastLegendPoints, s.fontSize() - 0.75));
        }
        // A name still too long for the room right of the bars is shortened,
        // within the room, so the columns stay inside the picture.
        const int nameRoom = LegendEntryWidthLimit(space, count) - s.textWidth(mark);
        QStringList shown;
        std::vector<int> widths;
        for (int i = count - 1; i >= 0; --i) {
            shown << addins::graphs::ElidedText(s, names.value(i), nameRoom, false);
            widths.push_back(s.textWidth(mark) + s.textWidth(shown.back()));
        }
        const std::vector<QPoint> places = LegendPlaces(space, widths);
        for (int i = count - 1, n = 0; i >= 0; --i, ++n) {
            s.setCurrentX(places[static_cast<std::size_t>(n)].x());
            s.setCurrentY(places[static_cast<std::size_t>(n)].y());
            s.setForeColor(categoryColor(i));
            s.print({mark}, false);
            s.setForeColor(Black);
            s.printLine({shown[n]});
        }
        s.setFontSize(pictureFont);
    }

    line(s, u, v, u, 5 * v, Black);
    line(s, u, 5 * v, 5 * u, 5 * v, Black);
    line(s, u, v, u + 120, v, Black);
    printAt(s, 2 * u, 5 * v + 120, u"先先月"_s);
    printAt(s, 3 * u, 5 * v + 120, u"先月"_s);
    printAt(s, 4 * u, 5 * v + 120, u"今月"_s);
}

void DrawWeekdayShare(const WeekdayTotals& totals, PictureSurface& s)
{
    beginChart(s);
    const double u = s.widthTwips() / 10.0;
    const double v = s.heightTwips() / 6.0;
    const double max = largest(totals.weekdaySum);
    if (max != 0) {
        double total = 0;
        double top[DaysInWeek];
        for (int j = 0; j < DaysInWeek; ++j) {
            total += totals.weekdaySum[static_cast<std::size_t>(j)];
            top[j] = 5 * v - 4 * v * totals.weekdaySum[static_cast<std::size_t>(j)] / max;
        }
        for (int j = 0; j < DaysInWeek; ++j)
            filledBox(s, weekdayX(j, u), 5 * v, weekdayX(j, u) + 180, top[j], DarkRed);
        for (int j = 0; j < DaysInWeek; ++j) {
            const double x = weekdayX(j, u);
            filledBox(s, x, 5 * v, x + 60, top[j], Red);
            filledBox(s, x + 60, 5 * v, x + 120, top[j], QColor(180, 0, 0));
            // The lid: an ellipse 180 wide and 72 high on the top.
            s.setForeColor(Red);
            s.setFillStyle(FillStyle::Solid);
            s.setFillColor(Red);
            drawing::pie(s, px(x), px(top[j] - 36), px(x + 180), px(top[j] + 36),
                         QPoint(px(x + 180), px(top[j])), QPoint(px(x + 180), px(top[j])));
            s.setFillStyle(FillStyle::Transparent);
            s.setForeColor(Black);
        }
        filledBox(s, 0, 5 * v + 15, 10 * u, 6 * v, s.backColor());
        std::array<QString, DaysInWeek> texts;
        for (int j = 0; j < DaysInWeek; ++j)
            texts[static_cast<std::size_t>(j)] =
                PercentText(totals.weekdaySum[static_cast<std::size_t>(j)], total);
        printWeekdayValues(s, u, top, texts);
    }
    weekdayAxes(s, u, v);
}

void DrawReceiptCounts(const WeekdayReceipts& totals, PictureSurface& s)
{
    beginChart(s);
    const double u = s.widthTwips() / 10.0;
    const double v = s.heightTwips() / 6.0;
    const double max = largest(totals.weekdayCount);
    if (max != 0) {
        s.setLineWidth(2);
        // Each receipt's box nests in the next, so together they are the
        // largest box and the top edges of the others: one box and one
        // zigzag line over the tops instead of a box per receipt, which
        // keeps years of receipts as quick as a few.
        const auto cells = [&](double left, double right, double lift, const QColor& color) {
            for (int j = 0; j < DaysInWeek; ++j) {
                const int count = totals.weekdayCount[static_cast<std::size_t>(j)];
                if (count <= 0)
                    continue;
                const double x = weekdayX(j, u);
                const auto top = [&](int n) { return tw(5 * v - 4 * v * n / max + lift); };
                s.box(tw(x + left), tw(5 * v), tw(x + right), top(count), color);
                const int l = px(tw(x + left));
                const int r = px(tw(x + right));
                QList<QPoint> tops;
                for (int n = 1; n < count; ++n) {
                    const int y = px(top(n));
                    if (!tops.isEmpty() && tops.back().y() == y)
                        continue; // rounds to the row drawn last
                    const bool rightwards = tops.size() % 4 == 0;
                    tops << QPoint(rightwards ? l : r, y) << QPoint(rightwards ? r : l, y);
                }
                s.setForeColor(color);
                drawing::polyline(s, tops);
                s.setForeColor(Black);
            }
        };
        cells(60, 300, 60, DarkRed); // shadows
        cells(0, 240, 0, Red);
        s.setLineWidth(1);
        filledBox(s, 0, 5 * v + 15, 10 * u, 6 * v, s.backColor());
        double tops[DaysInWeek];
        std::array<QString, DaysInWeek> texts;
        for (int j = 0; j < DaysInWeek; ++j) {
            const int count = totals.weekdayCount[static_cast<std::size_t>(j)];
            tops[j] = 5 * v - 4 * v * count / max;
            texts[static_cast<std::size_t>(j)] = text::printNumber(count, false);
        }
        printWeekdayValues(s, u, tops, texts);
    }
    weekdayAxes(s, u, v);
}

bool DrawView(View view, const DataTable& table, CalendarMonth selected, PictureSurface& surface)
{
    const auto draw = [&]<typename Table>(auto drawTable) {
        const std::optional<Table> t = Sum<Table>(table, selected);
        if (!t) {
            surface.clear();
            return false;
        }
        drawTable(*t);
        return true;
    };
    switch (view) {
    case View::MonthComparison:
        return draw.operator()<MonthTotals>(
            [&](const MonthTotals& t) { DrawMonthComparison(t, surface); });
    case View::DailyTrend:
        return draw.operator()<DayTotals>([&](const DayTotals& t) { DrawDailyTrend(t, surface); });
    case View::CategoryShare:
        return draw.operator()<CategoryTotals>([&](const CategoryTotals& t) {
            QStringList names;
            for (const int id : t.categories)
                names << CategoryName(table, id);
            DrawCategoryShare(t, names, surface);
        });
    case View::WeekdayShare:
        return draw.operator()<WeekdayTotals>(
            [&](const WeekdayTotals& t) { DrawWeekdayShare(t, surface); });
    case View::ReceiptCounts:
        return draw.operator()<WeekdayReceipts>(
            [&](const WeekdayReceipts& t) { DrawReceiptCounts(t, surface); });
    }
    return false;
}

QString PercentText(double sum, double total)
{
    if (sum == 0)
        return u"0%"_s;
    // Refunds can cancel the spending: a share of nothing is not printed.
    if (total == 0)
        return {};
    return text::formatNumber(100 * sum / total, u"###.#") + u'%';
}

std::vector<int> SeparatedLabelTops(const std::vector<QRect>& designed, int gap)
{
    std::vector<QRect> placed;
    std::vector<int> tops;
    for (QRect r : designed) {
        // Lifting only ever moves up, so this ends after as many lifts as texts.
        for (bool moved = true; moved;) {
            moved = false;
            for (const QRect& other : placed) {
                if (!r.isEmpty() && !other.isEmpty() &&
                    r.adjusted(-gap, 0, gap, 0).intersects(other)) {
                    r.moveBottom(other.top() - 1);
                    moved = true;
                }
            }
        }
        placed.push_back(r);
        tops.push_back(r.top());
    }
    return tops;
}

namespace {

// The legend's top and its rows and columns for n entries.
struct LegendShape {
    int top = 0;
    int lineHeight = 1;
    int rows = 1;
    int columns = 0;
};

LegendShape legendShape(const LegendSpace& space, int n)
{
    LegendShape shape;
    shape.lineHeight = std::max(space.lineHeight, 1);
    shape.top = std::min(space.designedTop,
                         std::max(space.highestTop, space.height - n * shape.lineHeight));
    shape.rows = std::max(1, (space.height - shape.top) / shape.lineHeight);
    shape.columns = (n + shape.rows - 1) / shape.rows;
    return shape;
}

// How far left the legend may go: not over the base line's end when its
// entries reach down to the line.
int legendLeftmost(const LegendSpace& space, const LegendShape& shape, int n)
{
    const bool crossesBase = shape.top + std::min(n, shape.rows) * shape.lineHeight > space.baseY;
    return crossesBase ? std::max(space.leftmost, space.baseEnd) : space.leftmost;
}

} // namespace

int LegendEntryWidthLimit(const LegendSpace& space, int entries)
{
    const LegendShape shape = legendShape(space, entries);
    const int columns = std::max(shape.columns, 1);
    const int leftmost = legendLeftmost(space, shape, entries);
    return std::max(0, (space.width - leftmost - space.columnGap * (columns - 1)) / columns);
}

std::vector<QPoint> LegendPlaces(const LegendSpace& space, const std::vector<int>& entryWidths)
{
    const int n = static_cast<int>(entryWidths.size());
    if (n == 0)
        return {};
    const LegendShape shape = legendShape(space, n);
    const int lineHeight = shape.lineHeight;
    const int top = shape.top;
    const int rows = shape.rows;
    const int columns = shape.columns;
    std::vector<int> columnWidth(static_cast<std::size_t>(columns), 0);
    for (int i = 0; i < n; ++i) {
        int& w = columnWidth[static_cast<std::size_t>(i / rows)];
        w = std::max(w, entryWidths[static_cast<std::size_t>(i)]);
    }
    int total = space.columnGap * (columns - 1);
    for (const int w : columnWidth)
        total += w;
    const int left = std::max(legendLeftmost(space, shape, n),
                              std::min(space.designedLeft, space.width - total));

    std::vector<QPoint> places;
    places.reserve(static_cast<std::size_t>(n));
    int columnLeft = left;
    for (int i = 0; i < n; ++i) {
        if (i > 0 && i % rows == 0)
            columnLeft += columnWidth[static_cast<std::size_t>(i / rows - 1)] + space.columnGap;
        places.emplace_back(columnLeft, top + (i % rows) * lineHeight);
    }
    return places;
}

void PrintExplanation(View view, PictureSurface& s)
{
    s.clear();
    s.setCurrentX(0);
    s.setCurrentY(0);
    s.printLine({u" 解説"_s});
    s.newLine();
    const QStringList& lines = TextsOf(view).explanation;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            s.newLine();
        s.printLine({lines[i]});
    }
}

void PrintInformation(PictureSurface& s)
{
    s.clear();
    s.setFontBold(true);
    s.setCurrentY(1200);
    for (const QString& line : {u"Tallyra用"_s, u"\u3000 add-in software  "_s}) {
        s.setCurrentX(1200);
        s.printLine({line});
    }
    s.setFontBold(false);
}

} // namespace quartan
