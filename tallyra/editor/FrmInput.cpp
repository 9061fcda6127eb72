/*
 * The main editor window: it builds the toolbar row, text area, keyword panel, docks and menus,
 * places them in twips through layoutEditor, and routes the text through opening, saving, CSV
 * export, searching, printing and the helper windows. Shared state lives in m_state, and questions
 * go through m_dialogs. m_modified and m_diskStamp record unsaved edits and the file as it stood
 * on disk when last read or written. Images pass from readReceiptImages through an ImageReadingRun
 * to finishImageRun and insertDrafts, after which a timer relinks the drafts to the edited text.
 */
#include "common/text/Twips.h"
#include "tallyra/editor/FrmInput.h"
#include "tallyra/editor/ProblemsDock.h"
#include "tallyra/editor/ReadingHighlighter.h"

#include "common/files/SuiteFiles.h"
#include "common/text/OutputPath.h"
#include "tallyra/app/TallyraState.h"
#include "tallyra/editor/DataManagerLink.h"
#include "tallyra/editor/DraftImagePanel.h"
#include "tallyra/editor/DraftLinks.h"
#include "tallyra/editor/DraftPlacement.h"
#include "tallyra/editor/EditorDialogs.h"
#include "tallyra/editor/FrameColour.h"
#include "tallyra/editor/FrmInputtool.h"
#include "tallyra/editor/HelpWindows.h"
#include "tallyra/editor/ImageButton.h"
#include "tallyra/editor/InputStrip.h"
#include "tallyra/editor/InputToolPages.h"
#include "tallyra/editor/KeywordListEdit.h"
#include "tallyra/editor/KeywordPanel.h"
#include "tallyra/editor/NameCompletionPopup.h"
#include "tallyra/editor/PrintPages.h"
#include "tallyra/editor/PrintText.h"
#include "tallyra/editor/ReceiptEditor.h"
#include "tallyra/editor/SelectedAmount.h"
#include "tallyra/editor/StatusCounts.h"
#include "tallyra/editor/TextSearch.h"
#include "tallyra/files/ExportFile.h"
#include "tallyra/files/ReceiptTextFile.h"
#include "tallyra/files/SettingsFile.h"
#include "tallyra/files/TextBackup.h"
#include "tallyra/files/TextFileNames.h"
#include "tallyra/parser/DateTimeCheck.h"
#include "tallyra/parser/DateTimeLines.h"
#include "tallyra/imagereading/EngineRecognizer.h"
#include "tallyra/parser/ParseText.h"
#include "tallyra/prices/FrmItemPrices.h"
#include "tallyra/prices/FrmPriceChanges.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QCursor>
#include <QMenuBar>
#include <QPointer>
#include <QTextBlock>
#include <QTimer>
#include <QScreen>
#include <QPainter>
#include <QPixmap>
#include <QProgressDialog>
#include <QFileInfo>

#include <algorithm>

