#pragma once

#include <QProxyStyle>

namespace widgets {

// The platform's style, with a push button that has the keyboard focus
// marked by a dotted frame inside its edge. Without it a focused button and
// the dialog's default button look alike, and a keyboard user cannot tell
// which one Space would press.
class FocusVisibleStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

} // namespace widgets
