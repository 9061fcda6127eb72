// What Tallyra writes, the add-ins read back: every row, field by field.

#include "addins/common/ReceiptData.h"
#include "common/receiptdat/ReceiptDatFormat.h"
#include "tallyra/files/ExportFile.h"

#include <gtest/gtest.h>

#include <QDate>

#include <random>

namespace {

struct Generated {
    tallyra::ItemTable table;
    tallyra::Settings settings;
};

// Rows as the parser leaves them, with the awkward texts it can produce:
// commas in names, empty categories, dates and times, times that are no
// clock time, amounts with fractions, negative and very large amounts, and
// both tax labels.
Generated generatedRows(int count)
{
    Generated g;
    g.settings.taxcancel1 = QStringLiteral("内税,込");
    g.settings.taxcancel2 = QStringLiteral("非課税");
    std::mt19937 random(20261213);
    const auto pick = [&](int n) { return int(random() % unsigned(n)); };
    const QString stores[] = {QStringLiteral("八百屋"), QStringLiteral("スーパー みどり"),
                              QStringLiteral("A,B 商店"), QStringLiteral("ｶﾌｪ")};
    const QString items[] = {QStringLiteral("きゅうり"), QStringLiteral("米 5kg"),
                             QStringLiteral("卵,10個"), QStringLiteral("値引き")};
    const QString categories[] = {QString(), QStringLiteral("食品"), QStringLiteral("日用,品")};
    const QString times[] = {QString(), QStringLiteral("9:5"), QStringLiteral("23:59"),
                             QStringLiteral("0:00"), QStringLiteral("24:30")};
    // Amounts as typed or summed to whole yen; the file keeps 15 significant
    // digits, which every amount typed in a receipt fits.
    const double amounts[] = {100, 98.5, -50, 0, 12.34, 37.02, 1e15, 1.5e20, 0.01, 1234567.89};
    const tallyra::TaxMark marks[] = {tallyra::TaxMark::None, tallyra::TaxMark::Label1,
                                      tallyra::TaxMark::Label2};
    for (int i = 0; i < count; ++i) {
        tallyra::ItemRow row;
        // One date in ten is empty or no calendar date: the reader leaves those out.
        const int kind = pick(10);
        const QString date = kind == 0   ? QString()
                             : kind == 1 ? QStringLiteral("2003/2/30")
                                         : QStringLiteral("%1/%2/%3")
                                               .arg(2000 + pick(5))
                                               .arg(1 + pick(12))
                                               .arg(1 + pick(28));
        row.date = g.table.dates.intern(date);
        row.store = g.table.stores.intern(stores[pick(4)]);
        row.item = g.table.items.intern(items[pick(4)]);
        row.category = g.table.categories.intern(categories[pick(3)]);
        row.time = g.table.times.intern(times[pick(5)]);
        row.amount = amounts[pick(int(std::size(amounts)))];
        row.taxMark = marks[pick(3)];
        g.table.appendRows(row, 1);
    }
    return g;
}

void expectSameRows(const tallyra::ItemTable& written, const addins::DataTable& read,
                    const addins::ReadOutcome& outcome)
{
    // The add-ins keep the rows with a calendar date, in date order, rows of
    // one day in file order.
    std::vector<int> dated;
    for (int i = 0; i < written.rowCount(); ++i) {
        if (addins::readDateText(written.date(i)).isValid())
            dated.push_back(i);
    }
    std::stable_sort(dated.begin(), dated.end(), [&](int a, int b) {
        return addins::readDateText(written.date(a)) < addins::readDateText(written.date(b));
    });
    ASSERT_EQ(read.rowCount(), int(dated.size()));
    EXPECT_EQ(outcome.rowsRead, written.rowCount());
    EXPECT_EQ(outcome.skipped, written.rowCount() - qsizetype(dated.size()));
    for (int r = 0; r < read.rowCount(); ++r) {
        const int w = dated[std::size_t(r)];
        SCOPED_TRACE(r);
        EXPECT_EQ(read.store(r), receiptdat::nameField(written.store(w)));
        EXPECT_EQ(read.item(r), receiptdat::nameField(written.item(w)));
        EXPECT_EQ(read.category(r), receiptdat::nameField(written.category(w)));
        EXPECT_EQ(read.dateText(r), written.date(w));
        EXPECT_EQ(read.timeText(r), written.time(w));
        EXPECT_EQ(read.at(r).amount, written.amount(w));
        const int minutes = addins::readTimeText(written.time(w));
        EXPECT_EQ(read.at(r).hour, minutes < 0 ? -1 : minutes / 60);
    }
}

TEST(ReceiptDatRoundTrip, TheAddinsReadBackEveryRowTallyraWrites)
{
    const Generated g = generatedRows(3000);
    const text::EncodeResult written = tallyra::exportBytes(g.table, g.settings);
    ASSERT_TRUE(written.ok);
    addins::DataTable read;
    const addins::ReadOutcome outcome = addins::ReadReceiptBytes(written.bytes, read);
    ASSERT_TRUE(outcome.ok()) << int(outcome.status) << " at line " << outcome.line;
    expectSameRows(g.table, read, outcome);
}

// Another program may have rewritten the line ends; no row may run into the next.
TEST(ReceiptDatRoundTrip, EveryLineEndReadsTheSameRows)
{
    const Generated g = generatedRows(300);
    const QByteArray crlf = tallyra::exportBytes(g.table, g.settings).bytes;
    for (const char* lineEnd : {"\n", "\r"}) {
        QByteArray bytes = crlf;
        bytes.replace("\r\n", lineEnd);
        addins::DataTable read;
        const addins::ReadOutcome outcome = addins::ReadReceiptBytes(bytes, read);
        ASSERT_TRUE(outcome.ok()) << int(outcome.status) << " at line " << outcome.line;
        expectSameRows(g.table, read, outcome);
    }
}

} // namespace
