/*
 * Sends a print job to the printer or to a PDF file and tells the user when something fails. A
 * PrintJob is two callables, built by textPrintJob and picturePrintJob. These capture pages, font,
 * picture and title by value but the dialogs by reference, so the dialogs must outlive the job.
 * printOrSavePdf runs print() and offers saveAsPdf only on NoPrinter; saveAsPdf asks for a path
 * and passes it to savePdf.
 */
#include "tallyra/editor/PrintText.h"

#include "common/drawing/TextSheets.h"
#include "common/text/AtomicFileWriter.h"

namespace tallyra {
namespace {

const QString& printFailedText()
{
    static const QString text = QStringLiteral("プリントに失敗しました。");
    return text;
}

void tell(EditorDialogs& dialogs, QWidget* parent, const QString& text)
{
    dialogs.message(parent, QMessageBox::Information, QStringLiteral("Tallyra"), text,
                    QMessageBox::Ok);
}

// The job as a PDF file, through the safe writer; tells why it failed, and
// that pages were left out at the limit.
void savePdf(EditorDialogs& dialogs, QWidget* parent, const PrintJob& job, const QString& path)
{
    const drawing::PdfPages pages = job.pdf();
    text::AtomicFileWriter writer;
    // An empty PDF means the pages could not be drawn; that and a failed write give one message,
    // with either the drawing reason or the writer's error after the path.
    if (pages.pdf.isEmpty() || !writer.write(path, pages.pdf)) {
        tell(dialogs, parent,
             QStringLiteral("PDF ファイルを保存できませんでした。\n%1\n%2")
                 .arg(path, pages.pdf.isEmpty() ? QStringLiteral("ページを描けませんでした。")
                                                : writer.errorString()));
        return;
    }
    // The file is written, but pages beyond the limit were left out, and that is told with the
    // print failure message.
    if (pages.tooMany)
        tell(dialogs, parent, printFailedText());
}

} // namespace

void saveAsPdf(EditorDialogs& dialogs, QWidget* parent, const PrintJob& job,
               const QString& pdfStart)
{
    const QString path = dialogs.savePdfFileName(parent, pdfStart);
    // An empty path writes nothing and says nothing.
    if (!path.isEmpty())
        savePdf(dialogs, parent, job, path);
}

void printOrSavePdf(EditorDialogs& dialogs, QWidget* parent, const PrintJob& job,
                    const QString& pdfStart)
{
    switch (job.print()) {
    case EditorDialogs::PrintOutcome::Printed: return;
    case EditorDialogs::PrintOutcome::Failed: tell(dialogs, parent, printFailedText()); return;
    case EditorDialogs::PrintOutcome::NoPrinter: break;
    }
    const auto answer = dialogs.message(
        parent, QMessageBox::Question, QStringLiteral("Tallyra"),
        QStringLiteral("プリンターが見つかりません。\nPDF ファイルに保存しますか。"),
        QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes)
        saveAsPdf(dialogs, parent, job, pdfStart);
}

PrintJob textPrintJob(EditorDialogs& dialogs, const PrintPages& pages, const QFont& font,
                      const QString& title)
{
    return {[&dialogs, pages, font, title] {
                const EditorDialogs::PrintOutcome printed =
                    dialogs.printPages(pages.pages, font, title);
                // A print cut off at the page limit is reported as Failed, so printOrSavePdf tells
                // the user even though sheets came out.
                return printed == EditorDialogs::PrintOutcome::Printed && pages.tooMany
                           ? EditorDialogs::PrintOutcome::Failed
                           : printed;
            },
            [pages, font, title] {
                return drawing::PdfPages{drawing::pdfOfTextPages(pages.pages, font, title),
                                         pages.tooMany};
            }};
}

PrintJob picturePrintJob(EditorDialogs& dialogs, const drawing::PictureOnPaper& picture,
                         const QString& title)
{
    return {[&dialogs, picture, title] { return dialogs.printPicture(picture, title); },
            [picture, title] { return drawing::pdfOfPicture(picture, title, MaxPrintedPages); }};
}

} // namespace tallyra
