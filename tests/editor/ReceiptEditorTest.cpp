// The receipt text box: the selection as the read-out and the clipboard get it.

#include "tallyra/editor/ReceiptEditor.h"

#include "tests/PrintQt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTextCursor>

using namespace tallyra;

namespace {

// Small selections and ones that are most of the text are taken out of the
// document in different ways; both must give the same lines.
TEST(ReceiptEditor, SelectedTextHasCrLfLineEnds)
{
    ReceiptEditor editor;
    editor.setEditorText(QStringLiteral("八百屋\r\n2000/1/1\r\nきゅうり \\100\r\n\r\nx"));
    // Positions count one for each line break.
    const struct {
        int anchor, position;
        const char16_t* text;
    } cases[] = {
        {0, 25, u"八百屋\r\n2000/1/1\r\nきゅうり \\100\r\n\r\nx"}, // all of it
        {25, 0, u"八百屋\r\n2000/1/1\r\nきゅうり \\100\r\n\r\nx"}, // selected backwards
        {1, 24, u"百屋\r\n2000/1/1\r\nきゅうり \\100\r\n\r\n"},
        {5, 20, u"000/1/1\r\nきゅうり \\1"},
        {4, 12, u"2000/1/1"},
        {2, 5, u"屋\r\n2"},
        {24, 25, u"x"},
    };
    for (const auto& c : cases) {
        QTextCursor cursor(editor.document());
        cursor.setPosition(c.anchor);
        cursor.setPosition(c.position, QTextCursor::KeepAnchor);
        editor.setTextCursor(cursor);
        EXPECT_EQ(editor.selectedEditorText(), QString::fromUtf16(c.text))
            << c.anchor << " to " << c.position;
    }
}

// A rich copy of a large selection (HTML and an ODF document) took half a
// second, on every Ctrl+A too, for the X11 selection.
TEST(ReceiptEditor, CopyOffersPlainTextOnly)
{
    ReceiptEditor editor;
    editor.setEditorText(QStringLiteral("魚屋\r\nさんま \\150\u00a0*2\r\n"));
    editor.selectAll();
    editor.copy();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->formats(), QStringList{QStringLiteral("text/plain")});
    // As the text box gave it: line feeds, and a space for the no-break space.
    EXPECT_EQ(copied->text(), QStringLiteral("魚屋\nさんま \\150 *2\n"));
}

} // namespace
