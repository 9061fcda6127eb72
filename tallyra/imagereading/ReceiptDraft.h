#pragma once

#include <QDate>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>
#include <vector>

namespace tallyra::imagereading {

// One item of a draft: `quantity` units of `amount` yen, `discount` yen off
// the whole line. Its texts are as the receipt reader will read them back.
struct DraftItem {
    QString name;
    QString category;
    qint64 amount = 0;
    int quantity = 1;
    qint64 discount = 0;
    double confidence = 0;
    QRect box;             // the item's lines on the image; empty for the added tax
    bool adjusted = false; // the name or category was changed so the reader takes it as printed
    QRect discountBox;     // the discount lines taken off it; empty without

    qint64 total() const { return amount * quantity - discount; }
};

// Something the user should look at in a draft, with the place on the image.
struct DraftProblem {
    QString message;
    QRect box;
};

// A receipt as read from an image, before the user checked it.
struct ReceiptDraft {
    std::optional<QString> store;
    std::optional<QDate> date;
    std::optional<QTime> time;
    std::vector<DraftItem> items;
    std::optional<qint64> printedTotal; // the printed 合計
    // Where the store, date and time stand on the image; empty when not read.
    QRect storeBox, dateBox, timeBox;
    std::vector<DraftProblem> problems;

    // Σ amount × quantity − discounts (the added tax of a tax-on-top receipt is an item).
    qint64 itemsTotal() const;
    // Whether the items add up to the printed total; false without one.
    bool balances() const { return printedTotal && *printedTotal == itemsTotal(); }
    // Nothing read at all: no store, date, time, item or total.
    bool isEmpty() const { return !store && !date && !time && items.empty() && !printedTotal; }
};

} // namespace tallyra::imagereading
