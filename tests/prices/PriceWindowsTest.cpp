// The price graph drawn into an image, and the two price windows driven by
// keys as a user drives them.

#include "tallyra/prices/FrmItemPrices.h"
#include "tallyra/prices/FrmPriceChanges.h"
#include "tallyra/prices/PriceGraph.h"

#include "tallyra/parser/ParseText.h"
#include "tests/ReceiptLines.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFontMetrics>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

using namespace tallyra;
using namespace tallyra::prices;
using tallyra::test::receiptLines;

namespace {

// Builds the table through rowsAsReceiptDat with default Settings, so each test sees the rows as
// the receipt parser leaves them.
ItemTable parse(const QString& text)
{
    return rowsAsReceiptDat(text, Settings());
}

// Japanese comes in through the input method, as a committed string.
void typeText(QWidget* widget, const QString& text)
{
    // A QInputMethodEvent carrying only a commit string inserts the whole text in one event, as an
    // input method does when it finishes composing. It is sent straight to the widget given.
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(widget, &event);
}

// The image is filled black before drawing, yet the tests expect white where nothing is drawn, so
// that white can only come from drawPriceGraph painting its own background.
QImage render(const std::vector<PriceSeries>& series, QSize size, const QFont& font)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    drawPriceGraph(painter, size, series, font);
    return image;
}

// One dot per row at its day and amount, in its store's colour; the legend
// boxes in the same colours; white where nothing is drawn.
TEST(PriceGraph, EachRowIsADotInItsStoresColour)
{
    // The first store has two rows 100 days apart and the second has one row between them, so the
    // layout's day range runs from 2460000 to 2460100.
    const std::vector<PriceSeries> series = {
        {QStringLiteral("安い店"), {{2460000, 100}, {2460100, 120}}},
        {QStringLiteral("高い店"), {{2460050, 300}}},
    };
    const QSize size(480, 320);
    const QFont font;
    const QImage image = render(series, size, font);
    // The layout is built from the same series, size and font as the drawing, so its positions
    // point at the pixels drawPriceGraph painted.
    const PriceGraphLayout layout(series, size, font);
    EXPECT_EQ(layout.firstDay(), 2460000);
    EXPECT_EQ(layout.lastDay(), 2460100);
    for (std::size_t s = 0; s < series.size(); ++s) {
        for (const auto& [day, amount] : series[s].points) {
            SCOPED_TRACE(amount);
            // toPoint rounds the fractional position to the nearest pixel, where the dot's centre
            // lies.
            const QPoint p = layout.at(day, amount).toPoint();
            EXPECT_EQ(image.pixelColor(p), storeColour(int(s)));
        }
        // legendBoxes is indexed like the series, so box s must carry the colour of series s.
        EXPECT_EQ(image.pixelColor(layout.legendBoxes()[s].center()), storeColour(int(s)));
    }
    // The first day at the plot's left, the last at its right, 0 on its foot.
    EXPECT_EQ(layout.at(2460000, 0).toPoint(), layout.plot().bottomLeft());
    // The days span the plot's full width, so the last day lands at left plus width, which is
    // right() + 1 under QRect's inclusive right edge; only x is rounded, so y plays no part.
    EXPECT_EQ(qRound(layout.at(2460100, 0).x()), layout.plot().right() + 1);
    // Above the highest dot, between the grid lines: nothing.
    const QPoint empty = layout.at(2460025, 300 + (layout.scaleMax() - 300) / 3).toPoint();
    EXPECT_EQ(image.pixelColor(empty), QColor(Qt::white));
    // Without this, the dot checks above would also pass if both stores shared one colour.
    EXPECT_NE(storeColour(0), storeColour(1));
}

