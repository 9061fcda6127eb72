#pragma once

#include <functional>

class QScrollBar;
class QWidget;

namespace widgets {

// PageUp and PageDown on `drawing`, once a click or Tab has given it the
// focus, move the scroll bar `bar()` names by a page, as a click in the bar's
// trough does; nothing while that bar is hidden or there is no bar.
void PageWithKeys(QWidget& drawing, std::function<QScrollBar*()> bar);

} // namespace widgets
