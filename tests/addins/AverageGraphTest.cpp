// The averaging window's drawing, rendered into the pictures' images and
// probed: curve ends, the one scale of labels and curves, the label limit,
// the "全平均" texts and the date labels.

#include "addins/average/AverageGraph.h"

#include "common/drawing/ColorContrast.h"
#include "common/text/Twips.h"
#include "tests/PrintQt.h"
#include "tests/drawing/DrawingProbe.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace addins;
using namespace Qt::StringLiterals;

namespace {

// The window's pictures: graphdsp, and graphdsp2 480 twips in.
constexpr int kFrameW = 7335, kFrameH = 6855;
constexpr int kPlotW = 6855, kPlotH = 6375;
constexpr int kPlotLeft = 480;
const QColor kPlotBack(240, 240, 240);

struct Pictures {
    drawing::PictureSurface frame{kFrameW, kFrameH};
    drawing::PictureSurface plot{kPlotW, kPlotH};
    Pictures()
    {
        for (drawing::PictureSurface* s : {&frame, &plot}) {
            s->setFontName(u"IPAPGothic"_s);
            s->setFontSize(9);
        }
        plot.setBackColor(kPlotBack);
    }
};

int px(double twips)
{
    return static_cast<int>(std::lround(twips / text::TwipsPerPixel));
}

// `days` days from 2000/1/1, each with these totals already plotted.
DayTable flatDays(int days, double overall, double living)
{
    DayTable t;
    t.firstDate = QDate(2000, 1, 1);
    t.overall.assign(std::size_t(days), overall);
    t.living.assign(std::size_t(days), living);
    return t;
}

AverageDrawing drawingOf(QDate start, QDate end, double scale)
{
    AverageDrawing d;
    d.range = {start, end};
    d.fullScale = scale;
    return d;
}

bool rowHas(const QImage& image, int y, const QColor& color, int fromX = 0, int toX = -1)
{
    if (toX < 0)
        toX = image.width() - 1;
    for (int x = fromX; x <= toX; ++x) {
        if (image.pixelColor(x, y) == color)
            return true;
    }
    return false;
}

bool anywhere(const QImage& image, const QColor& color)
{
    for (int y = 0; y < image.height(); ++y) {
        if (rowHas(image, y, color))
            return true;
    }
    return false;
}

// The texts printed at height y, joined in the order printed.
QString lineAt(const drawing::PictureSurface& s, int y)
{
    QString out;
    for (const drawing::PrintedText& t : s.printedTexts()) {
        if (t.yTwips == y)
            out += t.text;
    }
    return out;
}

TEST(AverageCurves, OneWeekOfTwoRunsOverTheWholeWidthLastPointAtSixSevenths)
{
    Pictures p;
    const DayTable t = flatDays(14, 5000, 0);
    AverageDrawing d = drawingOf(QDate(2000, 1, 4), QDate(2000, 1, 10), 10000);
    d.showLivingCost = false;
    DrawAverageGraph(t, d, p.frame, p.plot, kPlotLeft);
    const QImage& img = p.plot.image();
    const int y = px(kPlotH / 2.0);
    const int last = px(6 * kPlotW / 7.0);
    EXPECT_EQ(colorAt(img, last, y), nameOf(OverallColor));
    EXPECT_EQ(colorAt(img, last / 2, y), nameOf(OverallColor));
    // Nothing after the last day; the pen starts at the bottom-left corner.
    EXPECT_FALSE(rowHas(img, y, OverallColor, last + 3));
    EXPECT_EQ(colorAt(img, 0, img.height() - 1), nameOf(OverallColor));
    EXPECT_EQ(colorAt(img, 0, (img.height() + y) / 2), nameOf(OverallColor));
}

TEST(AverageCurves, LabelsAndCurvesShareTheScaleCutToWholeTenThousands)
{
    Pictures p;
    const DayTable t = flatDays(5, 10000, 0);
    AverageDrawing d = drawingOf(QDate(2000, 1, 1), QDate(2000, 1, 5), 25000);
    d.showLivingCost = false;
    DrawAverageGraph(t, d, p.frame, p.plot, kPlotLeft);

    // 25000 draws as 20000: three labels, the middle one where 10000 is plotted.
    std::vector<std::pair<int, QString>> labels;
    for (const drawing::PrintedText& s : p.frame.printedTexts()) {
        if (s.text.endsWith(u"万"_s))
            labels.emplace_back(s.yTwips, s.text);
    }
    const std::vector<std::pair<int, QString>> want = {
        {kPlotH, u" 0 万"_s}, {3188, u" 1 万"_s}, {0, u" 2 万"_s}};
    EXPECT_EQ(labels, want);
    const QImage& img = p.plot.image();
    EXPECT_TRUE(rowHas(img, px(3187.5), OverallColor, 100));
    EXPECT_FALSE(rowHas(img, px(kPlotH - 10000.0 * kPlotH / 25000), OverallColor, 100));
}

TEST(AverageCurves, HugeRangeKeepsItsScaleWithFewLabelsApartAndBesideThePlot)
{
    Pictures p;
    const DayTable t = flatDays(3, 5e11, 0);
    AverageDrawing d = drawingOf(QDate(2000, 1, 1), QDate(2000, 1, 3), 1e12);
    DrawAverageGraph(t, d, p.frame, p.plot, kPlotLeft);

    std::vector<const drawing::PrintedText*> labels;
    for (const drawing::PrintedText& s : p.frame.printedTexts()) {
        if (s.xTwips < kPlotLeft) // the date labels start right of the plot's edge
            labels.push_back(&s);
    }
    ASSERT_GE(labels.size(), 2u);
    // Counted in 兆 once the axis reaches it, so the labels stay short.
    EXPECT_EQ(labels.front()->text, u" 0 兆"_s);
    EXPECT_EQ(labels.back()->text, u" 1 兆"_s);
    EXPECT_EQ(labels.back()->yTwips, 0);
    EXPECT_LE(labels.size(), std::size_t(MaxAmountLabels));
    drawing::PictureSurface measure(100, 100);
    measure.setFontName(u"IPAPGothic"_s);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(labels[i]->text.toStdString());
        measure.setFontSize(labels[i]->size);
        EXPECT_GE(labels[i]->xTwips, 0);
        EXPECT_LE(labels[i]->xTwips + measure.textWidth(labels[i]->text), kPlotLeft);
        if (i > 0) {
            EXPECT_GE(labels[i - 1]->yTwips - labels[i]->yTwips, measure.lineHeight());
        }
    }
    // The curve keeps the typed scale: half of it plots halfway up.
    EXPECT_TRUE(rowHas(p.plot.image(), px(kPlotH / 2.0), OverallColor, 100));
}

