#pragma once

#include <QFrame>
#include <QStringList>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;

namespace tallyra {

class ReceiptEditor;

// The category keyword panel at the right of the text: a click on a keyword
// (or its function key) types it at the caret, after a "/" when the slash
// option is checked; the grey strip at its left edge drags its width.
class KeywordPanel : public QFrame {
    Q_OBJECT
public:
    KeywordPanel(ReceiptEditor* editor, QWidget* parent);

    void setKeywords(const QStringList& keywords, const QFont& editorFont);
    int keywordCount() const { return int(m_names.size()); }
    // The keyword as it is typed: with a "/" in front while the option is checked.
    QString insertionText(int index) const;

    int widthTwips() const { return m_widthTwips; }
    void setWidthTwips(int twips) { m_widthTwips = twips; }

Q_SIGNALS:
    // The splitter was dragged: the width the panel would take, in twips.
    void widthDragged(int twips);
    void editKeywordsRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void pressOnKeyword(int index);
    void releaseOnKeyword(int index, bool inside);
    void setHighlighted(QLabel* label, bool on);

    ReceiptEditor* m_editor;
    QFrame* m_splitter;
    QPushButton* m_editButton;
    QCheckBox* m_slashOption;
    std::vector<QLabel*> m_tabs;
    std::vector<QLabel*> m_names;
    int m_widthTwips = 0;
    int m_dragStartX = 0;     // global pixels
    int m_dragStartWidth = 0; // twips
};

} // namespace tallyra
