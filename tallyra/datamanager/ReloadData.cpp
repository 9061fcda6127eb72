#include "ReloadData.h"

#include <QDir>

namespace tallyra {

QString ReloadOutcome::writeFailureMessage() const
{
    if (!wroteExport || write.ok())
        return {};
    return QStringLiteral("receipt.datファイルの作成に失敗しました。\r\n") + write.detailLine();
}

QString exportFilePath(const TallyraState& state)
{
    return QDir(state.programFolder).filePath(QStringLiteral("receipt.dat"));
}

ReloadOutcome ReloadData(TallyraState& state, const QString& editorText)
{
    ReloadOutcome outcome;
    outcome.parse = state.parseText(editorText);
    ItemTable& table = state.results.itemTable;
    state.taxTotals = ApplyTax(table, state.settings);
    outcome.wroteExport = !table.isEmpty();
    outcome.write = WriteExportFile(exportFilePath(state), table, state.settings);
    return outcome;
}

} // namespace tallyra