namespace tallyra {
namespace {

using text::pixelsToTwips;
using text::twipsToPixels;

// The designed window and keyword panel, kept where no settings file says otherwise.
const QRect DesignedWindow(1995, 1485, 5790, 4290);
// Set in buildControls and kept when no settings file is found, since applySettings, which sets
// the panel width, runs only when one is.
constexpr int DesignedPanelWidth = 1500;
// The width a settings file's 0 stands for.
constexpr int SettingsDefaultPanelWidth = 45;

// A small paper receipt: white, ruled, with a torn bottom edge.
QPixmap receiptPicture()
{
    // Transparent first, so the torn bottom edge shows the read-out's background between the
    // paper's teeth.
    QPixmap pixmap(14, 18);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    QPolygon paper({QPoint(1, 0), QPoint(12, 0), QPoint(12, 15), QPoint(10, 17), QPoint(8, 15),
                    QPoint(6, 17), QPoint(4, 15), QPoint(1, 17)});
    p.setBrush(Qt::white);
    p.setPen(Qt::darkGray);
    p.drawPolygon(paper);
    // Four rules, at y = 3, 6, 9 and 12.
    for (int y = 3; y <= 12; y += 3)
        p.drawLine(3, y, 10, y);
    return pixmap;
}

QFrame* lineFrame(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setAutoFillBackground(true);
    QPalette p = line->palette();
    // The Dark colour as the filled background turns the frame into a solid bar; applyLayout gives
    // each bar at least one pixel in both directions.
    p.setColor(QPalette::Window, p.color(QPalette::Dark));
    line->setPalette(p);
    return line;
}

} // namespace

FrmInput::FrmInput(TallyraState& state, EditorDialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), m_state(state), m_dialogs(dialogs),
      m_makeRecognizer([](QString& error) -> std::unique_ptr<imagereading::TextRecognizer> {
          // Handed to each ImageReadingRun to make its recognizer, with `error` carrying the
          // reason when it cannot.
          return imagereading::EngineRecognizer::create(error);
      })
{
    setObjectName(QStringLiteral("frmInput"));
    setWindowTitle(QStringLiteral("Tallyra"));
    // Order matters: the menus connect to the editor and strip made in buildControls, and
    // buildKeywordList inserts before the slash item from buildMenus and fills the keyword panel.
    buildControls();
    buildMenus();
    buildKeywordList();
    // The designed geometry, in twips turned to pixels, until load() applies a settings file.
    move(twipsToPixels(DesignedWindow.left()), twipsToPixels(DesignedWindow.top()));
    resize(twipsToPixels(DesignedWindow.width()), twipsToPixels(DesignedWindow.height()));
}

void FrmInput::buildControls()
{
    m_base = new QFrame(this);
    m_base->setObjectName(QStringLiteral("Base"));
    m_base->setAutoFillBackground(true);
    setCentralWidget(m_base);
    // A dock beside the text narrows the central frame without resizing the window.
    m_base->installEventFilter(this);

    m_problems = new ProblemsDock(this);
    addDockWidget(Qt::RightDockWidgetArea, m_problems);
    m_problems->hide();
    connect(m_problems, &ProblemsDock::lineChosen, this, &FrmInput::goToLine);
    m_problemsTimer = new QTimer(this);
    m_problemsTimer->setSingleShot(true);
    // Each text change restarts this single-shot timer, so an open problems list is rebuilt once
    // typing has paused for 400 ms rather than on every keystroke.
    m_problemsTimer->setInterval(400);
    connect(m_problemsTimer, &QTimer::timeout, this, &FrmInput::refreshProblems);
    m_relinkTimer = new QTimer(this);
    m_relinkTimer->setSingleShot(true);
    m_relinkTimer->setInterval(300);
    connect(m_relinkTimer, &QTimer::timeout, this, [this] {
        relinkDrafts(*m_editor->document(), m_drafts);
        showDraftUnderCaret();
    });

    m_toolbar = new QFrame(m_base);
    m_toolbar->setObjectName(QStringLiteral("Toolbar"));
    m_toolbar->setAutoFillBackground(true);
    const struct {
        int index;
        ImageButton::Icon icon;
        int left;
        const char16_t* tip;
    } buttons[] = {{2, ImageButton::Icon::Save, 15, u"ﾌｧｲﾙの保存"},
                   {5, ImageButton::Icon::Data, 840, u"データ表示"},
                   {6, ImageButton::Icon::Reload, 1305, u"データをリロード"}};
    // The index only names the button and `left` is in twips; the order of this table is the order
    // of m_buttons used below and in setReloadEnabled.
    for (const auto& b : buttons) {
        auto* button = new ImageButton(b.icon, m_toolbar);
        button->setObjectName(QStringLiteral("Buttons_%1").arg(b.index));
        button->setToolTip(QString::fromUtf16(b.tip));
        button->move(twipsToPixels(b.left), 0);
        m_buttons.push_back(button);
    }
    // m_buttons[0] saves, [1] opens the data manager and [2] reloads, in the table's order.
    connect(m_buttons[0], &QAbstractButton::clicked, this, [this] { SaveTextFile(); });
    connect(m_buttons[1], &QAbstractButton::clicked, this, &FrmInput::openDataManager);
    connect(m_buttons[2], &QAbstractButton::clicked, this, &FrmInput::reloadData);
    m_buttons[2]->setEnabled(false); // reload: only while the data manager has stale data

    m_yensiguma = new QLabel(QStringLiteral("0"), m_base);
    m_yensiguma->setObjectName(QStringLiteral("Yensiguma"));
    m_yensiguma->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_yensiguma->setToolTip(QStringLiteral("テキスト選択範囲の金額"));
    m_yensiguma->setAutoFillBackground(true);
    m_yensiguma->setBackgroundRole(QPalette::Button);
    m_yenLabel = new QLabel(QStringLiteral("円"), m_base);

    m_gyoulabel = new QLabel(QStringLiteral("Lines   1"), m_base);
    m_gyoulabel->setObjectName(QStringLiteral("gyoulabel"));
    m_gyoulabel->setToolTip(QStringLiteral("ﾃｷｽﾄ行数"));
    // The counts are computed only on a click, which eventFilter handles for both labels.
    m_gyoulabel->installEventFilter(this);
    m_receiptlabel1 = new QLabel(m_base);
    m_receiptlabel1->setPixmap(receiptPicture());
    m_receiptlabel1->setObjectName(QStringLiteral("receiptlabel1"));
    m_receiptlabel1->setToolTip(QStringLiteral("ﾚｼｰﾄ枚数"));
    m_receiptlabel1->installEventFilter(this);
    m_receiptlabel2 = new QLabel(m_base);
    m_receiptlabel2->setObjectName(QStringLiteral("Receiptlabel2"));
    // Five bars, in the order of the lines array in applyLayout: frame left, top and right, then
    // the two halves of the separator.
    for (int i = 0; i < 5; ++i)
        m_frameLines.push_back(lineFrame(m_base));

    m_strip = new InputStrip(m_base);
    connect(m_strip, &InputStrip::pageRequested, this, &FrmInput::OpenInputTool);
    connect(m_strip, &InputStrip::dragFinished, this, [this] {
        // Laid out again after a drag, since the room under the toolbar depends on whether the
        // strip is docked and on its height.
        applyLayout();
        m_editor->setFocus();
    });

    m_textbase = new QFrame(m_base);
    m_textbase->setObjectName(QStringLiteral("Textbase"));
    m_textbase->setAutoFillBackground(true);
    m_textbase->setBackgroundRole(QPalette::Mid);
    m_editor = new ReceiptEditor(m_textbase);
    m_highlighter = new ReadingHighlighter(m_editor, m_state.settings);
    m_editor->installEventFilter(this);
    new NameCompletionPopup(m_editor, m_state.settings); // the editor owns it
    connect(m_editor, &QPlainTextEdit::textChanged, this, &FrmInput::onTextChanged);
    connect(m_editor, &QPlainTextEdit::selectionChanged, this, [this] {
        // Only a selection with text updates here; a cleared selection keeps the amount until the
        // next mouse release, when updateSelectedAmount shows 0.
        if (m_editor->textCursor().hasSelection())
            updateSelectedAmount();
    });
    connect(m_editor, &ReceiptEditor::mouseReleased, this, &FrmInput::updateSelectedAmount);
    connect(m_editor, &ReceiptEditor::functionKeyPressed, this, &FrmInput::insertKeyword);
    connect(m_editor, &ReceiptEditor::filesDropped, this, &FrmInput::openDroppedFiles);

    // The picture of the draft under the caret, from the first draft on.
    m_draftPanel = new DraftImagePanel(this);
    addDockWidget(Qt::RightDockWidgetArea, m_draftPanel);
    m_draftPanel->hide();
    connect(m_draftPanel->picture(), &DraftPicture::pointChosen, this, &FrmInput::goToDraftPoint);
    connect(m_editor, &QPlainTextEdit::cursorPositionChanged, this, &FrmInput::showDraftUnderCaret);

    // The strip floats over the text area when it is not docked.
    m_strip->raise();

    m_keywordPanel = new KeywordPanel(m_editor, m_textbase);
    m_keywordPanel->setWidthTwips(DesignedPanelWidth);
    connect(m_keywordPanel, &KeywordPanel::editKeywordsRequested, this,
            &FrmInput::openKeywordEditor);
    connect(m_keywordPanel, &KeywordPanel::widthDragged, this, [this](int twips) {
        // At least 120 twips wide, and leaving 600 of the window to the text.
        const int widest = pixelsToTwips(m_base->width()) - 600;
        // With the base 3000 twips wide, widest is 2400: a drag to 5000 stops at 2400 and one to
        // 50 at 120.
        m_keywordPanel->setWidthTwips(std::max(120, std::min(twips, widest)));
        applyLayout();
    });
}

void FrmInput::buildMenus()
{
    const auto add = [](QMenu* menu, const QString& caption, const QString& name,
                        const QKeySequence& key = {}) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        a->setShortcut(key);
        return a;
    };

