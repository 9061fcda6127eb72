#include "common/widgets/ProgramInterface.h"

#include "common/widgets/FocusVisibleStyle.h"

#include <QApplication>
#include <QIcon>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyle>
#include <QTranslator>

namespace widgets {

void SetUpProgramInterface(QApplication& app)
{
    auto* qtTranslation = new QTranslator(&app);
    if (qtTranslation->load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"),
                            QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTranslation);
    else
        delete qtTranslation;

    // The font names stored in settings and used by the drawings are those of
    // the Windows fonts; these are the installed fonts that stand for them.
    QFont::insertSubstitutions(QStringLiteral("ＭＳ ゴシック"), {QStringLiteral("IPAGothic")});
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), {QStringLiteral("IPAPGothic")});
    QFont::insertSubstitutions(QStringLiteral("ＭＳ 明朝"), {QStringLiteral("IPAMincho")});

    // The style takes over the platform's and is owned by the application.
    QApplication::setStyle(new FocusVisibleStyle(QApplication::style()->name()));

    // The icon an install lays in the icon theme, and the menu entry the
    // desktop groups the windows under; a program run from its build folder
    // finds no such icon and keeps the platform's.
    QGuiApplication::setDesktopFileName(QStringLiteral("tallyra"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("tallyra")));
}

} // namespace widgets
