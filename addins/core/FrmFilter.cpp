/*
 * Builds the filter window: six pages of controls, one per tab, and reads them back as a
 * FilterRecord. The tabs of tabMain hold empty widgets and only choose; the real pages are
 * children of the window itself, laid at one shared rectangle over the tab area, and showPage
 * shows the chosen one above the tabs. Every change of a criterion emits filterChanged: a check in
 * any checkable list, each edit of an amount box, and each date or item text added or removed.
 * fillFilterLists must run before the store and category lists hold anything, and refills them
 * without losing ticks.
 */
#include "addins/core/FrmFilter.h"

#include "addins/common/AddinMessages.h"
#include "addins/core/AddinSession.h"
#include "addins/core/ChildWindow.h"
#include "addins/core/DateEntry.h"
#include "common/text/TextRules.h"
#include "common/text/Twips.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

namespace addins {
namespace {

using text::pixelsToTwips;
using text::twipsToPixels;

// One caption per page, in the order of m_pages; the constructor builds the pages by the same
// indexes 0 to 5.
const char16_t* const TabCaptions[6] = {u"店名",   u"分類名",     u"日付・曜日",
                                        u"時間帯", u"特定の明細", u"金額"};
// Sunday first, so item i fills FilterRecord::weekdays[i].
const char16_t* const WeekdayItems[7] = {u"日", u"月", u"火", u"水", u"木", u"金", u"土"};

QListWidget* makeList(const char* name, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setUniformItemSizes(true);
    return list;
}

// The name an item stands for; the item shows it cut when it is very long.
constexpr int FullTextRole = Qt::UserRole + 1;

// The item shows text::shownText of the name but keeps the whole name under FullTextRole, which
// checkedTexts reads, so a shortened name still matches the data.
void addCheckItem(QListWidget* list, const QString& text, bool ticked = false)
{
    auto* item = new QListWidgetItem(text::shownText(text), list);
    item->setData(FullTextRole, text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

QPushButton* makeButton(const QString& caption, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QLineEdit* makeEntry(const char* name, QWidget* parent)
{
    auto* entry = new QLineEdit(parent);
    entry->setObjectName(QString::fromLatin1(name));
    return entry;
}

QLabel* makeLabel(const QString& text, const char* name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// Reads the whole names from FullTextRole, not the shown text; an item added without that role
// would give an empty string.
QStringList checkedTexts(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            out << list->item(i)->data(FullTextRole).toString();
    return out;
}

// Reads the shown text, which is the whole entry for the date and item lists, since their items
// are added as typed or normalized, never shortened.
QStringList allTexts(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Copies the first N check states; when the list has fewer items, the remaining entries keep their
// default false.
template <std::size_t N> void readChecks(const QListWidget* list, std::array<bool, N>& checks)
{
    for (std::size_t i = 0; i < N && int(i) < list->count(); ++i)
        checks[i] = list->item(int(i))->checkState() == Qt::Checked;
}

} // namespace

FrmFilter::FrmFilter(const QString& programTitle, AddinMessages& messages, QWidget* parent)
    : QWidget(parent), m_title(programTitle), m_messages(messages)
{
    setObjectName(QStringLiteral("frmFilter"));
    setWindowTitle(QStringLiteral("フィルター"));

    // The tabs only choose; the pages lie over them at their own places.
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabMain"));
    for (const char16_t* caption : TabCaptions)
        m_tabs->addTab(new QWidget, QString::fromUtf16(caption));
    // Pages are made with the window as parent, not the tab widget, so layoutPages can place them
    // by the window's own twips.
    for (int i = 0; i < 6; ++i)
        m_pages[std::size_t(i)] = makePage(i);
    buildStorePage(m_pages[0]);
    buildCategoryPage(m_pages[1]);
    buildDayPage(m_pages[2]);
    buildTimePage(m_pages[3]);
    buildItemPage(m_pages[4]);
    buildAmountPage(m_pages[5]);
    // Connected before showPage(0) so every later tab choice swaps the page; the first call shows
    // page 0 by hand.
    connect(m_tabs, &QTabWidget::currentChanged, this, &FrmFilter::showPage);
    showPage(0);

    // A check clicked in any list is a new filter.
    for (QListWidget* list : {m_stores, m_categories, m_weekdays, m_hours})
        connect(list, &QListWidget::itemChanged, this, &FrmFilter::filterChanged);
    // textChanged fires on every keystroke, so each typed digit announces a new filter.
    for (QLineEdit* amount : m_amounts)
        connect(amount, &QLineEdit::textChanged, this, &FrmFilter::filterChanged);

    resize(twipsToPixels(4500), twipsToPixels(4500));
}

QWidget* FrmFilter::makePage(int index)
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("filterBases_%1").arg(index));
    return page;
}

void FrmFilter::buildStorePage(QWidget* page)
{
    m_stores = makeList("StoreLists", page);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stores);
}

void FrmFilter::buildCategoryPage(QWidget* page)
{
    m_categories = makeList("BunruiLists", page);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_categories);
}

void FrmFilter::buildDayPage(QWidget* page)
{
    m_days = makeList("DayOnList", page);
    m_dayInput = makeEntry("Dayinputtext", page);
    QPushButton* add = makeButton(QStringLiteral("追加"), "Dayinput", page);
    QPushButton* remove = makeButton(QStringLiteral("削除"), "Daydel", page);
    m_weekdays = makeList("WeekOnList", page);
    for (const char16_t* day : WeekdayItems)
        addCheckItem(m_weekdays, QString::fromUtf16(day));

    auto* dates = new QVBoxLayout;
    dates->addWidget(makeLabel(QStringLiteral("日付指定"), "lblDay", page));
    dates->addWidget(m_days, 1);
    // The box on a row of its own: beside the weekday list, a narrow window
    // would leave a date and two buttons on one row too little room.
    dates->addWidget(m_dayInput);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(add);
    buttons->addWidget(remove);
    dates->addLayout(buttons);
    auto* weekdays = new QVBoxLayout;
    weekdays->addWidget(makeLabel(QStringLiteral("曜日指定"), "lblWeek", page));
    weekdays->addWidget(m_weekdays, 1);
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(dates, 3);
    layout->addLayout(weekdays, 1);

    connect(add, &QPushButton::clicked, this, &FrmFilter::addDate);
    // Enter in the box adds as the button does; an input method's Enter only commits.
    connect(m_dayInput, &QLineEdit::returnPressed, this, &FrmFilter::addDate);
    // The lambda passes the date list, so the one removeSelected serves both this page and the
    // item page.
    connect(remove, &QPushButton::clicked, this, [this] { removeSelected(m_days); });
}

void FrmFilter::buildTimePage(QWidget* page)
{
    m_hours = makeList("TimeOnList", page);
    for (int h = 0; h < 24; ++h)
        addCheckItem(m_hours, QStringLiteral("%1:00 - %1:59").arg(h));
    auto* layout = new QVBoxLayout(page);
    // The hour list is inset 300 twips on each side, leaving the window's edges clear.
    layout->setContentsMargins(twipsToPixels(300), 0, twipsToPixels(300), 0);
    layout->addWidget(m_hours);
}

void FrmFilter::buildItemPage(QWidget* page)
{
    m_itemTexts = makeList("SPdataOn", page);
    m_itemInput = makeEntry("SPdataInputtext", page);
    QPushButton* add = makeButton(QStringLiteral("入力"), "SPdataInput", page);
    QPushButton* remove = makeButton(QStringLiteral("削除"), "SPdataDel", page);
    auto* entry = new QHBoxLayout;
    entry->addWidget(m_itemInput, 1);
    entry->addWidget(add);
    entry->addWidget(remove);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_itemTexts, 1);
    layout->addLayout(entry);

