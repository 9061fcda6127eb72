#pragma once
// How a box shows that what is typed in it cannot be used: red text on a
// pale red ground until it can.

class QLineEdit;

namespace widgets {

void MarkInvalidInput(QLineEdit& box, bool invalid);

} // namespace widgets
