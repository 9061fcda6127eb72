/*
 * Stands in for AddinMessages in window tests. Every message call is recorded with its icon,
 * title, text and buttons in shown, and no box appears. texts() lists the recorded texts in call
 * order.
 */
#pragma once
// Message boxes for add-in window tests: kept, not shown.

#include "addins/common/AddinMessages.h"

#include <QStringList>

namespace addins::test {

class RecordedMessages : public AddinMessages {
public:
    struct Shown {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
    };
    std::vector<Shown> shown;

    QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon icon, const QString& title,
                                        const QString& text,
                                        QMessageBox::StandardButtons buttons) override
    {
        shown.push_back({icon, title, text, buttons});
        // Ok is the answer to every call, whatever buttons were asked for.
        return QMessageBox::Ok;
    }

    QStringList texts() const
    {
        QStringList out;
        for (const Shown& s : shown)
            out << s.text;
        return out;
    }
};

} // namespace addins::test
