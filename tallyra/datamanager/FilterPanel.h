#pragma once

#include "tallyra/datamanager/DataFilter.h"

#include <QFrame>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace tallyra {

// The filter panel of the data list: seven conditions, each a check box with
// its input(s), and OK / キャンセル.
class FilterPanel : public QFrame {
    Q_OBJECT
public:
    enum Condition { Store, Month, Date, Weekday, TimeBand, Category, Amount, ConditionCount };

    explicit FilterPanel(QWidget* parent = nullptr);

    // The items of the store, month and category lists, asked for each time
    // their box is ticked.
    void setItemSource(std::function<QStringList(Condition)> source)
    {
        m_itemSource = std::move(source);
    }

    // Unticks every condition (the inputs grey out and keep their items).
    void untickAll();
    // Unticks the list conditions that have no chosen item.
    void dropUnchosen();
    bool isTicked(Condition c) const;
    void setTicked(Condition c, bool ticked);

    // The ticked conditions with their values. The date is the typed text;
    // the caller reads it (an unreadable one is an error, an empty one no condition).
    FilterConditions conditions() const;
    QString dateText() const;

Q_SIGNALS:
    void monthTicked();
    void okPressed();

private:
    void onTicked(Condition c, bool ticked);
    QList<QWidget*> inputsOf(Condition c) const;

    std::array<QCheckBox*, ConditionCount> m_checks{};
    QComboBox* m_store = nullptr;
    QComboBox* m_month = nullptr;
    QLineEdit* m_date = nullptr;
    QComboBox* m_weekday = nullptr;
    QComboBox* m_bandStart = nullptr;
    QComboBox* m_bandEnd = nullptr;
    QComboBox* m_category = nullptr;
    QLineEdit* m_amountFrom = nullptr;
    QLineEdit* m_amountTo = nullptr;
    std::function<QStringList(Condition)> m_itemSource;
};

} // namespace tallyra
