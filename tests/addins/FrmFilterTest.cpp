// The filter window: each page fills its part of the filter, every change is
// announced once, and the date entry takes only dates.

#include "tests/addins/AddinRows.h"
#include "tests/addins/RecordedMessages.h"

#include "addins/core/FrmFilter.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <functional>

using namespace addins;
using namespace addins::test;

namespace {

// Every test gets a fresh session, window, message record and signal spy. Members are initialised
// in declaration order, and the spy exists before the constructor body runs, so it also sees any
// signal sent while the lists are filled.
class FrmFilterTest : public ::testing::Test {
protected:
    FrmFilterTest()
    {
        filter.fillFilterLists(session);
        // Showing is needed for the page visibility checks, since isVisible is false for children
        // of a window that is not shown.
        filter.show();
    }

    template <typename T> T* find(const char* name)
    {
        T* w = filter.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QStringList texts(const char* list)
    {
        QStringList out;
        auto* l = find<QListWidget>(list);
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }
    // Only the check state is set, with no click, so any filter change counted afterwards must
    // come from the list reacting to the item change.
    void check(const char* list, int item)
    {
        find<QListWidget>(list)->item(item)->setCheckState(Qt::Checked);
    }
    // Sets the box text, then presses the button.
    void enter(const char* box, const QString& text, const char* button)
    {
        find<QLineEdit>(box)->setText(text);
        find<QPushButton>(button)->click();
    }

    AddinSession session = sessionOf({row("八百屋", "2003/5/11", "9:05", "きゅうり", "食品", 300),
                                      row("魚屋", "2003/5/12", "18:30", "鯵の開き", "魚", 1000),
                                      row("薬局", "2003/5/12", "10:00", "目薬", "", 99)});
    RecordedMessages messages;
    // The first argument shows up as the title of the message boxes the window raises.
    FrmFilter filter{QStringLiteral("Prodigo"), messages};
    // Counts filterChanged emissions. Tests compare the count before and after each action to
    // require exactly one signal per change.
    QSignalSpy changes{&filter, &FrmFilter::filterChanged};
};

TEST_F(FrmFilterTest, PagesAndTheirLists)
{
    auto* tabs = find<QTabWidget>("tabMain");
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        captions << tabs->tabText(i);
    EXPECT_EQ(captions,
              QStringList({"店名", "分類名", "日付・曜日", "時間帯", "特定の明細", "金額"}));
    // Each page's filterBases_N widget must be visible only while its own tab is current.
    for (int shown = 0; shown < 6; ++shown) {
        tabs->setCurrentIndex(shown);
        for (int page = 0; page < 6; ++page)
            EXPECT_EQ(
                filter.findChild<QWidget*>(QStringLiteral("filterBases_%1").arg(page))->isVisible(),
                page == shown)
                << shown << " " << page;
    }
    EXPECT_EQ(texts("StoreLists"), QStringList({"八百屋", "魚屋", "薬局"}));
    // The empty category gets its own empty item, and the categories are listed in the order of
    // their rows.
    EXPECT_EQ(texts("BunruiLists"), QStringList({"食品", "魚", ""}));
    EXPECT_EQ(texts("WeekOnList"), QStringList({"日", "月", "火", "水", "木", "金", "土"}));
    const QStringList hours = texts("TimeOnList");
    // One item per hour, from 0 to 23.
    ASSERT_EQ(hours.size(), 24);
    EXPECT_EQ(hours.front(), u"0:00 - 0:59");
    EXPECT_EQ(hours.back(), u"23:00 - 23:59");
    EXPECT_TRUE(find<QLineEdit>("KingakuDatatext_0")->alignment() & Qt::AlignRight);
    EXPECT_TRUE(find<QLineEdit>("KingakuDatatext_1")->alignment() & Qt::AlignRight);
    EXPECT_EQ(filter.filterRecord().stores, QStringList());
    EXPECT_EQ(changes.count(), 0); // filling the lists is no change of the filter
}

TEST_F(FrmFilterTest, EachPageFillsItsPartOfTheFilter)
{
    struct Case {
        const char* what;
        std::function<void()> act;
        std::function<bool(const FilterRecord&)> holds;
    };
    // The cases run one after another on the same window, so each one adds to the criteria set
    // before it. The weekday list starts at Sunday, so index 2 is Tuesday.
    const Case cases[] = {
        {"store", [&] { check("StoreLists", 1); },
         [](const FilterRecord& f) { return f.stores == QStringList{"魚屋"}; }},
        {"empty category", [&] { check("BunruiLists", 2); },
         [](const FilterRecord& f) { return f.categories == QStringList{""}; }},
        {"weekday Tuesday", [&] { check("WeekOnList", 2); },
         [](const FilterRecord& f) { return f.weekdays[2] && !f.weekdays[1] && !f.weekdays[3]; }},
        {"hour 9", [&] { check("TimeOnList", 9); },
         [](const FilterRecord& f) { return f.hours[9] && !f.hours[8] && !f.hours[10]; }},
        {"item text", [&] { enter("SPdataInputtext", "開き", "SPdataInput"); },
         [](const FilterRecord& f) { return f.items == QStringList{"開き"}; }},
        {"amount from", [&] { find<QLineEdit>("KingakuDatatext_0")->setText("1000"); },
         [](const FilterRecord& f) { return f.amountFrom == u"1000" && f.amountTo.isEmpty(); }},
        {"amount to", [&] { find<QLineEdit>("KingakuDatatext_1")->setText("300"); },
         [](const FilterRecord& f) { return f.amountTo == u"300"; }},
        {"date", [&] { enter("Dayinputtext", "2003/5/12", "Dayinput"); },
         [](const FilterRecord& f) { return f.days == QStringList{"2003/5/12"}; }},
    };
    // Each action must emit exactly one change, and its part must then show in the filterRecord.
    for (const Case& c : cases) {
        const int before = changes.count();
        c.act();
        EXPECT_EQ(changes.count(), before + 1) << c.what;
        EXPECT_TRUE(c.holds(filter.filterRecord())) << c.what;
    }
    // Every criterion stays: they are joined, not replaced.
    const FilterRecord all = filter.filterRecord();
    EXPECT_EQ(all.stores.size(), 1);
    EXPECT_EQ(all.items.size(), 1);
    EXPECT_EQ(all.days.size(), 1);
    // The item box is emptied after a successful add.
    EXPECT_TRUE(find<QLineEdit>("SPdataInputtext")->text().isEmpty());

    // An empty item text adds nothing.
    const int before = changes.count();
    // An empty item text sends no signal and leaves the item list at its single entry.
    enter("SPdataInputtext", "", "SPdataInput");
    EXPECT_EQ(changes.count(), before);
    EXPECT_EQ(texts("SPdataOn").size(), 1);
}

TEST_F(FrmFilterTest, DateEntryAddsDatesAndRefusesTheRest)
{
    // The full-width entry is listed in the normalised form 2003/5/12.
    enter("Dayinputtext", QStringLiteral("２００３／５／１２"), "Dayinput");
    enter("Dayinputtext", QStringLiteral("03年5月13日"), "Dayinput");
    EXPECT_EQ(texts("DayOnList"), QStringList({"2003/5/12", "2003/5/13"}));
    EXPECT_TRUE(find<QLineEdit>("Dayinputtext")->text().isEmpty());
    EXPECT_EQ(changes.count(), 2);
    EXPECT_TRUE(messages.shown.empty());

    // Not a date: said so, the text kept for mending, nothing added.
    for (const QString& wrong : {QStringLiteral("2003/13/1"), QStringLiteral("2003．5．12")}) {
        enter("Dayinputtext", wrong, "Dayinput");
        EXPECT_EQ(find<QLineEdit>("Dayinputtext")->text(), wrong);
    }
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text, u"日付の指定が間違っています。");
    EXPECT_EQ(messages.shown[0].title, u"Prodigo");
    EXPECT_EQ(messages.shown[0].buttons, QMessageBox::Ok);
    EXPECT_EQ(texts("DayOnList").size(), 2);
    EXPECT_EQ(changes.count(), 2);

