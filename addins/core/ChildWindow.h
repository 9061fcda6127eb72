#pragma once
// Small pieces the add-in windows share.

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>
#include <QWidget>

#include <initializer_list>

namespace addins {

// A child window lays out its controls only while it is not minimized: a
// minimized frame is no size to lay out in.
inline bool shownMinimized(const QWidget& form)
{
    return form.isMinimized() || (form.parentWidget() && form.parentWidget()->isMinimized());
}

// A list of many rows as the add-in windows show them: whole rows, no grid,
// one line each at a fixed height, which keeps a list of a million rows as
// quick as one of ten.
inline QTableView* makeRowList(QAbstractItemModel* model, QWidget* parent)
{
    auto* list = new QTableView(parent);
    list->setObjectName(QStringLiteral("ListView1"));
    list->setModel(model);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setShowGrid(false);
    list->setWordWrap(false);
    list->verticalHeader()->hide();
    list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 4);
    list->horizontalHeader()->setHighlightSections(false);
    return list;
}

// Makes each column of `view` as wide as its sample text, in the view's font.
inline void fitColumns(QTableView& view, std::initializer_list<const char16_t*> samples)
{
    const QFontMetrics metrics(view.font());
    const int padding = 2 * metrics.horizontalAdvance(u'0') + 8;
    int column = 0;
    for (const char16_t* sample : samples)
        view.setColumnWidth(column++,
                            metrics.horizontalAdvance(QString::fromUtf16(sample)) + padding);
}

} // namespace addins
