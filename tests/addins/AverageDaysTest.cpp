// The averaging window's plain logic: the category list, the day table, the
// averaging passes and "全平均", and what the boxes read.

#include "addins/average/DayTable.h"

#include "addins/average/AverageGraph.h"
#include "tests/PrintQt.h"
#include "tests/addins/AddinRows.h"

#include <cmath>
#include <random>

using namespace addins;
using namespace addins::test;
using namespace Qt::StringLiterals;

namespace {

QString dayRow(const QString& date, const QString& category, double amount)
{
    return row(u"店"_s, date, u"10:00"_s, u"品"_s, category, amount);
}

// A table of `totals.size()` days whose overall totals are `totals` and
// whose living-cost totals are half of them.
DayTable daysOf(const std::vector<double>& totals)
{
    DayTable t;
    t.firstDate = QDate(2000, 1, 1);
    t.overall = totals;
    for (double v : totals)
        t.living.push_back(v / 2);
    return t;
}

TEST(CategoryList, LargestTotalFirstTiesByFirstAppearanceEmptyNameNotListed)
{
    const DataTable table = tableOf({
        dayRow(u"2000/1/1"_s, u"食品"_s, 100),
        dayRow(u"2000/1/1"_s, u"日用品"_s, 300),
        dayRow(u"2000/1/2"_s, u""_s, 900),
        dayRow(u"2000/1/2"_s, u"外食"_s, 300),
        dayRow(u"2000/1/3"_s, u"食品"_s, 200),
        dayRow(u"2000/1/3"_s, u"雑費"_s, 50),
    });
    const std::vector<CategoryTotal> list = BuildCategoryList(table);
    std::vector<std::pair<QString, double>> got;
    for (const CategoryTotal& c : list)
        got.emplace_back(c.name, c.total);
    // 食品, 日用品 and 外食 tie at 300: 食品 was seen first, though its 300 came last.
    const std::vector<std::pair<QString, double>> want = {
        {u""_s, 900}, {u"食品"_s, 300}, {u"日用品"_s, 300}, {u"外食"_s, 300}, {u"雑費"_s, 50}};
    EXPECT_EQ(got, want);
    EXPECT_EQ(LivingCostItems(list), QStringList({u"食品"_s, u"日用品"_s, u"外食"_s, u"雑費"_s}));
}

TEST(DayTable, EveryCalendarDayWithItsTotalsAndLivingCost)
{
    const DataTable table = tableOf({
        dayRow(u"2000/1/30"_s, u"食品"_s, 100),
        dayRow(u"2000/1/30"_s, u"外食"_s, 40),
        dayRow(u"2000/2/1"_s, u"日用品"_s, 7),
        dayRow(u"2000/2/2"_s, u"食品"_s, 25),
        dayRow(u"2000/2/2"_s, u"雑費"_s, 5),
    });
    const DayTable t = BuildDayTable(table, {u"食品"_s, u"日用品"_s});
    ASSERT_EQ(t.dayCount(), 4);
    EXPECT_EQ(t.dateText(0), u"2000/1/30"_s);
    EXPECT_EQ(t.dateText(1), u"2000/1/31"_s); // no rows: totals 0
    EXPECT_EQ(t.dateText(3), u"2000/2/2"_s);
    const double totals[4] = {140, 0, 7, 30};
    const double living[4] = {100, 0, 7, 25};
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        EXPECT_EQ(t.overall[d], totals[d]);
        EXPECT_EQ(t.livingAt(d), living[d]);
    }
    EXPECT_EQ(t.indexOf(QDate(2000, 2, 1)), 2);
    EXPECT_EQ(t.indexOf(QDate(2000, 2, 3)), -1);
}

