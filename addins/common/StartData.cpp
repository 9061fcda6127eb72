/*
 * Reads receipt.dat for a program's start and turns each read outcome into one message box or
 * none. DataFileFromArguments falls back to ProgramFolderDataFile when no argument is given.
 * LoadReceiptDataForStart calls ReadReceiptFile, and returns the table only when the read
 * succeeded.
 */
#include "addins/common/StartData.h"

#include "addins/common/AddinMessages.h"

#include "common/files/SuiteFiles.h"

namespace addins {

QString ProgramFolderDataFile()
{
    return files::exportFile(files::dataFolder());
}

QString DataFileFromArguments(const QStringList& arguments)
{
    // Arguments are joined with single spaces, so {"C:/My", "Data/receipt.dat"} becomes "C:/My
    // Data/receipt.dat".
    return arguments.isEmpty() ? ProgramFolderDataFile() : arguments.join(u' ');
}

std::optional<DataTable> LoadReceiptDataForStart(const QString& path, const QString& programTitle,
                                                 AddinMessages& messages, QWidget* parent)
{
    DataTable table;
    const ReadOutcome outcome = ReadReceiptFile(path, table);
    // NoRows is tested before ok(), because it is not ok but gets a warning without readErrorTitle
    // instead of the critical box.
    if (outcome.status == ReadOutcome::Status::NoRows) {
        // When every row was left out, the count of them is the reason.
        QString text = readErrorDetail(path, outcome);
        if (outcome.skipped > 0)
            text += u'\n' + skippedRowsMessage(outcome);
        messages.message(parent, QMessageBox::Warning, programTitle, text, QMessageBox::Ok);
        return std::nullopt;
    }
    if (!outcome.ok()) {
        messages.message(parent, QMessageBox::Critical, programTitle,
                         readErrorTitle() + u'\n' + readErrorDetail(path, outcome),
                         QMessageBox::Ok);
        return std::nullopt;
    }
    // Rows left out on a good read are told as information; the table is still returned.
    if (outcome.skipped > 0)
        messages.message(parent, QMessageBox::Information, programTitle,
                         skippedRowsMessage(outcome), QMessageBox::Ok);
    return table;
}

std::optional<DataTable> LoadReceiptDataForStart(const QString& path, const QString& programTitle,
                                                 QWidget* parent)
{
    // A local AddinMessages serves callers that have none of their own.
    AddinMessages boxes;
    return LoadReceiptDataForStart(path, programTitle, boxes, parent);
}

} // namespace addins
