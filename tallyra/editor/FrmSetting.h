#pragma once

#include "tallyra/settings/Settings.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace tallyra {

class EditorDialogs;

// The settings dialog: comment marks, the frame colour and the text font.
// The tax options, error-avoid mode and the topmost flag ride along hidden,
// loaded and written back as they are.
class FrmSetting : public QDialog {
    Q_OBJECT
public:
    // Edits `settings` in place: OK writes every value; a tax out of range
    // answered with "return to the dialog" has already written the marks
    // and tax labels, which a later Cancel leaves as they are.
    FrmSetting(Settings& settings, EditorDialogs& dialogs, QWidget* parent = nullptr);

private:
    void ok();
    void showFrameColour();
    void showFont(const QString& name, double size);
    void chooseFont();

    Settings& m_settings;
    EditorDialogs& m_dialogs;
    QLineEdit* m_commentA;
    QLineEdit* m_commentB;
    QLineEdit* m_taxLabel1;
    QLineEdit* m_taxLabel2;
    QLineEdit* m_tax;
    QCheckBox* m_errorthrow;
    QCheckBox* m_topmost;
    QLabel* m_frameSample;
    QLabel* m_fontSample;
    QLabel* m_fontValue;
    qint32 m_frameColour;
};

} // namespace tallyra
