// The line colours: readable on the editor's background, whatever it is.

#include "common/drawing/ColorContrast.h"
#include "tallyra/editor/LineColours.h"
#include "tallyra/editor/ReadingHighlighter.h"
#include "tallyra/editor/ReceiptEditor.h"

#include "tests/PrintQt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTextBlock>

using namespace tallyra;

namespace {

// A line of `role` with every piece an item line can have.
LineReading readingOf(LineRole role)
{
    LineReading r;
    r.role = role;
    r.category = {0, 2};
    r.amount = {2, 2};
    r.quantity = {4, 2};
    r.taxLabel = {6, 2};
    return r;
}

std::string nameOf(const QColor& c)
{
    return c.name().toStdString();
}

// White as the desktop gives it, the grey of the window around it, a dark
// theme's background, a middling grey and a pale yellow.
const QColor Backgrounds[] = {QColor(255, 255, 255), QColor(239, 239, 239), QColor(30, 30, 30),
                              QColor(128, 128, 128), QColor(255, 255, 200)};

TEST(ReadingHighlighter, EveryColourIsReadableOnTheBackground)
{
    const LineRole roles[] = {LineRole::Store,   LineRole::Date,      LineRole::Time,
                              LineRole::Item,    LineRole::Income,    LineRole::Discount,
                              LineRole::Comment, LineRole::CarryOver, LineRole::Unread};
    for (const QColor& background : Backgrounds) {
        const LineColours colours = LineColours::on(background);
        for (const LineRole role : roles) {
            const auto formats = ReadingHighlighter::formatsFor(readingOf(role), 8, colours);
            ASSERT_FALSE(formats.isEmpty()) << int(role);
            for (const QTextLayout::FormatRange& f : formats) {
                const QColor c = f.format.foreground().color();
                EXPECT_GE(drawing::ContrastRatio(c, background), LineColours::MinContrast)
                    << "role " << int(role) << " from " << f.start << ": " << nameOf(c) << " on "
                    << nameOf(background);
            }
        }
    }
}

// A colour is made only as much darker or lighter as it must be, and stays
// of its family: the same hue, a grey stays grey.
TEST(ReadingHighlighter, ReadableColoursKeepTheirHue)
{
    const struct {
        QColor colour, background;
    } cases[] = {
        {QColor(140, 140, 140), QColor(255, 255, 255)}, // a grey on white
        {QColor(176, 96, 0), QColor(239, 239, 239)},    // orange on light grey
        {QColor(0, 0, 160), QColor(30, 30, 30)},        // dark blue on a dark background
        {QColor(128, 128, 128), QColor(118, 118, 118)}, // grey on a grey much like it
        {QColor(0, 0, 160), QColor(255, 255, 255)},     // readable already
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(nameOf(c.colour) + " on " + nameOf(c.background));
        const QColor made = drawing::ReadableOn(c.colour, c.background, 4.5);
        EXPECT_GE(drawing::ContrastRatio(made, c.background), 4.5) << nameOf(made);
        if (drawing::ContrastRatio(c.colour, c.background) >= 4.5) {
            EXPECT_EQ(made, c.colour);
            continue;
        }
        EXPECT_EQ(made.hslSaturation() == 0, c.colour.hslSaturation() == 0) << nameOf(made);
        if (c.colour.hslSaturation() != 0) {
            EXPECT_NEAR(made.hslHue(), c.colour.hslHue(), 3) << nameOf(made);
        }
        // One step back towards the colour it was falls short.
        const int back = made.lightness() < c.colour.lightness() ? 1 : -1;
        const QColor closer =
            QColor::fromHsl(made.hslHue(), made.hslSaturation(), made.lightness() + back);
        EXPECT_LT(drawing::ContrastRatio(closer, c.background), 4.5) << nameOf(made);
    }
}

// The editor on a dark palette: the lines take colours readable on it, on
// screen as well as in their formats.
TEST(ReadingHighlighter, FollowsTheEditorsBackground)
{
    Settings settings;
    settings.commentA = QStringLiteral("「");
    settings.commentB = QStringLiteral("」");
    ReceiptEditor editor;
    ReadingHighlighter highlighter(&editor, settings);
    editor.resize(400, 200);
    // The middle line of a comment is read as nothing but a comment.
    editor.setEditorText(
        QStringLiteral("八百屋\r\nきゅうり \\100 「メモ\r\nメモ　メモ　メモ\r\nここまで」"));
    editor.show();
    QApplication::processEvents();

    const auto commentColour = [&] {
        const auto formats = editor.document()->findBlockByNumber(2).layout()->formats();
        return formats.size() == 1 ? formats[0].format.foreground().color() : QColor();
    };
    ASSERT_TRUE(commentColour().isValid());
    ASSERT_GE(drawing::ContrastRatio(commentColour(), Qt::white), 4.5);

    const QColor dark(32, 32, 32);
    QPalette palette = editor.palette();
    palette.setColor(QPalette::Base, dark);
    palette.setColor(QPalette::Text, QColor(230, 230, 230));
    editor.setPalette(palette);
    QApplication::processEvents();
    const QColor onDark = commentColour();
    EXPECT_GE(drawing::ContrastRatio(onDark, dark), 4.5) << nameOf(onDark);

    // The strongest ink of the comment line on screen is that colour.
    const QImage shot = editor.viewport()->grab().toImage();
    const QRect line = editor.cursorRect(QTextCursor(editor.document()->findBlockByNumber(2)));
    double strongest = 0;
    for (int y = line.top(); y <= line.bottom(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            strongest = std::max(strongest, drawing::ContrastRatio(shot.pixelColor(x, y), dark));
    EXPECT_NEAR(strongest, drawing::ContrastRatio(onDark, dark), 0.5);
}

} // namespace
