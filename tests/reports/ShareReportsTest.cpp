#include "tallyra/datamanager/reports/DrawReport.h"
#include "tallyra/datamanager/reports/PieChart.h"

#include "tests/PrintQt.h"
#include "tests/drawing/DrawingProbe.h"
#include "tests/reports/ReportHarness.h"
#include "tests/totals/TestRows.h"

#include <gtest/gtest.h>

#include <QRect>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

using namespace tallyra;
using namespace tallyra::test;
using namespace Qt::StringLiterals;

// The pie's face is centred on pixel (173, 340) for the 5200-twip page.
const QPoint kUpperRight(203, 310);
const QPoint kLowerRight(203, 370);
const QPoint kLowerLeft(143, 370);
const QPoint kUpperLeft(143, 310);
const QPoint kShadowRim(223, 385); // under the face's lower-right edge
const QColor kGrey(0xC0, 0xC0, 0xC0);

QString share(const QString& head, const char* percent)
{
    return head + QString::fromUtf8(percent).rightJustified(10) + u'%';
}

// Entries "名前1", "名前2", ... of distinct amounts, largest first: two large
// ones, then a tail of thin sectors. Stores or categories, one receipt.
struct ManyEntries {
    std::vector<QString> names;
    std::vector<Row> rows;
};

ManyEntries manyEntries(int report, int count)
{
    ManyEntries m;
    m.names.reserve(std::size_t(count));
    for (int k = 0; k < count; ++k) {
        m.names.push_back(u"名前"_s + QString::number(k + 1));
        const double amount = k == 0 ? 12000 : k == 1 ? 4000 : 100 - k;
        const QString& name = m.names.back();
        m.rows.push_back(report == StoreShareReport ? Row{u"", amount, name} : Row{name, amount});
    }
    return m;
}

// The sector numbers: the " k " items around the pie.
std::vector<drawing::PrintedText> sectorNumbers(const drawing::PictureSurface& surface)
{
    static const QRegularExpression number(u"^ \\d+ $"_s);
    std::vector<drawing::PrintedText> out;
    for (const drawing::PrintedText& t : surface.printedTexts()) {
        if (number.match(t.text).hasMatch())
            out.push_back(t);
    }
    return out;
}

// The first pixel row holding a colour other than black, white or a grey:
// the pies' sectors are all coloured, the list's text is not. -1 for none.
int firstColouredRow(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() != c.green() || c.green() != c.blue())
                return y;
        }
    }
    return -1;
}

TEST(StoreShare, ListsEachStoresShareOfTheListedTotal)
{
    // Equal sums get a number each here; the unnamed rows are named so.
    const ItemTable table = makeTable({
        {u"", 200, u""},
        {u"", 400, u"A"},
        {u"", 400, u"B", u"2000/1/2"},
    });
    const auto d = drawReport(StoreShareReport, table, 2, kTextFrame);
    EXPECT_TRUE(d->outcome.complete);
    EXPECT_EQ(printedLines(d->graph).mid(0, 4),
              (QStringList{u"店名別支出割合"_s, share(u"  1.A"_s, "40.0"),
                           share(u"  2.B"_s, "40.0"), share(u"  3.(未分類)"_s, "20.0")}));
    EXPECT_EQ(findPrinted(d->graph, u"      20.0"_s)->xTwips, 3300);
    EXPECT_EQ(d->graph.heightTwips(), kTextFrame.height());
    EXPECT_FALSE(d->layout.vScroll);
}

TEST(StoreShare, OneStoreHasAllOfItAndNoPie)
{
    const auto d = drawReport(StoreShareReport, makeTable({{u"", 400, u"A"}}), 1, kTextFrame);
    EXPECT_EQ(printedLines(d->graph),
              (QStringList{u"店名別支出割合"_s, share(u"  1.A"_s, "100.0")}));
    EXPECT_EQ(colorAt(d->graph.image(), 173, 340), nameOf(Qt::white));
}

TEST(CategoryShare, ListsEachCategorysShare)
{
    const ItemTable table = makeTable({{u"食品", 300}, {u"", 100}});
    const auto d = drawReport(CategoryShareReport, table, 1, kTextFrame);
    EXPECT_EQ(printedLines(d->graph).mid(0, 3),
              (QStringList{u" 分類別支出割合"_s, share(u"  1.食品"_s, "75.0"),
                           share(u"  2.(未分類)"_s, "25.0")}));
}

