#pragma once
// One item of a print list: a text as it stands, or a number printed the way
// numbers are printed on a line (sign place in front, one space behind).

#include <QString>

#include <concepts>

namespace drawing {

class PrintItem {
public:
    PrintItem(const QString& text) : text_(text) {}
    // UTF-8, so literals can go straight into a list.
    PrintItem(const char* utf8) : text_(QString::fromUtf8(utf8)) {}
    PrintItem(double number);
    // Whole numbers too; without this a literal 0 would be ambiguous with const char*.
    template <typename T>
    requires std::integral<T> &&(!std::same_as<T, bool>)PrintItem(T number)
        : PrintItem(static_cast<double>(number))
    {
    }

    const QString& text() const { return text_; }

private:
    QString text_;
};

} // namespace drawing
