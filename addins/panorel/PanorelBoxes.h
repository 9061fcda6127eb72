#pragma once
// Panorel's scene: every receipt of the data as a box, days along x, the
// receipts of one day one behind the other, the height the receipt's total
// against the largest one; drawn as wire frames or shaded solids.

#include "addins/common/ReceiptData.h"
#include "addins/threed/ThreeDView.h"

#include <QColor>

#include <array>
#include <optional>
#include <vector>

namespace drawing {
class PictureSurface;
}

namespace panorel {

// One receipt: a run of rows of one store, date and time text.
struct Receipt {
    std::int32_t julianDay = 0;
    int month = 0;
    int day = 0;
    int indexInDay = 0; // 0 for the day's first receipt, then 1, 2 ...
    double total = 0;
};

// The receipts of the rows in order. A receipt starts at the first row and
// at every row whose store, date or time differs from the row before.
std::vector<Receipt> ReceiptList(const addins::DataTable& table);

// The settings panel and the size box: X width, Z length, Y tall and box size.
struct BoxSizes {
    double xWidth = 100;
    double zLength = 100;
    double yTall = 5000;
    double size = 50;
};

// Corners P1 ... P8 (index 0 ... 7) of one receipt's box.
using BoxCorners = std::array<threed::Point3, 8>;

// The boxes in receipt order. Without any receipt total above 0 every box is
// flat, so there is nothing to divide by.
std::vector<BoxCorners> BuildBoxScene(const std::vector<Receipt>& receipts, const BoxSizes& sizes);

// How far the boxes reach along x: the right side of the last day's boxes.
double SceneWidth(const std::vector<BoxCorners>& boxes);

// The twelve edges and six faces of a box, as corner indexes.
extern const int BoxEdges[12][2];
extern const int BoxFaces[6][4];
// F1 ... F6's shade colours.
QColor FaceColor(int face);

// A face of the scene: box index and face index.
struct FaceRef {
    int box = 0;
    int face = 0;
    friend bool operator==(const FaceRef&, const FaceRef&) = default;
};

// A face's distance key: how far the eye is from the magnified centre of the
// face, its coordinates each the mean of the four corners cut towards zero.
double DistanceKey(const BoxCorners& box, int face, const threed::ViewParameters& view);

// The faces of the given boxes back to front: largest key first, faces of
// equal key in build order.
std::vector<FaceRef> FaceOrder(const std::vector<BoxCorners>& boxes, const std::vector<int>& shown,
                               const threed::ViewParameters& view);

// A box that spans fewer pixels than this across or down is too small for
// outlines: drawn with them it would show only its frame.
inline constexpr int LeastOutlinedBox = 4;

// One drawing of the scene: the boxes projected once, those wholly off the
// picture or behind the eye left out.
class BoxDrawing {
public:
    BoxDrawing(const std::vector<BoxCorners>& boxes, const threed::ViewParameters& view, int width,
               int SH);
    const std::vector<int>& shownBoxes() const { return m_shown; }
    // A corner's pixel; nothing for one short of the near plane, whose
    // edges and faces are cut there.
    const std::optional<QPoint>& corner(int box, int k) const
    {
        return m_pixels[static_cast<std::size_t>(box) * 8 + static_cast<std::size_t>(k)];
    }
    // Whether some corner of the box stands short of the near plane.
    bool reachesBehind(int box) const { return m_reachesBehind[static_cast<std::size_t>(box)]; }
    // Whether the box spans fewer than LeastOutlinedBox pixels across or down.
    bool small(int box) const { return m_small[static_cast<std::size_t>(box)]; }

private:
    std::vector<std::optional<QPoint>> m_pixels;
    std::vector<bool> m_reachesBehind;
    std::vector<bool> m_small;
    std::vector<int> m_shown;
};

// Clears the picture and draws every box's twelve edges in the fore colour.
void DrawWires(drawing::PictureSurface& surface, const std::vector<BoxCorners>& boxes,
               const threed::ViewParameters& view);

// Clears the picture, draws the wire frames with the day (upper) and month
// (lower) under the first receipt of each day, and in colour mode paints the
// faces back to front. A label that would run into the one before it is left
// out, so a zoomed-out view keeps legible dates. In colour mode a box too
// small for outlines gets none: its faces cover it in their own colours.
void DrawBoxes(drawing::PictureSurface& surface, const std::vector<BoxCorners>& boxes,
               const std::vector<Receipt>& receipts, const threed::ViewParameters& view,
               bool colour);

// Fills every face with its shade colour, outlined in the fore colour (a
// small box's in the face's own colour), back to front.
void PaintBoxes(drawing::PictureSurface& surface, const std::vector<BoxCorners>& boxes,
                const threed::ViewParameters& view, const BoxDrawing& drawing);

} // namespace panorel
