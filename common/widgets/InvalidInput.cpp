/*
 * Replaces the box's own style sheet: red text on pink while invalid, and otherwise an empty
 * sheet, which gives back the inherited look.
 */
#include "common/widgets/InvalidInput.h"

#include <QLineEdit>

namespace widgets {

void MarkInvalidInput(QLineEdit& box, bool invalid)
{
    box.setStyleSheet(invalid ? QStringLiteral("QLineEdit { color: rgb(255, 0, 0); "
                                               "background: rgb(255, 210, 210); }")
                              : QString());
}

} // namespace widgets
