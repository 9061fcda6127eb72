#pragma once
// Format patterns of the kind "###,###,###,###", "##0.0", "0%", "@@".

#include <QString>
#include <QStringView>

namespace text {

// Formats a number with a digit pattern:
//  '#' a digit only when significant (so 0 with "###" prints nothing),
//  '0' always a digit, ',' between integer placeholders groups thousands,
//  '.' the decimal point, always printed when the pattern has one
//      ("###.#": 50 -> "50.", 0.25 -> ".3"),
//  '%' multiplies by 100 and prints "%",
//  any other character is copied as it stands ("###,###,###円").
// Rounds half away from zero at the pattern's last decimal; more integer
// digits than placeholders are all printed. A minus sign is written only when
// a non-zero digit is printed.
QString formatNumber(double value, QStringView pattern);

// Formats a text with an '@' pattern: right-aligned with spaces in as many
// characters as the pattern has '@' ("@@": "5" -> " 5"); a longer text is kept whole.
QString formatText(QStringView value, QStringView pattern);

} // namespace text