TEST(SharePie, SectorsRunClockwiseFromTwelveAsSharesOfTheAfterTaxTotal)
{
    struct Probe {
        QPoint at;
        QColor color;
    };
    struct Case {
        const char* name;
        int report;
        std::vector<Row> rows;
        double afterTax;
        std::vector<Probe> probes;
    };
    const QColor yellow(250, 200, 0); // first store's face
    const QColor darkRed(50, 0, 0);   // last store's face and shadow
    const QColor cyan(0, 200, 250);   // first category's face
    const std::vector<Case> cases = {
        {"store pie, 3/4 and 1/4",
         StoreShareReport,
         {{u"", 300, u"A"}, {u"", 100, u"B"}},
         400,
         {{kUpperRight, yellow},
          {kLowerRight, yellow},
          {kLowerLeft, yellow},
          {kUpperLeft, darkRed},
          {kShadowRim, QColor(200, 150, 0)}}},
        {"store pie short of the total stays open on the grey disc",
         StoreShareReport,
         {{u"", 300, u"A"}, {u"", 100, u"B"}},
         800,
         {{kUpperRight, yellow},
          {QPoint(188, 377), darkRed}, // from half past four to six
          {kLowerLeft, kGrey},
          {kUpperLeft, kGrey}}},
        {"category pie, 3/4 and 1/4",
         CategoryShareReport,
         {{u"食品", 300}, {u"書籍", 100}},
         400,
         {{kLowerLeft, cyan}, {kUpperLeft, QColor(0, 0, 50)}, {kShadowRim, QColor(0, 150, 200)}}},
        // A category that came to nothing leaves a blank entry at the end;
        // its empty sector must not cover the pie.
        {"category pie with an empty last entry",
         CategoryShareReport,
         {{u"食品", 600}, {u"書籍", 400}, {u"返品", -50}},
         1000,
         {{kLowerRight, cyan}, {kUpperLeft, QColor(0, 100, 150)}}},
        // The last sector ends on the same pixel it starts from: too thin to
        // draw, and not the whole pie.
        {"category pie ending in a sliver",
         CategoryShareReport,
         {{u"食品", 5000}, {u"日用品", 4996}, {u"書籍", 4}},
         10000,
         {{kLowerRight, cyan}, {kUpperLeft, QColor(0, 100, 150)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto d = drawReport(c.report, makeTable(c.rows), 1, kTextFrame, c.afterTax);
        EXPECT_TRUE(d->outcome.complete);
        for (const Probe& p : c.probes)
            EXPECT_EQ(colorAt(d->graph.image(), p.at.x(), p.at.y()), nameOf(p.color))
                << p.at.x() << "," << p.at.y();
    }
}

TEST(SharePie, NumbersStandOutsideTheMiddleOfTheirSectors)
{
    const auto d = drawReport(StoreShareReport, makeTable({{u"", 300, u"A"}, {u"", 100, u"B"}}), 1,
                              kTextFrame);
    const drawing::PrintedText* first = findPrinted(d->graph, u" 1 "_s);
    const drawing::PrintedText* second = findPrinted(d->graph, u" 2 "_s);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Sector 1 spans twelve to nine o'clock clockwise, its middle at half past
    // four; sector 2 the last quarter, around half past ten. 1200 twips out
    // from (2600, 5100), less the label's offset of (90, 90). On the left half
    // the number is mirrored: its digits end where they would start on the right.
    const int signPlace = d->graph.textWidth(u" "_s);
    EXPECT_NEAR(first->xTwips, 2510 + 849, 30);
    EXPECT_NEAR(first->yTwips, 5010 + 849, 30);
    EXPECT_NEAR(second->xTwips + d->graph.textWidth(u" 2"_s), 2690 - 849 - signPlace, 30);
    EXPECT_NEAR(second->yTwips, 5010 - 849, 30);
}

// Whether a box (twips) reaches into the pie's face or its shadow, 1000 twips
// around `centre` and 30 twips right of and below it.
bool meetsPie(const QRect& box, QPoint centre)
{
    for (const QPoint c : {centre, centre + QPoint(30, 30)}) {
        const double x = std::clamp(c.x(), box.left(), box.left() + box.width());
        const double y = std::clamp(c.y(), box.top(), box.top() + box.height());
        if (std::hypot(x - c.x(), y - c.y()) < 1000)
            return true;
    }
    return false;
}

TEST(SectorNumbers, StandClearOfTheRimOnBothHalves)
{
    // Digits 100 twips wide, lines 195 high, a pie around (2600, 5100).
    const auto width = [](const QString& s) { return 100 * int(s.size()); };
    const QPoint centre(2600, 5100);
    struct Case {
        const char* name;
        std::vector<double> values;
    };
    std::vector<double> ranked = {12000, 4000};
    for (int k = 2; k < 40; ++k)
        ranked.push_back(100 - k);
    const std::vector<Case> cases = {
        {"halves", {1, 1}},
        {"quarters", {1, 1, 1, 1}},
        {"twelfths", std::vector<double>(12, 1.0)},
        {"thin sectors all round", std::vector<double>(60, 1.0)},
        {"a ranked list with a long tail", ranked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double total = std::accumulate(c.values.begin(), c.values.end(), 0.0);
        const std::vector<SectorNumber> numbers =
            PlaceSectorNumbers(c.values, total, centre, 195, width);
        ASSERT_FALSE(numbers.empty());
        int left = 0;
        for (const SectorNumber& n : numbers) {
            EXPECT_FALSE(meetsPie(n.box, centre)) << n.number;
            left += n.box.center().x() < centre.x();
        }
        EXPECT_GT(left, 0); // the left half had numbers to place
    }

    // Two halves: the second number's digits end as far left of the centre as
    // the first one's start right of it.
    const std::vector<SectorNumber> halves = PlaceSectorNumbers({1, 1}, 2, centre, 195, width);
    ASSERT_EQ(halves.size(), 2u);
    const int firstDigits = halves[0].box.left() + width(u" "_s);
    const int secondDigitsEnd = halves[1].box.left() + halves[1].box.width();
    EXPECT_NEAR(centre.x() - secondDigitsEnd, firstDigits - centre.x(), 1);
    EXPECT_GT(firstDigits - centre.x(), 1000);
}

TEST(SharePie, NoSectorNumberStandsOnThePie)
{
    // Twelve shares of nearly a twelfth each: numbers all round the pie, the
    // two-digit ones on the left half.
    std::vector<double> amounts;
    std::vector<QString> names;
    for (int k = 0; k < 12; ++k) {
        amounts.push_back(1200 - 20 * k);
        names.push_back(u"名前"_s + QString::number(k + 1));
    }
    for (const int report : {StoreShareReport, CategoryShareReport}) {
        SCOPED_TRACE(report);
        std::vector<Row> rows;
        for (std::size_t k = 0; k < amounts.size(); ++k)
            rows.push_back(report == StoreShareReport ? Row{u"", amounts[k], names[k]}
                                                      : Row{names[k], amounts[k]});
        const auto d = drawReport(report, makeTable(rows), 1, kTextFrame);
        const drawing::PictureSurface& g = d->graph;
        const std::vector<drawing::PrintedText> numbers = sectorNumbers(g);
        ASSERT_EQ(numbers.size(), amounts.size());
        for (const drawing::PrintedText& n : numbers) {
            SCOPED_TRACE(n.text.toStdString());
            const QRect box(n.xTwips, n.yTwips, g.textWidth(n.text.chopped(1)), g.lineHeight());
            EXPECT_FALSE(meetsPie(box, QPoint(2600, 5100)));
            // Drawn, the box holds the number's greys and nothing of the
            // sectors, which are all coloured.
            for (int y = box.top() / 15; y < (box.top() + box.height()) / 15; ++y) {
                for (int x = box.left() / 15; x < (box.left() + box.width()) / 15; ++x) {
                    const QColor c = g.image().pixelColor(x, y);
                    ASSERT_TRUE(c.red() == c.green() && c.green() == c.blue())
                        << x << "," << y << " " << c.name().toStdString();
                }
            }
        }
    }
}

TEST(SharePie, ALongListStaysWholeAndReadableAboveThePie)
{
    // More entries than the page holds above the pie, or than the frame holds at all.
    struct Case {
        int report;
        int count;
    };
    for (const Case c : {Case{StoreShareReport, 40}, Case{CategoryShareReport, 30}}) {
        SCOPED_TRACE(c.report);
        const ManyEntries entries = manyEntries(c.report, c.count);
        const auto d = drawReport(c.report, makeTable(entries.rows), 1, kTextFrame);
        const drawing::PictureSurface& g = d->graph;
        const QStringList lines = printedLines(g);
        ASSERT_GT(lines.size(), c.count);
        EXPECT_TRUE(lines[c.count].startsWith(u" %1.名前%1 "_s.arg(c.count)));
        // Below the title's three lines, one line per entry; the drawing holds
        // them all and the window scrolls down to the last.
        const int listBottom = (3 + c.count) * g.lineHeight();
        EXPECT_GE(g.heightTwips(), listBottom);
        EXPECT_GT(g.heightTwips(), kTextFrame.height());
        EXPECT_TRUE(d->layout.vScroll);
        EXPECT_EQ(d->layout.vScrollMax, (g.heightTwips() - kTextFrame.height()) / 15);
        // The pie, drawn whole, below the list with its numbers. Its face
        // starts 1000 twips above its centre; 20 pixels under the centre lies
        // the first entry's sector.
        const int pieTop = firstColouredRow(g.image());
        EXPECT_GE(pieTop, listBottom / 15);
        EXPECT_EQ(colorAt(g.image(), 173, pieTop + 1000 / 15 + 20),
                  nameOf(c.report == StoreShareReport ? QColor(250, 200, 0) : QColor(0, 200, 250)));
        for (const drawing::PrintedText& n : sectorNumbers(g)) {
            EXPECT_GE(n.yTwips, listBottom) << n.text.toStdString();
            EXPECT_LE(n.yTwips + g.lineHeight(), g.heightTwips()) << n.text.toStdString();
        }
    }
}

TEST(SharePie, SectorNumbersThatWouldRunIntoEachOtherAreLeftOut)
{
    struct Case {
        const char* name;
        int report;
        int count;
    };
    const std::vector<Case> cases = {
        {"a long store list", StoreShareReport, 40},
        // Few enough to leave the pie where it always stands.
        {"a short category list with thin sectors", CategoryShareReport, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ManyEntries entries = manyEntries(c.report, c.count);
        const auto d = drawReport(c.report, makeTable(entries.rows), 1, kTextFrame);
        const drawing::PictureSurface& g = d->graph;
        const std::vector<drawing::PrintedText> numbers = sectorNumbers(g);
        // A number's sign place, digits and line; the trailing space may be shared.
        auto box = [&](const drawing::PrintedText& t) {
            return QRect(t.xTwips, t.yTwips, g.textWidth(t.text.chopped(1)), g.lineHeight());
        };
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            for (std::size_t j = i + 1; j < numbers.size(); ++j)
                EXPECT_FALSE(box(numbers[i]).intersects(box(numbers[j])))
                    << numbers[i].text.toStdString() << " and " << numbers[j].text.toStdString();
        }
        // The large sectors keep their numbers; the thin ones cannot all.
        ASSERT_GE(numbers.size(), 2u);
        EXPECT_EQ(numbers[0].text, u" 1 "_s);
        EXPECT_EQ(numbers[1].text, u" 2 "_s);
        EXPECT_LT(numbers.size(), std::size_t(c.count));
    }
    // The short list's pie stands where it always does: three quarters for the first entry.
    const ManyEntries few = manyEntries(CategoryShareReport, 8);
    const auto d = drawReport(CategoryShareReport, makeTable(few.rows), 1, kTextFrame);
    EXPECT_EQ(colorAt(d->graph.image(), kLowerLeft.x(), kLowerLeft.y()),
              nameOf(QColor(0, 200, 250)));
    EXPECT_EQ(d->graph.heightTwips(), kTextFrame.height());
    EXPECT_FALSE(d->layout.vScroll);
}

} // namespace
