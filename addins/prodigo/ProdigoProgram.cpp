/*
 * Builds the record that runs Prodigo on the shared add-in windows: its title, description and
 * version, graph tabs from monthly to daily, and range selection switched on.
 */
#include "addins/prodigo/ProdigoProgram.h"

#include "common/widgets/ProgramVersion.h"

namespace prodigo {

addins::AddinProgram ProdigoProgram()
{
    addins::AddinProgram p;
    p.title = QStringLiteral("Prodigo");
    p.description =
        QStringLiteral("グラフの範囲をマウスで指定することにより、高額商品リストを表示します。");
    p.version = widgets::ProgramVersion();
    p.graphTabs = {{QStringLiteral("月ごと"), addins::GraphKind::Monthly},
                   {QStringLiteral("週ごと"), addins::GraphKind::Weekly},
                   {QStringLiteral("日ごと"), addins::GraphKind::Daily}};
    p.rangeSelection = true;
    return p;
}

} // namespace prodigo
