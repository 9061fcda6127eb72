#pragma once

#include "addins/core/RangeMenus.h"

#include <QObject>

#include <functional>

class QAction;
class QActionGroup;
class QMenu;

namespace addins {

// Fills the data range menu: "すべて", the year items, then the month items
// in one submenu per year. Where the years are more than the screen can show,
// they go into submenus of 10, 100, ... years, so that every menu fits the
// screen. A submenu's items are made when it is first about to show: a span
// of thousands of years costs no more than the menus opened.
class RangeMenuBuilder : public QObject {
    Q_OBJECT
public:
    RangeMenuBuilder(QMenu& menu, QObject* parent = nullptr);

    // Empties the menu and fills its first level for `menus`, with `checked`
    // ticked. `menus` must outlive the menu's items.
    void rebuild(const RangeMenus& menus, RangeChoice checked);
    // Ticks the item of `choice`, now or when it is made.
    void check(RangeChoice choice);

signals:
    void chosen(RangeChoice choice);

private:
    // How many items a menu can show on its screen, less `reserved` of them.
    int fit(int reserved) const;
    void addYearEntries(QMenu& menu, YearBlock block, int fit);
    void addMonthEntries(QMenu& menu, YearBlock block, int fit);
    void addMonthsOf(QMenu& menu, int year);
    // An empty submenu that fills itself when first about to show.
    QMenu* addLazySubmenu(QMenu& menu, const QString& title, const QString& name,
                          std::function<void(QMenu&)> fill);
    QAction* addItem(QMenu& menu, const QString& caption, const QString& name, RangeChoice choice);
    static bool same(RangeChoice a, RangeChoice b);

    QMenu& m_menu;
    const RangeMenus* m_menus = nullptr;
    RangeChoice m_checked;
    QActionGroup* m_group = nullptr;
};

} // namespace addins
