// Tab 1: six cells in two columns of three. Cell 0 says which day is the
// latest, cell 1 is the colour key of the categories, cells 2 to 5 share the
// latest day, month, year and all data out among the categories.

#include "addins/lastcart/LastcartDraws.h"

#include "addins/core/BarFrame.h"
#include "addins/core/LabelPlaces.h"
#include "addins/core/Palette.h"
#include "addins/core/SharePie.h"
#include "addins/lastcart/LastcartTables.h"
#include "common/drawing/ColorContrast.h"
#include "common/drawing/DeviceDrawing.h"
#include "common/text/NumberFormat.h"
#include "common/text/Twips.h"

#include <QRect>

#include <algorithm>
#include <array>
#include <cmath>

namespace lastcart {

using addins::GraphFrame;
using addins::GraphView;
using addins::graphs::GridCell;
using addins::graphs::PieCell;
using text::TwipsPerPixel;

namespace {

const QColor kDiscColor(0, 80, 20);
// The labels' designed colour: light, for the dark wedges; on a light wedge
// the label turns dark (TextColorOn).
const QColor kLabelColor(200, 200, 200);
constexpr int kTitleHeight = 200; // twips
// Where along the wedge's middle a label may stand, as parts of the radius:
// half-way first, then further out where the wedges are wider, then in.
constexpr std::array kLabelRadii{0.5, 0.6, 0.7, 0.8, 0.4, 0.3};
// Pixels between labels side by side, so that two never read as one.
constexpr int kLabelGap = 3;
// Pixels of the label's ground around its text.
constexpr int kLabelPadding = 1;

QString amountText(double v)
{
    return text::formatNumber(v, u"###,###,###円");
}

// Texts over the wedges and the dark background are placed with the
// cursor alone: the white point that sets it elsewhere would show there.
void printAt(drawing::PictureSurface& surface, int x, int y, const QString& s)
{
    surface.setCurrentX(x);
    surface.setCurrentY(y);
    surface.printLine({s});
}

QRect cellRect(const PieCell& c)
{
    return QRect(c.left, c.top, c.side, c.side);
}

QColor wedgeColor(const Wedge& w)
{
    // Colours count from 1: black (0) is for the outlines.
    return addins::LineColor(w.entry + 1);
}

// The wedges in the order their labels are placed: the largest first, so
// that where labels crowd it is the small wedges that go without. Among
// wedges of one size (the colour key's) those whose colour another shares
// come first: they need their names most.
std::vector<std::size_t> labelOrder(const std::vector<Wedge>& wedges,
                                    const std::vector<bool>& shared)
{
    std::vector<std::size_t> order(wedges.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (wedges[a].value != wedges[b].value)
            return wedges[a].value > wedges[b].value;
        return shared[a] && !shared[b];
    });
    return order;
}

// The labels of one pie: each the category name (colour key) or its amount,
// half-way out along the middle of its wedge, moved out or in along it where
// it would meet another label, left out where it fits nowhere in the cell.
// A wedge whose colour another wedge of the pie shares is named as well.
// Each label stands on a ground of its wedge's colour, in a colour that
// keeps 4.5:1 against it, so that it reads on the yellow wedge as on the
// navy one, and also where it reaches over an outline or the next wedge.
void drawLabels(drawing::PictureSurface& surface, const PieCell& cell,
                const std::vector<Wedge>& wedges, const QStringList& names, bool nameLabels,
                const QRect& titleBox)
{
    const QRect& box = cell.pieBox;
    const double cx = (box.left() + box.right()) / 2.0;
    const double cy = (box.top() + box.bottom()) / 2.0;
    const double r = (box.right() - box.left()) / 2.0;
    const int height = surface.lineHeight() / TwipsPerPixel + 2 * kLabelPadding;
    QRect bounds = cellRect(cell);
    bounds.setTop(titleBox.bottom() + 1);

    std::vector<QColor> colors;
    for (const Wedge& w : wedges)
        colors.push_back(wedgeColor(w));
    const std::vector<bool> shared = addins::SharedColors(colors);

    const std::vector<std::size_t> order = labelOrder(wedges, shared);
    std::vector<QString> texts;
    std::vector<std::vector<QRect>> candidates;
    for (const std::size_t i : order) {
        const Wedge& w = wedges[i];
        QString s = nameLabels ? names.value(w.entry) : amountText(w.value);
        if (!nameLabels && shared[i] && !names.value(w.entry).isEmpty())
            s = names.value(w.entry) + u' ' + s;
        texts.push_back(s);
        const int width =
            (surface.textWidth(s) + TwipsPerPixel - 1) / TwipsPerPixel + 2 * kLabelPadding;
        const double middle = (w.start + w.end) / 2;
        std::vector<QRect> options; // none for a nameless category: it takes no room
        for (double part : kLabelRadii) {
            if (s.isEmpty())
                break;
            // From 15 pixels left of the point, kept within the cell.
            int x = static_cast<int>(std::lround(cx + part * r * std::sin(middle))) - 15;
            int y = static_cast<int>(std::lround(cy - part * r * std::cos(middle)));
            x = std::clamp(x, bounds.left(), std::max(bounds.left(), bounds.right() + 1 - width));
            y = std::clamp(y, bounds.top(), std::max(bounds.top(), bounds.bottom() + 1 - height));
            options.emplace_back(x, y, width, height);
        }
        candidates.push_back(std::move(options));
    }
    const std::vector<std::optional<QRect>> places =
        addins::graphs::PlaceLabels(candidates, bounds, {}, kLabelGap);
    for (std::size_t n = 0; n < places.size(); ++n) {
        if (!places[n] || texts[n].isEmpty())
            continue;
        const QRect& p = *places[n];
        const QColor ground = colors[order[n]];
        surface.filledBox(p.left() * TwipsPerPixel, p.top() * TwipsPerPixel,
                          p.right() * TwipsPerPixel, p.bottom() * TwipsPerPixel, ground);
        surface.setForeColor(drawing::TextColorOn(ground, kLabelColor));
        printAt(surface, (p.left() + kLabelPadding) * TwipsPerPixel,
                (p.top() + kLabelPadding) * TwipsPerPixel, texts[n]);
    }
    surface.setForeColor(Qt::black);
}

} // namespace

