// Reading quality on a few generated receipts (bench/ReceiptImageGenerator):
// the figures of bench_reading in small, so a change that reads worse fails
// here and not only in a benchmark nobody runs.

#include "bench/ReceiptImageGenerator.h"
#include "tallyra/imagereading/EngineRecognizer.h"
#include "tallyra/imagereading/ReceiptImage.h"

#include "tests/PrintQt.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace tallyra::imagereading;

namespace {

struct ReadReceipt {
    bench::ReceiptTruth truth;
    ImageDraft read;
};

ReadReceipt readGenerated(TextRecognizer& engine, const QTemporaryDir& dir, std::uint32_t seed,
                          int index, bench::Variant v)
{
    const bench::GeneratedReceipt r = bench::generateReceipt(seed, index);
    const QString path = dir.filePath(
        QStringLiteral("%1-%2-%3.png").arg(seed).arg(index).arg(bench::variantName(v)));
    EXPECT_TRUE(bench::receiptVariant(r.image, v, seed ^ std::uint32_t(index)).save(path));
    return {r.truth, readReceiptImage(path, engine)};
}

std::vector<std::tuple<qint64, int, qint64>> pricesOf(const bench::ReceiptTruth& t)
{
    std::vector<std::tuple<qint64, int, qint64>> out;
    for (const bench::TruthItem& i : t.items)
        out.emplace_back(i.amount, i.quantity, i.discount);
    return out;
}

std::vector<std::tuple<qint64, int, qint64>> pricesOf(const ReceiptDraft& d)
{
    std::vector<std::tuple<qint64, int, qint64>> out;
    for (const DraftItem& i : d.items)
        out.emplace_back(i.amount, i.quantity, i.discount);
    return out;
}

// Receipts of the kinds the set holds, each read whole: a supermarket's, a
// drugstore's and a convenience store's, on 58 and 80 mm paper, full- and
// half-width digits, a tax-on-top one, quantity and discount lines.
TEST(ReadingQuality, GeneratedReceiptsAreReadWhole)
{
    QString error;
    const auto engine = EngineRecognizer::create(error);
    ASSERT_TRUE(engine) << error.toStdString();
    QTemporaryDir dir;
    const struct {
        std::uint32_t seed;
        int index;
        bench::Variant variant;
    } cases[] = {
        {1, 5, bench::Variant::Clean},  // 80 mm, a quantity and a discount
        {1, 9, bench::Variant::Clean},  // full-width digits
        {1, 10, bench::Variant::Clean}, // tax on top, two discounts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << ", receipt " << c.index << ", "
                                        << bench::variantName(c.variant).toStdString());
        const ReadReceipt r = readGenerated(*engine, dir, c.seed, c.index, c.variant);
        ASSERT_TRUE(r.read.draft) << r.read.error.toStdString();
        const ReceiptDraft& d = *r.read.draft;
        EXPECT_EQ(d.store.value_or(QString()), r.truth.store);
        EXPECT_EQ(d.date.value_or(QDate()), r.truth.date);
        EXPECT_EQ(d.time.value_or(QTime()), r.truth.time);
        EXPECT_EQ(d.printedTotal.value_or(-1), r.truth.printedTotal);
        EXPECT_EQ(pricesOf(d), pricesOf(r.truth));
        EXPECT_TRUE(d.balances());
    }
}

} // namespace
