#pragma once

#include "tallyra/parser/ItemTable.h"
#include "tallyra/prices/PriceRules.h"

#include <QWidget>

#include <memory>
#include <vector>

class QCompleter;
class QLabel;
class QLineEdit;
class QStringListModel;
class QTreeView;
class QTreeWidget;

namespace tallyra::prices {

class PriceRowsModel;

// The graph of the item shown, drawn by drawPriceGraph.
class PriceGraphView : public QWidget {
public:
    explicit PriceGraphView(QWidget* parent = nullptr);
    void setSeries(std::vector<PriceSeries> series);
    const std::vector<PriceSeries>& series() const { return m_series; }
    // The store drawn over the others, the rest faded; -1 for none.
    void setChosen(int store);
    int chosen() const { return m_chosen; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<PriceSeries> m_series;
    int m_chosen = -1;
};

// "品目の値段": an item name with completion (a part of a name finds every
// name holding it, after folding), then the item's rows in date order, its
// graph with one colour per store, and per store the rows, lowest, highest
// and last amount, the cheapest store marked. Enter shows the name typed (or
// the first name holding it); choosing a store in its list draws it over the
// others in the graph; Esc closes.
class FrmItemPrices : public QWidget {
    Q_OBJECT
public:
    explicit FrmItemPrices(ItemTable rows, QWidget* parent = nullptr);
    ~FrmItemPrices() override;

    // Reads other rows (a later reload); the item shown stays if it is still there.
    void setRows(ItemTable rows);
    // Shows the item `name` matches after folding; false when none does.
    bool showItem(const QString& name);
    // The names the entry offers for `typed`.
    QStringList candidates(const QString& typed) const;

private:
    void showTyped();
    void offerCandidates(const QString& typed);

    ItemTable m_rows;
    std::unique_ptr<PriceIndex> m_index;
    QString m_shown;

    QLineEdit* m_name = nullptr;
    QCompleter* m_completer = nullptr;
    QStringListModel* m_names = nullptr;
    QLabel* m_summary = nullptr;
    PriceGraphView* m_graph = nullptr;
    PriceRowsModel* m_rowsModel = nullptr;
    QTreeView* m_rowList = nullptr;
    QTreeWidget* m_stores = nullptr;
};

} // namespace tallyra::prices
