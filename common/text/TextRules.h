#pragma once
// The text and number conventions every program of the suite follows.

#include <QDate>
#include <QString>
#include <QStringView>

namespace text {

// Removes half-width spaces and ideographic spaces (U+3000) at both ends;
// other white space (tabs, line ends) stays.
QStringView trimSpaces(QStringView s);

// A text as a list or a drawing shows it: names of any length are kept and
// compared whole, but laying out megabytes of one name would freeze a window,
// so what is shown stops after MaxShownCharacters with "…".
inline constexpr qsizetype MaxShownCharacters = 200;
QString shownText(const QString& s);

// Reads the leading decimal number of s: spaces (and tabs, CR, LF) are ignored
// wherever they stand, an optional sign, digits, an optional point and
// fraction; reading stops at the first character that cannot continue the
// number. No number gives 0. Only ASCII digits count. "5日" -> 5, " 5" -> 5,
// "1.2.3" -> 1.2, "-3" -> -3, "abc" -> 0, ".5" -> 0.5. Never allocates.
double readNumber(QStringView s);

// Rounds to the nearest whole number, halves to the even neighbour:
// 2.5 -> 2, 3.5 -> 4, -2.5 -> -2, 2.4 -> 2.
double roundHalfEven(double v);

// The plain decimal text of a number: no sign space, no grouping, up to 15
// significant digits, no trailing zeros. 105 -> "105", 98.5 -> "98.5",
// -50 -> "-50", 0.5 -> "0.5".
QString plainNumber(double value);

// The same, but always in positional digits, also from 10^15 on where
// plainNumber writes an exponent ("1E+15"): for files other programs read
// with the leading-number rule, which would take "1E+15" for 1.
// 1e15 -> "1000000000000000", 1.5e20 -> "150000000000000000000".
QString plainDigits(double value);

// A number printed "as a number": its sign character in front (a space when
// not negative), then plainNumber, then one trailing space when more follows
// on the line. 5 -> " 5", -5 -> "-5".
QString printNumber(double value, bool moreFollows);

// Weekday names 日 月 火 水 木 金 土 for Sunday ... Saturday.
QString weekdayName(QDate date);

} // namespace text
