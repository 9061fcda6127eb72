#pragma once
// The tables every add-in graph draws: a total column from all rows of the
// data range and a filtered column from the rows the filter marks.

#include "addins/common/ReceiptData.h"
#include "addins/core/RangeMenus.h"

#include <array>
#include <cstdint>
#include <vector>

namespace addins {

struct PairSum {
    double total = 0;
    double filtered = 0;
};

// One run of rows with the same date text.
struct DaySum : PairSum {
    int dateText = 0; // pool id
    std::int32_t julianDay = 0;
};

// One run of rows with the same year and month.
struct MonthSum : PairSum {
    int year = 0;
    int month = 0;
};

// One distinct store or category, in order of first appearance.
struct NamedSum : PairSum {
    int name = 0; // pool id
};

// One receipt: a run of rows with the same store, date text and time text.
struct ReceiptSum : PairSum {
    int store = 0;
    int dateText = 0;
    int timeText = 0;
};

struct StoreReceiptStat {
    int store = 0;
    double largestTotal = 0;
    double largestFiltered = 0;
    double averageTotal = 0;
    double averageFiltered = 0;
    int receiptCount = 0;
};

// Price bands of one row's amount: up to 500, 3000, 10000, 100000, and above.
constexpr int PriceBandCount = 5;
int PriceBand(double amount);
QString PriceBandLabel(int band);

struct Totals {
    double GrandTotal = 0;
    double FilteredTotal = 0;
    std::vector<DaySum> DaySums;
    std::vector<double> WeekSums;         // 7-day windows from the first row's date
    std::array<PairSum, 7> WeekdaySums{}; // Sunday first
    std::vector<MonthSum> MonthSums;
    std::vector<NamedSum> StoreSums;
    std::vector<NamedSum> CategorySums;
    std::array<PairSum, 24> HourSums{};
    std::array<PairSum, PriceBandCount> PriceBandSums{};
    std::vector<ReceiptSum> ReceiptSums;
    std::vector<StoreReceiptStat> StoreReceiptStats;
};

// The largest total of one calendar day. A day written two ways ("2003/5/3",
// "2003/05/03") is two DaySums entries but one day. 0 without days.
double LargestDayTotal(const Totals& totals);

// Rebuilds every table from the rows of `range`, filtered columns zero.
void SumAll(const DataTable& table, RowRange range, Totals& totals);

// Zeroes every filtered column.
void ClearFiltered(Totals& totals);

// Adds the marked rows (one flag per row of the range) to the filtered columns.
void SumFiltered(const DataTable& table, RowRange range, const std::vector<char>& marked,
                 Totals& totals);

} // namespace addins
