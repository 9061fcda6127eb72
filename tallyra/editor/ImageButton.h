#pragma once

#include <QAbstractButton>

namespace tallyra {

// A 32 x 32 picture of a raised button with an icon, sunken while pressed.
// Like every button it acts on release, and only when the pointer is still
// over it.
class ImageButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Icon { Save, Data, Reload };
    ImageButton(Icon icon, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {32, 32}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Icon m_icon;
};

} // namespace tallyra