    connect(add, &QPushButton::clicked, this, &FrmFilter::addItemText);
    connect(m_itemInput, &QLineEdit::returnPressed, this, &FrmFilter::addItemText);
    connect(remove, &QPushButton::clicked, this, [this] { removeSelected(m_itemTexts); });
}

void FrmFilter::buildAmountPage(QWidget* page)
{
    auto* row = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        // Two boxes: index 0 is the lower amount, 1 the upper, read back as amountFrom and
        // amountTo.
        QLineEdit* box = makeEntry(i == 0 ? "KingakuDatatext_0" : "KingakuDatatext_1", page);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_amounts[std::size_t(i)] = box;
        row->addWidget(box, 1);
        row->addWidget(makeLabel(QStringLiteral("円"), i == 0 ? "lblYen_0" : "lblYen_1", page));
        // Only after the first box, so the row reads: box 円 ～ box 円.
        if (i == 0)
            row->addWidget(makeLabel(QStringLiteral("～"), "lblTo", page));
    }
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    layout->addStretch(1);
}

void FrmFilter::showPage(int index)
{
    // Every page but the chosen one is hidden; an index of -1, which QTabWidget reports when it
    // has no tabs, hides them all.
    for (int i = 0; i < int(m_pages.size()); ++i)
        m_pages[std::size_t(i)]->setVisible(i == index);
    if (index >= 0 && index < int(m_pages.size()))
        m_pages[std::size_t(index)]->raise();
}

