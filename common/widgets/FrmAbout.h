#pragma once

#include <QDialog>
#include <QVersionNumber>

namespace widgets {

// The version window of an add-in: its title, "ﾊﾞｰｼﾞｮﾝ " with
// major.minor.revision, what the program does, and OK. Modal.
class FrmAbout : public QDialog {
    Q_OBJECT
public:
    FrmAbout(const QString& title, const QString& description, const QVersionNumber& version,
             QWidget* parent = nullptr);

    // "ﾊﾞｰｼﾞｮﾝ 1.2.0": always three numbers, the missing ones 0.
    static QString versionText(const QVersionNumber& version);
};

} // namespace widgets
