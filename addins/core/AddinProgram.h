#pragma once
// What makes the shared main, filter, list and graph windows one program or
// another: its title and description, its graphs and whether a period can be
// dragged over them.

#include "addins/core/GraphDraws.h"

#include <QString>
#include <QVersionNumber>

#include <vector>

namespace addins {

struct GraphTab {
    QString caption; // the tab's text
    GraphKind kind;  // what it draws
};

struct AddinProgram {
    QString title;       // "Prodigo": the main window's caption, the version window
    QString description; // the version window's text
    QVersionNumber version;
    std::vector<GraphTab> graphTabs;
    // Dragging over a daily, weekly or monthly graph lists that period's items.
    bool rangeSelection = false;
};

} // namespace addins