    // Empty: nothing at all.
    enter("Dayinputtext", QString(), "Dayinput");
    EXPECT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(changes.count(), 2);

    // Enter in the box adds as the button does.
    find<QLineEdit>("Dayinputtext")->setText(QStringLiteral("2003/5/14"));
    // The Return key adds the date as the button does.
    QTest::keyClick(find<QLineEdit>("Dayinputtext"), Qt::Key_Return);
    EXPECT_EQ(texts("DayOnList").back(), u"2003/5/14");
}

TEST_F(FrmFilterTest, DeleteRemovesTheSelectedEntryOnly)
{
    enter("Dayinputtext", "2003/5/11", "Dayinput");
    enter("Dayinputtext", "2003/5/12", "Dayinput");
    enter("SPdataInputtext", "目", "SPdataInput");
    const int before = changes.count();

    // Nothing selected: nothing removed, nothing redrawn.
    find<QListWidget>("DayOnList")->clearSelection();
    find<QPushButton>("Daydel")->click();
    find<QListWidget>("SPdataOn")->clearSelection();
    find<QPushButton>("SPdataDel")->click();
    EXPECT_EQ(changes.count(), before);
    EXPECT_EQ(texts("DayOnList").size(), 2);

    find<QListWidget>("DayOnList")->item(0)->setSelected(true);
    find<QPushButton>("Daydel")->click();
    EXPECT_EQ(texts("DayOnList"), QStringList{"2003/5/12"});
    find<QListWidget>("SPdataOn")->item(0)->setSelected(true);
    find<QPushButton>("SPdataDel")->click();
    EXPECT_TRUE(texts("SPdataOn").isEmpty());
    // Each successful delete emits once, and the filterRecord then holds only the remaining date.
    EXPECT_EQ(changes.count(), before + 2);
    EXPECT_EQ(filter.filterRecord().days, QStringList{"2003/5/12"});
}

} // namespace
