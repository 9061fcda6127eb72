#pragma once
// What the filter window's controls hold, as plain values: the logic that
// marks rows never looks at a widget.

#include <QString>
#include <QStringList>

#include <array>

namespace addins {

struct FilterRecord {
    QStringList stores;             // checked store names
    QStringList categories;         // checked category names
    QStringList days;               // every entry of the date list, "2003/5/12"
    std::array<bool, 7> weekdays{}; // checked weekdays, Sunday first
    std::array<bool, 24> hours{};   // checked hours 0 ... 23
    QStringList items;              // item-name substrings
    QString amountFrom;             // the two amount boxes as typed
    QString amountTo;
};

} // namespace addins
