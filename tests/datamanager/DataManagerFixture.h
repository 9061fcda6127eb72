#pragma once
// Receipt texts parsed into item tables for the data manager's tests.

#include "tallyra/parser/ParseText.h"
#include "tallyra/settings/Settings.h"
#include "tests/ReceiptLines.h"

namespace tallyra::test {

inline ItemTable parsedTable(const QString& text)
{
    ParseState st;
    ParseResults results;
    ParseReceiptText(text, Settings{}, st, results);
    return results.itemTable;
}

// Six rows over two months, three stores, four hours and one row without a category:
// 0 りんご 店A 2026/3/1(日) 9:00 果物 300    1 牛乳 店A 2026/3/1(日) 9:00 - 200
// 2 パン 店B 2026/3/2(月) 17:59 食品 500    3 ケーキ 店A 2026/4/5(日) 22:30 菓子 1000
// 4 水 店C 2026/4/6(月) 23:00 飲料 300      5 氷 店C 2026/4/7(火) 3:59 飲料 100
inline QString sixRows()
{
    return receiptLines({u"店A",
                         u"2026/3/1",
                         u"9:00",
                         u"りんご /果物 \\300",
                         u"牛乳 \\200",
                         u"",
                         u"店B",
                         u"2026/3/2",
                         u"17:59",
                         u"パン /食品 \\500",
                         u"",
                         u"店A",
                         u"2026/4/5",
                         u"22:30",
                         u"ケーキ /菓子 \\1000",
                         u"",
                         u"店C",
                         u"2026/4/6",
                         u"23:00",
                         u"水 /飲料 \\300",
                         u"",
                         u"店C",
                         u"2026/4/7",
                         u"3:59",
                         u"氷 /飲料 \\100"});
}

} // namespace tallyra::test
