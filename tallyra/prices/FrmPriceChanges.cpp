/*
 * Builds the price-change window. setRows builds a PriceIndex over the rows and asks it for the
 * changes ending on the latest dated day. It then fills a large label with the basket change, a
 * label naming the two spans, and a list of items with their medians and changes. The index lives
 * only inside setRows, so the window keeps no rows between reloads.
 */
#include "tallyra/prices/FrmPriceChanges.h"

#include "common/text/TextRules.h"
#include "tallyra/parser/ItemTexts.h"
#include "tallyra/prices/PriceRules.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tallyra::prices {
namespace {

QString medianText(double amount)
{
    return QLocale(QLocale::Japanese).toString(amount, 'f', amount == qRound64(amount) ? 0 : 2) +
           QStringLiteral("円");
}

} // namespace

QString changeText(double change)
{
    // The percent is rounded to one decimal before its sign is chosen. For example, 0.1234 becomes
    // 12.3 and shows as "+12.3%". A change of -0.0004 rounds to -0.0, which compares equal to 0
    // and shows as "±0.0%" rather than "-0.0%".
    const double percent = roundHalfAwayFromZero(change * 100, 1);
    const QString digits = QString::number(std::abs(percent), 'f', 1);
    if (percent == 0)
        return QStringLiteral("±") + digits + u'%';
    return (percent > 0 ? u'+' : u'-') + digits + u'%';
}

FrmPriceChanges::FrmPriceChanges(const ItemTable& rows, QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmPriceChanges"));
    setWindowTitle(QStringLiteral("値上がり"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(620, 520);

    m_basket = new QLabel(this);
    m_basket->setObjectName(QStringLiteral("lblBasket"));
    m_basket->setTextFormat(Qt::PlainText);
    QFont big = m_basket->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    m_basket->setFont(big);
    m_spans = new QLabel(this);
    m_spans->setObjectName(QStringLiteral("lblSpans"));
    m_spans->setWordWrap(true);

    m_items = new QTreeWidget(this);
    m_items->setObjectName(QStringLiteral("lstPriceChanges"));
    m_items->setRootIsDecorated(false);
    m_items->setAlternatingRowColors(true);
    m_items->setUniformRowHeights(true);
    m_items->setHeaderLabels({QStringLiteral("品目"), QStringLiteral("前の中央値"),
                              QStringLiteral("最近の中央値"), QStringLiteral("変化")});
    // The names take what the figures leave: the figures stay beside them.
    m_items->header()->setStretchLastSection(false);
    m_items->header()->setSectionResizeMode(0, QHeaderView::Stretch);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_basket);
    layout->addWidget(m_spans);
    layout->addWidget(m_items, 1);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    setRows(rows);
}

void FrmPriceChanges::setRows(const ItemTable& rows)
{
    const PriceIndex index(rows);
    // latestDay is invalid when no row has a calendar date. changes then returns an invalid `to`,
    // and that case is handled next.
    const PriceChanges changes = index.changes(index.latestDay());
    m_items->clear();
    if (!changes.to.isValid()) {
        m_basket->setText(QStringLiteral("日付のある明細がありません。"));
        m_spans->clear();
        return;
    }
    m_basket->setText(QStringLiteral("家計の値上がり: ") +
                      (changes.basket ? changeText(*changes.basket) : QStringLiteral("—")));
    // The spans run from day to-729 to to-365 and from to-364 to to: two adjoining spans of 365
    // days each.
    QString spans = QStringLiteral("%1〜%2 と %3〜%4 の両方で買った品目 %5 件の中央値。")
                        .arg(dateText(changes.from), dateText(changes.from.addDays(364)),
                             dateText(changes.to.addDays(-364)), dateText(changes.to))
                        .arg(changes.items.size());
    if (index.skipped() > 0)
        spans += QStringLiteral("暦にない日付の明細 %1 件は除いています。").arg(index.skipped());
    m_spans->setText(spans);

    QList<QTreeWidgetItem*> items;
    for (const PriceChange& c : changes.items) {
        auto* item = new QTreeWidgetItem({text::shownText(c.item), medianText(c.earlier),
                                          medianText(c.recent),
                                          c.change ? changeText(*c.change) : QStringLiteral("—")});
        for (int col = 1; col <= 3; ++col)
            item->setTextAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
        // A rise is red and a fall blue. A zero change or a missing one keeps the default colour.
        if (c.change && *c.change > 0)
            item->setForeground(3, QColor(0xb0, 0x00, 0x00));
        else if (c.change && *c.change < 0)
            item->setForeground(3, QColor(0x00, 0x60, 0xb0));
        items << item;
    }
    m_items->addTopLevelItems(items);
    for (int col = 1; col <= 3; ++col)
        m_items->resizeColumnToContents(col);
    // The first item, the largest rise, starts selected.
    if (!items.isEmpty())
        m_items->setCurrentItem(items.front());
}

} // namespace tallyra::prices
