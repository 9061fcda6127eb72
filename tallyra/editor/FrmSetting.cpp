/*
 * Edits the settings in place through a fixed-size dialog. The comment marks, frame colour and
 * text font are shown in a grid. The tax labels, tax rate and two check boxes are also built and
 * filled from the settings, but hidden. The frame colour is held in m_frameColour and the font in
 * the two font labels' texts; clicking either opens the colour or font picker of EditorDialogs.
 * Each default button resets its own fields, and nothing reaches the settings until OK copies
 * every widget back, checks the tax and font, and accepts.
 */
#include "tallyra/editor/FrmSetting.h"

#include "common/text/TextRules.h"
#include "tallyra/editor/EditorDialogs.h"
#include "tallyra/editor/FrameColour.h"

#include <QCheckBox>
#include <QEvent>
#include <functional>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tallyra {

namespace {

// A label that acts on a click, as the colour sample and the font strip do.
class ClickLabel : public QLabel {
public:
    // Any mouse press, of any button, runs the action at once rather than waiting for the release.
    ClickLabel(const QString& text, QWidget* parent, std::function<void()> onClick)
        : QLabel(text, parent), m_onClick(std::move(onClick))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mousePressEvent(QMouseEvent*) override { m_onClick(); }

private:
    std::function<void()> m_onClick;
};

QPushButton* button(const QString& caption, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // With no button auto-default and none made default, Enter in a field presses no button just
    // because it has focus.
    b->setAutoDefault(false);
    return b;
}

QLineEdit* field(const QString& value, const char* name, const QFont& font, QWidget* parent)
{
    auto* e = new QLineEdit(value, parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setFont(font);
    return e;
}

} // namespace

FrmSetting::FrmSetting(Settings& settings, EditorDialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_settings(settings),
      m_dialogs(dialogs), m_frameColour(settings.mainframecolor)
{
    setObjectName(QStringLiteral("frmSetting"));
    setWindowTitle(QStringLiteral("設定"));
    QFont textFont(settings.textfontname);
    textFont.setPointSizeF(settings.textfontvalue);

    m_commentA = field(settings.commentA, "Text1", textFont, this);
    m_commentB = field(settings.commentB, "Text2", textFont, this);
    m_taxLabel1 = field(settings.taxcancel1, "Text3", textFont, this);
    m_tax = field(text::printNumber(settings.tax, false), "Text4", textFont, this);
    m_taxLabel2 = field(settings.taxcancel2, "Text5", textFont, this);
    m_errorthrow = new QCheckBox(
        QStringLiteral("テキスト分解プログラムの　　実行エラー回避を有効にする"), this);
    m_errorthrow->setObjectName(QStringLiteral("errorthrowcheck"));
    m_errorthrow->setChecked(settings.errorthrow);
    m_topmost = new QCheckBox(QStringLiteral("最前列表示:"), this);
    m_topmost->setObjectName(QStringLiteral("Topmost_Switch"));
    m_topmost->setChecked(settings.maintopmost);

    m_frameSample = new ClickLabel(QStringLiteral("ﾌﾚｰﾑ(ｸﾘｯｸ)"), this, [this] {
        // The picker opens on the colour now shown; an invalid result means it was cancelled and
        // leaves the colour unchanged.
        const QColor chosen = m_dialogs.chooseColour(this, frameColour(m_frameColour, palette()));
        if (chosen.isValid()) {
            m_frameColour = frameColourNumber(chosen);
            showFrameColour();
        }
    });
    m_frameSample->setObjectName(QStringLiteral("Picture2"));
    m_frameSample->setAlignment(Qt::AlignCenter);
    m_frameSample->setAutoFillBackground(true);
    m_frameSample->setFrameShape(QFrame::Box);
    m_frameSample->setMinimumSize(120, 28);
    // Paints the sample with the colour read from the settings before the dialog first shows.
    showFrameColour();

    auto* fontBase = new QFrame(this);
    fontBase->setObjectName(QStringLiteral("Fontbase"));
    fontBase->setAutoFillBackground(true);
    QPalette paleYellow = fontBase->palette();
    paleYellow.setColor(QPalette::Window, QColor(255, 255, 192));
    fontBase->setPalette(paleYellow);
    auto* fontRow = new QHBoxLayout(fontBase);
    // The family name and the size label both open the same font picker.
    m_fontSample = new ClickLabel(QString(), fontBase, [this] { chooseFont(); });
    m_fontSample->setObjectName(QStringLiteral("Fontsample"));
    m_fontValue = new ClickLabel(QString(), fontBase, [this] { chooseFont(); });
    m_fontValue->setObjectName(QStringLiteral("FontValue"));
    fontRow->addWidget(m_fontSample, 1);
    fontRow->addWidget(m_fontValue);
    // From here on the two labels hold the chosen font: the sample's text is the family and the
    // value's text is the size, and chooseFont and ok read them back.
    showFont(settings.textfontname, settings.textfontvalue);

    QPushButton* commentDefault = button(QStringLiteral("ﾃﾞﾌｫﾙﾄ"), "Command1", this);
    QPushButton* frameDefault = button(QStringLiteral("ﾃﾞﾌｫﾙﾄ"), "Command4", this);
    QPushButton* fontDefault = button(QStringLiteral("ﾃﾞﾌｫﾙﾄ"), "Command7", this);
    QPushButton* taxLabelDefault = button(QStringLiteral("ﾃﾞﾌｫﾙﾄ"), "Command5", this);
    QPushButton* taxDefault = button(QStringLiteral("ﾃﾞﾌｫﾙﾄ"), "Command6", this);
    QPushButton* okButton = button(QStringLiteral("OK"), "Command2", this);
    QPushButton* cancel = button(QStringLiteral("ｷｬﾝｾﾙ"), "Command3", this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("・文書読み取りプログラム"), this), 0, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("コメント記号設定:"), this), 1, 0);
    auto* comments = new QHBoxLayout;
    comments->addWidget(m_commentA);
    comments->addWidget(new QLabel(QStringLiteral("コメント"), this));
    comments->addWidget(m_commentB);
    grid->addLayout(comments, 1, 1, 1, 2);
    grid->addWidget(commentDefault, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("・ウインドウ"), this), 2, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("フレーム色:"), this), 3, 0);
    grid->addWidget(m_frameSample, 3, 1, 1, 2);
    grid->addWidget(frameDefault, 3, 3);
    grid->addWidget(new QLabel(QStringLiteral("テキストのフォント:"), this), 4, 0);
    grid->addWidget(fontBase, 4, 1, 1, 2);
    grid->addWidget(fontDefault, 4, 3);
    grid->addWidget(okButton, 5, 2);
    grid->addWidget(cancel, 5, 3);

    // Kept, loaded and written back, but not offered.
    for (QWidget* hidden :
         {static_cast<QWidget*>(m_taxLabel1), static_cast<QWidget*>(m_taxLabel2),
          static_cast<QWidget*>(m_tax), static_cast<QWidget*>(m_errorthrow),
          static_cast<QWidget*>(m_topmost), static_cast<QWidget*>(taxLabelDefault),
          static_cast<QWidget*>(taxDefault)})
        hidden->hide();

    // Each default button changes only the widgets beside it; the settings change only when OK
    // runs.
    connect(commentDefault, &QPushButton::clicked, this, [this] {
        m_commentA->setText(QStringLiteral("「"));
        m_commentB->setText(QStringLiteral("」"));
    });
    connect(frameDefault, &QPushButton::clicked, this, [this] {
        m_frameColour = ButtonFaceColour;
        showFrameColour();
    });
    // The default font goes through showFont, so the labels now hold it and OK will save it.
    connect(fontDefault, &QPushButton::clicked, this,
            [this] { showFont(QStringLiteral("ＭＳ Ｐゴシック"), 10); });
    connect(taxLabelDefault, &QPushButton::clicked, this, [this] {
        m_taxLabel1->setText(QStringLiteral("税込"));
        m_taxLabel2->setText(QStringLiteral("免税"));
    });
    connect(taxDefault, &QPushButton::clicked, this,
            [this] { m_tax->setText(QStringLiteral("5")); });
    connect(okButton, &QPushButton::clicked, this, &FrmSetting::ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject); // Esc as well
    // Fixes the size to the finished grid's size hint, so this must stay after every widget is
    // added to the grid.
    setFixedSize(sizeHint());
}

