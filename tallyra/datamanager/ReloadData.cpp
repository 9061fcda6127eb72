#include "tallyra/datamanager/ReloadData.h"

#include "common/files/SuiteFiles.h"
#include "tallyra/files/ExportFile.h"
#include "tallyra/totals/TaxPass.h"

namespace tallyra {

QString ReloadOutcome::writeFailureMessage() const
{
    if (!wroteExport || write.ok())
        return {};
    const QString failed = QStringLiteral("receipt.datファイルの作成に失敗しました。\r\n");
    // The line of receipt.dat means nothing to the user: the text's line does.
    if (!unwritable.isEmpty())
        return failed + unwritable +
               QStringLiteral("\r\nreceipt.dat は書き換えず、前のデータのままです。");
    // Which folder matters: a full disk or a read-only folder is mended there.
    return failed + file + QStringLiteral("\r\n") + write.detailLine();
}

QString exportFilePath(const TallyraState& state)
{
    return files::exportFile(state.dataFolder);
}

ReloadOutcome ReloadData(TallyraState& state, const QString& editorText)
{
    ReloadOutcome outcome;
    outcome.parse = state.parseText(editorText);
    ItemTable& table = state.results.itemTable;
    state.taxTotals = ApplyTax(table, state.settings);
    outcome.wroteExport = !table.isEmpty();
    outcome.file = exportFilePath(state);
    outcome.write = WriteExportFile(outcome.file, table, state.settings);
    if (outcome.write.status == text::TextWriteResult::Status::Unmappable)
        outcome.unwritable = describeUnwritableCharacter(editorText, table, state.settings);
    return outcome;
}

} // namespace tallyra
