#pragma once
// Draws a report the way the totals window asks for it, on surfaces of its
// own, and reads back what was printed line by line.

#include "common/drawing/PictureSurface.h"
#include "tallyra/datamanager/reports/DrawReport.h"
#include "tallyra/parser/ItemTable.h"
#include "tallyra/totals/Totals.h"

#include <QSize>
#include <QStringList>

#include <memory>

namespace tallyra::test {

// Frames inside the totals window as it opens for each kind of report.
inline const QSize kTextFrame(5100, 6840);
inline const QSize kGraphFrame(7860, 5040);

struct Drawn {
    drawing::PictureSurface graph;
    drawing::PictureSurface axis;
    ReportLayout layout;
    ReportOutcome outcome;
    Totals totals;
};

inline double amountTotal(const ItemTable& table)
{
    double sum = 0;
    for (int r = 0; r < table.rowCount(); ++r)
        sum += table.amount(r);
    return sum;
}

// The after-tax total defaults to the table's own total (no tax added).
inline std::unique_ptr<Drawn> drawReport(int report, const ItemTable& table, int receipts,
                                         QSize frame, std::optional<double> afterTax = {})
{
    auto d = std::make_unique<Drawn>();
    const ReportInput input{table, receipts, afterTax.value_or(amountTotal(table)), d->totals,
                            QStringLiteral("IPAGothic")};
    d->outcome = DrawReport(report, input, frame, d->graph, d->axis, d->layout);
    return d;
}

// The printed texts joined per text line (items at one height, in print order).
inline QStringList printedLines(const drawing::PictureSurface& surface)
{
    QStringList lines;
    int y = -1;
    for (const drawing::PrintedText& t : surface.printedTexts()) {
        if (lines.isEmpty() || t.yTwips != y)
            lines.append(QString());
        lines.last() += t.text;
        y = t.yTwips;
    }
    return lines;
}

// The first printed item with exactly this text, or null.
inline const drawing::PrintedText* findPrinted(const drawing::PictureSurface& surface,
                                               const QString& text)
{
    for (const drawing::PrintedText& t : surface.printedTexts()) {
        if (t.text == text)
            return &t;
    }
    return nullptr;
}

} // namespace tallyra::test
