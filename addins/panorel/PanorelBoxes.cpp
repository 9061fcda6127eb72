/*
 * Turns receipt rows into Panorel's box scene and draws it. ReceiptList groups consecutive rows
 * into receipts, and BuildBoxScene gives each one eight corners laid out by day and by place
 * within the day. BoxDrawing projects those corners once per drawing and records which boxes are
 * shown, which cross behind the near plane and which are too small to outline. DrawWires and
 * DrawBoxes each build a BoxDrawing from the surface size and draw edges through drawEdges.
 * DrawBoxes also prints day labels and, in colour mode, hands the same BoxDrawing to PaintBoxes,
 * which fills faces in FaceOrder's back-to-front order.
 */
#include "addins/panorel/PanorelBoxes.h"

#include "common/drawing/DeviceDrawing.h"
#include "common/drawing/FillStyle.h"
#include "common/drawing/PictureSurface.h"
#include "common/text/TextRules.h"
#include "common/text/Twips.h"

#include <algorithm>
#include <cmath>

namespace panorel {

using threed::Point3;
using threed::ViewParameters;

// With the corners as BuildBoxScene places them, the first four edges go round the z = d0 + s
// rectangle (corners 0 ... 3), the next four join it to the z = d0 one, and the last four go round
// that.
const int BoxEdges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {0, 3}, {0, 4}, {1, 5},
                             {2, 6}, {3, 7}, {4, 5}, {5, 6}, {6, 7}, {4, 7}};
// Face 0 lies at z = d0 + s, 1 at x = x0 + s, 2 on top (y = h), 3 at x = x0, 4 at the bottom (y =
// 0) and 5 at z = d0.
const int BoxFaces[6][4] = {{0, 1, 2, 3}, {3, 2, 6, 7}, {4, 0, 3, 7},
                            {1, 0, 4, 5}, {1, 5, 6, 2}, {5, 4, 7, 6}};

QColor FaceColor(int face)
{
    static const QColor colours[6] = {{150, 150, 255}, {150, 150, 180}, {150, 150, 200},
                                      {150, 150, 255}, {100, 100, 100}, {150, 150, 220}};
    // face indexes the table directly, so callers pass 0 ... 5, as the faces from FaceOrder are.
    return colours[face];
}

std::vector<Receipt> ReceiptList(const addins::DataTable& table)
{
    std::vector<Receipt> out;
    for (int r = 0; r < table.rowCount(); ++r) {
        const addins::ReceiptRow& row = table.at(r);
        bool starts = r == 0;
        bool sameDay = false;
        if (r > 0) {
            const addins::ReceiptRow& prev = table.at(r - 1);
            // Dates are compared as calendar days, so "2000/1/5" and
            // "2000/01/05" are one day and their boxes never stand in one place.
            sameDay = prev.julianDay == row.julianDay;
            // Rows are read in table order, so one store and time text that recur after another
            // receipt on the same day make a second receipt.
            starts = !sameDay || prev.store != row.store || prev.timeText != row.timeText;
        }
        if (starts) {
            Receipt receipt;
            receipt.julianDay = row.julianDay;
            receipt.month = row.month;
            receipt.day = row.day;
            // A new day resets the count to 0, and each further receipt that day takes the
            // previous one plus 1: three receipts on a day get 0, 1 and 2.
            receipt.indexInDay = sameDay && !out.empty() ? out.back().indexInDay + 1 : 0;
            out.push_back(receipt);
        }
        // Every row adds to the newest receipt; row 0 always starts one, so out.back() exists.
        out.back().total += row.amount;
    }
    return out;
}

