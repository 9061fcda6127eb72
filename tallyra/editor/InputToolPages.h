#pragma once
// The pick lists of the mouse input tool and the texts they compose, in the
// forms the reader reads.

#include "tallyra/parser/ItemTable.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <QDate>
#include <QPoint>
#include <QSize>
#include <QStringList>

namespace tallyra {

// Year, month and the two digits of the day.
class DatePage {
public:
    explicit DatePage(QDate today);

    QStringList years, months, dayTens, dayUnits;
    int year = 0, month = 0, tens = 0, units = 0; // selected positions

    // Selects the year, month and day of `date` (the year must be listed).
    void pick(QDate date);
    // "2005/3/05": month without padding, the day always two digits.
    QString text() const;
};

// Hour, the two digits of the minutes, and the 24-hour / A.M. / P.M. mode.
class TimePage {
public:
    enum class Mode { Hours24, Am, Pm };
    TimePage();

    QStringList hours, minuteTens, minuteUnits;
    int hour = 0, tens = 0, units = 0; // selected positions

    Mode mode() const { return m_mode; }
    // Refills the hour list for the mode and moves the selection to the
    // same time of day where it can.
    void setMode(Mode mode);
    // "15:05", "P.M.3:05"; a blank hour counts 0.
    QString text() const;
    // Selects hour, tens and units of the minutes by their values.
    void pick(int hourValue, int minuteTensValue, int minuteUnitsValue);

private:
    Mode m_mode = Mode::Hours24;
};

// Seven digit lists, millions to ones.
struct AmountPage {
    int digits[7] = {0, 0, 0, 0, 0, 0, 0};
    // "\1,234,567", "\12,345", "\500"; all zeros give "\" alone.
    QString text() const;
};

// Store and item names of a parsed text for the tool's lists, sorted.
QStringList storeNames(const ItemTable& table);
QStringList itemNames(const ItemTable& table);

// Typing on the store page: the last entry that begins with the typed text
// becomes selected (-1 when none); the text stays as typed.
int storeMatch(const QStringList& entries, const QString& typed);
// Typing on the item page: entries beginning with the text become selected in
// turn, each replacing the text with itself. Returns the final text and the
// selected entry (-1 when none).
std::pair<QString, int> itemCompletion(const QStringList& entries, const QString& typed);

// The line breaks "Return" inserts for the count box's text: its whole part;
// more than 10 is refused (nothing, with the program's message).
std::optional<int> returnCount(const QString& box);

} // namespace tallyra

namespace tallyra {

// The mouse input strip's rules, in twips.
struct StripRules {
    static constexpr int DesignedLeft = 75;
    static constexpr int DesignedTop = 1455;
    static constexpr int FloatingWidth = 5790;
    static constexpr int Height = 405;
    static constexpr int DockedTop = 520;

    // Where a drag puts the strip: at least 300 twips of it stay inside the
    // client area, and its top stays inside it too.
    static QPoint dragged(QPoint topLeft, int stripWidth, QSize client)
    {
        return QPoint(std::clamp(topLeft.x(), 300 - stripWidth,
                                 std::max(300 - stripWidth, client.width() - 300)),
                      std::clamp(topLeft.y(), 0, std::max(0, client.height() - 300)));
    }
    // Released with its top between these, the strip docks under the toolbar.
    static bool docksAt(int top) { return top >= 150 && top <= 600; }
};

} // namespace tallyra
