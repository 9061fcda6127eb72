#pragma once
// The data range menu: all rows, one year, or one month of receipt.dat.

#include "ReceiptData.h"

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
