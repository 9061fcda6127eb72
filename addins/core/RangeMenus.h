#pragma once
// The data range menu: all rows, one year, or one month of receipt.dat.

#include "addins/common/ReceiptData.h"

#include <QString>

#include <vector>

namespace addins {

struct YearItem {
    QString caption; // " 2003年": the year printed as a number, then 年
    int tag = 0;     // the year
};

struct MonthItem {
    QString caption; // "2003年5月"
    QString tag;     // "2003/5/1"
    int year = 0;
    int month = 0;
};

// One item per year and one per calendar month from the first row's date to
// the last row's, also for years and months without rows.
struct RangeMenus {
    std::vector<YearItem> years;
    std::vector<MonthItem> months;
};

RangeMenus BuildRangeMenus(const DataTable& full);

// Years first to last, both included: what one submenu of the range menu
// lists when a span has more years than a screen can show.
struct YearBlock {
    int first = 0;
    int last = 0;
    int count() const { return last - first + 1; }
    bool operator==(const YearBlock&) const = default;
};

// The years of the menus' span; an empty block (count 0) when there are none.
YearBlock SpanYears(const RangeMenus& menus);

// The submenus that list `block` in at most `fit` entries: runs of 10, 100,
// 1000 ... years on round boundaries (cut to the block), the shortest runs
// that leave few enough. Empty when the years fit one entry each. A run
// listed in turn holds at most 10 runs or years, so `fit` below 10 counts as 10.
std::vector<YearBlock> GroupYears(YearBlock block, int fit);

// Captions of a run: "2001年～2009年" for the year items under it,
// "2001年～2009年の各月" for their months; one year reads "2003年の各月".
QString YearRunCaption(YearBlock block);
QString MonthRunCaption(YearBlock block);

// Indexes into RangeMenus::months of the months of `year`, first to last;
// first > last when the span has none.
struct IndexRun {
    int first = 0;
    int last = -1;
};
IndexRun MonthsOfYear(const RangeMenus& menus, int year);
// Index into RangeMenus::years of `year`, or -1.
int YearIndex(const RangeMenus& menus, int year);

enum class RangeKind { All, Year, Month };

struct RangeChoice {
    RangeKind kind = RangeKind::All;
    int index = 0; // into RangeMenus::years or ::months
};

// The rows of a range. The table is in date order, so every range is one run
// of rows.
struct RowRange {
    int first = 0;
    int count = 0;
    int end() const { return first + count; }
};

RowRange SelectRange(const DataTable& full, const RangeMenus& menus, RangeChoice choice);

// Status panel 2: "データ範囲: すべて", or "データ範囲: " and the item's caption.
QString RangeStatusText(const RangeMenus& menus, RangeChoice choice);

} // namespace addins
