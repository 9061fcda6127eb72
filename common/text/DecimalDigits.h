#pragma once
// Internal to common/text: the 15-significant-digit decimal form of a double
// that printing and formatting both start from.

#include <charconv>
#include <cmath>

namespace text::detail {

struct DecimalDigits {
    bool negative = false;
    int count = 0; // significant digits in `digits`, trailing zeros removed; 0 for zero
    char digits[15] = {};
    int exponent = 0; // the value is d0.d1d2... x 10^exponent
};

// Fifteen digits is as many as a double always holds, so 0.1 + 0.2 gives
// "3" at exponent -1 rather than the binary value's 0.30000000000000004, and
// 1.005 gives "1005" rather than 1.00499999999999989...
// `value` must be finite.
inline DecimalDigits decimalDigits(double value)
{
    DecimalDigits d;
    d.negative = std::signbit(value);
    char buf[32];
    // Always "d.ddddddddddddddde±x" for a finite value, independent of the C locale.
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    const char* p = buf;
    d.digits[0] = *p++;
    ++p; // the point
    for (int i = 1; i < 15; ++i)
        d.digits[i] = *p++;
    ++p; // 'e'
    std::from_chars(*p == '+' ? p + 1 : p, res.ptr, d.exponent);

    d.count = 15;
    while (d.count > 0 && d.digits[d.count - 1] == '0')
        --d.count;
    if (d.count == 0) {
        d.negative = false;
        d.exponent = 0;
    }
    return d;
}

} // namespace text::detail
