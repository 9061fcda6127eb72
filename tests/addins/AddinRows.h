#pragma once
// receipt.dat fixtures for the add-in tests, written as UTF-8 lines.

#include "addins/common/ReceiptData.h"
#include "addins/core/AddinSession.h"
#include "common/text/Cp932.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace addins::test {

// The file's bytes: each line CP932 with CR LF.
inline QByteArray datBytes(const QStringList& lines)
{
    const text::EncodeResult e =
        text::encodeCp932(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    EXPECT_TRUE(e.ok);
    return e.bytes;
}

inline DataTable tableOf(const QStringList& lines)
{
    DataTable table;
    const ReadOutcome outcome = ReadReceiptBytes(datBytes(lines), table);
    EXPECT_TRUE(outcome.ok()) << int(outcome.status) << " line " << outcome.line;
    return table;
}

inline AddinSession sessionOf(const QStringList& lines)
{
    return AddinSession(tableOf(lines));
}

// One row: "store,date,time,item,category,amount,".
inline QString row(const QString& store, const QString& date, const QString& time,
                   const QString& item, const QString& category, double amount)
{
    return QStringLiteral("%1,%2,%3,%4,%5,%6,")
        .arg(store, date, time, item, category, QString::number(amount, 'g', 15));
}

} // namespace addins::test