std::vector<BoxCorners> BuildBoxScene(const std::vector<Receipt>& receipts, const BoxSizes& sizes)
{
    std::vector<BoxCorners> boxes;
    boxes.reserve(receipts.size());
    if (receipts.empty())
        return boxes;
    // Heights scale to the largest total: with totals 40 and 10 and yTall 5000 the heights are
    // 5000 and 1250.
    double largest = 0;
    for (const Receipt& r : receipts)
        largest = std::max(largest, r.total);
    const std::int32_t firstDay = receipts.front().julianDay;
    const double s = sizes.size;
    for (const Receipt& r : receipts) {
        // x grows by xWidth per calendar day counted from the first receipt's day, so days without
        // receipts leave gaps; z grows by zLength per receipt within the day.
        const double x0 = double(r.julianDay - firstDay) * sizes.xWidth;
        const double d0 = r.indexInDay * sizes.zLength;
        const double h = largest > 0 ? r.total / largest * sizes.yTall : 0;
        boxes.push_back({Point3{x0, h, d0 + s}, Point3{x0, 0, d0 + s}, Point3{x0 + s, 0, d0 + s},
                         Point3{x0 + s, h, d0 + s}, Point3{x0, h, d0}, Point3{x0, 0, d0},
                         Point3{x0 + s, 0, d0}, Point3{x0 + s, h, d0}});
    }
    return boxes;
}

double SceneWidth(const std::vector<BoxCorners>& boxes)
{
    // Starting at 0, an empty scene gives 0.
    double reach = 0;
    for (const BoxCorners& box : boxes)
        for (const Point3& corner : box)
            reach = std::max(reach, corner.x);
    return reach;
}

double DistanceKey(const BoxCorners& box, int face, const ViewParameters& view)
{
    Point3 c;
    for (int k : BoxFaces[face]) {
        c.x += box[k].x;
        c.y += box[k].y;
        c.z += box[k].z;
    }
    // Each mean is cut toward zero before magnifying by view.m: x corners summing to 1002 give
    // 250.5, which becomes 250.
    const double cx = std::trunc(c.x / 4) * view.m;
    const double cy = std::trunc(c.y / 4) * view.m;
    const double cz = std::trunc(c.z / 4) * view.m;
    return std::hypot(view.ex - cx, view.ey - cy, view.ez - cz);
}

std::vector<FaceRef> FaceOrder(const std::vector<BoxCorners>& boxes, const std::vector<int>& shown,
                               const ViewParameters& view)
{
    struct Keyed {
        double key;
        FaceRef face;
    };
    std::vector<Keyed> keyed;
    // Six faces per shown box, hidden ones included: the painting order alone decides what covers
    // what.
    keyed.reserve(shown.size() * 6);
    for (int b : shown)
        for (int f = 0; f < 6; ++f)
            keyed.push_back({DistanceKey(boxes[static_cast<std::size_t>(b)], f, view), {b, f}});
    // The largest keys come first, so nearer faces paint over farther ones; the stable sort keeps
    // equal keys in box, then face, order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& a, const Keyed& b) { return a.key > b.key; });
    std::vector<FaceRef> out;
    out.reserve(keyed.size());
    for (const Keyed& k : keyed)
        out.push_back(k.face);
    return out;
}

