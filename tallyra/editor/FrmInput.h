#pragma once

#include "common/files/FileStamp.h"
#include "common/text/TextFile.h"
#include "tallyra/editor/EditorLayout.h"
#include "tallyra/editor/EditorLink.h"
#include "tallyra/editor/ImageReadingRun.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QProgressDialog;
class QTimer;

namespace tallyra {

class DataManagerLink;
class DraftImagePanel;
struct DraftRecord;
class EditorDialogs;
class ImageButton;
class InputStrip;
class KeywordPanel;
class ProblemsDock;
class ReadingHighlighter;
class ReceiptEditor;
struct TallyraState;

// Tallyra's main window: the receipt text with its toolbar, counts and
// category keyword panel, and the menus that reach every other window.
class FrmInput : public QMainWindow, public EditorLink {
    Q_OBJECT
public:
    FrmInput(TallyraState& state, EditorDialogs& dialogs, QWidget* parent = nullptr);

    // The start-up steps once the single-instance check has passed: settings,
    // then the text named by the command line or used last.
    void load(const QStringList& arguments);

    ReceiptEditor* editor() const { return m_editor; }
    bool isModified() const { return m_modified; }

    // The file commands; each returns whether it did what it was asked.
    bool OpenTextFile();
    bool SaveTextFile();
    bool SaveTextFileAs();
    void DropFile(const QString& path);

    // Selects the next occurrence of the text searched last, starting one
    // character after the selection's start.
    bool FindNext() override;
    // Selects the first date line on or after the given day (see FindDateLine);
    // false when there is none.
    bool selectDateLine(double year, double month, double day) override;
    QString receiptText() const override;
    void bringToFront() override;
    QWidget* editorWindow() override { return this; }

    // The data manager the data commands go to; none until the program sets it.
    void setDataManagerLink(DataManagerLink* link) { m_dataManager = link; }
    // The reload command's menu entry and toolbar button.
    void setReloadEnabled(bool enabled) override;

    // Reads receipt images into drafts on a thread of its own, behind a
    // progress dialog; the drafts go into the text when it is done or cancelled.
    void readReceiptImages(const QStringList& paths);
    // What images are read with; the recognition engine unless a test says otherwise.
    void setRecognizerMaker(RecognizerMaker make) { m_makeRecognizer = std::move(make); }
    QWidget* draftImagePanel() const;

    // Opens the mouse input tool at the pointer on one of its pages.
    void OpenInputTool(const QString& page);
    QWidget* inputTool() const { return m_inputTool; }

Q_SIGNALS:
    // The window closed for good: the program ends with it, whatever other
    // windows are still open.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildControls();
    void applyLayout();
    ReadoutWidths readoutWidths() const;
    // Sets a toolbar read-out and lays the row out again for its width.
    void setReadout(QLabel* readout, const QString& text);
    void applySettings();
    void collectSettings();
    void buildKeywordList();

    // Reads the text into the editor; the result says why it could not.
    text::TextReadResult readIntoEditor(const QString& path);
    bool writeEditorText(const QString& path);
    // Whether the text on disk may be replaced: true unless another program
    // saved it since it was read or written here and the user keeps that.
    bool mayOverwriteChangedFile(const QString& path);
    // The save question; false when the user cancelled.
    bool askToSave();
    void setCaptionToFilePart();
    void rememberUsedFile(const QString& path);

    void onTextChanged();
    void updateSelectedAmount();
    void countReceipts();
    void insertKeyword(int index);
    void printText();
    void checkDatesAndTimes();
    // Before a window of its own opens: a window kept above all others asks to stop being so.
    bool askTopmost();
    void openKeywordEditor();
    void openDataManager();
    void reloadData();
    void openItemPrices();
    void openPriceChanges();
    void showProblems();
    void refreshProblems();
    void goToLine(int line);
    void openDroppedFiles(const QStringList& paths);
    void chooseReceiptImages();
    void finishImageRun(const QString& error);
    // Each draft as one receipt at the caret's receipt boundary, all as one undo step.
    void insertDrafts(const std::vector<std::shared_ptr<const DraftRecord>>& records);
    void showDraftPanel();
    void showDraftUnderCaret();
    void goToDraftPoint(QPoint point);
    void openFindDialog();
    void openSettings();
    void openHelp();
    void openFormatCard();
    void applyFrameColour();
    void applyTextFont();
    QMessageBox::StandardButton tell(const QString& text);

    TallyraState& m_state;
    EditorDialogs& m_dialogs;
    DataManagerLink* m_dataManager = nullptr;
    bool m_modified = false;
    bool m_dropped = false;
    // The edited file as it was when last read or written here.
    files::FileStamp m_diskStamp;

    QFrame* m_base = nullptr;
    QFrame* m_toolbar = nullptr;
    std::vector<ImageButton*> m_buttons;
    QLabel* m_yensiguma = nullptr;
    QLabel* m_yenLabel = nullptr;
    QLabel* m_gyoulabel = nullptr;
    QLabel* m_receiptlabel1 = nullptr;
    QLabel* m_receiptlabel2 = nullptr;
    std::vector<QFrame*> m_frameLines;
    QFrame* m_textbase = nullptr;
    ReceiptEditor* m_editor = nullptr;
    KeywordPanel* m_keywordPanel = nullptr;
    InputStrip* m_strip = nullptr;
    QPointer<QWidget> m_inputTool; // gone once it closes
    QAction* m_stripMenuItem = nullptr;
    QWidget* m_help = nullptr;
    QWidget* m_formatCard = nullptr;

    ProblemsDock* m_problems = nullptr;
    ReadingHighlighter* m_highlighter = nullptr;
    QTimer* m_problemsTimer = nullptr; // a refresh once typing stops
    DraftImagePanel* m_draftPanel = nullptr;
    RecognizerMaker m_makeRecognizer;
    QPointer<ImageReadingRun> m_imageRun;
    QPointer<QProgressDialog> m_imageProgress;
    std::vector<std::shared_ptr<const ReadReceiptImage>> m_readImages; // of the run going on
    // Every draft put into this text, so that undo and redo can find them again.
    std::vector<std::shared_ptr<const DraftRecord>> m_drafts;
    QTimer* m_relinkTimer = nullptr;
    QAction* m_reloadAction = nullptr;
    QAction* m_slashMenuItem = nullptr;
    QAction* m_usedFileItem = nullptr;
    QMenu* m_keywordMenu = nullptr;
};

} // namespace tallyra
