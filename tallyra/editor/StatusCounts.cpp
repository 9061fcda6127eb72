/*
 * Builds the status bar captions: the line count as carriage returns plus one, and the receipt
 * count.
 */
#include "tallyra/editor/StatusCounts.h"

namespace tallyra {

QString lineCountCaption(QStringView editorText)
{
    return QStringLiteral("Lines ") + QString::number(editorText.count(u'\r') + 1);
}

QString receiptCountCaption(int receiptCount)
{
    return QStringLiteral("× ") + QString::number(receiptCount);
}

} // namespace tallyra
