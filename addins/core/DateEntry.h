#pragma once
// The date a user types into the filter window's date box.

#include <QString>
#include <QStringView>

#include <optional>

namespace addins {

struct DateEntry {
    int year = 0;
    int month = 0;
    int day = 0;
    // "2003/5/12": the form of receipt.dat's dates, so that they compare equal as text.
    QString text() const;
};

// Reads "2003/5/12", "03年5月12日", "２００３／５／１２", "03・5・12": full-width
// digits and slashes count as half-width; the separators are a pair of "/",
// "年" then "月", or a pair of "・". A two-digit year 99 is 1999, any other
// two-digit year 20xx; a four-digit year is taken as written. No date when no
// separator pair is found or the month or day is out of range.
std::optional<DateEntry> ParseDateEntry(QStringView entered);

} // namespace addins
