#pragma once

#include "addins/common/ReceiptData.h"
#include "addins/core/FilterRecord.h"
#include "addins/core/RangeMenus.h"

#include <vector>

namespace addins {

// One flag per row of `range`: set when the row meets any criterion of the
// filter (the criteria are joined with "or"). No criterion marks nothing.
std::vector<char> MarkRows(const DataTable& table, RowRange range, const FilterRecord& filter);

} // namespace addins
