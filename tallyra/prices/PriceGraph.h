#pragma once
// The graph of one item's amounts over time: one colour per store, its
// legend on top, amounts up the left, the first and last date along the foot.

#include "tallyra/prices/PriceRules.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <vector>

class QPainter;

namespace tallyra::prices {

// The colour of the store at `index` of the series (the cheapest is 0).
QColor storeColour(int index);

// Where everything of the graph stands for a drawing of `size` in `font`.
class PriceGraphLayout {
public:
    PriceGraphLayout(const std::vector<PriceSeries>& series, QSize size, const QFont& font);

    QRect plot() const { return m_plot; }
    // The legend's entries: a colour box and the store name beside it. The
    // legend takes at most a third of the height: the stores past it are
    // counted after the last entry (the store list has their colours too).
    const std::vector<QRect>& legendBoxes() const { return m_legendBoxes; }
    QPoint legendMoreAt() const { return m_legendMoreAt; }
    double scaleMax() const { return m_scaleMax; }
    qint64 firstDay() const { return m_firstDay; }
    qint64 lastDay() const { return m_lastDay; }
    // The point of an amount on a day.
    QPointF at(qint64 day, double amount) const;

private:
    QRect m_plot;
    std::vector<QRect> m_legendBoxes;
    QPoint m_legendMoreAt;
    double m_scaleMax = 0;
    qint64 m_firstDay = 0;
    qint64 m_lastDay = 0;
};

// A store's colour faded towards white: the other stores while one is chosen.
QColor fadedColour(const QColor& colour);

// Draws the graph onto `painter`'s device, filling `size`. With `chosen` (an
// index of `series`) that store is drawn over the others in its colour and
// the others faded.
void drawPriceGraph(QPainter& painter, QSize size, const std::vector<PriceSeries>& series,
                    const QFont& font, int chosen = -1);

} // namespace tallyra::prices
