/*
 * Builds a small tool window that composes one piece of receipt text by mouse, in a form chosen by
 * the context's page. The page string picks a builder: a sorted name list with typing aids,
 * year/month/day lists, hour/minute lists with a 24-hour/AM/PM switch, seven digit columns for an
 * amount, or a line-break count with a Return button. The pick lists write into page state, and
 * compose() turns that state into the text line. OK, Enter or a double click passes that text to
 * the context's insert callback. Escape, clicking elsewhere or any insertion ends the tool through
 * finish(), which emits finished and closes the window once.
 */
#include "common/text/Twips.h"
#include "tallyra/editor/FrmInputtool.h"

#include "common/text/TextRules.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace tallyra {
namespace {

using text::twipsToPixels;

// The text line sits across the top at this height, and every page lays its lists out below it.
constexpr int TextHeight = 20; // the tool text's row, pixels

// Store, date and time entries each take a line of their own, so ok() adds CRLF after them; item
// and amount text goes in with no line break.
bool endsWithLineBreak(const QString& page)
{
    return page == u"店名" || page == u"日付" || page == u"時間";
}

} // namespace

// A Qt::Tool window that deletes itself on close, so the caller must not keep a plain pointer to
// it.
FrmInputtool::FrmInputtool(Context context, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_context(std::move(context))
{
    setObjectName(QStringLiteral("frminputtool"));
    setWindowTitle(QStringLiteral("マウスインプット機能"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("inputtooltextdsp"));
    m_text->installEventFilter(this);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("Command1"));
    connect(m_ok, &QPushButton::clicked, this, &FrmInputtool::ok);
    // Enter in the text line and the OK button do the same thing.
    connect(m_text, &QLineEdit::returnPressed, this, &FrmInputtool::ok);

    // Any page not named here gets the Return page.
    const QString& page = m_context.page;
    if (page == u"店名" || page == u"明細")
        buildNames(page == u"明細");
    else if (page == u"日付")
        buildDate();
    else if (page == u"時間")
        buildTime();
    else if (page == u"金額")
        buildAmount();
    else
        buildReturn();
    // Each builder fixes the window size, so the text line and the OK button can only be placed
    // after it has run.
    m_text->setGeometry(0, 0, width(), TextHeight);
    m_ok->setGeometry(width() - 60, height() - 26, 56, 22);
}

FrmInputtool::~FrmInputtool() = default;

QString FrmInputtool::toolText() const
{
    return m_text->text();
}

// Puts the window 120 twips below the pointer and pulls it back so that its right edge is on the
// screen. If the bottom would pass the screen, the window goes above instead, with its bottom edge
// 120 twips above the pointer. Example: screen width 1000, window width 200, pointer x 900 gives x
// 800.
QPoint FrmInputtool::placement(QPoint pointer, QSize window, QSize screen)
{
    QPoint at(pointer.x(), pointer.y() + twipsToPixels(120));
    if (at.x() + window.width() > screen.width())
        at.setX(screen.width() - window.width());
    if (at.y() + window.height() > screen.height())
        at.setY(pointer.y() + twipsToPixels(120) - window.height() - twipsToPixels(240));
    return at;
}

// Every list goes into m_lists as well as being returned.
QListWidget* FrmInputtool::pickList(const QString& name, const QStringList& items, int x, int y,
                                    int w, int h)
{
    auto* list = new QListWidget(this);
    list->setObjectName(name);
    list->addItems(items);
    list->setGeometry(x, y, w, h);
    m_lists.push_back(list);
    return list;
}

void FrmInputtool::buildNames(bool items)
{
    // Sizes are given in twips and converted to pixels, as for every page.
    setFixedSize(twipsToPixels(1800), twipsToPixels(4200));
    QStringList names = m_context.names;
    names.sort();
    QListWidget* list =
        pickList(items ? QStringLiteral("meisailist") : QStringLiteral("StoreSelect"), names, 0,
                 TextHeight + 2, width(), height() - TextHeight - 2 - twipsToPixels(450));
    const auto take = [this](QListWidgetItem* item) {
        m_text->setText(item->text());
        m_text->selectAll();
        m_text->setFocus();
    };
    connect(list, &QListWidget::itemClicked, this, take);
    // A double click takes the name and inserts it at once.
    connect(list, &QListWidget::itemDoubleClicked, this, [this, take](QListWidgetItem* item) {
        take(item);
        ok();
    });
    // textEdited fires only for typing, not for setText, so filling in a completion here does not
    // start this handler again.
    connect(m_text, &QLineEdit::textEdited, this, [this, list, items](const QString& typed) {
        QStringList entries;
        for (int i = 0; i < list->count(); ++i)
            entries << list->item(i)->text();
        if (!items) {
            // Only the selection follows; the text stays as typed.
            list->setCurrentRow(storeMatch(entries, typed));
            return;
        }
        // A negative row means no completion was found, and the typed text is left alone.
        const auto [completed, row] = itemCompletion(entries, typed);
        if (row < 0)
            return;
        list->setCurrentRow(row);
        m_text->setText(completed);
        m_text->selectAll();
    });
}

void FrmInputtool::buildDate()
{
    setFixedSize(twipsToPixels(2850), twipsToPixels(3000));
    m_date = std::make_unique<DatePage>(m_context.today);
    const int top = TextHeight + 4, h = height() - top - 60;
    QListWidget* lists[] = {
        pickList(QStringLiteral("dayselect1"), m_date->years, 0, top, 50, h),
        pickList(QStringLiteral("dayselect2"), m_date->months, 54, top, 40, h),
        pickList(QStringLiteral("dayselect3"), m_date->dayTens, 98, top, 28, h),
        pickList(QStringLiteral("dayselect4"), m_date->dayUnits, 130, top, 28, h)};
    // The lists write straight into DatePage's fields through these pointers, which stay valid
    // because m_date is never replaced after this.
    int* picks[] = {&m_date->year, &m_date->month, &m_date->tens, &m_date->units};
    const auto show = [this, lists, picks] {
        for (int i = 0; i < 4; ++i) {
            // Blocking signals keeps the row handlers from firing four times, so compose() runs
            // once after all rows are set.
            const QSignalBlocker quiet(lists[i]);
            lists[i]->setCurrentRow(*picks[i]);
        }
        compose();
    };
    for (int i = 0; i < 4; ++i) {
        int* pick = picks[i];
        connect(lists[i], &QListWidget::currentRowChanged, this, [this, pick](int row) {
            *pick = row;
            compose();
        });
    }
    // A double click on the day-units list, the last choice, accepts the date.
    connect(lists[3], &QListWidget::itemDoubleClicked, this, &FrmInputtool::ok);
    auto* today = new QPushButton(QStringLiteral("今日"), this);
    today->setGeometry(4, height() - 52, 50, 22);
    auto* yesterday = new QPushButton(QStringLiteral("昨日"), this);
    yesterday->setGeometry(58, height() - 52, 50, 22);
    connect(today, &QPushButton::clicked, this, [this, show] {
        m_date->pick(m_context.today);
        show();
    });
    connect(yesterday, &QPushButton::clicked, this, [this, show] {
        m_date->pick(m_context.today.addDays(-1));
        show();
    });
    show();
}

void FrmInputtool::buildTime()
{
    setFixedSize(twipsToPixels(2500), twipsToPixels(5200));
    m_time = std::make_unique<TimePage>();
    const int top = TextHeight + 4, h = height() - top - 60;
    QListWidget* hours = pickList(QStringLiteral("Timeselect1"), m_time->hours, 0, top, 44, h);
    QListWidget* tens = pickList(QStringLiteral("Timeselect2"), m_time->minuteTens, 48, top, 28, h);
    QListWidget* units =
        pickList(QStringLiteral("Timeselect3"), m_time->minuteUnits, 80, top, 28, h);
    const auto show = [this, hours, tens, units] {
        const QSignalBlocker q1(hours), q2(tens), q3(units);
        // Switching mode changes the hour labels, so the hour items are relabelled in place
        // instead of being rebuilt.
        for (int i = 0; i < hours->count(); ++i)
            hours->item(i)->setText(m_time->hours[i]);
        hours->setCurrentRow(m_time->hour);
        tens->setCurrentRow(m_time->tens);
        units->setCurrentRow(m_time->units);
        compose();
    };
    connect(hours, &QListWidget::currentRowChanged, this, [this](int row) {
        m_time->hour = row;
        compose();
    });
    connect(tens, &QListWidget::currentRowChanged, this, [this](int row) {
        m_time->tens = row;
        compose();
    });
    connect(units, &QListWidget::currentRowChanged, this, [this](int row) {
        m_time->units = row;
        compose();
    });
    connect(units, &QListWidget::itemDoubleClicked, this, &FrmInputtool::ok);
    // The first option, 24-hour, is checked at the start.
    const struct {
        const char16_t* caption;
        TimePage::Mode mode;
    } modes[] = {
        {u"×", TimePage::Mode::Hours24}, {u"AM", TimePage::Mode::Am}, {u"PM", TimePage::Mode::Pm}};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QString::fromUtf16(modes[i].caption), this);
        option->setObjectName(QStringLiteral("am_pm_%1").arg(i));
        option->setGeometry(112, top + 24 * i, 52, 22);
        option->setChecked(i == 0);
        const TimePage::Mode mode = modes[i].mode;
        connect(option, &QRadioButton::clicked, this, [this, mode, show] {
            m_time->setMode(mode);
            show();
        });
    }
    show();
}

