#pragma once

#include <QColor>

namespace tallyra {

// WCAG contrast ratio of two colours, 1 to 21, from their relative luminance.
double contrastRatio(const QColor& a, const QColor& b);

// `colour` made darker or lighter (hue and saturation kept) by as little as
// makes it stand out from `background` at a contrast ratio of `ratio`.
QColor readableOn(const QColor& colour, const QColor& background, double ratio);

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
