// A button with the keyboard focus looks different from the dialog's default
// button, whichever of the two has it.

#include "common/widgets/FocusVisibleStyle.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <memory>
#include <gtest/gtest.h>

namespace {

QImage drawButton(const QStyle& style, bool isDefault, bool focused)
{
    QPushButton button(QStringLiteral("ジャンプ"));
    button.resize(62, 22);
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.rect = QRect(0, 0, 62, 22);
    option.state |= QStyle::State_Enabled | QStyle::State_Raised;
    if (isDefault)
        option.features |= QStyleOptionButton::DefaultButton;
    if (focused)
        option.state |= QStyle::State_HasFocus;
    else
        option.state &= ~QStyle::State_HasFocus;
    QImage image(62, 22, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    style.drawControl(QStyle::CE_PushButton, &option, &painter, &button);
    return image;
}

TEST(FocusVisibleStyle, AFocusedButtonIsToldApartFromTheDefaultOne)
{
    const widgets::FocusVisibleStyle style(QStringLiteral("Fusion"));
    for (const bool isDefault : {false, true}) {
        const QImage plain = drawButton(style, isDefault, false);
        const QImage focused = drawButton(style, isDefault, true);
        // The dotted frame three pixels inside the edge: at its corners and
        // along its top, where the caption never reaches.
        int top = 0, left = 0;
        for (int x = 3; x <= 57; ++x)
            top += focused.pixel(x, 3) != plain.pixel(x, 3) ? 1 : 0;
        for (int y = 3; y <= 17; ++y)
            left += focused.pixel(3, y) != plain.pixel(3, y) ? 1 : 0;
        EXPECT_GE(top, 12) << "default " << isDefault;
        EXPECT_GE(left, 4) << "default " << isDefault;
    }
    // Without the focus, buttons are drawn as the style underneath draws them.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    EXPECT_EQ(drawButton(style, true, false), drawButton(*fusion, true, false));
}

} // namespace
