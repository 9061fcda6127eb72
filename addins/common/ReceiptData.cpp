#include "addins/common/ReceiptData.h"

#include "common/receiptdat/ReceiptDatFormat.h"
#include "common/text/Cp932.h"
#include "common/text/FileBytes.h"
#include "common/text/LargeBuffer.h"
#include "common/text/TextRules.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace addins {
namespace {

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

// Looks field texts up by their bytes, so each distinct text is decoded and
// pooled once: years of receipts repeat a few thousand names millions of
// times. Keys point into the file's bytes, which outlive the read.
class ByteKeys {
public:
    // The value kept for `bytes`, made by `make` on first sight (a negative
    // value, for bytes that are no CP932 text, is not kept).
    template <typename Make> int valueOf(QByteArrayView bytes, Make make)
    {
        if (m_lastValue >= 0 && bytes.size() == m_last.size() &&
            std::memcmp(bytes.data(), m_last.data(), std::size_t(bytes.size())) == 0)
            return m_lastValue;
        if (2 * (m_used + 1) > m_slots.size())
            grow();
        const std::size_t mask = m_slots.size() - 1;
        const std::uint64_t h = hashOf(bytes);
        std::size_t i = h & mask;
        while (m_slots[i].value >= 0) {
            const Slot& slot = m_slots[i];
            if (slot.hash == h && slot.size == bytes.size() &&
                std::memcmp(slot.data, bytes.data(), std::size_t(bytes.size())) == 0) {
                remember(bytes, slot.value);
                return slot.value;
            }
            i = (i + 1) & mask;
        }
        const int value = make(bytes);
        if (value < 0)
            return value;
        m_slots[i] = Slot{bytes.data(), bytes.size(), h, value};
        ++m_used;
        remember(bytes, value);
        return value;
    }

private:
    struct Slot {
        const char* data = nullptr;
        qsizetype size = 0;
        std::uint64_t hash = 0;
        int value = -1; // -1: empty
    };

    // Eight bytes at a time: item names are a dozen bytes or more, and one
    // is hashed for nearly every row.
    static std::uint64_t hashOf(QByteArrayView bytes)
    {
        constexpr std::uint64_t K = 0x9E3779B97F4A7C15ull;
        std::uint64_t h = static_cast<std::uint64_t>(bytes.size()) * K;
        const char* p = bytes.data();
        qsizetype n = bytes.size();
        for (; n >= 8; p += 8, n -= 8) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            h = (h ^ w) * K;
            h ^= h >> 32;
        }
        if (n > 0) {
            std::uint64_t w = 0;
            std::memcpy(&w, p, std::size_t(n));
            h = (h ^ w) * K;
            h ^= h >> 32;
        }
        return h;
    }

    void remember(QByteArrayView bytes, int value)
    {
        m_last = bytes;
        m_lastValue = value;
    }

    void grow()
    {
        std::vector<Slot> old = std::move(m_slots);
        m_slots.assign(old.empty() ? 256 : old.size() * 2, Slot{});
        const std::size_t mask = m_slots.size() - 1;
        for (const Slot& slot : old) {
            if (slot.value < 0)
                continue;
            std::size_t i = slot.hash & mask;
            while (m_slots[i].value >= 0)
                i = (i + 1) & mask;
            m_slots[i] = slot;
        }
    }

    std::vector<Slot> m_slots;
    std::size_t m_used = 0;
    // Rows of one receipt repeat its store, date and time: the previous
    // field's bytes answer most look-ups without hashing.
    QByteArrayView m_last;
    int m_lastValue = -1;
};

// Decodes and pools one field's text; -1 for bytes that are no CP932 text.
int pooled(text::StringPool& pool, QByteArrayView bytes)
{
    const text::DecodeResult decoded = text::decodeCp932(bytes);
    return decoded.ok ? pool.intern(decoded.text) : -1;
}

using receiptdat::Field;
using receiptdat::fieldOf;

class RowReader {
public:
    explicit RowReader(DataTable& table) : m_table(table) {}

