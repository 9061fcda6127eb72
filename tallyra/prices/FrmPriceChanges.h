#pragma once

#include "tallyra/parser/ItemTable.h"

#include <QWidget>

class QLabel;
class QTreeWidget;

namespace tallyra::prices {

// "値上がり": the household's own price change (the basket figure) on top,
// then the items bought in both of the last two 365-day spans with their
// earlier and recent medians and the change, largest rise first. Esc closes.
class FrmPriceChanges : public QWidget {
    Q_OBJECT
public:
    explicit FrmPriceChanges(const ItemTable& rows, QWidget* parent = nullptr);
    // Reads other rows (a later reload).
    void setRows(const ItemTable& rows);

private:
    QLabel* m_basket = nullptr;
    QLabel* m_spans = nullptr;
    QTreeWidget* m_items = nullptr;
};

// "+12.3%", "-0.5%", "±0.0%": a change as the window shows it.
QString changeText(double change);

} // namespace tallyra::prices
