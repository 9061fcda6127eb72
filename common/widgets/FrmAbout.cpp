/*
 * Builds the fixed-size modal version dialog, every child placed by a twips rectangle that
 * twipsToPixels turns into pixels: an icon, an enlarged bold title, the version line, a wrapped
 * description, a sunken rule and a default OK button that accepts.
 */
#include "common/widgets/FrmAbout.h"

#include "common/text/Twips.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace widgets {
namespace {

using text::twipsToPixels;

QLabel* labelAt(const QString& text, const char* name, const QRect& twips, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(twipsToPixels(twips));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

FrmAbout::FrmAbout(const QString& title, const QString& description, const QVersionNumber& version,
                   QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(title + QStringLiteral("のﾊﾞｰｼﾞｮﾝ情報"));
    setModal(true);
    // 5730 × 3555 twips at 15 twips per pixel come to 382 × 237 pixels.
    setFixedSize(twipsToPixels(5730), twipsToPixels(3555));

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->setGeometry(twipsToPixels(QRect(240, 240, 540, 540)));
    // 480 twips is a 32-pixel icon inside the 36-pixel label.
    const int side = twipsToPixels(480);
    // With no application window icon set, the style's information icon stands in.
    icon->setPixmap(QApplication::windowIcon().isNull()
                        ? style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(side)
                        : QApplication::windowIcon().pixmap(side));

    QLabel* name = labelAt(title, "lblTitle", QRect(1050, 240, 4335, 480), this);
    QFont big = name->font();
    // One and a half times the label's font, e.g. 9 points becomes 13.5.
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    name->setFont(big);
    labelAt(versionText(version), "lblVersion", QRect(1050, 780, 4335, 225), this);
    QLabel* what = labelAt(description, "lblDescription", QRect(1050, 1125, 4335, 1170), this);
    // Wrapped so a long description breaks inside its 289 × 78 pixel box.
    what->setWordWrap(true);

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(twipsToPixels(QRect(225, 2430, 5280, 30)));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(twipsToPixels(QRect(4245, 2625, 1260, 345)));
    // Default, so Enter in the dialog presses OK and closes it accepted.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

QString FrmAbout::versionText(const QVersionNumber& version)
{
    return QStringLiteral("ﾊﾞｰｼﾞｮﾝ %1.%2.%3")
        .arg(version.majorVersion())
        .arg(version.minorVersion())
        .arg(version.microVersion());
}

} // namespace widgets
