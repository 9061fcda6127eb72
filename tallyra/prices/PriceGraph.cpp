/*
 * Draws one item's price graph. PriceGraphLayout works out the legend boxes, the amount scale, the
 * day range and the plot rectangle from the series, size and font. drawPriceGraph builds that
 * layout on every call, then paints the grid, the axes and date labels, each store's line and
 * dots, and finally the legend. Colours come from storeColour by series index, which the price
 * window's store table also uses, so a store has the same colour in both.
 */
#include "tallyra/prices/PriceGraph.h"

#include "common/drawing/GraphScale.h"
#include "common/text/TextRules.h"
#include "tallyra/parser/ItemTexts.h"
#include "tallyra/prices/PriceRules.h"

#include <QDate>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <limits>

namespace tallyra::prices {
namespace {

constexpr int Margin = 8;
constexpr int BoxSize = 10;
constexpr int Marker = 3; // the radius of a row's dot

QString legendText(const PriceSeries& s)
{
    return text::shownText(s.store.isEmpty() ? QStringLiteral("(店名なし)") : s.store);
}

// A row's dot, drawn once per colour and stamped: drawing thousands of
// smooth circles one by one takes longer than the rest of the graph.
QImage dotImage(const QColor& colour)
{
    // The image is one pixel wider than the dot on each side, 8×8 for radius 3, so the antialiased
    // edge is not clipped. The centre sits at (4, 4).
    QImage dot(2 * Marker + 2, 2 * Marker + 2, QImage::Format_ARGB32_Premultiplied);
    dot.fill(Qt::transparent);
    QPainter p(&dot);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QPointF(Marker + 1, Marker + 1), Marker, Marker);
    return dot;
}

} // namespace

QColor storeColour(int index)
{
    // Told apart on white and from each other; past them the hues go round.
    static const QColor colours[] = {
        QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28), QColor(0x2c, 0xa0, 0x2c),
        QColor(0xff, 0x7f, 0x0e), QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b),
        QColor(0xe3, 0x77, 0xc2), QColor(0x17, 0xbe, 0xcf), QColor(0x7f, 0x7f, 0x7f),
        QColor(0xbc, 0xbd, 0x22),
    };
    constexpr int count = static_cast<int>(std::size(colours));
    if (index < count)
        return colours[index];
    // Past the ten fixed colours, the hue steps 47 degrees: index 10 gets hue 110 and index 11
    // gets hue 157.
    return QColor::fromHsv((index * 47) % 360, 200, 180);
}

PriceGraphLayout::PriceGraphLayout(const std::vector<PriceSeries>& series, QSize size,
                                   const QFont& font)
{
    const QFontMetrics fm(font);
    const int line = fm.height();
    // The legend flows left to right in rows across the top.
    int x = Margin;
    int y = Margin;
    const int right = size.width() - Margin;
    // The legend gets a third of the height in text lines, at least one. For example, a height of
    // 300 with a line of 15 allows 100 / 15 = 6 rows.
    const int legendRows = std::max(1, size.height() / 3 / std::max(line, 1));
    // This reserves room for the count text with up to three digits.
    const int moreWidth = fm.horizontalAdvance(QStringLiteral("ほか 999 店"));
    for (std::size_t i = 0; i < series.size(); ++i) {
        // Each entry takes the box, a gap of 4, the name and 12 more before the next entry.
        const int width = BoxSize + 4 + fm.horizontalAdvance(legendText(series[i])) + 12;
        const bool lastRow = (y - Margin) / line == legendRows - 1;
        // On the last row an entry leaves room for the count of those left out.
        const int room = lastRow && i + 1 < series.size() ? moreWidth : 0;
        // x > Margin places the first entry of a row even when it is too wide. On the last row, an
        // entry that does not fit ends the legend, and the drawing counts the rest as "ほか n 店".
        if (x > Margin && x + width + room > right) {
            if (lastRow)
                break;
            x = Margin;
            y += line;
        }
        m_legendBoxes.push_back(QRect(x, y + (line - BoxSize) / 2, BoxSize, BoxSize));
        x += width;
    }
    // The count of left-out stores starts where the next entry would have gone.
    m_legendMoreAt = QPoint(x, y);
    const int legendBottom = series.empty() ? Margin : y + line + 4;

    double top = 0;
    m_firstDay = std::numeric_limits<qint64>::max();
    m_lastDay = std::numeric_limits<qint64>::min();
    for (const PriceSeries& s : series) {
        for (const auto& [day, amount] : s.points) {
            top = std::max(top, amount);
            m_firstDay = std::min(m_firstDay, day);
            m_lastDay = std::max(m_lastDay, day);
        }
    }
    // With no points, the day range collapses to day 0.
    if (m_firstDay > m_lastDay)
        m_firstDay = m_lastDay = 0;
    drawing::GraphScale scale;
    drawing::ChooseAmountScale(scale, top);
    // A scale of at least 1 keeps at() from dividing by zero when every amount is 0.
    m_scaleMax = scale.ScaleMax > 0 ? scale.ScaleMax : 1;

    const int labelWidth = fm.horizontalAdvance(QStringLiteral("99,999,999")) + 6;
    // The plot leaves room on the left for amount labels up to eight digits with commas. It also
    // leaves a dot's radius on the right and a text line at the foot for the dates.
    m_plot = QRect(QPoint(Margin + labelWidth, legendBottom + line / 2),
                   QPoint(size.width() - Margin - Marker - 1, size.height() - Margin - line - 4));
}