// A chosen store is drawn over the others in its colour; the others fade.
TEST(PriceGraph, AChosenStoreStandsOverTheOthers)
{
    // Both stores have a row on the same day at the same amount: one dot.
    const std::vector<PriceSeries> series = {
        {QStringLiteral("安い店"), {{2460000, 100}, {2460050, 200}}},
        {QStringLiteral("高い店"), {{2460050, 200}, {2460100, 300}}},
    };
    const QSize size(480, 320);
    const QFont font;
    const PriceGraphLayout layout(series, size, font);
    const QPoint shared = layout.at(2460050, 200).toPoint();
    const QPoint first = layout.at(2460000, 100).toPoint();
    const QPoint second = layout.at(2460100, 300).toPoint();
    // With no chosen store, the series are drawn in order, so the second store's dot covers the
    // shared one.
    EXPECT_EQ(render(series, size, font).pixelColor(shared), storeColour(1)); // drawn last

    for (int chosen = 0; chosen < 2; ++chosen) {
        SCOPED_TRACE(chosen);
        // The image is left unfilled, so every pixel checked below comes from drawPriceGraph
        // alone.
        QImage image(size, QImage::Format_RGB32);
        QPainter painter(&image);
        // The last argument is the index of the chosen series.
        drawPriceGraph(painter, size, series, font, chosen);
        // Painting is ended before any pixel is read, while the painter would otherwise stay
        // active on the image.
        painter.end();
        EXPECT_EQ(image.pixelColor(shared), storeColour(chosen));
        const QPoint own = chosen == 0 ? first : second;
        const QPoint other = chosen == 0 ? second : first;
        EXPECT_EQ(image.pixelColor(own), storeColour(chosen));
        // The other store's dot shows the faded form of its own colour, not the plain one.
        EXPECT_EQ(image.pixelColor(other), fadedColour(storeColour(1 - chosen)));
    }
}

// Forty stores in a small graph: the legend keeps to the top third and
// counts the stores it leaves out; the plot keeps the rest.
TEST(PriceGraph, ALongLegendLeavesTheGraphItsRoom)
{
    // Forty long store names, each store with one row on its own day and at its own amount, so the
    // legend cannot hold them all.
    std::vector<PriceSeries> series;
    for (int i = 0; i < 40; ++i)
        series.push_back(
            {QStringLiteral("スーパーマーケット %1 号店").arg(i), {{2460000 + i, 100.0 + i}}});
    const QSize size(360, 240);
    const QFont font;
    const PriceGraphLayout layout(series, size, font);
    ASSERT_FALSE(layout.legendBoxes().empty());
    // Fewer boxes than series is what shows that some stores were left out.
    EXPECT_LT(layout.legendBoxes().size(), series.size());
    // For a 240-pixel height, the legend must end by y 80 and the plot must be taller than 120
    // pixels.
    EXPECT_LE(layout.legendBoxes().back().bottom(), size.height() / 3);
    EXPECT_GT(layout.plot().height(), size.height() / 2);
    const QImage image = render(series, size, font);
    // The boxes kept are the first series in order, so box s still matches storeColour(s).
    for (std::size_t s = 0; s < layout.legendBoxes().size(); ++s)
        EXPECT_EQ(image.pixelColor(layout.legendBoxes()[s].center()), storeColour(int(s)));
    // The count of the rest is written where the legend stops: dark pixels there.
    const QRect more(layout.legendMoreAt(), QSize(40, QFontMetrics(font).height()));
    bool written = false;
    // Scans for any pixel darker than lightness 128 and stops at the first one found; the right
    // and bottom edges are not scanned.
    for (int x = more.left(); x < more.right() && !written; ++x) {
        for (int y = more.top(); y < more.bottom() && !written; ++y)
            written = image.pixelColor(x, y).lightness() < 128;
    }
    EXPECT_TRUE(written);
}

// Stores past the first ten still get colours of their own.
TEST(PriceGraph, ManyStoresGetDistinctColours)
{
    // Each pair of the first 24 indices is compared once (j < i only).
    for (int i = 0; i < 24; ++i) {
        for (int j = 0; j < i; ++j)
            EXPECT_NE(storeColour(i), storeColour(j)) << i << " " << j;
    }
}

// The same egg pack is written three ways: with a space, without one, and with a full-width space
// and digits. There is also ゆで卵 at 八百屋, and the コンビニ receipt falls a year later.
const QString Text = receiptLines({
    u"スーパー",
    u"2024/1/5",
    u"卵 10個入 \\200",
    u"",
    u"八百屋",
    u"2024/1/3",
    u"卵10個入 \\180",
    u"ゆで卵 \\90",
    u"",
    u"スーパー",
    u"2024/1/7",
    u"卵　１０個入 \\230",
    u"",
    u"コンビニ",
    u"2025/1/9",
    u"卵 10個入 \\250",
    u"",
});

