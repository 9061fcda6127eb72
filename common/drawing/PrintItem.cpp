#include "common/drawing/PrintItem.h"

#include "common/text/TextRules.h"

namespace drawing {

// A number in a list always has something after it as far as spacing goes:
// the trailing space is printed even when it is the last item.
PrintItem::PrintItem(double number) : text_(text::printNumber(number, true)) {}

} // namespace drawing
