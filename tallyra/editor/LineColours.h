#pragma once

#include <QColor>

namespace tallyra {

// The colours the editor gives the pieces of the lines it reads, each one
// readable on the editor's background: at least 4.5 : 1 against it.
struct LineColours {
    QColor store, date, time, income, discount;
    QColor category, amount, quantity, taxLabel;
    QColor comment, carryOver, unread;

    static constexpr double MinContrast = 4.5;
    static LineColours on(const QColor& background);

    bool operator==(const LineColours&) const = default;
};

} // namespace tallyra