TEST(FrmItemPrices, APartOfTheNameOffersEveryItemHoldingIt)
{
    FrmItemPrices window(parse(Text));
    window.show();
    auto* name = window.findChild<QLineEdit*>(QStringLiteral("txtItemName"));
    ASSERT_NE(name, nullptr);
    name->setFocus();
    typeText(name, QStringLiteral("卵"));
    // The completer's list is read back after each typed text to see what it now offers.
    auto* model = qobject_cast<QStringListModel*>(name->completer()->model());
    ASSERT_NE(model, nullptr);
    // Both names holding 卵 are offered, and the three spellings of the pack appear as the single
    // entry 卵 10個入.
    EXPECT_EQ(model->stringList(), (QStringList{"ゆで卵", "卵 10個入"}));
    name->clear();
    // Full-width １０ is expected to match the half-width 10 in the stored name.
    typeText(name, QStringLiteral("１０"));
    EXPECT_EQ(model->stringList(), QStringList{"卵 10個入"});
}

TEST(FrmItemPrices, EnterShowsTheRowsTheGraphAndTheCheapestStore)
{
    FrmItemPrices window(parse(Text));
    window.show();
    auto* name = window.findChild<QLineEdit*>(QStringLiteral("txtItemName"));
    name->setFocus();
    // Only part of the name is typed; Return fills in the whole name from the offered entry.
    typeText(name, QStringLiteral("10個"));
    QTest::keyClick(name, Qt::Key_Return);
    // The first spelling is the pack as written in the first receipt of Text, the スーパー one of
    // 2024/1/5.
    EXPECT_EQ(name->text(), QStringLiteral("卵 10個入")); // the first spelling

    auto* rows = window.findChild<QTreeView*>(QStringLiteral("lstPriceRows"));
    ASSERT_NE(rows, nullptr);
    const QAbstractItemModel* m = rows->model();
    // All three spellings count as one item, so there are four rows, in date order. 八百屋's row of
    // 1/3 comes first although it sits later in the text than スーパー's 1/5.
    ASSERT_EQ(m->rowCount(), 4);
    const char16_t* const dates[] = {u"2024/1/3", u"2024/1/5", u"2024/1/7", u"2025/1/9"};
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(m->index(r, 0).data().toString(), QString::fromUtf16(dates[r]));
    EXPECT_EQ(m->index(0, 1).data().toString(), QStringLiteral("八百屋"));
    EXPECT_EQ(m->index(0, 2).data().toString(), QStringLiteral("180円"));

    auto* stores = window.findChild<QTreeWidget*>(QStringLiteral("lstStorePrices"));
    ASSERT_NE(stores, nullptr);
    // One entry per store: 八百屋, スーパー and コンビニ.
    ASSERT_EQ(stores->topLevelItemCount(), 3);
    const QTreeWidgetItem* cheapest = stores->topLevelItem(0);
    EXPECT_EQ(cheapest->text(0), QStringLiteral("八百屋"));
    // Only the cheapest store's name is bold; the next entry is checked to be plain.
    EXPECT_TRUE(cheapest->font(0).bold());
    EXPECT_FALSE(stores->topLevelItem(1)->font(0).bold());
    const QTreeWidgetItem* super = stores->topLevelItem(1);
    EXPECT_EQ(super->text(0), QStringLiteral("スーパー"));
    // Column 1 holds スーパー's row count of two; columns 4 and 5 match its row of 2024/1/7 at 230円.
    EXPECT_EQ(super->text(1), QStringLiteral("2"));
    EXPECT_EQ(super->text(4), QStringLiteral("230円"));
    EXPECT_EQ(super->text(5), QStringLiteral("2024/1/7"));
    // startsWith leaves room for whatever the label adds after the store and price.
    EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("lblCheapest"))
                    ->text()
                    .startsWith(QStringLiteral("いちばん安い店: 八百屋 (180円)")));

    auto* graph = window.findChild<PriceGraphView*>(QStringLiteral("picPriceGraph"));
    ASSERT_NE(graph, nullptr);
    ASSERT_EQ(graph->series().size(), 3u);
    // The series follow the store list's order, cheapest first, so a series index and a store list
    // row name the same store.
    EXPECT_EQ(graph->series()[0].store, QStringLiteral("八百屋"));
    // Choosing a store in the list draws it over the others.
    stores->setFocus();
    // The graph's chosen index follows the store list's current item, checked after a key press
    // here and after setCurrentItem below.
    QTest::keyClick(stores, Qt::Key_Down);
    EXPECT_EQ(graph->chosen(), stores->indexOfTopLevelItem(stores->currentItem()));
    stores->setCurrentItem(stores->topLevelItem(0));
    EXPECT_EQ(graph->chosen(), 0);
    // The window shows what the graph function draws: the cheapest store's dot.
    const QImage shown = graph->grab().toImage();
    const PriceGraphLayout layout(graph->series(), graph->size(), graph->font());
    const auto& [day, amount] = graph->series()[0].points[0];
    EXPECT_EQ(shown.pixelColor(layout.at(day, amount).toPoint()), storeColour(0));
}