void FrmSetting::showFrameColour()
{
    QPalette p = m_frameSample->palette();
    // The stored colour number is resolved against the dialog's palette, so the sample shows the
    // same colour the picker opens with.
    p.setColor(QPalette::Window, frameColour(m_frameColour, palette()));
    m_frameSample->setPalette(p);
}

void FrmSetting::showFont(const QString& name, double size)
{
    QFont font(name);
    font.setPointSizeF(size);
    m_fontSample->setFont(font);
    // The family name is drawn in its own font, and the size is shown as plain number text.
    m_fontSample->setText(name);
    m_fontValue->setText(text::plainNumber(size));
}

void FrmSetting::chooseFont()
{
    // Rebuilds the font from the labels, so the picker opens on what is shown, including a default
    // just applied.
    QFont current(m_fontSample->text());
    current.setPointSizeF(text::readNumber(m_fontValue->text()));
    // An empty optional means the picker was cancelled, and the labels stay as they were.
    if (const std::optional<QFont> chosen = m_dialogs.chooseFont(this, current))
        showFont(chosen->family(), chosen->pointSizeF());
}

void FrmSetting::ok()
{
    m_settings.commentA = m_commentA->text();
    m_settings.commentB = m_commentB->text();
    m_settings.taxcancel1 = m_taxLabel1->text();
    m_settings.taxcancel2 = m_taxLabel2->text();
    m_settings.tax = text::readNumber(m_tax->text());
    // Example: a tax of 120 answered No stores 0 and carries on; answered Yes, it returns with the
    // dialog still open for another try.
    if (m_settings.tax < 0 || m_settings.tax > 99) {
        const auto answer =
            m_dialogs.message(this, QMessageBox::Question, QStringLiteral("税割合設定"),
                              QStringLiteral("税は0～99の値にして下さい。\r\n入力しなおしますか。"),
                              QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::Yes)
            return;
        m_settings.tax = 0;
    }
    m_settings.errorthrow = m_errorthrow->isChecked();
    m_settings.maintopmost = m_topmost->isChecked();
    m_settings.mainframecolor = m_frameColour;
    m_settings.textfontname = m_fontSample->text();
    m_settings.textfontvalue = text::readNumber(m_fontValue->text());
    // A font that cannot be used falls back to the program's own.
    if (m_settings.textfontname.isEmpty() || !(m_settings.textfontvalue > 0) ||
        m_settings.textfontvalue > 1000) {
        m_settings.textfontname = QStringLiteral("ＭＳ ゴシック");
        m_settings.textfontvalue = 9.75;
    }
    accept();
}

} // namespace tallyra
