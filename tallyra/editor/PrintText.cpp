#include "tallyra/editor/PrintText.h"

#include "common/drawing/TextSheets.h"
#include "common/text/AtomicFileWriter.h"

namespace tallyra {
namespace {

void tell(EditorDialogs& dialogs, QWidget* parent, const QString& text)
{
    dialogs.message(parent, QMessageBox::Information, QStringLiteral("Tallyra"), text,
                    QMessageBox::Ok);
}

// The pages as a PDF file, through the safe writer; false after telling why.
bool savePdf(EditorDialogs& dialogs, QWidget* parent, const PrintPages& pages, const QFont& font,
             const QString& title, const QString& path)
{
    const QByteArray pdf = drawing::pdfOfTextPages(pages.pages, font, title);
    text::AtomicFileWriter writer;
    if (!pdf.isEmpty() && writer.write(path, pdf))
        return true;
    tell(dialogs, parent,
         QStringLiteral("PDF ファイルを保存できませんでした。\n%1\n%2")
             .arg(path, pdf.isEmpty() ? QStringLiteral("ページを描けませんでした。")
                                      : writer.errorString()));
    return false;
}

} // namespace

void printOrSavePdf(EditorDialogs& dialogs, QWidget* parent, const PrintPages& pages,
                    const QFont& font, const QString& title, const QString& pdfStart)
{
    const QString failed = QStringLiteral("プリントに失敗しました。");
    switch (dialogs.printPages(pages.pages, font, title)) {
    case EditorDialogs::PrintOutcome::Printed:
        if (pages.tooMany)
            tell(dialogs, parent, failed);
        return;
    case EditorDialogs::PrintOutcome::Failed: tell(dialogs, parent, failed); return;
    case EditorDialogs::PrintOutcome::NoPrinter: break;
    }
    const auto answer = dialogs.message(
        parent, QMessageBox::Question, QStringLiteral("Tallyra"),
        QStringLiteral("プリンターが見つかりません。\nPDF ファイルに保存しますか。"),
        QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    const QString path = dialogs.savePdfFileName(parent, pdfStart);
    if (path.isEmpty())
        return;
    if (savePdf(dialogs, parent, pages, font, title, path) && pages.tooMany)
        tell(dialogs, parent, failed);
}

} // namespace tallyra
