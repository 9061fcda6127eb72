/*
 * Produces the fixed texts of Hebdora's controls and turns scroll-bar values into the texts shown
 * beside them. Numbers are read back through the shared text rules.
 */
#include "addins/hebdora/ControlTexts.h"

#include "common/text/TextRules.h"

#include <cmath>

namespace hebdora {

QString WindowCaption()
{
    return QStringLiteral("Tallyra  3D graph");
}

QString HebdoraTitle()
{
    return QStringLiteral("Hebdora");
}

QStringList ProgramListItems()
{
    return {QStringLiteral("曜日別支出額　(過去3ヶ月)")};
}

QStringList ZoomItems()
{
    return {QStringLiteral("0.5"), QStringLiteral("0.8"), QStringLiteral("1"),
            QStringLiteral("1.5"), QStringLiteral("2"),   QStringLiteral("3")};
}

QString DegreeText(int scrollValue)
{
    // The scroll bar's own approximation of pi, so 628 stays just under 360.
    const double degrees = scrollValue / 100.0 / 3.1415926 * 180;
    // Casting to an integer first keeps the fraction and exponent forms of a double out of the
    // text.
    return QString::number(static_cast<long long>(std::trunc(degrees)));
}

QString ViewpointText(int scrollValue)
{
    // Appending "000" as text scales by a thousand without arithmetic, so no int value can
    // overflow.
    return u' ' + QString::number(scrollValue) + QStringLiteral("000");
}

double NumberOf(const QString& text)
{
    return text::readNumber(text);
}

} // namespace hebdora
