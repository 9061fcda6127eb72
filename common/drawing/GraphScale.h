#pragma once

#include <QString>

namespace drawing {

// The vertical scale of a bar graph: its top value and the grid lines with
// their labels, bottom to top. Labels past GridCount are empty.
struct GraphScale {
    double ScaleMax = 0;
    int GridCount = 0;
    QString GridLabels[4];
};

// Picks the smallest scale whose top is at least `v` for amounts in yen
// (labels past 20,000 are in 万). Past 2,000,000 the rows 3000 ... 20000 come
// again times 1000, then times 10000, and so on. A NaN leaves the scale as it is.
void ChooseAmountScale(GraphScale& scale, double v);

// The same for counts; past 400 the rows 6 ... 100 come again times 100, 1000, ...
void ChooseCountScale(GraphScale& scale, double v);

} // namespace drawing
