#include "common/receiptdat/ReceiptDatFormat.h"

#include "common/text/TextRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace receiptdat {
namespace {

// Plain digits of any double: "-1.5e+300" would read back as another amount.
constexpr qsizetype MaxAmountBytes = 40;

char* putAmount(char* out, double amount)
{
    if (amount == std::trunc(amount) && std::fabs(amount) < 1e15)
        return std::to_chars(out, out + MaxAmountBytes, qint64(amount)).ptr;
    const QByteArray digits = text::plainDigits(amount).toLatin1();
    std::memcpy(out, digits.constData(), std::size_t(digits.size()));
    return out + digits.size();
}

char* put(char* out, QByteArrayView bytes)
{
    if (!bytes.isEmpty())
        std::memcpy(out, bytes.data(), std::size_t(bytes.size()));
    return out + bytes.size();
}

} // namespace

QString nameField(const QString& name)
{
    if (!name.contains(u','))
        return name;
    QString out = name;
    out.replace(u',', u'，');
    return out;
}

qsizetype rowBytesBound(const EncodedRow& row)
{
    // Plain digits of a huge double run past MaxAmountBytes; size them exactly.
    const qsizetype amount =
        std::fabs(row.amount) < 1e15 ? MaxAmountBytes : text::plainDigits(row.amount).size();
    return row.store.size() + row.date.size() + row.time.size() + row.item.size() +
           row.category.size() + row.taxLabel.size() + amount + (FieldCount - 1) + 2;
}

char* putRow(char* out, const EncodedRow& row)
{
    out = put(out, row.store);
    *out++ = Separator;
    out = put(out, row.date);
    *out++ = Separator;
    out = put(out, row.time);
    *out++ = Separator;
    out = put(out, row.item);
    *out++ = Separator;
    out = put(out, row.category);
    *out++ = Separator;
    out = putAmount(out, row.amount);
    *out++ = Separator;
    out = put(out, row.taxLabel);
    *out++ = '\r';
    *out++ = '\n';
    return out;
}

char* putFileEnd(char* out)
{
    *out++ = '\r';
    *out++ = '\n';
    return out;
}

bool splitFields(QByteArrayView line, FieldBytes& fields)
{
    const char* from = line.data();
    const char* const end = line.data() + line.size();
    for (int f = 0; f < FieldCount; ++f) {
        // Fields are a few bytes long: a plain loop beats a library call here.
        const char* comma = from;
        while (comma != end && *comma != Separator)
            ++comma;
        if (comma == end) {
            // The end of the line closes the last field.
            if (f != FieldCount - 1)
                return false;
            fields[std::size_t(f)] = QByteArrayView(from, end - from);
            return true;
        }
        fields[std::size_t(f)] = QByteArrayView(from, comma - from);
        from = comma + 1;
    }
    return true;
}

bool LineReader::next(QByteArrayView& line)
{
    if (m_p >= m_end)
        return false;
    // Two library scans a line: nearly every line ends in CR LF, and the
    // scans are much faster than a loop over the bytes.
    const auto* lf = static_cast<const char*>(std::memchr(m_p, '\n', std::size_t(m_end - m_p)));
    const char* const lineEnd = lf ? lf : m_end;
    const auto* cr = static_cast<const char*>(std::memchr(m_p, '\r', std::size_t(lineEnd - m_p)));
    ++m_lineNumber;
    if (cr) {
        // CR LF, a lone CR, or a CR that ends the bytes: the line stops there.
        line = QByteArrayView(m_p, cr - m_p);
        m_p = lf && cr + 1 == lf ? lf + 1 : cr + 1;
        return true;
    }
    line = QByteArrayView(m_p, lineEnd - m_p);
    m_p = lf ? lf + 1 : m_end;
    return true;
}

qsizetype LineReader::lineEndBound(QByteArrayView bytes)
{
    // Counting LFs is enough unless the file has none: a file mixing lone CRs
    // into LF lines only outgrows the reserve.
    const char* const end = bytes.data() + bytes.size();
    const auto lfs = std::count(bytes.data(), end, '\n');
    return qsizetype(lfs > 0 ? lfs : std::count(bytes.data(), end, '\r')) + 1;
}

} // namespace receiptdat
