#pragma once

#include <QDate>
#include <QString>
#include <QStringView>
#include <QTime>

#include <optional>

namespace tallyra::imagereading {

// The line with full-width letters, digits and signs as their half-width
// twins, "￥" as "¥" and the ideographic space as a space: one character for
// one, so an index into the folded line is one into the line as read.
QString foldWidths(QStringView line);

// The line without the spaces an engine puts between Japanese characters
// ("ス ー パ ー" → "スーパー"); spaces between other words stay, runs of
// them become one.
QString joinJapaneseSpaces(QStringView line);

// The line as read, with the numbers an engine split joined again: one
// space between two digits goes ("¥4 1 0" → "¥410"), a date's slash read as
// "ノ" is a slash again ("2026/ノ01ノ05" → "2026/01/05"), and a minus read
// as "ー" or "一", standing apart before an amount, is a minus ("値引 ー10").
// Run before the spaces between Japanese characters go.
QString joinSplitNumbers(QStringView line);

// The first receipt date of the line: "2026年01月05日", "2026/1/5",
// "26.01.05", "令和8年1月5日", "R8.1.5", with or without a weekday.
std::optional<QDate> findReceiptDate(QStringView line);

// The first clock time of the line: "18:42", "9:05", "18時42分".
std::optional<QTime> findReceiptTime(QStringView line);

// The amount a line ends in and what stands before it.
struct TrailingAmount {
    qint64 yen = 0;
    bool negative = false; // "-", "▲", "△" before it
    qsizetype start = 0;   // where the amount part (its tax marks, sign, yen sign) begins
};

// The amount the line ends in: an optional sign and yen sign, digits with
// or without thousands commas, optional "円", and tax marks ("※", "軽",
// "*") before or after. None for a line ending otherwise or in a number
// too long to be a price (a barcode).
std::optional<TrailingAmount> findTrailingAmount(QStringView line);

// A quantity line: "2コ×128", "2個 x @128  256", "@128 x 2", "128円×2個".
struct QuantityLine {
    int quantity = 0;
    qint64 unit = 0;
    std::optional<qint64> lineTotal; // the amount printed after it, when there is one
};
std::optional<QuantityLine> readQuantityLine(QStringView line);

// Whether the line gives money off: "値引", "割引", "クーポン", "引き"...
bool namesDiscount(QStringView line);

// Lines that are never items: the totals block (小計, 合計, お預り, お釣り,
// 対象, 消費税, 点数), register and receipt numbers, telephone numbers,
// addresses, greetings, payment and point lines, barcodes.
bool isNonItemLine(QStringView line);

// The printed total's line ("合計", "お買上計"), not the subtotal.
bool namesTotal(QStringView line);
// The subtotal's line ("小計").
bool namesSubtotal(QStringView line);
// A line that gives tax added on top of the items ("外税", "消費税等" without 内 or 対象).
bool namesTaxOnTop(QStringView line);

// Lines that cannot be a store's name: addresses, telephone numbers,
// greetings, "領収書", web addresses, lines of mostly digits.
bool isNotStoreName(QStringView line);

} // namespace tallyra::imagereading
