/*
 * Gathers every problem of a typed text into one list ordered by line, for the editor's list of
 * problems. Faults met while reading lines come from the reading as they are; date and time faults
 * are found over the parsed item table and placed on the store line that opened the receipt of
 * their row. Lines holding characters the file's code page cannot hold are added last.
 * FindTextProblems reads the text first, then hands that reading to ListTextProblems.
 */
#include "tallyra/parser/TextProblems.h"

#include "common/text/Cp932.h"
#include "common/text/TextFile.h"
#include "common/text/TextRules.h"
#include "tallyra/parser/DateTimeCheck.h"

#include <algorithm>

namespace tallyra {
namespace {

QString number(const std::optional<double>& v)
{
    // A value the reader did not get is shown as "?", so a date read without a day still reads as,
    // say, 2023/4/?.
    return v ? text::plainNumber(*v) : QStringLiteral("?");
}

QString lineFaultMessage(const LineFaultEntry& f, const ItemTable& table)
{
    switch (f.fault) {
    case LineFault::NoAmount:
        return QStringLiteral("金額がありません（￥記号の後に数字がありません）");
    case LineFault::Skipped: return QStringLiteral("￥と金額がないため、この行は読み飛ばされます");
    case LineFault::DiscountOnPreviousReceipt:
        // f.row is the row of the receipt above that the discount lowers; a and b are that row's
        // amount before and after it.
        return QStringLiteral("このレシートの明細より前の割引のため、前のレシートの「") +
               table.item(f.row) + QStringLiteral("」を割り引きます（") + number(f.a) +
               QStringLiteral("円 → ") + number(f.b) + QStringLiteral("円）");
    case LineFault::DiscountWithoutItem: return QStringLiteral("割引の前に明細がありません");
    case LineFault::DiscountTooLarge:
        return QStringLiteral("割引が前の明細の金額より大きいため、割引されません");
    case LineFault::NotCalendarDate:
        return QStringLiteral("暦にない日付です: ") + number(f.a) + u'/' + number(f.b) + u'/' +
               number(f.c);
    case LineFault::NotClockTime:
        return QStringLiteral("時計にない時間です: ") + number(f.a) + u':' + number(f.b);
    }
    return {};
}

QString dateTimeMessage(const DateTimeFinding& f, const ItemTable& table)
{
    // A previous value of "0" is taken to mean there is no receipt before this one, so no earlier
    // date or time is shown after the message.
    const bool first = f.previous == u"0";
    switch (f.fault) {
    case DateTimeFault::NoDate:
        return QStringLiteral("日付エラー: このレシートの日付の行が読み取れません") +
               (first ? QString() : QStringLiteral("（前のレシートの日付 ") + f.previous + u'）');
    case DateTimeFault::NoTime:
        return QStringLiteral("時間エラー: このレシートの時間の行が読み取れません") +
               (first ? QString() : QStringLiteral("（前のレシートの時間 ") + f.previous + u'）');
    case DateTimeFault::DateOrder:
        return QStringLiteral("順序エラー: 日付 ") + table.date(f.row) +
               QStringLiteral(" が前のレシートの日付 ") + f.previous +
               QStringLiteral(" より前です");
    case DateTimeFault::TimeOrder:
        return QStringLiteral("順序エラー: 時間 ") + table.time(f.row) +
               QStringLiteral(" が同じ日付の前のレシートの時間 ") + f.previous +
               QStringLiteral(" より前です");
    }
    return {};
}

// Lines holding a character the file's code page cannot hold, with the first
// such character of each.
void listUnsavableCharacters(const QString& typed, std::vector<TextProblem>& out)
{
    // Almost every text holds only characters CP932 has; only then is the
    // converter asked, line by line.
    const bool plain = std::all_of(typed.begin(), typed.end(),
                                   [](QChar c) { return text::isCp932Character(c.unicode()); });
    if (plain)
        return;
    int line = 0;
    for (qsizetype start = 0; start <= typed.size();) {
        qsizetype end = typed.indexOf(u'\n', start);
        if (end < 0)
            end = typed.size();
        const text::EncodeResult r = text::encodeCp932(QStringView(typed).mid(start, end - start));
        if (!r.ok) {
            out.push_back({line, QStringLiteral("保存できない文字があります: 「") +
                                     text::characterShown(r.badChar) + QStringLiteral("」（U+") +
                                     text::characterCode(r.badChar) + QStringLiteral("）")});
        }
        // After the last line, end is the text's size, so start passes it and the loop ends.
        start = end + 1;
        ++line;
    }
}

} // namespace

std::vector<TextProblem> ListTextProblems(const QString& typed, const TextReading& reading)
{
    std::vector<TextProblem> found;
    const ItemTable& table = reading.results.itemTable;
    for (const LineFaultEntry& f : reading.faults)
        found.push_back({f.line, lineFaultMessage(f, table)});
    for (const DateTimeFinding& f : FindDateTimeFaults(table))
        found.push_back({reading.storeLineOfRow(f.row), dateTimeMessage(f, table)});
    listUnsavableCharacters(typed, found);
    // The sort is stable so that on one line, line faults stay first, then date and time faults,
    // then unsavable characters.
    std::stable_sort(found.begin(), found.end(),
                     [](const TextProblem& a, const TextProblem& b) { return a.line < b.line; });
    return found;
}

std::vector<TextProblem> FindTextProblems(const QString& typed, const Settings& settings)
{
    return ListTextProblems(typed, ReadTextLines(typed, settings));
}

} // namespace tallyra