void FrmInputtool::buildAmount()
{
    setFixedSize(twipsToPixels(2950), twipsToPixels(2860));
    const int top = TextHeight + 22, h = height() - top - 30;
    // The columns go from the highest place to the lowest; the commas come after columns 0 and 3.
    const char16_t* units[] = {u"百", u"十", u"万", u"千", u"百", u"十", u"円"};
    int x = 0;
    for (int i = 0; i < 7; ++i) {
        auto* label = new QLabel(QString::fromUtf16(units[i]), this);
        label->setGeometry(x, TextHeight + 2, 24, 18);
        QListWidget* list =
            pickList(QStringLiteral("kingakulist_%1").arg(i),
                     QStringList{QStringLiteral("9"), QStringLiteral("8"), QStringLiteral("7"),
                                 QStringLiteral("6"), QStringLiteral("5"), QStringLiteral("4"),
                                 QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1"),
                                 QStringLiteral("0")},
                     x, top, 24, h);
        // A 24-pixel list has no room for scroll bars: the ten digits get
        // rows that fit its height, so every digit shows without scrolling.
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setUniformItemSizes(true);
        // Example: h 150 and a frame width of 1 give (150 - 2) / 10 = 14 pixels per row, using
        // integer division.
        const int rowHeight = (h - 2 * list->frameWidth()) / list->count();
        for (int r = 0; r < list->count(); ++r) {
            list->item(r)->setSizeHint(QSize(24 - 2 * list->frameWidth(), rowHeight));
            list->item(r)->setTextAlignment(Qt::AlignCenter);
        }
        // Row 9 is digit 0. This is set before the handler is connected, so it does not change
        // m_amount.
        list->setCurrentRow(9);
        connect(list, &QListWidget::currentRowChanged, this, [this, i](int row) {
            // The rows run from 9 down to 0, so row r stands for the digit 9 - r; row 2, for
            // example, is 7.
            m_amount.digits[i] = 9 - row;
            compose();
        });
        connect(list, &QListWidget::itemDoubleClicked, this, &FrmInputtool::ok);
        // Each column takes 26 pixels, plus 6 more after a comma.
        x += 26;
        if (i == 0 || i == 3) {
            auto* comma = new QLabel(QStringLiteral(","), this);
            comma->setGeometry(x, top + h / 2, 6, 18);
            x += 6;
        }
    }
    compose();
}

