/*
 * Builds three help windows: the scrollable, printable input guide, a fixed example receipt card,
 * and the version window with the current date, time and data folder. Positions are designed in
 * twips and converted to pixels. Small helpers paint a background, place a label, draw a black
 * line and make a right-aligned sunken read-out. Each window uses the frame colour as its
 * background.
 */
#include "common/text/Twips.h"
#include "tallyra/editor/HelpWindows.h"

#include "common/text/TextRules.h"
#include "tallyra/editor/EditorDialogs.h"
#include "tallyra/editor/HelpText.h"
#include "tallyra/editor/PrintPages.h"
#include "tallyra/editor/PrintText.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QStatusBar>

#include <algorithm>

namespace tallyra {
namespace {

using text::twipsToPixels;

// The Window colour is painted only once auto-fill is on, so both steps are needed.
void paintBackground(QWidget* w, const QColor& colour)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
}

QLabel* textAt(const QString& text, int x, int y, const QFont& font, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    // Only the top-left corner is given; adjustSize then sizes the label to its text and font.
    label->move(twipsToPixels(x), twipsToPixels(y));
    label->adjustSize();
    return label;
}

QFrame* lineBetween(QPoint from, QPoint to, QWidget* parent)
{
    auto* line = new QFrame(parent);
    // normalized lets the two points arrive in either order; the line is a small frame filled with
    // black.
    line->setGeometry(QRect(QPoint(twipsToPixels(from.x()), twipsToPixels(from.y())),
                            QPoint(twipsToPixels(to.x()), twipsToPixels(to.y())))
                          .normalized()
                          .adjusted(0, 0, 1, 1));
    paintBackground(line, Qt::black);
    return line;
}

// A right-aligned read-out of the version window's right column.
// A read-only box at the designed place, widened where its text needs more
// room than the designed 2000 twips; returns it.
QLabel* sunkenBox(const QString& text, const QString& name, int top, QWidget* parent)
{
    auto* box = new QLabel(text, parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setFrameShape(QFrame::Panel);
    box->setFrameShadow(QFrame::Sunken);
    const int width =
        std::max(twipsToPixels(2000), box->fontMetrics().horizontalAdvance(text) + 12);
    box->setGeometry(twipsToPixels(6300), twipsToPixels(top), width, twipsToPixels(330));
    return box;
}

} // namespace

FrmHelp::FrmHelp(const QFont& textFont, const QColor& frame, EditorDialogs& dialogs,
                 QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("入力のしかた"));
    resize(twipsToPixels(10410), twipsToPixels(5985));
    paintBackground(this, frame);
    auto* print = new QPushButton(QStringLiteral("印刷"), this);
    print->setObjectName(QStringLiteral("Command1"));
    print->setGeometry(twipsToPixels(135), twipsToPixels(90), twipsToPixels(1215),
                       twipsToPixels(330));
    m_text =
        new QPlainTextEdit(helpText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")), this);
    m_text->setObjectName(QStringLiteral("HelpDsp"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    // No wrapping, with scroll bars always shown, so long lines keep their layout and are reached
    // by scrolling.
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setFont(textFont);
    m_status = new QStatusBar(this);
    // dialogs is captured by reference, so it must outlive this window. Printing uses the text's
    // current font and the window title, which also names the PDF file.
    connect(print, &QPushButton::clicked, this, [this, &dialogs] {
        printOrSavePdf(
            dialogs, this,
            textPrintJob(dialogs, splitPrintPages(helpText()), m_text->font(), windowTitle()),
            windowTitle() + QStringLiteral(".pdf"));
    });
}

void FrmHelp::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Nothing is laid out while minimized; the next resize after restoring does it.
    if (isMinimized())
        return;
    const int statusHeight = m_status->sizeHint().height();
    m_status->setGeometry(0, height() - statusHeight, width(), statusHeight);
    // The text starts 450 twips down, below the print button (90 + 330 = 420 twips), and fills the
    // rest down to the status bar; its height is clamped at 0 in a very short window.
    m_text->setGeometry(0, twipsToPixels(450), width(),
                        std::max(0, height() - twipsToPixels(450) - statusHeight));
}

Syosikicard::Syosikicard(const QColor& frame, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Syosikicard"));
    setWindowTitle(QStringLiteral("書式カード（記入例）"));
    setFixedSize(twipsToPixels(5775), twipsToPixels(3960));
    paintBackground(this, frame);
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPointSize(12);

    auto* box = new QFrame(this);
    box->setGeometry(twipsToPixels(720), twipsToPixels(120), twipsToPixels(4335),
                     twipsToPixels(2175));
    paintBackground(box, Qt::white);
    const struct {
        const char16_t* text;
        int x, y;
    } lines[] = {{u"八百屋", 0, 45},
                 {u"2000/1/1", 30, 345},
                 {u"10:10", 30, 705},
                 {u"きゅうり /食品 \\100 *2 ", 15, 1065},
                 {u"キャベツ /食品 \\200", 15, 1485},
                 {u"値引き　-\\50", 15, 1845}};
    // The receipt lines are children of the white box, so their positions count from the box's
    // corner, not the dialog's.
    for (const auto& l : lines)
        textAt(QString::fromUtf16(l.text), l.x, l.y, font, box);
    const struct {
        const char16_t* text;
        int x, y;
    } notes[] = {{u"店名", 120, 180},
                 {u"日付", 120, 540},
                 {u"時間", 120, 900},
                 {u"明細 ", 120, 1260},
                 {u"（計350円）", 2760, 2280},
                 {u"八百屋で100円のきゅうりを2袋買った。", 180, 2760},
                 {u"キャベツは200円のところ50円の値引きがあった。", 240, 3120}};
    // The notes are children of the dialog itself, so they sit beside and below the box.
    for (const auto& n : notes)
        textAt(QString::fromUtf16(n.text), n.x, n.y, font, this);
    // One rule runs down the box's left edge, from its top at 120 twips down to 2280, and another
    // runs across at 2280.
    lineBetween({720, 120}, {720, 2280}, this);
    lineBetween({300, 2280}, {5010, 2280}, this);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(twipsToPixels(4320), twipsToPixels(3480), twipsToPixels(1215),
                    twipsToPixels(375));
    connect(ok, &QPushButton::clicked, this, &QDialog::close);
}

QString longDateWithWeekday(QDate date)
{
    // arg(int) adds no zeros, so the month and day are unpadded; the weekday name comes from the
    // text rules.
    return QStringLiteral("%1年%2月%3日(%4)")
        .arg(date.year())
        .arg(date.month())
        .arg(date.day())
        .arg(text::weekdayName(date));
}

FrmAboutme::FrmAboutme(const QColor& frame, const QDateTime& now, const QString& dataFolder,
                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAboutme"));
    setWindowTitle(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
    // A line under the picture says where the settings and receipt.dat are.
    setFixedSize(twipsToPixels(8445), twipsToPixels(4050 + 420));
    paintBackground(this, frame);

    auto* picture = new QFrame(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setGeometry(twipsToPixels(105), twipsToPixels(90), twipsToPixels(6075),
                         twipsToPixels(3810));
    paintBackground(picture, frame);
    QFont title;
    title.setPointSize(28);
    title.setBold(true);
    auto* name = textAt(QStringLiteral("Tallyra"), 600, 600, title, picture);
    name->setStyleSheet(QStringLiteral("color: #1c4a80"));
    QFont small;
    small.setPointSize(11);
    textAt(QStringLiteral("Version 5.6"), 600, 2100, small, picture);
    textAt(QStringLiteral("2009.5.26"), 600, 2500, small, picture);

    QFont plain;
    textAt(QStringLiteral("今日"), 6300, 300, plain, this);
    const QLabel* today =
        sunkenBox(longDateWithWeekday(now.date()), QStringLiteral("Todaytext"), 600, this);
    textAt(QStringLiteral("時間"), 6300, 1200, plain, this);
    // The time up to its second colon: hours and minutes.
    sunkenBox(now.time().toString(QStringLiteral("H:mm")), QStringLiteral("Timetext"), 1500, this);
    QLabel* folder = textAt(dataFolder, 105, 4000, plain, this);
    folder->setObjectName(QStringLiteral("Datafoldertext"));
    folder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long date or folder widens the window rather than running past its edge.
    const int margin = twipsToPixels(8445 - 6300 - 2000);
    setFixedSize(std::max({width(), today->geometry().right() + 1 + margin,
                           folder->geometry().right() + 1 + twipsToPixels(105)}),
                 height());
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(twipsToPixels(6900), twipsToPixels(3480), twipsToPixels(1215),
                    twipsToPixels(375));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace tallyra
