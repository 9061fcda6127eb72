#pragma once
// What a report shows at each place of its drawing: the bars, sectors and
// list entries a click can open the items of.

#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace tallyra {

// One bar, sector or list entry: which rows the report counted there and
// the value it shows for them.
struct ReportEntry {
    enum class Kind {
        Day,           // rows of one date text
        SpendingHour,  // receipts by their time's first two characters, none as 0
        ReceiptHour,   // receipts by their clock time; none without one
        Store,         // rows of one store name, the empty one included
        Category,      // rows of one category name, the empty one included
        CategoryStore, // rows of a category the store breakdown gave a store
        Row,           // one row
    };
    Kind kind = Kind::Row;
    QString key;      // the date, store or category text; Row: the item
    QString store;    // CategoryStore: the store
    int number = 0;   // SpendingHour, ReceiptHour: the hour; Row: the row
    double value = 0; // yen, or receipts where `receipts` is set
    bool receipts = false;
};

// Where each entry stands on the drawing, in twips of the whole drawing
// (also of the parts scrolled out of view).
class ReportTargets {
public:
    void addArea(const QRect& twips, ReportEntry entry);
    // A pie's sectors clockwise from twelve o'clock, each a share of `total`;
    // values of 0 or less take no room, as the pie draws them; a sector
    // without an entry opens nothing.
    void setPie(QPoint centre, int radius, double total,
                std::vector<std::pair<double, std::optional<ReportEntry>>> sectors);

    // The entry at `twips`; null where there is none.
    const ReportEntry* entryAt(QPoint twips) const;

private:
    std::vector<std::pair<QRect, ReportEntry>> m_areas;
    QPoint m_centre;
    int m_radius = 0;
    double m_total = 0;
    std::vector<std::pair<double, std::optional<ReportEntry>>> m_sectors;
};

} // namespace tallyra