BoxDrawing::BoxDrawing(const std::vector<BoxCorners>& boxes, const ViewParameters& view, int width,
                       int SH)
{
    // Pixels are stored flat, eight per box: box b's corner k is at b * 8 + k.
    m_pixels.resize(boxes.size() * 8);
    m_reachesBehind.assign(boxes.size(), false);
    m_small.assign(boxes.size(), false);
    m_shown.reserve(boxes.size());
    const QRect picture(0, 0, width, SH);
    for (std::size_t b = 0; b < boxes.size(); ++b) {
        bool allShown = true, anyInFront = false;
        // Bounds start inverted so the first projected corner sets them.
        int left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
        for (std::size_t k = 0; k < 8; ++k) {
            // Panorel does not turn its scene: the corners stand as built.
            std::optional<QPoint> p;
            if (threed::InFront(view, boxes[b][k])) {
                anyInFront = true;
                p = threed::Project(view, boxes[b][k], SH);
            } else {
                m_reachesBehind[b] = true;
            }
            m_pixels[b * 8 + k] = p;
            // Once any corner lacks a pixel the bounds are incomplete, so the off-picture and size
            // tests below are skipped and the box is kept.
            if (!p) {
                allShown = false;
                continue;
            }
            left = std::min(left, p->x());
            right = std::max(right, p->x());
            top = std::min(top, p->y());
            bottom = std::max(bottom, p->y());
        }
        // Wholly behind the eye, or wholly off the picture: nothing to draw.
        if (!anyInFront)
            continue;
        if (allShown) {
            const QRect covered(QPoint(left, top), QPoint(right, bottom));
            // Widened by a pixel each way, so a box whose outline just touches the picture's edge
            // is still kept.
            if (!covered.adjusted(-1, -1, 1, 1).intersects(picture))
                continue;
            // E.g. a box spanning 10 pixels across and 3 down is small.
            m_small[b] = std::min(right - left, bottom - top) < LeastOutlinedBox;
        }
        // Shown boxes are listed in ascending index order, which DrawBoxes relies on when it walks
        // them alongside all boxes.
        m_shown.push_back(static_cast<int>(b));
    }
}

namespace {

int pictureHeight(const drawing::PictureSurface& surface)
{
    return surface.image().height();
}

int pictureWidth(const drawing::PictureSurface& surface)
{
    return surface.image().width();
}

bool before(QPoint a, QPoint b)
{
    // Orders points by x, then y, so an edge is stored with the same end first whichever way round
    // its corners come.
    return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
}

void drawEdges(drawing::ShapePainter& painter, const std::vector<BoxCorners>& boxes,
               const ViewParameters& view, int SH, const BoxDrawing& drawing, int box)
{
    // Such a box has corners without pixels, so each edge is clipped at the near plane instead,
    // and an edge wholly behind it yields nothing.
    if (drawing.reachesBehind(box)) {
        const BoxCorners& corners = boxes[static_cast<std::size_t>(box)];
        for (const auto& e : BoxEdges)
            if (const auto line =
                    threed::ProjectLineInFront(view, corners[e[0]], corners[e[1]], SH))
                painter.line(line->first, line->second);
        return;
    }
    // A small or far box projects several edges onto the same pixels; each
    // line is drawn once, which leaves the same picture at a fraction of the
    // cost when the whole period is in view.
    std::pair<QPoint, QPoint> drawn[12];
    int count = 0;
    for (const auto& e : BoxEdges) {
        // Dereferenced without a check: a box that does not reach behind had every corner
        // projected.
        const QPoint a = *drawing.corner(box, e[0]);
        const QPoint b = *drawing.corner(box, e[1]);
        const std::pair<QPoint, QPoint> line = before(b, a) ? std::pair(b, a) : std::pair(a, b);
        // Duplicates are caught by a linear search over at most twelve lines.
        if (std::find(drawn, drawn + count, line) != drawn + count)
            continue;
        drawn[count++] = line;
        painter.line(line.first, line.second);
    }
}

} // namespace

void DrawWires(drawing::PictureSurface& surface, const std::vector<BoxCorners>& boxes,
               const ViewParameters& view)
{
    surface.clear();
    const int SH = pictureHeight(surface);
    // Projection follows the current picture size on every call, so a resized picture needs
    // nothing more.
    const BoxDrawing drawing(boxes, view, pictureWidth(surface), SH);
    drawing::ShapePainter painter(surface);
    for (int b : drawing.shownBoxes())
        drawEdges(painter, boxes, view, SH, drawing, b);
}

