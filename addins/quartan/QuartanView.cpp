/*
 * Keeps each of the five views' option caption, title and explanation lines in one table, built on
 * the first call and kept for the program's run, and tells which views count by weekday.
 */
#include "addins/quartan/QuartanView.h"

#include <array>

namespace quartan {

using namespace Qt::StringLiterals;

const ViewTexts& TextsOf(View view)
{
    // The explanation lines are the designers' own, odd spaces and all.
    static const std::array<ViewTexts, ViewCount> texts = {{
        {u"支出額比較"_s,
         u"総合支出額比較"_s,
         {u"\u3000 \u3000指定日の３ヶ月前からの、各月支"_s, u"\u3000\u3000出額 を示します。"_s}},
        {u"支出額推移"_s,
         u"総合支出額推移"_s,
         {u"\u3000 \u3000指定日の３ヶ月前からの支出額推移"_s,
          u"\u3000\u3000を示します。 各月の１日から末日ま"_s,
          u"\u3000\u3000での、日ごとの支出を折れ線グラフで"_s, u"\u3000\u3000描きます。"_s}},
        {u"分類割合"_s,
         u"総合分類割合"_s,
         {u"\u3000 \u3000指定日の３ヶ月前からの分類割合を示 "_s,
          u"\u3000\u3000します。分類の種類は３ヶ月以内に記"_s,
          u"\u3000\u3000録されたもので、順番にとくに意味はあ"_s, u"\u3000\u3000りません。"_s}},
        {u"支出ﾊﾟｰｾﾝﾃｰｼﾞ"_s,
         u"曜日別支出ﾊﾟｰｾﾝﾃｰｼﾞ"_s,
         {u"   \u3000指定日の３ヶ月前からの曜日別支出"_s,
          u"  \u3000を示します。 過去三ヶ月間の支出を、"_s,
          u"\u3000\u3000曜日別に振り分け、パーセント表示を"_s, u"\u3000\u3000したものです。"_s}},
        {u"レシート枚数"_s,
         u"曜日別レシート枚数"_s,
         {u"\u3000 \u3000 指定日の３ヶ月前からの曜日別レシー"_s,
          u"\u3000\u3000ト枚数を示します。過去三ヶ月間のレシ"_s,
          u"\u3000\u3000ート枚数を、曜日別に振り分けたもので"_s, u"\u3000\u3000す。\u3000"_s,
          u"\u3000 \u3000 レシート枚数≒買物回数\u3000になってい"_s, u"\u3000\u3000ます。"_s}},
    }};
    // Views count from 1, so MonthComparison reads entry 0 and ReceiptCounts entry 4; the table's
    // order has to follow the enum's.
    return texts[static_cast<std::size_t>(static_cast<int>(view) - 1)];
}

bool IsWeekdayView(View view)
{
    // Views 1 to 3 give false.
    return view == View::WeekdayShare || view == View::ReceiptCounts;
}

} // namespace quartan
