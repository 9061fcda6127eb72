#pragma once
// The texts Hebdora's controls show and the values read back from them.

#include <QString>
#include <QStringList>

namespace hebdora {

// "Tallyra  3D graph"; the message boxes are titled with the program's name.
QString WindowCaption();
QString HebdoraTitle();

// The graphs offered: one, the weekday spending of three months.
QStringList ProgramListItems();
// The zoom list; "1" is chosen at start.
QStringList ZoomItems();
inline constexpr int StartZoomItem = 2;

// A rotation scroll bar's value (hundredths of a radian) in whole degrees,
// cut towards zero: 628 gives "359", -628 "-359".
QString DegreeText(int scrollValue);

// The viewpoint box for a value of the distance scroll bar (thousands): a
// space, the value and "000", as 100 gives " 100000".
QString ViewpointText(int scrollValue);

// The number a text starts with, as the zoom list and viewpoint box are read.
double NumberOf(const QString& text);

} // namespace hebdora
