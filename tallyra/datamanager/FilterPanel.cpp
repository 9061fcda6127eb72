/*
 * Builds the filter panel's seven rows, each a check box and its input(s), and keeps each input
 * greyed and disabled while its box is unticked. Ticking a box refills its list, from the item
 * source or from fixed weekday and hour lists, with nothing chosen. OK emits okPressed for the
 * owner, which calls dropUnchosen and then reads conditions() and dateText(). キャンセル only hides the
 * panel, so ticks and typed values stay.
 */
#include "tallyra/datamanager/FilterPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tallyra {
namespace {

// Rows stand 28 pixels apart from y 8, so row i's controls start at 8 + 28 i.
constexpr int RowHeight = 28;
constexpr int InputLeft = 104;
constexpr int InputWidth = 180;
constexpr int HalfWidth = 80;

// A greyed input is disabled and its base takes the button colour; an active one takes the window
// colour.
void setGreyed(QWidget* input, bool greyed)
{
    input->setEnabled(!greyed);
    QPalette p = input->palette();
    p.setColor(QPalette::Base, greyed ? p.color(QPalette::Button) : p.color(QPalette::Window));
    input->setPalette(p);
}

// 24 items with index equal to the hour: "0" + suffix to "23" + suffix.
QStringList hourItems(const QString& suffix)
{
    QStringList items;
    for (int h = 0; h < 24; ++h)
        items << QString::number(h) + suffix;
    return items;
}

} // namespace

FilterPanel::FilterPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("filterdsp"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);

    // In Condition order, so caption i labels condition i.
    const char16_t* captions[ConditionCount] = {
        u"店指定", u"月指定", u"日付指定", u"曜日指定", u"時間帯指定", u"分類指定", u"金額指定"};
    for (int i = 0; i < ConditionCount; ++i) {
        auto* check = new QCheckBox(QString::fromUtf16(captions[i]), this);
        check->setObjectName(QStringLiteral("FilterCheck_%1").arg(i));
        check->setGeometry(8, 8 + i * RowHeight, InputLeft - 12, 22);
        // Every change of a tick, by the user or through setTicked, greys or ungreys that row.
        connect(check, &QCheckBox::toggled, this,
                [this, i](bool on) { onTicked(Condition(i), on); });
        m_checks[std::size_t(i)] = check;
    }
    const auto combo = [this](const char* name, int row, int left, int width) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(left, 8 + row * RowHeight, width, 22);
        return box;
    };
    const auto edit = [this](const char* name, int row, int left, int width) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(left, 8 + row * RowHeight, width, 22);
        return box;
    };
    // The ～ fills the 20-pixel gap between the two 80-pixel halves, at x 184.
    const auto tilde = [this](int row) {
        auto* label = new QLabel(QStringLiteral("～"), this);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(InputLeft + HalfWidth, 8 + row * RowHeight, InputWidth - 2 * HalfWidth,
                           22);
    };
    m_store = combo("misesitei", Store, InputLeft, InputWidth);
    m_month = combo("tukisitei", Month, InputLeft, InputWidth);
    m_date = edit("hidukesitei", Date, InputLeft, InputWidth);
    m_weekday = combo("youbisitei", Weekday, InputLeft, InputWidth);
    m_bandStart = combo("jikantaisitei1", TimeBand, InputLeft, HalfWidth);
    tilde(TimeBand);
    m_bandEnd = combo("jikantaisitei2", TimeBand, InputLeft + InputWidth - HalfWidth, HalfWidth);
    m_category = combo("bunruisitei", Category, InputLeft, InputWidth);
    m_amountFrom = edit("kingakusitei1", Amount, InputLeft, HalfWidth);
    tilde(Amount);
    m_amountTo = edit("kingakusitei2", Amount, InputLeft + InputWidth - HalfWidth, HalfWidth);
    // All inputs start greyed, matching the unticked boxes.
    for (int i = 0; i < ConditionCount; ++i)
        for (QWidget* input : inputsOf(Condition(i)))
            setGreyed(input, true);

    // Below the seven rows: 8 + 7 × 28 + 4 = 208; OK lands at x 112, キャンセル at x 200, and the panel
    // is 292 × 242.
    const int buttonsTop = 8 + ConditionCount * RowHeight + 4;
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("FilterOK"));
    ok->setGeometry(InputLeft + InputWidth - 2 * 84 - 4, buttonsTop, 84, 26);
    connect(ok, &QPushButton::clicked, this, &FilterPanel::okPressed);
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("FilterCancel"));
    cancel->setGeometry(InputLeft + InputWidth - 84, buttonsTop, 84, 26);
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
    resize(InputLeft + InputWidth + 8, buttonsTop + 26 + 8);
}

