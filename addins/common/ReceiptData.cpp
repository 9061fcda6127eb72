#include "ReceiptData.h"

#include "Cp932.h"
#include "TextRules.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace addins {
namespace {

constexpr int FieldCount = 7;

// Digits of s from `pos`, at most `maxDigits`; -1 when there is none.
int readDigits(QStringView s, qsizetype& pos, int maxDigits)
{
    int value = 0;
    int digits = 0;
    while (pos < s.size() && digits < maxDigits && s[pos] >= u'0' && s[pos] <= u'9') {
        value = value * 10 + (s[pos].unicode() - u'0');
        ++pos;
        ++digits;
    }
    return digits > 0 && (pos == s.size() || s[pos] < u'0' || s[pos] > u'9') ? value : -1;
}

bool skip(QStringView s, qsizetype& pos, QChar c)
{
    if (pos < s.size() && s[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

// What one distinct date or time text reads as; texts repeat, so each is read once.
struct DateValue {
    bool valid = false;
    std::int32_t julianDay = 0;
    std::int16_t year = 0;
    std::int8_t month = 0, day = 0, weekday = 0;
};

DateValue dateValue(QStringView s)
{
    DateValue v;
    const QDate d = readDateText(s);
    if (!d.isValid())
        return v;
    v.valid = true;
    v.julianDay = static_cast<std::int32_t>(d.toJulianDay());
    v.year = static_cast<std::int16_t>(d.year());
    v.month = static_cast<std::int8_t>(d.month());
    v.day = static_cast<std::int8_t>(d.day());
    v.weekday = static_cast<std::int8_t>(d.dayOfWeek() % 7 + 1);
    return v;
}

class RowReader {
public:
    explicit RowReader(DataTable& table) : m_table(table) {}

    // One line without its line end; false ends the read.
    bool readLine(QStringView line, int lineNumber, ReadOutcome& outcome)
    {
        if (line.isEmpty())
            return true;
        QStringView fields[FieldCount];
        qsizetype from = 0;
        for (int f = 0; f < FieldCount; ++f) {
            const qsizetype comma = line.indexOf(u',', from);
            if (comma < 0) {
                // The appended comma closes the last field.
                if (f != FieldCount - 1) {
                    outcome.status = ReadOutcome::Status::TooFewFields;
                    outcome.line = lineNumber;
                    return false;
                }
                fields[f] = line.mid(from);
                break;
            }
            fields[f] = line.mid(from, comma - from);
            from = comma + 1;
        }
        ++outcome.rowsRead;

        const int dateId = m_table.dates.intern(fields[1]);
        if (dateId >= static_cast<int>(m_dates.size()))
            m_dates.push_back(dateValue(fields[1]));
        const DateValue& date = m_dates[static_cast<std::size_t>(dateId)];
        if (!date.valid) {
            if (outcome.skipped++ == 0)
                outcome.firstSkippedLine = lineNumber;
            return true;
        }
        const int timeId = m_table.times.intern(fields[2]);
        if (timeId >= static_cast<int>(m_times.size()))
            m_times.push_back(readTimeText(fields[2]));
        const int minutes = m_times[static_cast<std::size_t>(timeId)];

        ReceiptRow row;
        row.amount = text::readNumber(fields[5]);
        row.store = m_table.stores.intern(fields[0]);
        row.item = m_table.items.intern(fields[3]);
        row.category = m_table.categories.intern(fields[4]);
        row.dateText = dateId;
        row.timeText = timeId;
        row.julianDay = date.julianDay;
        row.year = date.year;
        row.month = date.month;
        row.day = date.day;
        row.weekday = date.weekday;
        if (minutes >= 0) {
            row.hour = static_cast<std::int8_t>(minutes / 60);
            row.minute = static_cast<std::int8_t>(minutes % 60);
        }
        m_table.rows.push_back(row);
        return true;
    }

private:
    DataTable& m_table;
    std::vector<DateValue> m_dates; // by date text id
    std::vector<int> m_times;       // by time text id
};

// Decoding a piece at a time keeps years of receipts from being held twice,
// as bytes and as text. A piece ends after a line feed, which CP932 never
// uses as the second byte of a character.
constexpr qsizetype PieceBytes = 4 << 20;

ReadOutcome readRows(QByteArrayView bytes, DataTable& table)
{
    ReadOutcome outcome;
    RowReader reader(table);
    int lineNumber = 0; // lines before the current piece
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = std::min(start + PieceBytes, bytes.size());
        if (end < bytes.size()) {
            const qsizetype lf = bytes.sliced(end).indexOf('\n');
            end = lf < 0 ? bytes.size() : end + lf + 1;
        }
        const text::DecodeResult decoded = text::decodeCp932(bytes.sliced(start, end - start));
        if (!decoded.ok) {
            outcome.status = ReadOutcome::Status::InvalidBytes;
            outcome.line = lineNumber + decoded.errorLine;
            return outcome;
        }
        const QStringView piece(decoded.text);
        qsizetype from = 0;
        while (from < piece.size()) {
            qsizetype lf = piece.indexOf(u'\n', from);
            const qsizetype next = lf < 0 ? piece.size() : lf + 1;
            if (lf < 0)
                lf = piece.size();
            QStringView line = piece.sliced(from, lf - from);
            if (line.endsWith(u'\r'))
                line.chop(1);
            if (!reader.readLine(line, ++lineNumber, outcome))
                return outcome;
            from = next;
        }
        start = end;
    }
    return outcome;
}

} // namespace

void DataTable::clear()
{
    rows.clear();
    stores.clear();
    items.clear();
    categories.clear();
    dates.clear();
    times.clear();
}

QDate readDateText(QStringView s)
{
    s = text::trimSpaces(s);
    qsizetype pos = 0;
    int year = readDigits(s, pos, 4);
    if (year < 0 || !skip(s, pos, u'/'))
        return {};
    const int month = readDigits(s, pos, 2);
    if (month < 0 || !skip(s, pos, u'/'))
        return {};
    const int day = readDigits(s, pos, 2);
    if (day < 0 || pos != s.size())
        return {};
    if (pos > 0 && s.indexOf(u'/') <= 2) // a two-digit year, as the system's date reading takes it
        year += year < 30 ? 2000 : 1900;
    return QDate(year, month, day);
}

int readTimeText(QStringView s)
{
    s = text::trimSpaces(s);
    qsizetype pos = 0;
    const int hour = readDigits(s, pos, 2);
    if (hour < 0 || !skip(s, pos, u':'))
        return -1;
    const int minute = readDigits(s, pos, 2);
    if (minute < 0)
        return -1;
    if (skip(s, pos, u':') && readDigits(s, pos, 2) < 0)
        return -1;
    if (pos != s.size() || hour > 23 || minute > 59)
        return -1;
    return hour * 60 + minute;
}

ReadOutcome ReadReceiptBytes(QByteArrayView bytes, DataTable& table)
{
    DataTable read;
    ReadOutcome outcome = readRows(bytes, read);
    if (!outcome.ok())
        return outcome;
    // A receipt found later is often typed at the end of the text: the add-ins
    // work in date order, so put it there, keeping the order within a day.
    const auto byDay = [](const ReceiptRow& a, const ReceiptRow& b) {
        return a.julianDay < b.julianDay;
    };
    if (!std::is_sorted(read.rows.begin(), read.rows.end(), byDay))
        std::stable_sort(read.rows.begin(), read.rows.end(), byDay);
    if (read.rows.empty())
        outcome.status = ReadOutcome::Status::NoRows;
    table = std::move(read);
    return outcome;
}

ReadOutcome ReadReceiptFile(const QString& path, DataTable& table)
{
    QFile file(path);
    if (!file.exists()) {
        ReadOutcome outcome;
        outcome.status = ReadOutcome::Status::NotFound;
        return outcome;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        ReadOutcome outcome;
        outcome.status = ReadOutcome::Status::OpenFailed;
        outcome.systemReason = file.errorString();
        return outcome;
    }
    const qint64 size = file.size();
    if (size > 0) {
        if (const uchar* mapped = file.map(0, size))
            return ReadReceiptBytes(QByteArrayView(mapped, size), table);
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        ReadOutcome outcome;
        outcome.status = ReadOutcome::Status::OpenFailed;
        outcome.systemReason = file.errorString();
        return outcome;
    }
    return ReadReceiptBytes(bytes, table);
}

QString readErrorTitle()
{
    return QStringLiteral("receipt.dat 読み込みエラーです。");
}

QString readErrorDetail(const QString& path, const ReadOutcome& outcome)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    switch (outcome.status) {
    case ReadOutcome::Status::Ok:
        return {};
    case ReadOutcome::Status::NotFound:
        return QStringLiteral("%1 が見つかりません。").arg(file);
    case ReadOutcome::Status::OpenFailed:
        return QStringLiteral("%1 を開けません (%2)。").arg(file, outcome.systemReason);
    case ReadOutcome::Status::InvalidBytes:
        return QStringLiteral("%1 の %2 行目に読み取れない文字があります。").arg(file).arg(outcome.line);
    case ReadOutcome::Status::TooFewFields:
        return QStringLiteral("%1 の %2 行目は項目が足りません (7 項目が必要です)。")
            .arg(file)
            .arg(outcome.line);
    case ReadOutcome::Status::NoRows:
        return QStringLiteral("データがありません。");
    }
    return {};
}

QString skippedRowsMessage(const ReadOutcome& outcome)
{
    if (outcome.skipped == 0)
        return {};
    return QStringLiteral("日付の読めない行が %1 行あり、集計から除きました (最初は %2 行目)。")
        .arg(outcome.skipped)
        .arg(outcome.firstSkippedLine);
}

} // namespace addins
