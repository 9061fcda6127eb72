#pragma once
// The data range menu makes a submenu's items when it is about to show;
// these open them as a user's pointer would.

#include <QAction>
#include <QMenu>

namespace addins::test {

// Opens every submenu under `menu` once, so that all its items exist.
inline void openRangeSubmenus(QMenu* menu)
{
    for (QAction* a : menu->actions())
        if (QMenu* sub = a->menu()) {
            emit sub->aboutToShow();
            openRangeSubmenus(sub);
        }
}

// The items under `menu`, submenus walked in place, without separators.
inline QList<QAction*> rangeItemsUnder(QMenu* menu)
{
    QList<QAction*> out;
    for (QAction* a : menu->actions()) {
        if (QMenu* sub = a->menu())
            out += rangeItemsUnder(sub);
        else if (!a->isSeparator())
            out << a;
    }
    return out;
}

} // namespace addins::test