void FrmInputtool::buildReturn()
{
    setFixedSize(twipsToPixels(1800), twipsToPixels(900));
    // This page inserts line breaks directly, so it has no text line and no OK button.
    m_text->hide();
    m_ok->hide();
    auto* returnButton = new QPushButton(QStringLiteral("Return"), this);
    returnButton->setObjectName(QStringLiteral("Command2"));
    returnButton->setGeometry(0, twipsToPixels(90), twipsToPixels(1720), twipsToPixels(450));
    auto* count = new QLineEdit(QString::number(m_context.returnTimes), this);
    count->setObjectName(QStringLiteral("returntimes"));
    count->setGeometry(twipsToPixels(1200), twipsToPixels(150), twipsToPixels(420),
                       twipsToPixels(255));
    // The count field sits on top of the Return button, so it has to be raised above it.
    count->raise();
    connect(count, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (m_context.returnTimesChanged)
            m_context.returnTimesChanged(int(text::readNumber(t)));
    });
    connect(returnButton, &QPushButton::clicked, this, [this, count] {
        const std::optional<int> n = returnCount(count->text());
        if (!n) {
            // The message box takes the activation for a while, and the
            // window system may tell so only after it closed; that is no
            // click elsewhere, so the tool stays for a corrected count. The
            // box stands over the tool, which gets the activation back.
            m_telling = true;
            m_context.tell(this, QStringLiteral("10を超えてﾘﾀｰﾝ回数を指定できません。"));
            m_telling = false;
            m_wasActive = false;
            // For SettleAfterMessageMs after this, a deactivation brings the tool back to the
            // front instead of closing it.
            m_toldAt.start();
            activateWindow();
            count->setFocus();
            count->selectAll();
            return;
        }
        // Example: a count of 3 inserts three CRLF pairs.
        m_context.insert(QStringLiteral("\r\n").repeated(*n));
        finish();
    });
}

