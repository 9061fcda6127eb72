/*
 * Checks the totals shown for a selection of receipt text. SelectedAmount sums the priced lines of
 * the selected text, applying the tax rate, quantity signs and discount lines, and gives no value
 * when a discount cannot be set against the items above it. selectedAmountText formats such a
 * total for display. The status-bar captions count lines and receipts.
 */
#include "tallyra/editor/SelectedAmount.h"
#include "tallyra/editor/StatusCounts.h"

#include "tests/PrintQt.h"

#include "tests/TaxSettings.h"

#include <gtest/gtest.h>

#include <optional>

using namespace tallyra;

namespace {

TEST(SelectedAmount, SumsItemsWithTaxQuantitiesAndDiscounts)
{
    // Each case pairs a selection and a tax rate with its expected total, where an empty optional
    // means no total; for example, "りんご \100 *2" at 5% is 100 × 2 = 200 plus tax, giving 210,
    // while the same line marked 内税 stays at 200.
    const struct {
        const char16_t* selection;
        double tax;
        std::optional<double> total;
    } cases[] = {
        {u"", 5, 0.0},
        {u"りんご /食品 \\100 *2", 5, 210.0},
        {u"りんご /食品 \\100 *2 内税", 5, 200.0},
        {u"切手 \\84 非課税", 8, 84.0},
        {u"卵 \\20 *2.5", 0, 40.0},
        {u"卵 \\20 *0.5", 0, 0.0},
        {u"卵 \\20 *", 0, 20.0}, // a sign without a number counts one
        // "×" wins over "*" here, unlike the reader.
        {u"ねじ \\5 *3 ×2", 0, 10.0},
        {u"パン \\98", 10, 107.8}, // the tax part is not truncated
        {u"八百屋\r\n2000/1/1\r\nキャベツ \\200\r\n値引き　-\\50\r\nみかん ￥１，０００", 0,
         1150.0},
        {u"ガム \\100\r\n値引き -\\150", 0, std::nullopt}, // more than what stands above it
        {u"値引き　-\\50", 0, std::nullopt},
        {u"メモだけ\r\n", 5, 0.0},
    };
    for (const auto& c : cases) {
        const std::optional<double> total =
            SelectedAmount(QStringView(c.selection), test::taxSettings(c.tax));
        // Presence is compared first, with ASSERT ending the case on a mismatch, so the totals are
        // dereferenced only when both hold a value.
        ASSERT_EQ(total.has_value(), c.total.has_value())
            << QString::fromUtf16(c.selection).toStdString();
        if (total) {
            EXPECT_DOUBLE_EQ(*total, *c.total) << QString::fromUtf16(c.selection).toStdString();
        }
    }
}

TEST(SelectedAmount, WithoutTaxLabelsNothingIsTaxed)
{
    // An empty label is found in every line, as for the reader.
    Settings s;
    s.tax = 5;
    // Tax is set to 5 here but the settings keep their empty labels, so 100 comes back untaxed
    // rather than 105.
    EXPECT_EQ(SelectedAmount(u"りんご \\100", s), 100.0);
}

TEST(SelectedAmount, ReadOutText)
{
    // Thousands get commas, negatives keep their sign, and fractions are shown to at most two
    // places, so 2.345 reads as 2.35.
    EXPECT_EQ(selectedAmountText(0), QStringLiteral("0"));
    EXPECT_EQ(selectedAmountText(420), QStringLiteral("420"));
    EXPECT_EQ(selectedAmountText(1234567), QStringLiteral("1,234,567"));
    EXPECT_EQ(selectedAmountText(-50), QStringLiteral("-50"));
    EXPECT_EQ(selectedAmountText(107.8), QStringLiteral("107.8"));
    EXPECT_EQ(selectedAmountText(2.345), QStringLiteral("2.35"));
}

TEST(StatusCounts, Captions)
{
    // An empty text still counts as one line, and the empty line between receipts is counted among
    // the five.
    EXPECT_EQ(lineCountCaption(u""), QStringLiteral("Lines 1"));
    EXPECT_EQ(lineCountCaption(u"a\r\nb\r\n\r\nc\r\nd"), QStringLiteral("Lines 5"));
    EXPECT_EQ(receiptCountCaption(3), QStringLiteral("× 3"));
}

} // namespace