// Each condition's first input comes first, which dropUnchosen reads; ConditionCount has no
// inputs.
QList<QWidget*> FilterPanel::inputsOf(Condition c) const
{
    switch (c) {
    case Store: return {m_store};
    case Month: return {m_month};
    case Date: return {m_date};
    case Weekday: return {m_weekday};
    case TimeBand: return {m_bandStart, m_bandEnd};
    case Category: return {m_category};
    case Amount: return {m_amountFrom, m_amountTo};
    case ConditionCount: break;
    }
    return {};
}

void FilterPanel::onTicked(Condition c, bool ticked)
{
    for (QWidget* input : inputsOf(c))
        setGreyed(input, !ticked);
    // Unticking leaves the items and values in place; only ticking refills.
    if (!ticked)
        return;
    const auto refill = [](QComboBox* box, const QStringList& items) {
        box->clear();
        box->addItems(items);
        box->setCurrentIndex(-1); // nothing chosen until the user chooses
    };
    switch (c) {
    case Store:
    case Month:
    case Category:
        // Without an item source the list is left empty.
        refill(c == Store   ? m_store
               : c == Month ? m_month
                            : m_category,
               m_itemSource ? m_itemSource(c) : QStringList());
        // Emitted after the month list is refilled.
        if (c == Month)
            Q_EMIT monthTicked();
        break;
    // The date text starts empty on each tick.
    case Date: m_date->clear(); break;
    case Weekday:
        refill(m_weekday, {QStringLiteral("日"), QStringLiteral("月"), QStringLiteral("火"),
                           QStringLiteral("水"), QStringLiteral("木"), QStringLiteral("金"),
                           QStringLiteral("土")});
        break;
    case TimeBand:
        refill(m_bandStart, hourItems(QStringLiteral("時")));
        // End items read "0時59分" to "23時59分", so both boxes' indexes are hours.
        refill(m_bandEnd, hourItems(QStringLiteral("時59分")));
        break;
    case Amount:
    case ConditionCount: break; // the typed amounts stay
    }
}

// c must be below ConditionCount; it indexes m_checks directly.
bool FilterPanel::isTicked(Condition c) const
{
    return m_checks[std::size_t(c)]->isChecked();
}

void FilterPanel::setTicked(Condition c, bool ticked)
{
    m_checks[std::size_t(c)]->setChecked(ticked);
}

void FilterPanel::untickAll()
{
    for (int i = 0; i < ConditionCount; ++i)
        setTicked(Condition(i), false);
}

// Store, Month, Weekday and Category each have a single combo box as first input, so currentIndex
// -1 means nothing chosen; the date and amounts are left ticked.
void FilterPanel::dropUnchosen()
{
    for (const Condition c : {Store, Month, Weekday, Category})
        if (inputsOf(c).constFirst()->property("currentIndex").toInt() < 0)
            setTicked(c, false);
    // The time band needs both ends chosen.
    if (m_bandStart->currentIndex() < 0 || m_bandEnd->currentIndex() < 0)
        setTicked(TimeBand, false);
}

// Unticked conditions leave their members at their defaults; weekday is the index, 0 for 日 through
// 6 for 土, and the band ends are hour indexes.
FilterConditions FilterPanel::conditions() const
{
    FilterConditions c;
    if (isTicked(Store))
        c.store = m_store->currentText();
    if (isTicked(Month))
        c.month = m_month->currentText();
    if (isTicked(Weekday))
        c.weekday = m_weekday->currentIndex();
    if (isTicked(TimeBand)) {
        c.bandStart = m_bandStart->currentIndex();
        c.bandEnd = m_bandEnd->currentIndex();
    }
    if (isTicked(Category))
        c.category = m_category->currentText();
    if (isTicked(Amount)) {
        // Both amount texts go through readFilterAmount, empty ones included.
        c.amountFrom = readFilterAmount(m_amountFrom->text());
        c.amountTo = readFilterAmount(m_amountTo->text());
    }
    return c;
}

QString FilterPanel::dateText() const
{
    // An unticked date gives an empty text.
    return isTicked(Date) ? m_date->text() : QString();
}

} // namespace tallyra