void FrmInputtool::compose()
{
    // The name and Return pages build no text here; the name page's text comes from clicks and
    // typing.
    if (m_date)
        m_text->setText(m_date->text());
    else if (m_time)
        m_text->setText(m_time->text());
    else if (m_context.page == u"金額")
        m_text->setText(m_amount.text());
}

void FrmInputtool::ok()
{
    const QString text = m_text->text();
    // Empty text, or a lone backslash, inserts nothing, but the tool still closes.
    if (!text.isEmpty() && text != u"\\")
        m_context.insert(endsWithLineBreak(m_context.page) ? text + QStringLiteral("\r\n") : text);
    finish();
}

void FrmInputtool::finish()
{
    // Closing can bring a deactivation back into event(), and Escape or OK can also arrive after
    // one; this guard makes sure finished is emitted only once.
    if (m_finished)
        return;
    m_finished = true;
    Q_EMIT finished();
    close();
}

bool FrmInputtool::event(QEvent* event)
{
    // A deactivation counts only after the window has been active once, so one that arrives before
    // the first activation does not close the tool.
    if (event->type() == QEvent::WindowActivate)
        m_wasActive = true;
    else if (event->type() == QEvent::WindowDeactivate && m_wasActive && !m_telling) {
        if (m_toldAt.isValid() && m_toldAt.elapsed() < SettleAfterMessageMs)
            QTimer::singleShot(0, this, [this] {
                raise();
                activateWindow();
            });
        else
            finish(); // clicking elsewhere closes the tool
    }
    return QWidget::event(event);
}

bool FrmInputtool::eventFilter(QObject* watched, QEvent* event)
{
    // Escape in the text line closes the tool without inserting anything, and the key is consumed.
    if (watched == m_text && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        finish();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tallyra
