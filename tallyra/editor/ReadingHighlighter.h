#pragma once

#include "tallyra/editor/LineColours.h"
#include "tallyra/editor/LineReadingCache.h"

#include <QObject>
#include <QPointer>
#include <QTextLayout>

class QTextDocument;

namespace tallyra {

class ReceiptEditor;

// Colours each line of the editor for what the reader takes it for. Only the
// lines on screen are given their colours, when they come into view; the
// readings behind them follow every change one receipt at a time. The text
// itself is never touched: printing and saving see plain text. The colours
// are made readable on the editor's background and follow its palette.
class ReadingHighlighter : public QObject {
    Q_OBJECT
public:
    ReadingHighlighter(ReceiptEditor* editor, const Settings& settings);

    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }

    // The comment marks or tax labels changed: every line is read again.
    void settingsChanged();

    // The formats a line of `length` characters gets for its reading.
    static QList<QTextLayout::FormatRange> formatsFor(const LineReading& r, int length,
                                                      const LineColours& colours);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QColor background() const;
    void recolourAll();
    void attachToDocument();
    void onContentsChange(int position, int removed, int added);
    void colourVisibleLines();
    void clearAllColours();

    ReceiptEditor* m_editor;
    QPointer<QWidget> m_page; // the editor's viewport, which the filter watches
    QPointer<QTextDocument> m_document;
    LineReadingCache m_cache;
    LineColours m_colours;
    int m_blockCount = 0;
    bool m_enabled = true;
};

} // namespace tallyra
