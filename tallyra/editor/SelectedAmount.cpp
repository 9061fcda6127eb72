#include "tallyra/editor/SelectedAmount.h"

#include "common/text/NumberFormat.h"
#include "tallyra/parser/ItemLine.h"
#include "tallyra/parser/LineMarks.h"

#include <cmath>

namespace tallyra {
namespace {

bool containsLabel(QStringView line, const QString& label)
{
    return label.isEmpty() || line.contains(label);
}

// The quantity sign of the read-out: "×" before "＊" before "*", the first of
// the kind at or after the yen sign.
qsizetype quantitySign(QStringView line, qsizetype y)
{
    for (QChar sign : {QChar(u'×'), QChar(u'＊'), QChar(u'*')}) {
        const qsizetype i = line.indexOf(sign, y);
        if (i >= 0)
            return i;
    }
    return -1;
}

} // namespace

std::optional<double> SelectedAmount(QStringView selection, const Settings& settings)
{
    if (selection.isEmpty())
        return 0.0;
    ParseState scratch; // ReadAmount records where it stopped; nothing else is kept
    double total = 0;
    qsizetype start = 0;
    while (start <= selection.size()) {
        qsizetype end = selection.indexOf(u'\r', start);
        if (end < 0)
            end = selection.size();
        QStringView line = selection.mid(start, end - start);
        if (line.startsWith(u'\n'))
            line = line.mid(1);
        start = end + 1;

        const LineMarks marks = LineMarks::of(line);
        const qsizetype y = marks.yen();
        if (marks.discount) {
            const double d = ReadAmount(scratch, line, y);
            if (total < d)
                return std::nullopt;
            total -= d;
            continue;
        }
        if (y < 0)
            continue;
        const double a = ReadAmount(scratch, line, y);
        const qsizetype sign = quantitySign(line, y);
        double q = sign >= 0 ? ReadAmount(scratch, line, sign) : 1;
        if (q == 0)
            q = 1;
        const double units = q >= 1 ? std::floor(q) : 0;
        const bool labelled =
            containsLabel(line, settings.taxcancel1) || containsLabel(line, settings.taxcancel2);
        const double taxed = labelled ? a : a + a * settings.tax / 100;
        total += units * taxed;
    }
    return total;
}

QString selectedAmountText(double total)
{
    // The shared pattern prints its point even with no decimals after it
    // ("420."), which other windows rely on; the read-out shows "420".
    QString out = text::formatNumber(total, u"###,###,###,##0.##");
    if (out.endsWith(u'.'))
        out.chop(1);
    return out;
}

} // namespace tallyra
