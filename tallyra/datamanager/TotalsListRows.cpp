/*
 * Supplies the fixed report names of the totals list, appends the add-in section after them, and
 * tells report rows from the blank separators by their index.
 */
#include "tallyra/datamanager/TotalsListRows.h"

#include "tallyra/datamanager/AddinPrograms.h"

namespace tallyra {

QStringList reportRows()
{
    return {QStringLiteral("レシート総合レポート"),
            QStringLiteral("支出額総合レポート"),
            QString(),
            QStringLiteral("店名別支出額ランキング"),
            QStringLiteral("店名別支出割合"),
            QStringLiteral("日付別支出額"),
            QStringLiteral("日付別レシート枚数"),
            QStringLiteral("時間帯別支出額"),
            QStringLiteral("時間帯別レシート枚数"),
            QStringLiteral("分類別支出額ランキング"),
            QStringLiteral("分類別支出割合"),
            QStringLiteral("分類別店舗構成"),
            QString(),
            QStringLiteral("明細支出高額ＴＯＰ２０")};
}

QStringList totalsListRows(const QStringList& addins)
{
    QStringList rows = reportRows();
    // reportRows has 14 entries, so this empty row is row 14 and the header row 15; the first
    // add-in then lands on row 16, which is the value of FirstAddinRow.
    rows << QString() << QStringLiteral("-アドイン ---------------------------");
    if (addins.isEmpty())
        rows << QString::fromUtf16(NoAddinsRow);
    else
        rows << addins;
    return rows;
}

bool isReportRow(int row)
{
    // Rows 2 and 12 are the blank separators of reportRows, and every row past 13 belongs to the
    // add-in section.
    return row >= 0 && row <= 13 && row != 2 && row != 12;
}

} // namespace tallyra
