#pragma once
// receipt.dat as every add-in holds it: the rows Tallyra exported, their texts
// pooled, their dates, times and amounts read once at load.

#include "common/text/StringPool.h"

#include <QByteArrayView>
#include <QDate>
#include <QString>

#include <cstdint>
#include <vector>

namespace addins {

// One row of receipt.dat. Texts are ids into the table's pools.
struct ReceiptRow {
    double amount = 0;
    int store = 0;
    int item = 0;
    int category = 0;
    int dateText = 0;
    int timeText = 0;
    std::int32_t julianDay = 0;
    std::int16_t year = 0;
    std::int8_t month = 0;
    std::int8_t day = 0;
    std::int8_t weekday = 0; // 1 Sunday ... 7 Saturday
    std::int8_t hour = -1;   // -1: the time is no clock time ("", "24:30")
    std::int8_t minute = -1;

    bool hasClockTime() const { return hour >= 0; }
    // Monday 0 ... Sunday 6: the order of the weekday charts.
    int mondayFirstWeekday() const { return (weekday + 5) % 7; }
    QDate date() const { return QDate::fromJulianDay(julianDay); }
};

// The rows of receipt.dat in calendar-date order (rows of one date keep their
// file order). Rows whose date is no calendar date are not here: the read
// outcome counts them.
class DataTable {
public:
    int rowCount() const { return static_cast<int>(rows.size()); }
    bool isEmpty() const { return rows.empty(); }
    const ReceiptRow& at(int row) const { return rows[static_cast<std::size_t>(row)]; }

    const QString& store(int row) const { return stores.text(at(row).store); }
    const QString& item(int row) const { return items.text(at(row).item); }
    const QString& category(int row) const { return categories.text(at(row).category); }
    const QString& dateText(int row) const { return dates.text(at(row).dateText); }
    const QString& timeText(int row) const { return times.text(at(row).timeText); }

    void clear();

    std::vector<ReceiptRow> rows;
    text::StringPool stores, items, categories, dates, times;
};

struct ReadOutcome {
    enum class Status {
        Ok,
        NotFound,
        OpenFailed,   // systemReason says why (also: no regular file)
        InvalidBytes, // at `line`
        TooFewFields, // at `line`: fewer than six commas
        NoRows,       // nothing dated to show
    };
    Status status = Status::Ok;
    int line = 0; // 1-based line of the file
    QString systemReason;
    qsizetype rowsRead = 0; // lines that gave a row, the left-out ones included
    qsizetype skipped = 0;  // rows left out because their date is no calendar date
    int firstSkippedLine = 0;

    bool ok() const { return status == Status::Ok; }
};

// Reads a receipt.dat (the format's line and field rules are in
// ReceiptDatFormat.h): empty lines are skipped, a line of fewer than seven
// fields stops the read. The table is filled only when the whole file could
// be read.
ReadOutcome ReadReceiptFile(const QString& path, DataTable& table);
ReadOutcome ReadReceiptBytes(QByteArrayView bytes, DataTable& table);

// Calendar values of the date and time texts the add-ins accept: what Tallyra
// writes ("2000/1/1", "9:5", "21:30") and the padded forms ("2000/01/01",
// "09:05"). A two-digit year is 1930 ... 2029.
QDate readDateText(QStringView s);
// Minutes since midnight, or -1 when `s` is no clock time.
int readTimeText(QStringView s);

// The first line of every add-in's read error.
QString readErrorTitle();
// The second line: the file and what is wrong with it, in Japanese.
QString readErrorDetail(const QString& path, const ReadOutcome& outcome);
// Said once at start when rows were left out; empty when none were.
QString skippedRowsMessage(const ReadOutcome& outcome);

} // namespace addins
