#include "DrawReport.h"

#include "PrintQt.h"
#include "ReportHarness.h"
#include "drawing/DrawingProbe.h"
#include "totals/TestRows.h"

#include <gtest/gtest.h>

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
    // from (2600, 5100), less the label's offset of (90, 90).
    EXPECT_NEAR(first->xTwips, 2510 + 849, 30);
    EXPECT_NEAR(first->yTwips, 5010 + 849, 30);
    EXPECT_NEAR(second->xTwips, 2510 - 849, 30);
    EXPECT_NEAR(second->yTwips, 5010 - 849, 30);
}

} // namespace