TEST(Smoothing, OnePassOfThreeDaysSpreadsAThirdToEachNeighbour)
{
    struct Case {
        const char* name;
        std::vector<double> totals;
        std::vector<double> want;
    };
    const std::vector<Case> cases = {
        {"middle day", {0, 0, 300, 0, 0}, {0, 100, 100, 100, 0}},
        {"first day: two days get a share", {300, 0, 0}, {100, 100, 0}},
        {"last day: two days get a share", {0, 0, 300}, {0, 100, 100}},
        {"shares truncate", {0, 100, 0}, {33, 33, 33}},
        {"negative shares truncate towards zero", {-100, 0}, {-33, -33}},
        {"one day", {300}, {100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DayTable t = daysOf(c.totals);
        SmoothDays(t, 3, 1);
        EXPECT_EQ(t.overall, c.want);
    }
}

TEST(Smoothing, RepeatCountGivesOneMorePassOnBothSeries)
{
    DayTable t = daysOf({0, 0, 300, 0, 0});
    ApplyAveraging(t, AverageType::Days3, 1, {t.firstDate, t.lastDate()});
    // Two passes: 0 100 100 100 0, then thirds of that (33 each).
    EXPECT_EQ(t.overall, (std::vector<double>{33, 66, 99, 66, 33}));
    // 150 -> 50 50 50 -> 16 32 48 32 16
    EXPECT_EQ(t.livingAt(2), 48);
}

// The windowed sums must give what adding every share one by one gives, for
// every width, at both ends and over several passes: on dense days, and on
// long empty stretches with lone amounts, some too small to leave a share,
// which the sweep jumps over.
TEST(Smoothing, AgreesWithShareByShareAddingForEveryWidth)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> amount(-500, 40000);
    std::vector<double> dense(250);
    for (double& v : dense)
        v = amount(random);
    std::vector<double> sparse(3000, 0.0);
    for (const int d : {0, 1, 40, 41, 300, 302, 1500, 2999})
        sparse[std::size_t(d)] = amount(random);
    for (const int d : {5, 120, 121, 1600})
        sparse[std::size_t(d)] = 2; // a share of 0, but the day is not empty
    sparse[2000] = -7000;
    for (const auto& [name, totals] : {std::pair{"dense", dense}, std::pair{"sparse", sparse}}) {
        for (const int n : {3, 5, 7, 9, 15, 31, 51, 101}) {
            SCOPED_TRACE(testing::Message() << name << " " << n);
            std::vector<double> want = totals;
            for (int pass = 0; pass < 3; ++pass) {
                std::vector<double> next(want.size(), 0);
                for (int i = 0; i < int(want.size()); ++i) {
                    for (int k = i - (n - 1) / 2; k <= i + (n - 1) / 2; ++k) {
                        if (k >= 0 && k < int(want.size()))
                            next[k] += std::trunc(want[i] / n);
                    }
                }
                want = next;
            }
            DayTable t = daysOf(totals);
            SmoothDays(t, n, 3);
            EXPECT_EQ(t.overall, want);
        }
    }
}

TEST(Averaging, NoneCopiesTheTotals)
{
    DayTable t = daysOf({10, 0, 25});
    EXPECT_FALSE(ApplyAveraging(t, AverageType::None, 0, {t.firstDate, t.lastDate()}));
    EXPECT_EQ(t.overall, (std::vector<double>{10, 0, 25}));
    EXPECT_EQ(t.livingAt(2), 12.5);
}

TEST(Averaging, AllAveragesTheRangeTruncatedAndGivesItToEveryDay)
{
    DayTable t = daysOf({1000, 100, 0, 201, 7});
    // Days 1 to 3: 301 over 3 days, the living cost 150.5 over 3.
    const std::optional<RangeAverages> a =
        ApplyAveraging(t, AverageType::All, 10, {QDate(2000, 1, 2), QDate(2000, 1, 4)});
    ASSERT_TRUE(a);
    EXPECT_EQ(a->overall, 100);
    EXPECT_EQ(a->livingCost, 50);
    EXPECT_EQ(t.overall, (std::vector<double>(5, 100)));
    EXPECT_EQ(t.livingAt(0), 50);

    // A range of no days has no average (and no division by zero).
    DayTable u = daysOf({1000, 100});
    EXPECT_FALSE(ApplyAveraging(u, AverageType::All, 0, {QDate(2000, 1, 2), QDate(2000, 1, 1)}));
}

TEST(AmountRange, StartRangeRoundsHalvesToTheEvenUnitPlusOne)
{
    const std::vector<std::pair<double, double>> cases = {
        {23456, 30000}, {25000, 30000},     {35000, 50000},     {45000, 50000},
        {15000, 30000}, {9000, 20000},      {0, 20000},         {14999, 20000},
        {15001, 30000}, {1234567, 1240000}, {5e12, 9999990000},
    };
    for (const auto& [largest, range] : cases) {
        SCOPED_TRACE(largest);
        EXPECT_EQ(StartAmountRange(largest), range);
    }
    EXPECT_EQ(AmountRangeText(30000), u" 30000"_s);
}

TEST(AmountRange, TypedRangeIsAMultipleOfTenThousandAtLeastTenThousand)
{
    struct Case {
        const char* typed;
        double used;
        bool changed;
    };
    const std::vector<Case> cases = {
        {" 30000", 30000, false},
        {"25000", 20000, true},
        {"5000", 10000, true},
        {"abc", 10000, true},
        {"-40000", 10000, true},
        {"9999990000", 9999990000, false},
        // From 10^10 on the box has no room for the whole number.
        {"10000000000", 9999990000, true},
        {"123456789012345", 9999990000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const UsedNumber n = ReadAmountRange(QString::fromUtf8(c.typed));
        EXPECT_EQ(n.value, c.used);
        EXPECT_EQ(n.changed, c.changed);
    }
}

TEST(AmountRange, LabelStepKeepsLabelsApartAndAtMostAHundred)
{
    struct Case {
        double units;
        int height;
        int line;
        double step;
    };
    const std::vector<Case> cases = {
        {3, 6375, 180, 1},       // every unit, as far as they fit
        {35, 6375, 180, 1},      // 182 twips apart
        {36, 6375, 180, 2},      // 177 apart would overlap
        {100, 6375, 180, 5},     // 2.8 units per line
        {1e8, 6375, 180, 5e6},   // 1e12 yen: by the height, far under a hundred labels
        {1e8, 100000, 180, 2e6}, // a tall plot: the hundred labels decide
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        const double step = AmountLabelStep(c.units, c.height, c.line);
        EXPECT_EQ(step, c.step);
        EXPECT_LE(std::floor(c.units / step) + 1, MaxAmountLabels);
        EXPECT_GE(step * c.height / c.units, c.line);
    }
}

TEST(Boxes, RepeatCountIsWholePassesUpToTheLimit)
{
    struct Case {
        const char* typed;
        double used;
        bool changed;
    };
    const std::vector<Case> cases = {
        {"10", 10, false}, {" 5", 5, false}, {"1000000000000", MaxRepeat, true},
        {"-3", 0, true},   {"2.5", 2, true}, {"", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const UsedNumber n = ReadRepeatCount(QString::fromUtf8(c.typed));
        EXPECT_EQ(n.value, c.used);
        EXPECT_EQ(n.changed, c.changed);
    }
}

TEST(Boxes, DateRangeMustReadAndIsCutToTheData)
{
    const QDate first(2000, 3, 1), last(2000, 3, 31);
    struct Case {
        const char* start;
        const char* end;
        std::optional<std::pair<QDate, QDate>> want;
    };
    const std::vector<Case> cases = {
        {"2000/3/5", "2000/03/11", std::pair{QDate(2000, 3, 5), QDate(2000, 3, 11)}},
        {"2000/3/5", "2000/3/5", std::pair{QDate(2000, 3, 5), QDate(2000, 3, 5)}},
        {"1999/1/1", "2001/1/1", std::pair{first, last}},
        {"2000/3/6", "2000/3/5", std::nullopt}, // start after end
        {"abc", "2000/3/5", std::nullopt},
        {"2000/3/5", "2000/2/30", std::nullopt}, // no such day
        {"2000/4/1", "2000/5/1", std::nullopt},  // wholly after the data
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " - " + c.end);
        const std::optional<DateRange> r =
            ReadDateRange(QString::fromUtf8(c.start), QString::fromUtf8(c.end), first, last);
        ASSERT_EQ(r.has_value(), c.want.has_value());
        if (r) {
            EXPECT_EQ(r->start, c.want->first);
            EXPECT_EQ(r->end, c.want->second);
        }
    }
}

} // namespace