TEST(AverageCurves, UntickedOverallLeavesLabelsAndTheFlatLivingCostLine)
{
    Pictures p;
    const DayTable t = flatDays(5, 8000, 0);
    AverageDrawing d = drawingOf(QDate(2000, 1, 1), QDate(2000, 1, 5), 10000);
    d.showOverall = false;
    DrawAverageGraph(t, d, p.frame, p.plot, kPlotLeft);
    const QImage& img = p.plot.image();
    EXPECT_FALSE(anywhere(img, OverallColor));
    // The zero series runs along the bottom edge, and nowhere above it.
    EXPECT_TRUE(rowHas(img, img.height() - 1, LivingCostColor));
    for (int y = 0; y < img.height() - 2; ++y)
        ASSERT_FALSE(rowHas(img, y, LivingCostColor, 2)) << y;
    EXPECT_FALSE(p.frame.printedTexts().isEmpty());
}

TEST(AverageTexts, AllAverageTextsInTheSeriesHuesReadableOnThePlot)
{
    Pictures p;
    const DayTable t = flatDays(3, 1234567, 0);
    AverageDrawing d = drawingOf(QDate(2000, 1, 1), QDate(2000, 1, 3), 2e6);
    d.averages = RangeAverages{1234567, 0};
    DrawAverageGraph(t, d, p.frame, p.plot, kPlotLeft);
    const int next = 1500 + p.plot.lineHeight();
    EXPECT_EQ(lineAt(p.plot, 1500), u"全平均 1,234,567円"_s);
    // A zero average formats as nothing.
    EXPECT_EQ(lineAt(p.plot, next), u"生活費平均 円"_s);
    for (const drawing::PrintedText& s : p.plot.printedTexts()) {
        SCOPED_TRACE(s.text.toStdString());
        EXPECT_EQ(s.xTwips >= 600, true);
        // The series' colour, darker (each channel scaled alike) as far as
        // the text needs to keep 4.5:1 on the plot: the green and cyan of
        // the curves are too light to read there.
        const QColor series = s.yTwips == 1500 ? OverallColor : LivingCostColor;
        EXPECT_GE(drawing::ContrastRatio(s.color, kPlotBack), 4.5);
        EXPECT_LT(s.color.green(), series.green());
        EXPECT_NEAR(s.color.blue(), series.blue() * s.color.green() / double(series.green()), 1);
        EXPECT_EQ(s.color.red(), 0);
    }
    EXPECT_EQ(p.plot.foreColor(), QColor(Qt::black));
    // The curves keep their colours.
    EXPECT_TRUE(rowHas(p.plot.image(), p.plot.image().height() - 1, LivingCostColor));
}

TEST(AverageTexts, DateLabelsUnderThePlotInsideTheFrame)
{
    struct Case {
        QDate start, end;
        QString middle;
    };
    const std::vector<Case> cases = {
        {QDate(2000, 1, 1), QDate(2000, 1, 3), u"2000/1/2"_s},
        {QDate(2000, 1, 1), QDate(2000, 1, 4), u"2000/1/2 12:00:00"_s}, // four days
        {QDate(2000, 12, 31), QDate(2000, 12, 31), u"2000/12/31"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.middle.toStdString());
        Pictures p;
        const DayTable t = flatDays(400, 0, 0);
        DrawAverageGraph(t, drawingOf(c.start, c.end, 10000), p.frame, p.plot, kPlotLeft);
        std::vector<std::pair<int, QString>> dates;
        for (const drawing::PrintedText& s : p.frame.printedTexts()) {
            if (s.yTwips == kPlotH && !s.text.endsWith(u"万"_s))
                dates.emplace_back(s.xTwips, s.text);
        }
        ASSERT_EQ(dates.size(), 3u);
        EXPECT_EQ(dates[0], std::pair(660, DateText(c.start)));
        EXPECT_EQ(dates[1], std::pair(kPlotLeft + kPlotW / 2, c.middle));
        EXPECT_EQ(dates[2].second, DateText(c.end));
        EXPECT_LE(dates[2].first + p.frame.textWidth(dates[2].second), kFrameW);
        EXPECT_GE(dates[2].first, dates[1].first + p.frame.textWidth(dates[1].second));
    }
}

} // namespace
