#pragma once

#include "tallyra/editor/InputToolPages.h"

#include <QDate>
#include <QElapsedTimer>
#include <QWidget>
#include <functional>
#include <memory>

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tallyra {

// The mouse input tool: a small window at the pointer offering the names,
// a date, a time, an amount or line breaks to put at the editor's caret.
class FrmInputtool : public QWidget {
    Q_OBJECT
public:
    struct Context {
        QString page;      // "店名", "日付", "時間", "明細", "金額" or "ﾘﾀｰﾝ"
        QStringList names; // store or item names of the text, for those pages
        QDate today;
        int returnTimes = 0;                         // the count box's start value
        std::function<void(const QString&)> insert;  // puts text at the caret
        std::function<void(int)> returnTimesChanged; // keeps the count box's value
        // A message with an OK button, over the window given.
        std::function<void(QWidget*, const QString&)> tell;
    };
    explicit FrmInputtool(Context context, QWidget* parent = nullptr);
    ~FrmInputtool() override;

    QString toolText() const;

    // Where the tool opens for a pointer at `pointer` (pixels): below and
    // right of it, kept inside the screen, or above it when there is no room below.
    static QPoint placement(QPoint pointer, QSize window, QSize screen);

    // After its own message box closes, a window manager may hand the
    // activation to the main window before the tool has it back; for this
    // long a lost activation brings the tool back instead of closing it.
    static constexpr int SettleAfterMessageMs = 1000;

Q_SIGNALS:
    void finished();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildNames(bool items);
    void buildDate();
    void buildTime();
    void buildAmount();
    void buildReturn();
    QListWidget* pickList(const QString& name, const QStringList& items, int x, int y, int w,
                          int h);
    void compose();
    void ok();
    void finish();

    Context m_context;
    QLineEdit* m_text = nullptr;
    QPushButton* m_ok = nullptr;
    std::vector<QListWidget*> m_lists;
    std::unique_ptr<DatePage> m_date;
    std::unique_ptr<TimePage> m_time;
    AmountPage m_amount;
    // Active since it opened or since its own message box closed: only then
    // does losing the activation mean a click elsewhere.
    bool m_wasActive = false;
    bool m_finished = false;
    bool m_telling = false; // our own message box is up
    QElapsedTimer m_toldAt; // when our own message box closed
};

} // namespace tallyra
