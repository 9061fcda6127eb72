/*
 * Builds the AddinProgram that Thriftel's shared main window runs on. It fills in the title, a
 * one-line description, the shared program version and eleven graph tabs, each pairing a caption
 * with the GraphKind it shows, and it turns off range selection.
 */
#include "addins/thriftel/ThriftelProgram.h"

#include "common/widgets/ProgramVersion.h"

namespace thriftel {

addins::AddinProgram ThriftelProgram()
{
    using addins::GraphKind;
    addins::AddinProgram p;
    p.title = QStringLiteral("Thriftel");
    p.description =
        QStringLiteral("フィルターウィンドウに節約したい事項を入力し、全体をグラフで見通します。");
    p.version = widgets::ProgramVersion();
    // The list order is the tab order, and no GraphKind appears twice.
    p.graphTabs = {{QStringLiteral("全体"), GraphKind::TotalPie},
                   {QStringLiteral("日ごと"), GraphKind::Daily},
                   {QStringLiteral("週ごと"), GraphKind::Weekly},
                   {QStringLiteral("月ごと"), GraphKind::Monthly},
                   {QStringLiteral("曜日別"), GraphKind::WeekdayPies},
                   {QStringLiteral("レシート別"), GraphKind::ReceiptsByStore},
                   {QStringLiteral("店別"), GraphKind::StorePies},
                   {QStringLiteral("分類別"), GraphKind::CategoryPies},
                   {QStringLiteral("時間帯別"), GraphKind::Hourly},
                   {QStringLiteral("低額高額商品別"), GraphKind::PriceBandPies},
                   {QStringLiteral("一ヶ月消費動向"), GraphKind::MonthTrend}};
    p.rangeSelection = false;
    return p;
}

} // namespace thriftel
