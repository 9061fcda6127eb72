#pragma once

#include <QString>
#include <QStringView>

namespace tallyra {

// The line count caption, counted on a click: "Lines 5" for four CRs.
QString lineCountCaption(QStringView editorText);

// The receipt count caption after a parse: "× 3".
QString receiptCountCaption(int receiptCount);

} // namespace tallyra
