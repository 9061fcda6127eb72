#pragma once
// An add-in on the shared main window as its main() makes it, shown and
// painted, on 100,000 generated receipts: what the window benchmarks time.

#include "addins/common/AddinMessages.h"
#include "addins/core/AddinSession.h"
#include "addins/core/FrmMain.h"
#include "bench/AddinData.h"

#include <QApplication>

#include <memory>

namespace bench {

inline const QByteArray& hundredThousandReceipts()
{
    static const QByteArray bytes = receiptDat(100000);
    return bytes;
}

struct AddinWindow {
    explicit AddinWindow(addins::AddinProgram p) : program(std::move(p)), session(read())
    {
        window = std::make_unique<addins::FrmMain>(session, program, messages);
        window->show();
        QApplication::processEvents();
    }
    static addins::DataTable read()
    {
        addins::DataTable table;
        addins::ReadReceiptBytes(hundredThousandReceipts(), table);
        return table;
    }
    template <typename T> T* find(const char* name) const
    {
        return window->findChild<T*>(QString::fromLatin1(name));
    }

    addins::AddinProgram program;
    addins::AddinSession session;
    addins::AddinMessages messages;
    std::unique_ptr<addins::FrmMain> window;
};

} // namespace bench