void DrawBoxes(drawing::PictureSurface& surface, const std::vector<BoxCorners>& boxes,
               const std::vector<Receipt>& receipts, const ViewParameters& view, bool colour)
{
    surface.clear();
    const int SH = pictureHeight(surface);
    const int W = pictureWidth(surface);
    const BoxDrawing drawing(boxes, view, W, SH);
    // The label row sits view.my pixels above the picture's bottom, rounded half to even; the day
    // prints 3 pixels below it and the month 15.
    const int labelTop = static_cast<int>(text::roundHalfEven(SH - view.my));
    // The first x at which a new label may start; INT32_MIN lets the first label through.
    int labelsFreeFrom = INT32_MIN;
    std::size_t next = 0;
    const std::vector<int>& shown = drawing.shownBoxes();
    // One painter for the edges, put aside while a label is printed.
    std::optional<drawing::ShapePainter> painter(std::in_place, surface);
    // Every box is walked so labels can go under boxes that are not shown; next steps through the
    // ascending shown list to tell which boxes get edges.
    for (std::size_t b = 0; b < boxes.size() && b < receipts.size(); ++b) {
        const int box = static_cast<int>(b);
        if (next < shown.size() && shown[next] == box) {
            // The faces of a box too small for outlines cover its edges.
            if (!(colour && drawing.small(box))) {
                if (!painter)
                    painter.emplace(surface);
                drawEdges(*painter, boxes, view, SH, drawing, box);
            }
            ++next;
        }
        const Receipt& r = receipts[b];
        // Only the first receipt of each day carries a label.
        if (r.indexInDay != 0)
            continue;
        const std::optional<QPoint>& p5 = drawing.corner(box, 4);
        if (!p5 || p5->x() >= W || p5->x() < labelsFreeFrom)
            continue;
        const QString day = QString::number(r.day);
        const QString month = QString::number(r.month);
        // Text widths come in twips and are rounded up to whole pixels, so a width one twip past a
        // whole pixel takes one more.
        const int widthPixels =
            (std::max(surface.textWidth(day), surface.textWidth(month)) + text::TwipsPerPixel - 1) /
            text::TwipsPerPixel;
        // A label lying wholly left of the picture is skipped.
        if (p5->x() + widthPixels < 0)
            continue;
        // The painter is let go before the surface prints, and re-created for the next box that
        // needs edges.
        painter.reset();
        const int x = text::pixelsToTwips(p5->x());
        surface.setCurrentX(x);
        surface.setCurrentY(text::pixelsToTwips(labelTop + 3));
        surface.print({day}, false);
        surface.setCurrentX(x);
        surface.setCurrentY(text::pixelsToTwips(labelTop + 15));
        surface.print({month}, false);
        // E.g. a label at x 100 that is 14 pixels wide lets the next one start at 116.
        labelsFreeFrom = p5->x() + widthPixels + 2;
    }
    // Let go before PaintBoxes opens its own painter on the same surface.
    painter.reset();
    if (colour)
        PaintBoxes(surface, boxes, view, drawing);
}

void PaintBoxes(drawing::PictureSurface& surface, const std::vector<BoxCorners>& boxes,
                const ViewParameters& view, const BoxDrawing& drawing)
{
    const int SH = pictureHeight(surface);
    drawing::ShapePainter painter(surface);
    QList<QPoint> points;
    for (const FaceRef& f : FaceOrder(boxes, drawing.shownBoxes(), view)) {
        // Such a face is clipped at the near plane, so its polygon may have other than four
        // points.
        if (drawing.reachesBehind(f.box)) {
            const BoxCorners& box = boxes[static_cast<std::size_t>(f.box)];
            const Point3 corners[4] = {box[BoxFaces[f.face][0]], box[BoxFaces[f.face][1]],
                                       box[BoxFaces[f.face][2]], box[BoxFaces[f.face][3]]};
            points = threed::ProjectPolygonInFront(view, corners, SH);
        } else {
            points.clear();
            for (int k : BoxFaces[f.face])
                points.append(*drawing.corner(f.box, k));
        }
        // Fewer than two points leave nothing to fill.
        if (points.size() < 2)
            continue;
        // Only a box that is not small gets outlines, in keeping with DrawBoxes leaving out its
        // edges.
        painter.polygon(points.constData(), static_cast<int>(points.size()), FaceColor(f.face),
                        !drawing.small(f.box));
    }
}

} // namespace panorel
