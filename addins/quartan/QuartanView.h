#pragma once
// Quartan's five views: what the option buttons, the title and the
// explanation panel say about each.

#include <QString>
#include <QStringList>

namespace quartan {

// The option buttons Option1 ... Option5 choose views 1 ... 5.
enum class View {
    MonthComparison = 1, // 支出額比較
    DailyTrend,          // 支出額推移
    CategoryShare,       // 分類割合
    WeekdayShare,        // 支出ﾊﾟｰｾﾝﾃｰｼﾞ
    ReceiptCounts,       // レシート枚数
};
inline constexpr int ViewCount = 5;

struct ViewTexts {
    QString option;          // the option button's caption
    QString title;           // Titlelabel
    QStringList explanation; // the lines of the explanation panel
};

const ViewTexts& TextsOf(View view);

// The views 1 to 3 are headed "総合", 4 and 5 "曜日別".
bool IsWeekdayView(View view);

} // namespace quartan
