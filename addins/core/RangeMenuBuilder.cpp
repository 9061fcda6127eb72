/*
 * Builds the data range menu from a RangeMenus list. rebuild clears the menu and fills its first
 * level, giving the years and the per-year month submenus half of what the screen can show each.
 * Where they do not fit, they go into nested submenus whose items are made only when first about
 * to show. Every item is checkable in one exclusive QActionGroup and keeps its choice in its data,
 * so check can find it later. A choice not yet made is stored in m_checked and ticked when its
 * item is made.
 */
#include "addins/core/RangeMenuBuilder.h"

#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QMenu>
#include <QPoint>
#include <QScreen>

#include <algorithm>

namespace addins {
namespace {

// The height a menu's items and its frame take, measured on a menu that is never shown.
struct MenuMetrics {
    // item starts at 1 so fit never divides by zero.
    int frame = 0;
    int item = 1;
    int separator = 0;
};

MenuMetrics measureMenu(const QMenu& like)
{
    // The probe takes the menu's font so its heights match the real menu's. One item's height less
    // the step to two items is the frame: heights 30 and 52 give an item of 22 and a frame of 8;
    // the separator is what a third step adds.
    QMenu probe;
    probe.setFont(like.font());
    probe.addAction(QStringLiteral("2003年12月"));
    const int one = probe.sizeHint().height();
    probe.addAction(QStringLiteral("2003年12月"));
    const int two = probe.sizeHint().height();
    probe.addSeparator();
    const int withSeparator = probe.sizeHint().height();
    MenuMetrics m;
    m.item = std::max(two - one, 1);
    m.frame = one - m.item;
    m.separator = withSeparator - two;
    return m;
}

} // namespace

RangeMenuBuilder::RangeMenuBuilder(QMenu& menu, QObject* parent) : QObject(parent), m_menu(menu) {}

bool RangeMenuBuilder::same(RangeChoice a, RangeChoice b)
{
    return a.kind == b.kind && (a.kind == RangeKind::All || a.index == b.index);
}

int RangeMenuBuilder::fit(int reserved) const
{
    // A menu not yet shown may have no screen; then the primary screen is used, or 768 pixels if
    // there is none.
    const QScreen* screen = m_menu.screen() ? m_menu.screen() : QGuiApplication::primaryScreen();
    const int height = screen ? screen->availableGeometry().height() : 768;
    const MenuMetrics m = measureMenu(m_menu);
    // The frame, the reserved items and two separators come off the screen's height: 1040 pixels,
    // frame 8, item 22, one reserved item and separators of 9 leave 992, room for 45 items.
    return (height - m.frame - reserved * m.item - 2 * m.separator) / m.item;
}

void RangeMenuBuilder::rebuild(const RangeMenus& menus, RangeChoice checked)
{
    m_menu.clear();
    // clear() leaves the submenus, which the menu owns.
    qDeleteAll(m_menu.findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
    delete m_group;
    m_menus = &menus;
    m_checked = checked;
    // One item checked at a time: the range shown.
    m_group = new QActionGroup(this);
    m_group->setExclusive(true);
    addItem(m_menu, QStringLiteral("すべて"), QStringLiteral("mnuALLrange"), {RangeKind::All, 0});
    const YearBlock span = SpanYears(menus);
    // With no years only "すべて" is shown.
    if (span.count() <= 0)
        return;
    // The years and the months per year share the first level: half each.
    const int half = std::max(fit(1) / 2, 1);
    m_menu.addSeparator();
    addYearEntries(m_menu, span, half);
    m_menu.addSeparator();
    addMonthEntries(m_menu, span, half);
}

void RangeMenuBuilder::addYearEntries(QMenu& menu, YearBlock block, int fit)
{
    const std::vector<YearBlock> runs = GroupYears(block, fit);
    // No runs means the block fits, so its years go into this menu as items.
    if (runs.empty()) {
        for (int year = block.first; year <= block.last; ++year) {
            // One year item per year of the span, so YearIndex finds every year here.
            const int k = YearIndex(*m_menus, year);
            addItem(menu, m_menus->years[std::size_t(k)].caption,
                    QStringLiteral("mnuYearrange_%1").arg(k + 1), {RangeKind::Year, k});
        }
        return;
    }
    for (const YearBlock& run : runs)
        addLazySubmenu(menu, YearRunCaption(run),
                       QStringLiteral("mnuYearrun_%1_%2").arg(run.first).arg(run.last),
                       [this, run](QMenu& sub) { addYearEntries(sub, run, this->fit(0)); });
}

void RangeMenuBuilder::addMonthEntries(QMenu& menu, YearBlock block, int fit)
{
    const std::vector<YearBlock> runs = GroupYears(block, fit);
    if (runs.empty()) {
        // Each year's months get their own submenu, filled only when it opens.
        for (int year = block.first; year <= block.last; ++year)
            addLazySubmenu(menu, MonthRunCaption({year, year}),
                           QStringLiteral("mnuMonthsof_%1").arg(year),
                           [this, year](QMenu& sub) { addMonthsOf(sub, year); });
        return;
    }
    for (const YearBlock& run : runs)
        addLazySubmenu(menu, MonthRunCaption(run),
                       QStringLiteral("mnuMonthrun_%1_%2").arg(run.first).arg(run.last),
                       [this, run](QMenu& sub) { addMonthEntries(sub, run, this->fit(0)); });
}

void RangeMenuBuilder::addMonthsOf(QMenu& menu, int year)
{
    const IndexRun run = MonthsOfYear(*m_menus, year);
    for (int k = run.first; k <= run.last; ++k)
        addItem(menu, m_menus->months[std::size_t(k)].caption,
                QStringLiteral("mnuMonthrange_%1").arg(k + 1), {RangeKind::Month, k});
}

QMenu* RangeMenuBuilder::addLazySubmenu(QMenu& menu, const QString& title, const QString& name,
                                        std::function<void(QMenu&)> fill)
{
    // addMenu makes the submenu a child of `menu`, which is why rebuild can find and delete it.
    QMenu* sub = menu.addMenu(title);
    sub->setObjectName(name);
    sub->menuAction()->setObjectName(name);
    // A single-shot connection fills the submenu on its first showing only, so its items are never
    // added twice.
    connect(
        sub, &QMenu::aboutToShow, this, [sub, fill = std::move(fill)] { fill(*sub); },
        Qt::SingleShotConnection);
    return sub;
}

QAction* RangeMenuBuilder::addItem(QMenu& menu, const QString& caption, const QString& name,
                                   RangeChoice choice)
{
    QAction* item = menu.addAction(caption);
    item->setObjectName(name);
    item->setCheckable(true);
    // The kind and index ride in a QPoint, which check reads back to match items.
    item->setData(QPoint(int(choice.kind), choice.index));
    m_group->addAction(item);
    // Items made after a check call are ticked here from m_checked.
    item->setChecked(same(choice, m_checked));
    connect(item, &QAction::triggered, this, [this, choice] { emit chosen(choice); });
    return item;
}

void RangeMenuBuilder::check(RangeChoice choice)
{
    m_checked = choice;
    if (!m_group)
        return;
    for (QAction* item : m_group->actions()) {
        const QPoint made = item->data().toPoint();
        if (same({RangeKind(made.x()), made.y()}, choice)) {
            item->setChecked(true);
            return;
        }
    }
    // Not made yet: nothing shows ticked until its submenu opens.
    if (QAction* ticked = m_group->checkedAction())
        ticked->setChecked(false);
}

} // namespace addins