    // One line without its line end; false ends the read.
    bool readLine(QByteArrayView line, int lineNumber, ReadOutcome& outcome)
    {
        if (line.isEmpty())
            return true;
        receiptdat::FieldBytes fields;
        if (!receiptdat::splitFields(line, fields))
            return fail(ReadOutcome::Status::TooFewFields, lineNumber, outcome);
        ++outcome.rowsRead;

        const int dateId = m_dateKeys.valueOf(fieldOf(fields, Field::Date), [&](QByteArrayView b) {
            const int id = pooled(m_table.dates, b);
            if (id >= static_cast<int>(m_dates.size()))
                m_dates.push_back(dateValue(m_table.dates.text(id)));
            return id;
        });
        if (dateId < 0)
            return fail(ReadOutcome::Status::InvalidBytes, lineNumber, outcome);
        const DateValue& date = m_dates[static_cast<std::size_t>(dateId)];
        if (!date.valid) {
            if (outcome.skipped++ == 0)
                outcome.firstSkippedLine = lineNumber;
            return true;
        }
        const int timeId = m_timeKeys.valueOf(fieldOf(fields, Field::Time), [&](QByteArrayView b) {
            const int id = pooled(m_table.times, b);
            if (id >= static_cast<int>(m_times.size()))
                m_times.push_back(readTimeText(m_table.times.text(id)));
            return id;
        });
        const int amountIndex =
            m_amountKeys.valueOf(fieldOf(fields, Field::Amount), [&](QByteArrayView b) {
                const text::DecodeResult decoded = text::decodeCp932(b);
                if (!decoded.ok)
                    return -1;
                m_amounts.push_back(text::readNumber(decoded.text));
                return static_cast<int>(m_amounts.size() - 1);
            });
        ReceiptRow row;
        row.store = m_storeKeys.valueOf(fieldOf(fields, Field::Store), [&](QByteArrayView b) {
            return pooled(m_table.stores, b);
        });
        row.item = m_itemKeys.valueOf(fieldOf(fields, Field::Item),
                                      [&](QByteArrayView b) { return pooled(m_table.items, b); });
        row.category =
            m_categoryKeys.valueOf(fieldOf(fields, Field::Category),
                                   [&](QByteArrayView b) { return pooled(m_table.categories, b); });
        if (timeId < 0 || amountIndex < 0 || row.store < 0 || row.item < 0 || row.category < 0 ||
            !validText(fieldOf(fields, Field::TaxLabel)))
            return fail(ReadOutcome::Status::InvalidBytes, lineNumber, outcome);

        const int minutes = m_times[static_cast<std::size_t>(timeId)];
        row.amount = m_amounts[static_cast<std::size_t>(amountIndex)];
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
    static bool fail(ReadOutcome::Status status, int lineNumber, ReadOutcome& outcome)
    {
        outcome.status = status;
        outcome.line = lineNumber;
        return false;
    }

    // The tax label is not used, but bad bytes there still make a bad file.
    bool validText(QByteArrayView bytes)
    {
        return m_labelKeys.valueOf(
                   bytes, [](QByteArrayView b) { return text::decodeCp932(b).ok ? 0 : -1; }) >= 0;
    }

    DataTable& m_table;
    ByteKeys m_storeKeys, m_dateKeys, m_timeKeys, m_itemKeys, m_categoryKeys, m_amountKeys,
        m_labelKeys;
    std::vector<DateValue> m_dates; // by date text id
    std::vector<int> m_times;       // by time text id
    std::vector<double> m_amounts;  // by amount index
};

ReadOutcome readRows(QByteArrayView bytes, DataTable& table)
{
    ReadOutcome outcome;
    table.rows.reserve(std::size_t(receiptdat::LineReader::lineEndBound(bytes)));
    text::adviseLargeBuffer(table.rows.data(), table.rows.capacity() * sizeof(ReceiptRow));
    RowReader reader(table);
    receiptdat::LineReader lines(bytes);
    QByteArrayView line;
    while (lines.next(line)) {
        if (!reader.readLine(line, lines.lineNumber(), outcome))
            return outcome;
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
    // Mapped, not copied; a FIFO or device in its place is refused, never
    // waited on.
    const text::FileBytes file = text::FileBytes::read(path);
    if (file.ok())
        return ReadReceiptBytes(file.bytes(), table);
    ReadOutcome outcome;
    outcome.status = file.status() == text::FileBytes::Status::NotFound
                         ? ReadOutcome::Status::NotFound
                         : ReadOutcome::Status::OpenFailed;
    outcome.systemReason = file.reason();
    return outcome;
}

QString readErrorTitle()
{
    return QStringLiteral("receipt.dat 読み込みエラーです。");
}

QString readErrorDetail(const QString& path, const ReadOutcome& outcome)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    switch (outcome.status) {
    case ReadOutcome::Status::Ok: return {};
    case ReadOutcome::Status::NotFound: return QStringLiteral("%1 が見つかりません。").arg(file);
    case ReadOutcome::Status::OpenFailed:
        return QStringLiteral("%1 を開けません。%2").arg(file, outcome.systemReason);
    case ReadOutcome::Status::InvalidBytes:
        return QStringLiteral("%1 の %2 行目に読み取れない文字があります。")
            .arg(file)
            .arg(outcome.line);
    case ReadOutcome::Status::TooFewFields:
        return QStringLiteral("%1 の %2 行目は項目が足りません (7 項目が必要です)。")
            .arg(file)
            .arg(outcome.line);
    case ReadOutcome::Status::NoRows:
        // Which file was empty matters when it is not the one beside the program.
        return QStringLiteral("データがありません。\n%1 には読み込める行がありません。").arg(file);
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