TEST(FrmItemPrices, ANameWithoutRowsSaysSoAndEscCloses)
{
    FrmItemPrices window(parse(Text));
    // The window lives on the stack, so it must not be deleted when Esc closes it; closing it only
    // makes it invisible, which the last check reads.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    // The window is made active and the test waits for it, so that the key clicks below reach it.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* name = window.findChild<QLineEdit*>(QStringLiteral("txtItemName"));
    name->setFocus();
    // 牛乳 is in no row of Text.
    typeText(name, QStringLiteral("牛乳"));
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("lblCheapest"))
                    ->text()
                    .contains(QStringLiteral("ありません")));
    // Esc is sent to the line edit, yet it closes the whole window.
    QTest::keyClick(name, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST(FrmItemPrices, NewRowsKeepTheItemShown)
{
    FrmItemPrices window(parse(Text));
    // The name is given in the spelling without a space, and showItem reports whether the item was
    // found.
    ASSERT_TRUE(window.showItem(QStringLiteral("卵10個入")));
    // A fifth receipt at 魚屋 sells the pack for less. setRows swaps in the new table while the
    // window keeps the item, so the store list is rebuilt with 魚屋 first as the cheapest.
    window.setRows(parse(Text + QStringLiteral("\r\n\r\n魚屋\r\n2025/2/1\r\n卵10個入 \\150")));
    auto* stores = window.findChild<QTreeWidget*>(QStringLiteral("lstStorePrices"));
    ASSERT_EQ(stores->topLevelItemCount(), 4);
    EXPECT_EQ(stores->topLevelItem(0)->text(0), QStringLiteral("魚屋"));
}

TEST(FrmPriceChanges, TheBasketOnTopAndTheLargestRiseFirst)
{
    const ItemTable rows = parse(receiptLines({
        u"店",
        u"2023/6/1",
        u"茶 \\100",
        u"米 \\2000",
        u"塩 \\100",
        u"",
        u"店",
        u"2024/6/1",
        u"茶 \\150",
        u"米 \\2100",
        u"塩 \\90",
        u"",
    }));
    FrmPriceChanges window(rows);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // 2340 against 2200: +6.4 %
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("lblBasket"))->text(),
              QStringLiteral("家計の値上がり: +6.4%"));
    auto* list = window.findChild<QTreeWidget*>(QStringLiteral("lstPriceChanges"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->topLevelItemCount(), 3);
    // Rows go by percentage rise, not by yen: 米 rose 100 yen but only 5.0%, so it comes after 茶's
    // +50.0%. Amounts of four digits or more are shown with a thousands separator.
    const char16_t* const order[][4] = {{u"茶", u"100円", u"150円", u"+50.0%"},
                                        {u"米", u"2,000円", u"2,100円", u"+5.0%"},
                                        {u"塩", u"100円", u"90円", u"-10.0%"}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(list->topLevelItem(r)->text(c), QString::fromUtf16(order[r][c]));
    }
    list->setFocus();
    // The Down key moves the current item from the first entry to the second.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentItem(), list->topLevelItem(1));
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST(ChangeText, SignedPercentToOneDecimal)
{
    // The change is a fraction, shown as a percentage rounded to one decimal. Anything that rounds
    // to 0.0 shows ±0.0%, whatever its sign: -0.0001 is -0.01% and 0.00049 is 0.049%. 0.00055 is
    // 0.055%, which rounds up to +0.1%.
    const struct {
        double change;
        const char16_t* shown;
    } cases[] = {{0.1818, u"+18.2%"}, {-0.1, u"-10.0%"},   {0, u"±0.0%"},
                 {0.00049, u"±0.0%"}, {-0.0001, u"±0.0%"}, {0.00055, u"+0.1%"}};
    for (const auto& c : cases)
        EXPECT_EQ(changeText(c.change), QString::fromUtf16(c.shown)) << c.change;
}

} // namespace
