// The line and field rules of receipt.dat, below the add-ins' table.

#include "common/receiptdat/ReceiptDatFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace receiptdat;

namespace {

// Copies each view the reader yields into a string, and checks after each line that lineNumber
// counts from 1 and equals the number of lines returned so far.
std::vector<std::string> linesOf(const char* bytes, qsizetype size)
{
    std::vector<std::string> lines;
    LineReader reader(QByteArrayView(bytes, size));
    QByteArrayView line;
    while (reader.next(line)) {
        lines.emplace_back(line.data(), std::size_t(line.size()));
        EXPECT_EQ(reader.lineNumber(), int(lines.size()));
    }
    return lines;
}

TEST(ReceiptDatFormat, LinesEndAtCrLfLfOrALoneCr)
{
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    // A line end at the very end adds no empty line ("a\r" gives one line), but a line end right
    // after another adds one, and empty input gives no lines at all.
    const Case cases[] = {
        {"a\r\nb\r\n\r\n", {"a", "b", ""}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\r\r\nb", {"a", "", "b"}}, // a CR before CR LF is an empty line, not a merge
        {"a\n\rb", {"a", "", "b"}},
        {"a\r", {"a"}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(linesOf(c.bytes.data(), qsizetype(c.bytes.size())), c.lines) << c.bytes;
}

TEST(ReceiptDatFormat, SevenFieldsAtSuccessiveCommas)
{
    struct Case {
        const char* line;
        bool ok;
        const char* store;
        const char* amount;
        const char* taxLabel;
    };
    // A line needs six commas to split; the seventh field, the tax label, ends at the next comma
    // or at the line's end.
    const Case cases[] = {
        {"s,d,t,i,c,100,", true, "s", "100", ""},
        {"s,d,t,i,c,100,L", true, "s", "100", "L"}, // the line's end closes the tax label
        {"s,d,t,i,c,100", false, "", "", ""},       // six fields: the tax label's comma is missing
        {"s,d,t,i,c,100,L,more,fields", true, "s", "100", "L"}, // what follows is dropped
        {",,,,,,", true, "", "", ""},
        {"s,d,t,i,c", false, "", "", ""},
        {"", false, "", "", ""},
    };
    for (const Case& c : cases) {
        FieldBytes fields;
        ASSERT_EQ(splitFields(QByteArrayView(c.line), fields), c.ok) << c.line;
        if (!c.ok)
            continue;
        EXPECT_EQ(fieldOf(fields, Field::Store), QByteArrayView(c.store)) << c.line;
        EXPECT_EQ(fieldOf(fields, Field::Amount), QByteArrayView(c.amount)) << c.line;
        EXPECT_EQ(fieldOf(fields, Field::TaxLabel), QByteArrayView(c.taxLabel)) << c.line;
    }
}

TEST(ReceiptDatFormat, WritesOneLinePerRowAndSizesItBeforehand)
{
    // Each buffer is sized by rowBytesBound before putRow writes into it, and putRow returns the
    // end of what it wrote, which must stay within that size.
    const EncodedRow rows[] = {
        {"store", "2003/5/1", "9:5", "item", "cat", 1990, ""},
        {"s", "", "", "i", "", -50, "L"},
        {"s", "2003/5/1", "9:5", "i", "c", 98.5, ""},
        {"s", "2003/5/1", "9:5", "i", "c", 1.5e300, ""}, // plain digits run past 300 bytes
    };
    // Fields are joined by commas and each line ends in CR LF; 1990 is written with no decimals
    // and 98.5 keeps its fraction.
    const char* const expected[] = {"store,2003/5/1,9:5,item,cat,1990,\r\n", "s,,,i,,-50,L\r\n",
                                    "s,2003/5/1,9:5,i,c,98.5,\r\n"};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        QByteArray buffer(rowBytesBound(rows[i]), '\0');
        const char* end = putRow(buffer.data(), rows[i]);
        ASSERT_LE(end - buffer.data(), buffer.size());
        buffer.truncate(end - buffer.data());
        // The last row has no exact line to compare: 1.5e300 comes out as plain digits, so only
        // its start is checked.
        if (i < std::size(expected))
            EXPECT_EQ(buffer, QByteArray(expected[i]));
        else
            EXPECT_TRUE(buffer.startsWith("s,2003/5/1,9:5,i,c,15000"))
                << buffer.left(40).constData();
    }
}

TEST(ReceiptDatFormat, CommasInNamesBecomeFullWidth)
{
    EXPECT_EQ(nameField(QStringLiteral("A,B,C")), QStringLiteral("A，B，C"));
    EXPECT_EQ(nameField(QStringLiteral("八百屋")), QStringLiteral("八百屋"));
}

} // namespace