GraphFrame DrawDayShares(const addins::AddinSession& s, const GraphView& view,
                         drawing::PictureSurface& surface)
{
    GraphFrame frame = addins::graphs::DrawNothing(view, surface);
    surface.setForeColor(Qt::black);
    surface.setFontBold(false);
    surface.setLineWidth(1);
    surface.setFillStyle(drawing::FillStyle::Transparent);
    if (s.rowCount() == 0)
        return frame;

    const int W = surface.widthTwips();
    const int H = surface.heightTwips();
    const LatestDay latest = LatestDayOf(s);
    const DayShareTable table = BuildDayShareTable(s, latest);
    const QStringList names = EntryNames(s, EntryKind::Category);

    std::array<PieCell, 6> cells;
    for (int k = 0; k < 6; ++k)
        cells[static_cast<std::size_t>(k)] = GridCell(W, H, 3, k);
    const auto twips = [](int pixels) { return pixels * TwipsPerPixel; };

    // The latest day's cell stands out on a dark ground; the day and its key
    // are framed together.
    const PieCell& day = cells[2];
    surface.filledBox(twips(day.left), twips(day.top), twips(day.left + day.side) - 150,
                      twips(day.top + day.side) - 150, QColor(Qt::black));
    const PieCell& key = cells[1];
    surface.box(-30, -30, W / 2, twips(key.top + key.side) - 150, QColor(Qt::black));

    for (int k = 1; k < 6; ++k)
        addins::graphs::DrawDisc(surface, cells[static_cast<std::size_t>(k)].pieBox, kDiscColor);

    const PieCell& caption = cells[0];
    const int line = surface.lineHeight();
    const int captionY = twips(caption.top) + twips(caption.side) / 2;
    const QString dayLine =
        QStringLiteral("　最新の購買日は") + latest.dateText + QStringLiteral("です。");
    // On a narrow picture the lines start further left, so that they stay
    // within the frame rather than run into the right column.
    const int captionX =
        std::max(0, std::min(twips(caption.left), W / 2 - 60 - surface.textWidth(dayLine)));
    printAt(surface, captionX, captionY, QStringLiteral("分類別割合グラフ"));
    printAt(surface, captionX, captionY + 2 * line, dayLine);

    const std::array<QString, 6> titles = {
        QString(),
        QStringLiteral("分類名別色分け"),
        latest.dateText + QStringLiteral("日分"),
        QStringLiteral("%1年%2月分").arg(latest.year).arg(latest.month),
        QStringLiteral("%1年分").arg(latest.year),
        QStringLiteral("全体"),
    };
    std::array<QString, 6> titleTexts = titles;
    for (int k = 2; k < 6; ++k) {
        const double sum = table.sums[static_cast<std::size_t>(k - 1)];
        titleTexts[static_cast<std::size_t>(k)] +=
            sum > 0 ? QStringLiteral("  ") + amountText(sum) : QStringLiteral("  ");
    }
    // The title's white box: the cell's width, or the title's where that is wider.
    surface.setFontBold(true);
    std::array<QRect, 6> titleBoxes;
    for (int k = 1; k < 6; ++k) {
        const PieCell& c = cells[static_cast<std::size_t>(k)];
        const int width = std::max(twips(c.side), surface.textWidth(titleTexts[std::size_t(k)]));
        titleBoxes[std::size_t(k)] = QRect(
            QPoint(c.left, c.top), QPoint(text::twipsToPixels(twips(c.left) + width) - 1,
                                          text::twipsToPixels(twips(c.top) + kTitleHeight) - 1));
    }
    surface.setFontBold(false);

    for (int k = 1; k < 6; ++k) {
        const PieCell& c = cells[static_cast<std::size_t>(k)];
        const std::vector<Wedge> wedges = ColumnWedges(table, k - 1);
        surface.setForeColor(Qt::black);
        surface.setLineWidth(3);
        surface.setFillStyle(drawing::FillStyle::Solid);
        const QPoint twelve = addins::graphs::PointAt(c.pieBox, 0);
        for (const Wedge& w : wedges) {
            surface.setFillColor(wedgeColor(w));
            // The last wedge closes the pie at twelve o'clock, where the
            // first began: the pies' π stops a hair short of the full turn.
            const bool last = &w == &wedges.back();
            drawing::clockwiseSector(surface, c.pieBox, addins::graphs::PointAt(c.pieBox, w.start),
                                     last ? twelve : addins::graphs::PointAt(c.pieBox, w.end),
                                     w.end - w.start);
        }
        surface.setLineWidth(1);
        surface.setFillStyle(drawing::FillStyle::Transparent);
        // All wedges first, so that no later wedge covers a label.
        drawLabels(surface, c, wedges, names, k == 1, titleBoxes[std::size_t(k)]);
    }

    surface.setFontBold(true);
    for (int k = 1; k < 6; ++k) {
        const PieCell& c = cells[static_cast<std::size_t>(k)];
        const QRect& b = titleBoxes[std::size_t(k)];
        surface.filledBox(twips(b.left()), twips(b.top()), twips(b.right()), twips(b.bottom()),
                          QColor(Qt::white));
        printAt(surface, twips(c.left), twips(c.top), titleTexts[std::size_t(k)]);
    }
    surface.setFontBold(false);
    return frame;
}

} // namespace lastcart
