/*
 * Parses the TALLYRA_VERSION string the build defines into a version number.
 */
#include "common/widgets/ProgramVersion.h"

#include <QString>

namespace widgets {

QVersionNumber ProgramVersion()
{
    return QVersionNumber::fromString(QStringLiteral(TALLYRA_VERSION));
}

} // namespace widgets