void FrmFilter::fillFilterLists(const AddinSession& session)
{
    // Blocked so that clearing and re-adding items sends no itemChanged, which would announce a
    // filter change for each item.
    const QSignalBlocker quietStores(m_stores);
    const QSignalBlocker quietCategories(m_categories);
    // Filled again for a replaced file: the names still there stay ticked.
    const QStringList storesTicked = checkedTexts(m_stores);
    const QStringList categoriesTicked = checkedTexts(m_categories);
    m_stores->clear();
    m_categories->clear();
    // A name that no longer appears in the new file is dropped together with its tick.
    for (const QString& name : session.storeNames())
        addCheckItem(m_stores, name, storesTicked.contains(name));
    for (const QString& name : session.categoryNames())
        addCheckItem(m_categories, name, categoriesTicked.contains(name));
}

FilterRecord FrmFilter::filterRecord() const
{
    FilterRecord f;
    f.stores = checkedTexts(m_stores);
    f.categories = checkedTexts(m_categories);
    f.days = allTexts(m_days);
    readChecks(m_weekdays, f.weekdays);
    readChecks(m_hours, f.hours);
    f.items = allTexts(m_itemTexts);
    f.amountFrom = m_amounts[0]->text();
    f.amountTo = m_amounts[1]->text();
    return f;
}

void FrmFilter::addDate()
{
    const QString entered = m_dayInput->text();
    // An empty box is ignored without a message.
    if (entered.isEmpty())
        return;
    const std::optional<DateEntry> date = ParseDateEntry(entered);
    if (!date) {
        m_messages.message(this, QMessageBox::Warning, m_title,
                           QStringLiteral("日付の指定が間違っています。"), QMessageBox::Ok);
        return;
    }
    // The list holds the normalized "y/m/d" form, whatever the typed form was; a date already in
    // the list is added again.
    m_days->addItem(date->text());
    m_dayInput->clear();
    emit filterChanged();
}

void FrmFilter::addItemText()
{
    const QString entered = m_itemInput->text();
    if (entered.isEmpty())
        return;
    m_itemTexts->addItem(entered);
    m_itemInput->clear();
    emit filterChanged();
}

void FrmFilter::removeSelected(QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty())
        return;
    // Only the first selected item goes; deleting the item also takes it out of its list.
    delete selected.front();
    emit filterChanged();
}

void FrmFilter::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (shownMinimized(*this))
        return;
    layoutPages();
}

void FrmFilter::layoutPages()
{
    const int w = pixelsToTwips(width());
    const int h = pixelsToTwips(height());
    const int tabWidth = std::max(w - 150, 0);
    const int tabHeight = std::max(h - 450, 0);
    // The tabs stand 15 twips in, 150 narrower and 450 shorter than the window, clamped at zero.
    m_tabs->setGeometry(twipsToPixels(QRect(15, 15, tabWidth, tabHeight)));
    const QRect page =
        twipsToPixels(QRect(120, 450, std::max(tabWidth - 240, 0), std::max(tabHeight - 600, 0)));
    for (QWidget* p : m_pages)
        p->setGeometry(page);
}

} // namespace addins
