#pragma once

#include <QDateTime>
#include <QDialog>
#include <QWidget>

class QPlainTextEdit;
class QStatusBar;

namespace tallyra {

class EditorDialogs;

// The input guide as scrollable, printable text.
class FrmHelp : public QWidget {
    Q_OBJECT
public:
    FrmHelp(const QFont& textFont, const QColor& frame, EditorDialogs& dialogs,
            QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPlainTextEdit* m_text;
    QStatusBar* m_status;
};

// A fixed example of a typed receipt, with what it means.
class Syosikicard : public QDialog {
    Q_OBJECT
public:
    Syosikicard(const QColor& frame, QWidget* parent = nullptr);
};

// The version, with today's date and the time, and the folder the suite
// keeps its files in (`dataFolder`, as files::dataFolderDescription says it).
class FrmAboutme : public QDialog {
    Q_OBJECT
public:
    FrmAboutme(const QColor& frame, const QDateTime& now, const QString& dataFolder,
               QWidget* parent = nullptr);
};

// "2009年5月26日(火)" for the version window.
QString longDateWithWeekday(QDate date);

} // namespace tallyra