QPointF PriceGraphLayout::at(qint64 day, double amount) const
{
    const double span = static_cast<double>(std::max<qint64>(m_lastDay - m_firstDay, 1));
    // A single day stands in the middle.
    const double fx = m_lastDay == m_firstDay ? 0.5 : static_cast<double>(day - m_firstDay) / span;
    // Amounts above the scale or below 0 are pinned to the plot's edges. For example, with days
    // 100 to 200 and a scale of 1000, day 150 at 250 lands half way across and a quarter of the
    // way up.
    const double fy = std::clamp(amount / m_scaleMax, 0.0, 1.0);
    return {m_plot.left() + fx * m_plot.width(), m_plot.bottom() - fy * m_plot.height()};
}

QColor fadedColour(const QColor& colour)
{
    constexpr int keep = 30; // percent of the colour kept over white
    // Each channel keeps 30% of its distance from white: 0 becomes 179, and 0x1f (31) becomes 255
    // − 224·30/100 = 188.
    auto fade = [](int c) { return 255 - (255 - c) * keep / 100; };
    return QColor(fade(colour.red()), fade(colour.green()), fade(colour.blue()));
}

void drawPriceGraph(QPainter& painter, QSize size, const std::vector<PriceSeries>& series,
                    const QFont& font, int chosen)
{
    const PriceGraphLayout layout(series, size, font);
    // The paint state is saved here and restored on both ways out, so the caller's pen, font and
    // hints are untouched.
    painter.save();
    painter.setFont(font);
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    const QFontMetrics fm(font);
    const QRect plot = layout.plot();

    if (series.empty()) {
        // Nothing to scale yet: only what the space is for.
        painter.setPen(Qt::darkGray);
        painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter,
                         QStringLiteral("品目を選ぶと、その値段を店ごとの色で描きます。"));
        painter.restore();
        return;
    }

    // Grid lines with their amounts: quarters of the totals graphs' scale.
    for (int i = 0; i <= 4; ++i) {
        const double amount = layout.scaleMax() * i / 4;
        const int y = qRound(layout.at(layout.firstDay(), amount).y());
        painter.setPen(QColor(0xdd, 0xdd, 0xdd));
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, y - fm.height() / 2, plot.left() - 6, fm.height()),
                         Qt::AlignRight | Qt::AlignVCenter,
                         QLocale(QLocale::Japanese).toString(qRound64(amount)));
    }
    painter.setPen(Qt::black);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());

    // The first and last day along the foot.
    const int footY = plot.bottom() + 4;
    const QString first = dateText(QDate::fromJulianDay(layout.firstDay()));
    const QString last = dateText(QDate::fromJulianDay(layout.lastDay()));
    painter.drawText(QRect(plot.left(), footY, plot.width(), fm.height()),
                     Qt::AlignLeft | Qt::AlignTop, first);
    if (layout.lastDay() != layout.firstDay())
        painter.drawText(QRect(plot.left(), footY, plot.width(), fm.height()),
                         Qt::AlignRight | Qt::AlignTop, last);

    // Years of a common item are thousands of rows on a few hundred pixels:
    // each store's line and dots skip what would land on a pixel already
    // drawn, and a dot is stamped from one image drawn once per colour.
    painter.setRenderHint(QPainter::Antialiasing, true);
    // This holds one flag per pixel of the drawing. It is cleared for each store, so a store still
    // gets its own dots where another store's dots already lie.
    std::vector<char> dotted(static_cast<std::size_t>(size.width()) *
                             static_cast<std::size_t>(std::max(size.height(), 0)));
    // The chosen store last, over the others.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < series.size(); ++i) {
        if (static_cast<int>(i) != chosen)
            order.push_back(i);
    }
    if (chosen >= 0 && static_cast<std::size_t>(chosen) < series.size())
        order.push_back(static_cast<std::size_t>(chosen));
    // When chosen names one of the series, every other series is drawn faded and the chosen one in
    // its own colour, last.
    const bool fading = order.size() == series.size() && chosen >= 0;
    for (const std::size_t i : order) {
        const QColor own = storeColour(static_cast<int>(i));
        const QColor colour = fading && static_cast<int>(i) != chosen ? fadedColour(own) : own;
        const PriceSeries& s = series[i];
        QPolygonF line;
        line.reserve(static_cast<qsizetype>(s.points.size()));
        std::fill(dotted.begin(), dotted.end(), 0);
        std::vector<QPointF> dots;
        for (const auto& [day, amount] : s.points) {
            const QPointF p = layout.at(day, amount);
            const QPoint pixel = p.toPoint();
            // Consecutive points that round to the same pixel add nothing to the line, so only the
            // first of them is kept.
            if (line.isEmpty() || line.back().toPoint() != pixel)
                line << p;
            // Points outside the drawing stay in the line but get no dot, and they never index
            // past the flag array.
            if (pixel.x() < 0 || pixel.y() < 0 || pixel.x() >= size.width() ||
                pixel.y() >= size.height())
                continue;
            char& seen = dotted[static_cast<std::size_t>(pixel.y()) *
                                    static_cast<std::size_t>(size.width()) +
                                static_cast<std::size_t>(pixel.x())];
            if (!seen) {
                seen = 1;
                dots.push_back(p);
            }
        }
        // A store with a single point gets only its dot.
        if (line.size() > 1) {
            painter.setPen(QPen(colour, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(line);
        }
        const QImage dot = dotImage(colour);
        // Each dot is drawn with its image's centre on the point.
        const QPointF centre(dot.width() / 2.0, dot.height() / 2.0);
        for (const QPointF& p : dots)
            painter.drawImage(p - centre, dot);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);

    // Legend boxes are in series order, so box i takes storeColour(i) and the name of series i.
    const std::size_t inLegend = layout.legendBoxes().size();
    painter.setPen(Qt::black);
    if (inLegend < series.size())
        painter.drawText(QRect(layout.legendMoreAt(), QSize(size.width(), fm.height())),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("ほか %1 店").arg(series.size() - inLegend));
    for (std::size_t i = 0; i < inLegend; ++i) {
        const QRect box = layout.legendBoxes()[i];
        painter.fillRect(box, storeColour(static_cast<int>(i)));
        painter.setPen(Qt::black);
        painter.drawText(
            QRect(box.right() + 5, box.center().y() - fm.height() / 2, size.width(), fm.height()),
            Qt::AlignLeft | Qt::AlignVCenter, legendText(series[i]));
    }
    painter.restore();
}

} // namespace tallyra::prices
