#pragma once

#include "addins/core/FilterRecord.h"

#include <QWidget>

#include <array>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace addins {

class AddinMessages;
class AddinSession;

// The filter window "フィルター": six pages of criteria under the tabs of
// `tabMain`. Any change of a criterion is announced once, so the graph can
// mark the rows anew.
class FrmFilter : public QWidget {
    Q_OBJECT
public:
    // Messages are titled `programTitle`.
    FrmFilter(const QString& programTitle, AddinMessages& messages, QWidget* parent = nullptr);

    // FillFilterLists: the store and category names of the whole file.
    void fillFilterLists(const AddinSession& session);
    // What the controls hold now.
    FilterRecord filterRecord() const;

signals:
    void filterChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* makePage(int index);
    void buildStorePage(QWidget* page);
    void buildCategoryPage(QWidget* page);
    void buildDayPage(QWidget* page);
    void buildTimePage(QWidget* page);
    void buildItemPage(QWidget* page);
    void buildAmountPage(QWidget* page);
    void showPage(int index);
    void layoutPages();

    void addDate();
    void addItemText();
    // Removes the selected entry of `list`; nothing when none is selected.
    void removeSelected(QListWidget* list);

    QString m_title;
    AddinMessages& m_messages;
    QTabWidget* m_tabs = nullptr;
    std::array<QWidget*, 6> m_pages{};
    QListWidget* m_stores = nullptr;
    QListWidget* m_categories = nullptr;
    QListWidget* m_days = nullptr;
    QLineEdit* m_dayInput = nullptr;
    QListWidget* m_weekdays = nullptr;
    QListWidget* m_hours = nullptr;
    QListWidget* m_itemTexts = nullptr;
    QLineEdit* m_itemInput = nullptr;
    std::array<QLineEdit*, 2> m_amounts{};
};

} // namespace addins
