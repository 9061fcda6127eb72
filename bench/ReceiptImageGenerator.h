#pragma once
// Receipts printed as thermal printers print them, drawn at 300 dpi, with
// the draft a perfect reading would give: for measuring how well images are
// read. The same seed gives the same receipts, pixel for pixel.

#include <QByteArray>
#include <QDate>
#include <QImage>
#include <QString>
#include <QTime>

#include <cstdint>
#include <vector>

namespace bench {

struct TruthItem {
    QString name; // as printed (half-width katakana on some receipts)
    QString category;
    qint64 amount = 0; // yen per unit
    int quantity = 1;
    qint64 discount = 0; // yen off the line
};

// What the receipt says, in the terms of a draft: on a receipt that adds its
// tax on top, the printed tax is the last item ("消費税").
struct ReceiptTruth {
    QString store; // with the branch, as "店名 駅前店"
    QDate date;
    QTime time;
    std::vector<TruthItem> items;
    qint64 printedTotal = 0;
    bool halfWidthNames = false;
    bool fullWidthDigits = false;
    bool taxOnTop = false;
    int paperMillimetres = 58;

    qint64 itemsTotal() const;
};

struct GeneratedReceipt {
    ReceiptTruth truth;
    QImage image; // the clean print, grey, 300 dpi
};

// Receipt `index` of the set for `seed`.
GeneratedReceipt generateReceipt(std::uint32_t seed, int index);

// How a receipt looks when it reaches the reader.
enum class Variant { Clean, Rotated, Noisy, Faded };
inline constexpr Variant AllVariants[] = {Variant::Clean, Variant::Rotated, Variant::Noisy,
                                          Variant::Faded};
QString variantName(Variant v);

// The clean print turned about 2°, blurred with sensor noise, or faded to
// low contrast with a gradient across it; the same for the same seed.
QImage receiptVariant(const QImage& clean, Variant v, std::uint32_t seed);

// The truth in the keys `tallyra-cli scan --json` writes.
QByteArray truthJson(const ReceiptTruth& truth);

// Earlier receipts in the notation, from the same stores and item pool as
// the set of `seed`, naming about four in five of its items and stores (in
// the spellings the set prints them, half-width katakana too, except that a
// katakana name is written full-width only): the user's own text a
// vocabulary is taken from.
QString earlierReceiptsText(std::uint32_t seed);

} // namespace bench