    QMenu* file = menuBar()->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    connect(add(file, QStringLiteral("ファイルを開く(&O)..."), QStringLiteral("mnuOpen"),
                QKeySequence(Qt::CTRL | Qt::Key_O)),
            &QAction::triggered, this, [this] { OpenTextFile(); });
    connect(add(file, QStringLiteral("画像から読み取り..."), QStringLiteral("mnuReadImages")),
            &QAction::triggered, this, &FrmInput::chooseReceiptImages);
    connect(add(file, QStringLiteral("上書き保存(&V)"), QStringLiteral("mnuSave"),
                QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, [this] { SaveTextFile(); });
    connect(add(file, QStringLiteral("名前をつけて保存(&E)..."), QStringLiteral("mnuSaveAs")),
            &QAction::triggered, this, [this] { SaveTextFileAs(); });
    file->addSeparator();
    connect(add(file, QStringLiteral("印刷(&P)"), QStringLiteral("mnuPrint")), &QAction::triggered,
            this, &FrmInput::printText);
    file->addSeparator();
    connect(add(file, QStringLiteral("Tallyraの終了(&X)"), QStringLiteral("mnuExit")),
            &QAction::triggered, this, &QWidget::close);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("編集(&E)"));
    QAction* undo = add(edit, QStringLiteral("元に戻す"), QStringLiteral("mnuUndo"),
                        QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redo = add(edit, QStringLiteral("やり直し"), QStringLiteral("mnuRedo"),
                        QKeySequence(Qt::CTRL | Qt::Key_Y));
    // Both start disabled and then follow the editor's undo and redo availability.
    undo->setEnabled(false);
    redo->setEnabled(false);
    connect(undo, &QAction::triggered, m_editor, &QPlainTextEdit::undo);
    connect(redo, &QAction::triggered, m_editor, &QPlainTextEdit::redo);
    connect(m_editor, &QPlainTextEdit::undoAvailable, undo, &QAction::setEnabled);
    connect(m_editor, &QPlainTextEdit::redoAvailable, redo, &QAction::setEnabled);
    edit->addSeparator();
    connect(add(edit, QStringLiteral("すべて選択"), QStringLiteral("mnuSelectAll")),
            &QAction::triggered, this, [this] {
                m_editor->setFocus();
                m_editor->selectWholeText();
            });
    connect(add(edit, QStringLiteral("切り取り"), QStringLiteral("mnuCut")), &QAction::triggered,
            m_editor, &ReceiptEditor::cutSelection);
    connect(add(edit, QStringLiteral("コピー"), QStringLiteral("mnuCopy")), &QAction::triggered,
            m_editor, &QPlainTextEdit::copy);
    connect(add(edit, QStringLiteral("貼り付け"), QStringLiteral("mnuPaste")), &QAction::triggered,
            m_editor, &QPlainTextEdit::paste);
    edit->addSeparator();
    connect(add(edit, QStringLiteral("検索(&F)..."), QStringLiteral("mnuFind"),
                QKeySequence(Qt::CTRL | Qt::Key_F)),
            &QAction::triggered, this, &FrmInput::openFindDialog);
    connect(add(edit, QStringLiteral("次を検索"), QStringLiteral("mnuFindNext"),
                QKeySequence(Qt::CTRL | Qt::Key_G)),
            &QAction::triggered, this, [this] { FindNext(); });
    edit->addSeparator();
    connect(add(edit, QStringLiteral("終端を表示(&E)"), QStringLiteral("mnuEnd")),
            &QAction::triggered, m_editor, &ReceiptEditor::moveCaretToEnd);

    QMenu* tools = menuBar()->addMenu(QStringLiteral("ﾂｰﾙ(&T)"));
    connect(add(tools, QStringLiteral("データ表示"), QStringLiteral("mnuDataDisplay"),
                QKeySequence(Qt::CTRL | Qt::Key_D)),
            &QAction::triggered, this, &FrmInput::openDataManager);
    m_reloadAction = add(tools, QStringLiteral("  ...データをリロード"),
                         QStringLiteral("mnuReload"), QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(m_reloadAction, &QAction::triggered, this, &FrmInput::reloadData);
    // Enabled only through setReloadEnabled, once the text changes while the data manager is open.
    m_reloadAction->setEnabled(false);
    tools->addSeparator();
    connect(
        add(tools, QStringLiteral("日付と時間のエラーチェック"), QStringLiteral("mnuErrorCheck")),
        &QAction::triggered, this, &FrmInput::checkDatesAndTimes);
    connect(add(tools, QStringLiteral("問題の一覧"), QStringLiteral("mnuProblems")),
            &QAction::triggered, this, &FrmInput::showProblems);
    QAction* highlight = add(tools, QStringLiteral("行の色分け"), QStringLiteral("mnuHighlight"));
    highlight->setCheckable(true);
    highlight->setChecked(true);
    connect(highlight, &QAction::toggled, this, [this](bool on) { m_highlighter->setEnabled(on); });
    tools->addSeparator();
    connect(add(tools, QStringLiteral("品目の値段"), QStringLiteral("mnuItemPrices")),
            &QAction::triggered, this, &FrmInput::openItemPrices);
    connect(add(tools, QStringLiteral("値上がり"), QStringLiteral("mnuPriceChanges")),
            &QAction::triggered, this, &FrmInput::openPriceChanges);
    tools->addSeparator();
    m_stripMenuItem =
        add(tools, QStringLiteral("マウスインプット機能"), QStringLiteral("mnuMouseInput"));
    m_stripMenuItem->setCheckable(true);
    connect(m_stripMenuItem, &QAction::triggered, this, [this](bool checked) {
        // The checked state is both the strip's visibility and what collectSettings stores;
        // showing the strip reapplies the frame colour, and the layout follows because a docked
        // strip takes room.
        m_strip->setVisible(checked);
        if (checked)
            applyFrameColour();
        applyLayout();
    });
    connect(add(tools, QStringLiteral("ツールバー下に表示"), QStringLiteral("mnuDockInput")),
            &QAction::triggered, this, [this] {
                // Docked at the base's current width in twips, then laid out under the toolbar.
                m_strip->dock(pixelsToTwips(m_base->width()));
                applyLayout();
            });
    tools->addSeparator();
    connect(add(tools, QStringLiteral("設定..."), QStringLiteral("mnuSettings")),
            &QAction::triggered, this, &FrmInput::openSettings);

    QMenu* help = menuBar()->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    connect(add(help, QStringLiteral("入力のしかた"), QStringLiteral("mnuHowTo")),
            &QAction::triggered, this, &FrmInput::openHelp);
    connect(add(help, QStringLiteral("書式カード..."), QStringLiteral("mnuFormatCard")),
            &QAction::triggered, this, &FrmInput::openFormatCard);
    help->addSeparator();
    connect(add(help, QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報..."), QStringLiteral("mnuVersion")),
            &QAction::triggered, this, [this] {
                // With the window kept on top, the user must first agree to turn that off, and a
                // refusal shows nothing; the description is told whether the data folder is the
                // program folder.
                if (askTopmost())
                    m_dialogs.showVersion(
                        this, pos() + QPoint(twipsToPixels(1200), twipsToPixels(600)),
                        frameColour(m_state.settings.mainframecolor, palette()),
                        files::dataFolderDescription(
                            {m_state.dataFolder, m_state.dataFolder == m_state.programFolder}));
            });

    // Never shown: the holder of the keyword list, the "/" flag and the last-used file.
    m_keywordMenu = new QMenu(QStringLiteral("分類(&B)"), this);
    m_keywordMenu->setObjectName(QStringLiteral("mnuBunrui"));
    m_slashMenuItem = add(m_keywordMenu, QStringLiteral("/ 記号"), QStringLiteral("mnuSlash"));
    m_slashMenuItem->setCheckable(true);
    // Its caption is the path of the last file used; collectSettings saves it as usefile.
    m_usedFileItem = add(m_keywordMenu, QString(), QStringLiteral("mnubeforeUsefile"));
}

void FrmInput::buildKeywordList()
{
    // Earlier keyword items are removed by their name prefix so that a rebuild does not double
    // them; actions() returns a copy, so deleting inside the loop leaves the iteration intact.
    for (QAction* a : m_keywordMenu->actions()) {
        if (a->objectName().startsWith(QStringLiteral("mnuBunruiname_")))
            delete a;
    }
    const QStringList& keywords = m_state.settings.keywords;
    // An empty list keeps its first item, with no keyword in it.
    const QStringList items = keywords.isEmpty() ? QStringList{QString()} : keywords;
    for (qsizetype i = 0; i < items.size(); ++i) {
        QAction* item = new QAction(items[i], m_keywordMenu);
        item->setObjectName(QStringLiteral("mnuBunruiname_%1").arg(i));
        // Inserted before the slash item, so the keywords come first: a list of two gives
        // mnuBunruiname_0 and mnuBunruiname_1 ahead of mnuSlash.
        m_keywordMenu->insertAction(m_slashMenuItem, item);
    }
    // The panel receives the settings list itself, without the empty placeholder item, at the
    // editor's font.
    m_keywordPanel->setKeywords(keywords, m_editor->font());
}

ReadoutWidths FrmInput::readoutWidths() const
{
    const auto textWidth = [](const QLabel* label) {
        // Pixel widths at each label's own font, turned into twips to match layoutEditor.
        return pixelsToTwips(label->fontMetrics().horizontalAdvance(label->text()));
    };
    return {textWidth(m_yensiguma), textWidth(m_yenLabel), textWidth(m_gyoulabel),
            textWidth(m_receiptlabel2)};
}

void FrmInput::setReadout(QLabel* readout, const QString& text)
{
    readout->setText(text);
    // Packed positions depend on the texts' widths, so each new text is followed by a fresh
    // layout.
    applyLayout();
}

void FrmInput::applyLayout()
{
    // A floating or hidden strip reserves no height under the toolbar.
    const EditorLayout l =
        layoutEditor(pixelsToTwips(m_base->width()), pixelsToTwips(m_base->height()),
                     m_keywordPanel->widthTwips(),
                     m_strip->isDocked() ? pixelsToTwips(m_strip->height()) : 0, readoutWidths());
    m_toolbar->setGeometry(twipsToPixels(l.toolbar));
    m_yensiguma->setGeometry(twipsToPixels(l.yensiguma));
    m_yenLabel->setGeometry(twipsToPixels(l.yenLabel));
    m_gyoulabel->setGeometry(twipsToPixels(l.gyoulabel));
    m_receiptlabel1->setGeometry(twipsToPixels(l.receiptlabel1));
    m_receiptlabel2->setGeometry(twipsToPixels(l.receiptlabel2));
    const QLine lines[] = {l.frameLeft, l.frameTop, l.frameRight, l.toolLineLeft, l.toolLineRight};
    for (std::size_t i = 0; i < m_frameLines.size(); ++i) {
        const QLine& line = lines[i];
        // frameRight runs from y = 510 up to 75, so normalized() is needed for a positive height;
        // a vertical line is one twip wide, which max(1, ...) keeps at a pixel or more.
        const QRect r = QRect(line.p1(), line.p2()).normalized();
        m_frameLines[i]->setGeometry(twipsToPixels(r.left()), twipsToPixels(r.top()),
                                     std::max(1, twipsToPixels(r.width())),
                                     std::max(1, twipsToPixels(r.height())));
    }
    m_textbase->setGeometry(twipsToPixels(l.textbase));
    m_editor->setGeometry(twipsToPixels(l.textDsp));
    m_keywordPanel->setGeometry(twipsToPixels(l.keywordPanel));
}

void FrmInput::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // A minimised window keeps its last layout.
    if (!isMinimized())
        applyLayout();
}

void FrmInput::applyFrameColour()
{
    const QColor frame = frameColour(m_state.settings.mainframecolor, palette());
    // The help window and the format card stay null until first opened and are skipped until then.
    for (QWidget* w :
         {static_cast<QWidget*>(m_base), static_cast<QWidget*>(m_toolbar), m_help, m_formatCard}) {
        if (!w)
            continue;
        QPalette p = w->palette();
        p.setColor(QPalette::Window, frame);
        w->setPalette(p);
    }
}

void FrmInput::applyTextFont()
{
    // The same font also goes to the help text and the rebuilt keyword labels below.
    QFont font(m_state.settings.textfontname);
    font.setPointSizeF(m_state.settings.textfontvalue);
    m_editor->setFont(font);
    if (m_help) {
        if (auto* helpText = m_help->findChild<QWidget*>(QStringLiteral("HelpDsp")))
            helpText->setFont(font);
    }
    // The keyword labels after the first follow the text font.
    buildKeywordList();
}

void FrmInput::applySettings()
{
    const Settings& s = m_state.settings;
    // The window moves only when the file gives it a size.
    if (s.mainwidth != 0 && s.mainheight != 0) {
        setGeometry(twipsToPixels(
            QRect(int(s.mainleft), int(s.maintop), int(s.mainwidth), int(s.mainheight))));
    }
    // The flag is only turned on here; askTopmost is where it is turned off.
    if (s.maintopmost)
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // 1 is minimised and 2 maximised; any other value keeps the normal state, the reverse of what
    // collectSettings stores.
    if (s.mainwindowstate == 1)
        setWindowState(Qt::WindowMinimized);
    else if (s.mainwindowstate == 2)
        setWindowState(Qt::WindowMaximized);

    applyFrameColour();
    const int panelWidth =
        s.bunruikeywordsWidth == 0 ? SettingsDefaultPanelWidth : int(s.bunruikeywordsWidth);
    m_keywordPanel->setWidthTwips(panelWidth);
    m_strip->moveToTwips(QPoint(int(s.mouseinputterleft), int(s.mouseinputtertop)));
    m_strip->setVisible(s.mouseinputtervisible);
    m_stripMenuItem->setChecked(s.mouseinputtervisible);
    m_slashMenuItem->setChecked(s.bunruislash);
}

void FrmInput::load(const QStringList& arguments)
{
    // Without a settings file the window keeps its designed geometry and the settings what
    // ReadSettings returned; the font defaults below apply either way.
    const SettingsReadResult read = ReadSettings(files::settingsFile(m_state.dataFolder));
    m_state.settingsFileFound = read.found;
    m_state.settings = read.settings;
    if (read.found)
        applySettings();
    Settings& s = m_state.settings;
    if (s.textfontname.isEmpty())
        s.textfontname = QStringLiteral("ＭＳ ゴシック");
    if (s.textfontvalue == 0)
        s.textfontvalue = 9.75;
    applyTextFont();
    m_highlighter->settingsChanged(); // the comment marks and tax labels read
    m_usedFileItem->setText(s.usefile);
    applyLayout();

    // Until a file is read the text is new, so Save goes to Save As; a failed read below leaves it
    // that way.
    m_state.currentFile = NewFile;
    setWindowTitle(QStringLiteral("Tallyra - newfile"));
    const QString file = startUpFile(arguments, s.usefile);
    if (file == NewFile)
        return;
    // A file that cannot be read is reported, the editor stays on a new text, and its name is not
    // remembered.
    if (const text::TextReadResult r = readIntoEditor(file); !r.ok()) {
        tell(QStringLiteral("ファイル読み込みエラーです。\r\n") + file + QStringLiteral("\r\n") +
             r.detailLine());
        return;
    }
    m_state.currentFile = file;
    setWindowTitle(QStringLiteral("Tallyra - ") + file);
    rememberUsedFile(file);
}

text::TextReadResult FrmInput::readIntoEditor(const QString& path)
{
    const files::FileStamp stamp = files::FileStamp::of(path);
    text::TextReadResult r = readReceiptText(path);
    if (!r.ok())
        return r;
    // Taken before reading: a save by someone else while it is read is then
    // seen as a change, never missed.
    m_diskStamp = stamp;
    m_editor->setEditorText(r.text);
    // The text now lives only in the editor; the returned result carries the status and detail
    // without it.
    r.text.clear();
    // The drafts' links went with the old text's lines.
    m_draftPanel->clear();
    m_drafts.clear();
    // Reset after the new text is in, so the loaded text starts unmodified.
    m_modified = false;
    return r;
}

bool FrmInput::askToSave()
{
    // Yes goes on only when that save succeeds, No goes on without saving, and Cancel stops the
    // caller.
    const QMessageBox::StandardButton answer =
        m_dialogs.message(this, QMessageBox::Warning, QStringLiteral("Tallyra"),
                          QStringLiteral("ファイル ") + m_state.currentFile +
                              QStringLiteral(" の内容は変更されています。\r\n保存しますか。"),
                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer == QMessageBox::Yes)
        return SaveTextFile();
    return true;
}

bool FrmInput::OpenTextFile()
{
    QString path;
    // A drop set m_dropped and put the path in currentFile through DropFile; that path is opened
    // with no file dialog and no save question.
    if (m_dropped) {
        m_dropped = false;
        path = m_state.currentFile;
    } else {
        // Unsaved changes are offered for saving first; cancelling either question opens nothing.
        if (m_modified && !askToSave())
            return false;
        path = m_dialogs.openFileName(this, openDialogStart(m_state.currentFile));
        if (path.isEmpty())
            return false;
    }
    if (const text::TextReadResult r = readIntoEditor(path); !r.ok()) {
        tell(QStringLiteral("ファイルが読み込めません。\r\n") + path + QStringLiteral("\r\n") +
             r.detailLine());
        return false;
    }
    m_state.currentFile = path;
    setCaptionToFilePart();
    m_state.currentView = 0; // a new text opens the data manager on its data list
    rememberUsedFile(path);
    m_editor->setFocus();
    return true;
}

void FrmInput::DropFile(const QString& path)
{
    // The dropped file replaces the text only once it could be read: a file
    // that cannot be read must not become the one the next save overwrites.
    const QString previous = m_state.currentFile;
    m_state.currentFile = path;
    if (!OpenTextFile())
        m_state.currentFile = previous;
}

bool FrmInput::SaveTextFile()
{
    // A text never saved has no path, so Save becomes Save As.
    if (m_state.currentFile == NewFile)
        return SaveTextFileAs();
    const QString text = m_editor->editorText();
    // Fewer than 10 characters asks before overwriting: 9 characters asks, 10 saves straight away;
    // an empty text gets its own wording.
    if (text.size() < 10) {
        const QString what =
            text.isEmpty() ? QStringLiteral("ゼロです。") : QStringLiteral("わずかです。");
        const auto answer =
            m_dialogs.message(this, QMessageBox::Question, QStringLiteral("上書き保存"),
                              QStringLiteral(" テキスト内の文字数が") + what +
                                  QStringLiteral("\r\n上書きしてもよろしいですか。"),
                              QMessageBox::Ok | QMessageBox::Cancel);
        if (answer != QMessageBox::Ok)
            return false;
    }
    const QString& path = m_state.currentFile;
    // A file changed by another program since it was last read or saved is overwritten only with
    // the user's consent.
    if (!mayOverwriteChangedFile(path))
        return false;
    // The backup keeps the file as it was before this save; a failure names
    // the file that failed, which may be the backup in the program folder.
    const BackupResult backup = backUpTextFile(m_state.dataFolder, path);
    if (!backup.ok) {
        tell(QStringLiteral("保存に失敗しました\r\n") + backup.failedFile + QStringLiteral("\r\n") +
             backup.reason);
        return false;
    }
    const text::TextWriteResult r = writeReceiptText(path, text);
    if (!r.ok()) {
        tell(QStringLiteral("保存に失敗しました\r\n") + path + QStringLiteral("\r\n") +
             r.detailLine());
        return false;
    }
    // Taken after the write so that this save is not later mistaken for another program's change.
    m_diskStamp = files::FileStamp::of(path);
    m_modified = false;
    rememberUsedFile(path);
    // Rebuilds the problems list if it is open.
    refreshProblems();
    return true;
}

bool FrmInput::mayOverwriteChangedFile(const QString& path)
{
    const files::FileStamp now = files::FileStamp::of(path);
    // A file that is gone loses nothing; one that is as it was is ours to replace.
    if (!now.exists || now == m_diskStamp)
        return true;
    const auto answer = m_dialogs.message(
        this, QMessageBox::Question, QStringLiteral("上書き保存"),
        QStringLiteral("ファイル ") + path +
            QStringLiteral(" は、開いた後でほかのプログラムによって変更されています。\r\n"
                           "上書きすると、その変更は失われます。上書きしますか。"),
        QMessageBox::Yes | QMessageBox::Cancel);
    return answer == QMessageBox::Yes;
}

bool FrmInput::SaveTextFileAs()
{
    const QString chosen = m_dialogs.saveFileName(this, saveDialogStart(m_state.currentFile));
    if (chosen.isEmpty())
        return false;
    const QString path = saveAsPath(chosen);
    // Neither the text nor the export may take the place of Tallyra's own
    // files: the settings, the add-ins' data or a backup copy.
    const QString ownFile = files::suiteFileProblem(path, m_state.dataFolder);
    // The CSV branch leaves currentFile, m_modified and the title as they were.
    if (isCsvPath(path)) {
        // The export must not land on the text being edited.
        const QString edited = m_state.currentFile == NewFile ? QString() : m_state.currentFile;
        // A clash with one of Tallyra's own files is reported in place of any other path problem.
        const QString problem = ownFile.isEmpty() ? text::outputPathProblem(path, edited) : ownFile;
        if (!problem.isEmpty()) {
            tell(QStringLiteral("保存に失敗しました\r\n") + problem);
            return false;
        }
        // The export does not change which text is being edited.
        const CsvExportResult r = ExportCsv(m_editor->editorText(), m_state.settings, path,
                                            m_state.parse, m_state.results);
        // NoData and write failures each get their own message; a character the file cannot hold
        // is explained from the text and item table rather than as a bare write error.
        if (r.status == CsvExportResult::Status::NoData)
            tell(QStringLiteral("データがありません。"));
        else if (r.status == CsvExportResult::Status::WriteFailed)
            tell(QStringLiteral("保存に失敗しました\r\n") + path + QStringLiteral("\r\n") +
                 (r.write.status == text::TextWriteResult::Status::Unmappable
                      ? describeUnwritableCharacter(m_editor->editorText(),
                                                    m_state.results.itemTable, m_state.settings)
                      : r.write.detailLine()));
        // Only a finished export counts as saved; NoData returns false after its message.
        return r.status == CsvExportResult::Status::Ok;
    }
    // Saving over the text being edited is what Save As may do; a folder,
    // device or FIFO is never replaced by the text.
    const QString problem = ownFile.isEmpty() ? text::outputPathProblem(path) : ownFile;
    if (!problem.isEmpty()) {
        tell(QStringLiteral("ファイルエラー\r\n") + problem);
        return false;
    }
    const text::TextWriteResult r = writeReceiptText(path, m_editor->editorText());
    if (!r.ok()) {
        tell(QStringLiteral("ファイルエラー\r\n") + path + QStringLiteral("\r\n") + r.detailLine());
        return false;
    }
    // From here the new path is the edited file, with its stamp, caption and remembered name.
    m_state.currentFile = path;
    m_diskStamp = files::FileStamp::of(path);
    rememberUsedFile(path);
    m_modified = false;
    setCaptionToFilePart();
    refreshProblems();
    // The backup comes after the write, of the file just written; a failed backup is reported, yet
    // the save still returns true.
    const BackupResult backup = backUpTextFile(m_state.dataFolder, path);
    if (!backup.ok)
        tell(QStringLiteral("ファイルエラー\r\n") + backup.failedFile + QStringLiteral("\r\n") +
             backup.reason);
    return true;
}

void FrmInput::closeEvent(QCloseEvent* event)
{
    if (m_modified) {
        const auto answer =
            m_dialogs.message(this, QMessageBox::Warning, QStringLiteral("Tallyra"),
                              QStringLiteral("ファイル ") + m_state.currentFile +
                                  QStringLiteral(" の内容は変更されています。\r\n保存しますか。"),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // A save that did not happen (cancelled or failed) keeps the window open.
        if (answer == QMessageBox::Cancel || (answer == QMessageBox::Yes && !SaveTextFile())) {
            event->ignore();
            return;
        }
    }
    // The data manager keeps its placement when it closes; that goes into the file too.
    if (m_dataManager)
        m_dataManager->close();
    collectSettings();
    const QString settingsFile = files::settingsFile(m_state.dataFolder);
    // A failed settings write is reported but does not stop the window closing.
    const text::TextWriteResult r = WriteSettings(settingsFile, m_state.settings);
    if (!r.ok())
        tell(QStringLiteral("設定を保存できませんでした。\r\n") + settingsFile +
             QStringLiteral("\r\n") + r.detailLine());
    event->accept();
    // Emitted only once the close is accepted.
    Q_EMIT closed();
}

void FrmInput::collectSettings()
{
    Settings& s = m_state.settings;
    // The inner geometry both ways, so that a window comes back exactly where it was.
    const QRect g = isMaximized() || isMinimized() ? normalGeometry() : geometry();
    s.mainleft = pixelsToTwips(g.left());
    s.maintop = pixelsToTwips(g.top());
    s.mainwidth = pixelsToTwips(g.width());
    s.mainheight = pixelsToTwips(g.height());
    // 0 normal, 1 minimised, 2 maximised, as applySettings reads them.
    s.mainwindowstate = isMinimized() ? 1 : isMaximized() ? 2 : 0;
    // The stored name is kept when it resolves to the editor's family, so a name that Qt maps to
    // another family is not rewritten on every close.
    s.textfontname = m_editor->font().family() == QFont(s.textfontname).family()
                         ? s.textfontname
                         : m_editor->font().family();
    s.textfontvalue = m_editor->font().pointSizeF();
    s.bunruikeywordsWidth = m_keywordPanel->widthTwips();
    s.bunruislash = m_slashMenuItem->isChecked();
    s.mouseinputterleft = m_strip->topLeftTwips().x();
    s.mouseinputtertop = m_strip->topLeftTwips().y();
    s.mouseinputtervisible = m_stripMenuItem->isChecked();
    // Read back from the hidden menu item, which rememberUsedFile keeps equal to the settings
    // field.
    s.usefile = m_usedFileItem->text();
}

void FrmInput::setCaptionToFilePart()
{
    setWindowTitle(QStringLiteral("Tallyra - ") + captionFileName(m_state.currentFile));
}

void FrmInput::rememberUsedFile(const QString& path)
{
    m_usedFileItem->setText(path);
    m_state.settings.usefile = path;
}

void FrmInput::onTextChanged()
{
    m_modified = true;
    // Only an open data manager holds data that this edit makes stale.
    if (m_state.dataManagerOpen)
        setReloadEnabled(true);
    // The counts go back to bare captions; a click on them computes fresh numbers.
    setReadout(m_gyoulabel, QStringLiteral("Lines"));
    setReadout(m_receiptlabel2, QString());
    if (m_problems->isVisible())
        m_problemsTimer->start();
    if (!m_drafts.empty())
        m_relinkTimer->start();
}

void FrmInput::updateSelectedAmount()
{
    const QString selection = m_editor->selectedEditorText();
    if (selection.isEmpty()) {
        setReadout(m_yensiguma, QStringLiteral("0"));
        return;
    }
    // A selection that gives no amount leaves the previous figure shown.
    if (const std::optional<double> total = SelectedAmount(selection, m_state.settings))
        setReadout(m_yensiguma, selectedAmountText(*total));
}

void FrmInput::countReceipts()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ParseOutcome outcome = m_state.parseText(m_editor->editorText());
    QApplication::restoreOverrideCursor();
    // The count is shown from the results even when the parse stopped early; its message then
    // follows.
    setReadout(m_receiptlabel2, receiptCountCaption(m_state.results.receiptCount));
    if (!outcome.complete)
        tell(outcome.message);
}

bool FrmInput::FindNext()
{
    const QString& search = m_state.searchString;
    if (search.isEmpty())
        return false;
    // The search starts at the selection's start in the whole plain text.
    const qsizetype at =
        findNextIndex(m_editor->wholePlainText(), search, m_editor->textCursor().selectionStart());
    if (at < 0) {
        m_dialogs.message(this, QMessageBox::Information, QStringLiteral("検索終了"),
                          QStringLiteral("文字列が見当たりません。"),
                          QMessageBox::Ok | QMessageBox::Cancel);
        return false;
    }
    // The match is selected over the search text's length.
    m_editor->selectRange(at, search.size());
    return true;
}

void FrmInput::openFindDialog()
{
    if (!askTopmost())
        return;
    // The dialog opens with the current selection as its text.
    const std::optional<EditorDialogs::FindRequest> request = m_dialogs.findText(
        this, pos() + QPoint(twipsToPixels(600), twipsToPixels(600)),
        m_editor->textCursor().selectedText(), m_state.searchHistory, m_editor->font());
    if (!request)
        return;
    m_state.searchString = request->text;
    m_state.searchHistory = request->history;
    // The caret goes to the start first, so FindNext, which searches from the selection's start,
    // begins at the top of the text.
    m_editor->moveCursor(QTextCursor::Start);
    if (!request->byDate) {
        FindNext();
        return;
    }
    // A text without a date leaves the date the last reading left.
    ParseState& st = m_state.parse;
    ReadDateLine(st, request->text);
    // A missing or zero year, month or day rejects the date.
    const auto zero = [](const std::optional<double>& v) { return !v || *v == 0; };
    if (zero(st.year) || zero(st.month) || zero(st.day)) {
        tell(QStringLiteral("日付の指定が間違っています。"));
        return;
    }
    // A date with no line on or after it gives the no-data message.
    if (!selectDateLine(*st.year, *st.month, *st.day))
        tell(QStringLiteral("データがありません。"));
}

bool FrmInput::selectDateLine(double year, double month, double day)
{
    const QString line = FindDateLine(m_editor->editorText(), year, month, day);
    if (line.isEmpty())
        return false;
    // The first place the line's text stands, which may be an earlier line of the same text.
    m_editor->selectRange(m_editor->wholePlainText().indexOf(line), line.size());
    return true;
}

QString FrmInput::receiptText() const
{
    return m_editor->editorText();
}

void FrmInput::bringToFront()
{
    show();
    raise();
    activateWindow();
}

void FrmInput::setReloadEnabled(bool enabled)
{
    // The menu item and the toolbar button change together here.
    m_reloadAction->setEnabled(enabled);
    m_buttons[2]->setEnabled(enabled);
}

void FrmInput::openDataManager()
{
    // Without a data manager link nothing opens.
    if (m_dataManager)
        m_dataManager->open();
}

// Both price windows read the text as a reload does, tax pass included; a
// second click reads it again into the window already open.
void FrmInput::openItemPrices()
{
    if (!askTopmost())
        return;
    // One window of each kind is kept: findChild finds the open one and gives it the newly read
    // rows, else a new one is made.
    ItemTable rows = prices::rowsAsReceiptDat(m_editor->editorText(), m_state.settings);
    auto* window = findChild<prices::FrmItemPrices*>();
    if (window)
        window->setRows(std::move(rows));
    else
        window = new prices::FrmItemPrices(std::move(rows), this);
    window->show();
    window->raise();
    window->activateWindow();
}

void FrmInput::openPriceChanges()
{
    if (!askTopmost())
        return;
    const ItemTable rows = prices::rowsAsReceiptDat(m_editor->editorText(), m_state.settings);
    auto* window = findChild<prices::FrmPriceChanges*>();
    if (window)
        window->setRows(rows);
    else
        window = new prices::FrmPriceChanges(rows, this);
    window->show();
    window->raise();
    window->activateWindow();
}

void FrmInput::reloadData()
{
    // The data manager reloads through its own command; the problems list is refreshed as well.
    if (m_dataManager)
        m_dataManager->writeCommand(QStringLiteral("reload_click"));
    refreshProblems();
}

void FrmInput::showProblems()
{
    // A place is chosen only when a docked list opens; a floating one reappears where it was.
    const bool opening = m_problems->isHidden();
    if (opening && !m_problems->isFloating()) {
        // A narrow window keeps its text: the list goes under it.
        const ProblemsDockPlace place = placeProblemsDock(width(), height());
        addDockWidget(place.below ? Qt::BottomDockWidgetArea : Qt::RightDockWidgetArea, m_problems);
        // Shown before resizeDocks so the dock is in the layout when its size is set; a 900 by 600
        // window gives a side list 300 wide, a 600 by 900 one a list 300 high below.
        m_problems->show();
        resizeDocks({m_problems}, {place.size}, place.below ? Qt::Vertical : Qt::Horizontal);
    }
    m_problems->show();
    m_problems->raise();
    refreshProblems();
}

void FrmInput::refreshProblems()
{
    // Stops a pending timed refresh, since this one covers it; a hidden list is not rebuilt.
    m_problemsTimer->stop();
    if (!m_problems->isVisible())
        return;
    std::vector<TextProblem> problems = FindTextProblems(m_editor->editorText(), m_state.settings);
    const DraftsInText drafts = draftsInText(*m_editor->document());
    if (!drafts.placed.empty()) {
        const std::vector<TextProblem> more = listDraftProblems(
            m_editor->wholePlainText().split(u'\n'), drafts.placed, m_state.settings);
        problems.insert(problems.end(), more.begin(), more.end());
        // stable_sort keeps text problems ahead of draft problems on the same line, since they
        // were added first.
        std::stable_sort(
            problems.begin(), problems.end(),
            [](const TextProblem& a, const TextProblem& b) { return a.line < b.line; });
    }
    m_problems->showProblems(problems);
}

void FrmInput::openDroppedFiles(const QStringList& paths)
{
    // Images are read as drafts; a drop of texts opens them as ever.
    QStringList pictures, texts;
    // Anything not recognised as a picture kind counts as a text.
    for (const QString& path : paths)
        (imagereading::pictureKind(path) == imagereading::PictureKind::Other ? texts : pictures)
            << path;
    if (pictures.isEmpty()) {
        // Each text replaces the one before it, so the last readable one stays in the editor.
        for (const QString& path : texts) {
            m_dropped = true;
            DropFile(path);
        }
        return;
    }
    if (!texts.isEmpty()) {
        QStringList names;
        for (const QString& path : texts)
            names << QFileInfo(path).fileName();
        // Texts dropped together with images are named and left unopened.
        tell(QStringLiteral("画像と一緒にドロップされたテキストは開きません。\r\n") +
             names.join(QStringLiteral("\r\n")));
    }
    readReceiptImages(pictures);
}

void FrmInput::chooseReceiptImages()
{
    const QStringList paths =
        m_dialogs.openImageFileNames(this, openDialogStart(m_state.currentFile));
    if (!paths.isEmpty())
        readReceiptImages(paths);
}

QWidget* FrmInput::draftImagePanel() const
{
    return m_draftPanel;
}

void FrmInput::readReceiptImages(const QStringList& paths)
{
    // Only one reading at a time; a request while one runs is dropped.
    if (m_imageRun)
        return;
    QStringList images, refused;
    // Files of another picture kind are refused with the reason prepareReceiptImage gives for
    // them.
    for (const QString& path : paths) {
        if (imagereading::pictureKind(path) == imagereading::PictureKind::Image)
            images << path;
        else
            refused << imagereading::prepareReceiptImage(path).error;
    }
    if (!refused.isEmpty())
        tell(refused.join(QStringLiteral("\r\n")));
    if (images.isEmpty())
        return;

    // The names already in the text are the spellings the drafts take.
    m_editor->finishLoading();
    std::optional<imagereading::Vocabulary> vocabulary;
    // A blank text gives no vocabulary; otherwise it comes from the item table of a fresh parse.
    if (const QString text = m_editor->editorText(); !text.trimmed().isEmpty()) {
        m_state.parseText(text);
        vocabulary = imagereading::Vocabulary::fromItemTable(m_state.results.itemTable);
    }

    // Starts empty for this run.
    m_readImages.clear();
    auto* run = new ImageReadingRun(images, m_makeRecognizer, std::move(vocabulary), this);
    m_imageRun = run;
    const int count = int(images.size());
    // With three images the label starts at (1/3), and after the third is read it shows min(4, 3),
    // so (3/3).
    const auto label = [count](int done) {
        return QStringLiteral("レシートの画像を読み取っています (%1/%2)")
            .arg(std::min(done + 1, count))
            .arg(count);
    };
    auto* progress = new QProgressDialog(label(0), QStringLiteral("キャンセル"), 0, count, this);
    progress->setObjectName(QStringLiteral("ImageReadingProgress"));
    progress->setWindowTitle(QStringLiteral("画像から読み取り"));
    progress->setWindowModality(Qt::WindowModal);
    // It neither closes nor resets on reaching the maximum; finishImageRun hides and deletes it.
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    progress->setMinimumDuration(0);
    progress->setValue(0);
    m_imageProgress = progress;
    // Images are collected in the order their signals arrive, and the bar moves to the count read
    // so far.
    connect(run, &ImageReadingRun::imageRead, this,
            [this, progress, label](int index, std::shared_ptr<const ReadReceiptImage> image) {
                m_readImages.push_back(std::move(image));
                progress->setValue(index + 1);
                progress->setLabelText(label(index + 1));
            });
    connect(run, &ImageReadingRun::finished, this, &FrmInput::finishImageRun);
    // Cancel finishes the run with no error text.
    connect(progress, &QProgressDialog::canceled, this, [this] { finishImageRun(QString()); });
    run->start();
}

void FrmInput::finishImageRun(const QString& error)
{
    ImageReadingRun* run = m_imageRun;
    // Both the run's finished signal and Cancel lead here; whichever comes second finds no run and
    // returns.
    if (!run)
        return;
    m_imageRun = nullptr;
    // Disconnected first so that nothing more from this run reaches the window.
    disconnect(run, nullptr, this, nullptr);
    // A cancelled run ends with the image it is reading, then goes.
    if (run->isRunning()) {
        run->cancel();
        connect(run, &ImageReadingRun::finished, run, &QObject::deleteLater);
    } else {
        run->deleteLater();
    }
    if (m_imageProgress) {
        disconnect(m_imageProgress, nullptr, this, nullptr);
        m_imageProgress->hide();
        m_imageProgress->deleteLater();
    }

    QStringList messages;
    if (!error.isEmpty())
        messages << error;
    // Whatever was read before a cancel still becomes drafts.
    const auto records = draftRecordsOf(m_readImages, messages);
    m_readImages.clear();
    insertDrafts(records);
    if (!messages.isEmpty())
        tell(messages.join(QStringLiteral("\r\n")));
}

void FrmInput::insertDrafts(const std::vector<std::shared_ptr<const DraftRecord>>& records)
{
    if (records.empty())
        return;
    m_editor->finishLoading();
    // The drafts go in relative to the caret's line; `first` is the line where they start, and the
    // caret is moved there below.
    const int first =
        tallyra::insertDrafts(*m_editor->document(), m_editor->textCursor().blockNumber(), records);
    m_drafts.insert(m_drafts.end(), records.begin(), records.end());

    // Read before showDraftPanel, which shows the panel.
    const bool panelWasHidden = m_draftPanel->isHidden();
    showDraftPanel();
    goToLine(first);
    showDraftUnderCaret();
    // Any draft with problems opens the problems list; otherwise an open list is only refreshed.
    const bool doubtful = std::any_of(records.begin(), records.end(),
                                      [](const auto& r) { return !r->draft.problems.empty(); });
    if (doubtful)
        showProblems();
    else
        refreshProblems();
    // Opened together on one side, the picture and the list share it evenly
    // once the docks are laid out.
    if (panelWasHidden)
        QTimer::singleShot(0, this, [this] {
            if (m_problems->isVisible() && m_draftPanel->isVisible() && !m_problems->isFloating() &&
                !m_draftPanel->isFloating() &&
                dockWidgetArea(m_problems) == dockWidgetArea(m_draftPanel))
                resizeDocks({m_draftPanel, m_problems}, {height() / 2, height() / 2}, Qt::Vertical);
        });
}

void FrmInput::showDraftPanel()
{
    // An already visible panel keeps its place and size.
    if (!m_draftPanel->isHidden())
        return;
    if (!m_draftPanel->isFloating()) {
        // The picture comes beside the text, the window widened for it as far as the screen allows.
        constexpr int panelWidth = 280;
        const QScreen* screen = this->screen();
        // Without a screen the window may widen the full 280; a 1000-pixel window on an 1100-pixel
        // screen grows to 1100.
        const int widest = screen ? screen->availableGeometry().width() : width() + panelWidth;
        if (!isMaximized() && !isFullScreen())
            resize(std::min(width() + panelWidth, widest), height());
        m_draftPanel->show();
        resizeDocks({m_draftPanel}, {panelWidth}, Qt::Horizontal);
    }
    m_draftPanel->show();
    m_draftPanel->raise();
}

void FrmInput::showDraftUnderCaret()
{
    // A line outside any draft clears the outline on the picture.
    if (const DraftLineData* data = draftLineOf(m_editor->textCursor().block()))
        m_draftPanel->showDraft(data->record, data->index);
    else
        m_draftPanel->picture()->clearOutline();
}

void FrmInput::goToDraftPoint(QPoint point)
{
    const DraftRecord* record = m_draftPanel->picture()->record();
    if (!record)
        return;
    // -1 when no box holds the point; a deleted draft line likewise gives line -1, and either case
    // leaves the caret where it is.
    const int index = boxAtPoint(record->boxes, point);
    if (index < 0)
        return;
    const int line = lineOfDraftLine(*m_editor->document(), record, index);
    if (line >= 0)
        goToLine(line);
}

void FrmInput::goToLine(int line)
{
    // The editor takes the focus only when the caret could be put on the line.
    if (m_editor->putCaretOnLine(line))
        m_editor->setFocus();
}

void FrmInput::openSettings()
{
    // After OK the settings are applied again to the frame colour, the font with the keyword list,
    // and the highlighter.
    if (!m_dialogs.editSettings(this, pos() + QPoint(twipsToPixels(600), 0), m_state.settings))
        return;
    applyFrameColour();
    applyTextFont();
    m_highlighter->settingsChanged();
}

void FrmInput::OpenInputTool(const QString& page)
{
    // Only one input tool is open at a time; the old one closes before the new one opens.
    if (m_inputTool)
        m_inputTool->close();
    FrmInputtool::Context context;
    context.page = page;
    context.today = QDate::currentDate();
    context.returnTimes = m_state.settings.textreturntimes;
    const QString text = m_editor->editorText();
    // Names are offered only on the store and item pages of a non-empty text, from a fresh parse.
    if ((page == u"店名" || page == u"明細") && !text.isEmpty()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_state.parseText(text);
        QApplication::restoreOverrideCursor();
        const ItemTable& rows = m_state.results.itemTable;
        context.names = page == u"店名" ? storeNames(rows) : itemNames(rows);
    }
    context.insert = [this](const QString& inserted) { m_editor->insertBeforeSelection(inserted); };
    context.returnTimesChanged = [this](int n) { m_state.settings.textreturntimes = n; };
    context.tell = [this](QWidget* over, const QString& message) {
        m_dialogs.message(over, QMessageBox::Information, QStringLiteral("Tallyra"), message,
                          QMessageBox::Ok);
    };
    auto* tool = new FrmInputtool(std::move(context), this);
    // When the tool finishes, the strip's pressed buttons are let go.
    connect(tool, &FrmInputtool::finished, m_strip, &InputStrip::releaseButtons);
    const QScreen* screen = this->screen();
    // Placed from the pointer's position; without a screen a 1024 by 768 one is assumed.
    tool->move(FrmInputtool::placement(QCursor::pos(), tool->size(),
                                       screen ? screen->size() : QSize(1024, 768)));
    tool->show();
    tool->raise();
    tool->activateWindow();
    m_inputTool = tool;
}

void FrmInput::openHelp()
{
    // Created on first use and kept; its text follows the editor font.
    if (!m_help)
        m_help =
            new FrmHelp(m_editor->font(), frameColour(m_state.settings.mainframecolor, palette()),
                        m_dialogs, this);
    // Each opening moves the kept window back beside the editor.
    m_help->move(pos() + QPoint(twipsToPixels(210), twipsToPixels(600)));
    m_help->show();
    m_help->raise();
}

void FrmInput::openFormatCard()
{
    if (!m_formatCard)
        m_formatCard =
            new Syosikicard(frameColour(m_state.settings.mainframecolor, palette()), this);
    m_formatCard->move(pos() + QPoint(twipsToPixels(1200), twipsToPixels(1200)));
    m_formatCard->show();
    m_formatCard->raise();
}

void FrmInput::checkDatesAndTimes()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_state.parseText(m_editor->editorText());
    // The check runs on the item table of a fresh parse; the problems list is refreshed before the
    // report is shown.
    const QString report = CheckDatesAndTimes(m_state.results.itemTable);
    QApplication::restoreOverrideCursor();
    refreshProblems();
    tell(report);
}

bool FrmInput::askTopmost()
{
    if (!m_state.settings.maintopmost)
        return true;
    const auto answer =
        m_dialogs.message(this, QMessageBox::Question, QStringLiteral("Tallyra"),
                          QStringLiteral("サブウインドウ表示のため、最前列表示を無効にします。"),
                          QMessageBox::Ok | QMessageBox::Cancel);
    if (answer != QMessageBox::Ok)
        return false;
    // Agreeing turns topmost off in the settings too, so it is saved that way; show() is needed
    // because changing a window flag hides a visible window.
    m_state.settings.maintopmost = false;
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    show();
    return true;
}

void FrmInput::openKeywordEditor()
{
    if (!askTopmost())
        return;
    // Runs only when the dialog asks to extract: an incomplete parse shows its message, and both
    // that and an empty table give nothing.
    const auto extract = [this]() -> std::optional<QStringList> {
        const ParseOutcome outcome = m_state.parseText(m_editor->editorText());
        if (!outcome.complete) {
            tell(outcome.message);
            return std::nullopt;
        }
        if (m_state.results.itemTable.isEmpty())
            return std::nullopt;
        return categoriesByAmount(m_state.results.itemTable);
    };
    const std::optional<QStringList> edited =
        m_dialogs.editKeywords(this, pos() + QPoint(twipsToPixels(600), twipsToPixels(600)),
                               m_state.settings.keywords, m_editor->font(), extract);
    if (!edited)
        return;
    // The edited list replaces the settings list, and the menu and panel are rebuilt from it.
    m_state.settings.keywords = *edited;
    buildKeywordList();
}

void FrmInput::printText()
{
    // The pages are split from the whole text and titled with the file's caption name; the PDF
    // dialog starts from the current file's place.
    printOrSavePdf(m_dialogs, this,
                   textPrintJob(m_dialogs, splitPrintPages(m_editor->editorText()),
                                m_editor->font(), captionFileName(m_state.currentFile)),
                   pdfDialogStart(m_state.currentFile));
}

void FrmInput::insertKeyword(int index)
{
    // A function key beyond the panel's keyword count inserts nothing.
    if (index < m_keywordPanel->keywordCount()) {
        m_editor->typeOverSelection(m_keywordPanel->insertionText(index));
    }
}

bool FrmInput::eventFilter(QObject* watched, QEvent* event)
{
    // The base also resizes when a dock beside it opens, and the layout follows that too.
    if (watched == m_base && event->type() == QEvent::Resize && !isMinimized())
        applyLayout();
    // Back in the text, the input tool closes and the strip's buttons are let
    // go. The window coming back to the front is not that: the tool closes
    // itself when the user clicks elsewhere, and after its own message the
    // window manager may bring this window up for a moment.
    if (watched == m_editor && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) {
        if (m_inputTool)
            m_inputTool->close();
        m_strip->releaseButtons();
    }
    if (event->type() == QEvent::MouseButtonPress) {
        // A click on the line count counts the lines; a click on the receipt picture parses the
        // text and counts the receipts.
        if (watched == m_gyoulabel)
            setReadout(m_gyoulabel, lineCountCaption(m_editor->editorText()));
        else if (watched == m_receiptlabel1)
            countReceipts();
    }
    // Each event goes on to the base class's filter; none is consumed here.
    return QMainWindow::eventFilter(watched, event);
}

QMessageBox::StandardButton FrmInput::tell(const QString& text)
{
    // Each plain notice of the window is an information box with OK, asked through m_dialogs.
    return m_dialogs.message(this, QMessageBox::Information, QStringLiteral("Tallyra"), text,
                             QMessageBox::Ok);
}

} // namespace tallyra
