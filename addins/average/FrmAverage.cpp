#include "addins/average/FrmAverage.h"

#include "addins/average/AverageGraph.h"
#include "addins/common/AddinMessages.h"
#include "common/text/TextRules.h"
#include "common/text/Twips.h"
#include "common/widgets/InvalidInput.h"
#include "common/widgets/PictureBox.h"
#include "common/widgets/TwipsWidgets.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace addins {

namespace {

using text::twipsToPixels;

// graphdsp, graphdsp2 inside it, and the side panel beside them. The panel
// starts 15 twips inside graphdsp's right edge.
const QRect FrameRect(0, 0, 7335, 6855);
const QRect PlotRect(480, 0, 6855, 6375);
const QRect PanelRect(7320, 0, 1935, 6855);

const QString FontName = QStringLiteral("ＭＳ Ｐゴシック");
constexpr double FontPoints = 9;

// A label as wide as its text at `at`, ending before `rightTwips`: a text
// that would run into the box beside it or off the panel moves left, and
// shrinks a little when even that is not enough.
QLabel* label(const QString& text, const QString& name, QWidget* parent, QPoint at, int rightTwips)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->adjustSize();
    const int right = twipsToPixels(rightTwips);
    QFont font = l->font();
    while (l->width() > right && font.pointSizeF() > 7) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        l->setFont(font);
        l->adjustSize();
    }
    l->move(std::clamp(right - l->width(), 0, std::max(0, twipsToPixels(at.x()))),
            twipsToPixels(at.y()));
    return l;
}

QCheckBox* seriesCheck(const QString& text, const QString& name, const QColor& back,
                       QWidget* parent)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    box->setChecked(true);
    QPalette p = box->palette();
    p.setColor(QPalette::Window, back);
    box->setPalette(p);
    box->setAutoFillBackground(true);
    return box;
}

void setUpSurface(widgets::PictureBox* box, const QRect& twips, const QColor& back)
{
    drawing::PictureSurface& s = box->surface();
    s.setFontName(FontName);
    s.setFontSize(FontPoints);
    s.setBackColor(back);
    s.resize(twips.width(), twips.height());
    s.clear();
    box->move(twipsToPixels(twips.x()), twipsToPixels(twips.y()));
    box->updateFromSurface();
}

} // namespace

QString DateRangeErrorText()
{
    return QStringLiteral("日付の指定が間違っています。");
}

FrmAverage::FrmAverage(const DataTable& table, const AverageWindowSetup& setup,
                       AddinMessages& messages, QWidget* parent)
    : QWidget(parent), m_table(table), m_setup(setup), m_messages(messages)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(setup.caption);
    // A fixed window: no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QFont font(FontName);
    font.setPointSizeF(FontPoints);
    setFont(font);

    m_graphdsp = new widgets::PictureBox(this);
    m_graphdsp->setObjectName(QStringLiteral("graphdsp"));
    setUpSurface(m_graphdsp, FrameRect, Qt::white);
    m_graphdsp2 = new widgets::PictureBox(m_graphdsp);
    m_graphdsp2->setObjectName(QStringLiteral("graphdsp2"));
    setUpSurface(m_graphdsp2, PlotRect, palette().color(QPalette::Window));

    buildSidePanel();

    // Load: the category list, the data's dates, the amount range for the
    // largest day, and the first averaging type.
    fillCategoryList();
    fillDates();
    m_maxvaltext->setText(AmountRangeText(StartAmountRange(LargestDayTotal(m_table))));
    m_averagecycle->setCurrentRow(static_cast<int>(setup.startType));

    // The whole of graphdsp and the panel, whatever the frame around them takes.
    setFixedSize(twipsToPixels(PanelRect.right() + 1), twipsToPixels(FrameRect.height()));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    if (setup.drawAtStart)
        drawAverageGraph();
}

FrmAverage::~FrmAverage() = default;

void FrmAverage::buildSidePanel()
{
    const AverageWindowSetup& s = m_setup;
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("sidepanel"));
    m_panel->setAutoFillBackground(true);
    widgets::placeInTwips(m_panel, PanelRect);

    const int panelRight = PanelRect.width();
    m_livingCostLabel =
        label(QStringLiteral("生活費分類セレクト"), QStringLiteral("livingcostlabel"), m_panel,
              s.livingCostLabel, panelRight);
    m_bunruicheck = new QListWidget(m_panel);
    m_bunruicheck->setObjectName(QStringLiteral("Bunruicheck"));
    m_bunruicheck->setSelectionMode(QAbstractItemView::NoSelection);
    widgets::placeInTwips(m_bunruicheck, s.bunruicheck);

    label(QStringLiteral("平均算出サイクルタイプ"), QStringLiteral("cyclelabel"), m_panel,
          s.cycleLabel, panelRight);
    m_averagecycle = new QListWidget(m_panel);
    m_averagecycle->setObjectName(QStringLiteral("Averagecycle"));
    m_averagecycle->addItems(AverageTypeItems());
    widgets::placeInTwips(m_averagecycle, s.averagecycle);
    connect(m_averagecycle, &QListWidget::currentRowChanged, this, &FrmAverage::averageTypeChosen);

    label(s.repeatLabel, QStringLiteral("repeatlabel"), m_panel, s.repeatLabelAt,
          s.repeattext.x() - 30);
    m_repeattext = new QLineEdit(QString::number(s.movingAverageRepeat), m_panel);
    m_repeattext->setObjectName(QStringLiteral("repeattext"));
    widgets::placeInTwips(m_repeattext, s.repeattext);
    // Room for the largest count the box takes, 1000, as far as the panel goes:
    // a narrower box scrolls it to "000".
    const int widest = m_repeattext->fontMetrics().horizontalAdvance(text::plainNumber(MaxRepeat)) +
                       2 * m_repeattext->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8;
    m_repeattext->resize(std::min(std::max(m_repeattext->width(), widest),
                                  twipsToPixels(panelRight) - m_repeattext->x()),
                         m_repeattext->height());

    label(QStringLiteral("表示日範囲"), QStringLiteral("rangelabel"), m_panel, s.rangeLabel,
          panelRight);
    m_startdatetext = new QLineEdit(m_panel);
    m_startdatetext->setObjectName(QStringLiteral("startdatetext"));
    m_startdatetext->setReadOnly(!s.datesEditable);
    widgets::placeInTwips(m_startdatetext, s.startdatetext);
    label(QStringLiteral("～"), QStringLiteral("tildelabel"), m_panel, s.tilde,
          s.enddatetext.x() - 15);
    m_enddatetext = new QLineEdit(m_panel);
    m_enddatetext->setObjectName(QStringLiteral("enddatetext"));
    m_enddatetext->setReadOnly(!s.datesEditable);
    widgets::placeInTwips(m_enddatetext, s.enddatetext);

    label(QStringLiteral("表示金額範囲"), QStringLiteral("amountlabel"), m_panel, s.amountLabel,
          panelRight);
    m_maxvaltext = new QLineEdit(m_panel);
    m_maxvaltext->setObjectName(QStringLiteral("maxvaltext"));
    m_maxvaltext->setAlignment(Qt::AlignRight);
    widgets::placeInTwips(m_maxvaltext, s.maxvaltext);
    // A range too large to show whole is refused: red while typed, the
    // largest one taken at the next drawing.
    connect(m_maxvaltext, &QLineEdit::textChanged, this, [this](const QString& typed) {
        widgets::MarkInvalidInput(*m_maxvaltext, AmountRangeTooLarge(typed));
    });

    label(QStringLiteral("グラフ表示"), QStringLiteral("graphlabel"), m_panel, s.graphLabel,
          panelRight);
    m_graphselect[0] = seriesCheck(QStringLiteral("全体平均"), QStringLiteral("graphselect_0"),
                                   OverallColor, m_panel);
    widgets::placeInTwips(m_graphselect[0], s.overallCheck);
    m_graphselect[1] = seriesCheck(QStringLiteral("生活費平均"), QStringLiteral("graphselect_1"),
                                   LivingCostColor, m_panel);
    widgets::placeInTwips(m_graphselect[1], s.livingCostCheck);

    m_graphdrawer = new QPushButton(QStringLiteral("表示"), m_panel);
    m_graphdrawer->setObjectName(QStringLiteral("graphdrawer"));
    widgets::placeInTwips(m_graphdrawer, s.graphdrawer);
    connect(m_graphdrawer, &QPushButton::clicked, this, &FrmAverage::drawAverageGraph);

    // Where no category can be chosen the living-cost series stays zero, but
    // its (hidden, ticked) check box still draws it along the bottom.
    m_livingCostLabel->setVisible(s.livingCostShown);
    m_bunruicheck->setVisible(s.livingCostShown);
    m_graphselect[1]->setVisible(s.livingCostShown);
}

void FrmAverage::averageTypeChosen(int row)
{
    const bool moving = row > static_cast<int>(AverageType::All);
    m_repeattext->setText(QString::number(moving ? m_setup.movingAverageRepeat : 0));
}

void FrmAverage::fillCategoryList()
{
    // Filled again for a replaced table: the names still there stay ticked.
    const QStringList ticked = tickedCategories();
    m_bunruicheck->clear();
    for (const QString& name : LivingCostItems(BuildCategoryList(m_table))) {
        auto* item = new QListWidgetItem(name, m_bunruicheck);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(ticked.contains(name) ? Qt::Checked : Qt::Unchecked);
    }
    m_bunruicheck->setCurrentRow(-1);
}

void FrmAverage::fillDates()
{
    if (m_table.isEmpty())
        return;
    m_firstDate = m_table.dateText(0);
    m_lastDate = m_table.dateText(m_table.rowCount() - 1);
    m_startdatetext->setText(m_firstDate);
    m_enddatetext->setText(m_lastDate);
}

void FrmAverage::rowsReplaced()
{
    fillCategoryList();
    // Dates the user chose stay; the whole span of the old data becomes the
    // whole span of the new.
    const bool wholeSpan =
        m_startdatetext->text() == m_firstDate && m_enddatetext->text() == m_lastDate;
    if (wholeSpan)
        fillDates();
    if (m_drawn)
        drawAverageGraph();
}

QStringList FrmAverage::tickedCategories() const
{
    QStringList names;
    for (int i = 0; i < m_bunruicheck->count(); ++i) {
        const QListWidgetItem* item = m_bunruicheck->item(i);
        if (item->checkState() == Qt::Checked)
            names << item->text();
    }
    return names;
}

void FrmAverage::drawAverageGraph()
{
    if (m_table.isEmpty())
        return;
    const auto tellRangeError = [this] {
        m_messages.message(this, QMessageBox::Warning, m_setup.title, DateRangeErrorText());
    };
    // Nothing is drawn, and the last drawing stays, while the dates are unusable.
    const std::optional<DateRange> range =
        ReadDateRange(m_startdatetext->text(), m_enddatetext->text(), m_table.at(0).date(),
                      m_table.rows.back().date());
    if (!range) {
        tellRangeError();
        return;
    }
    // The boxes show what is drawn: dates cut to the data, the limits used.
    if (readDateText(m_startdatetext->text()) != range->start)
        m_startdatetext->setText(DateText(range->start));
    if (readDateText(m_enddatetext->text()) != range->end)
        m_enddatetext->setText(DateText(range->end));
    const UsedNumber repeat = ReadRepeatCount(m_repeattext->text());
    if (repeat.changed)
        m_repeattext->setText(text::plainNumber(repeat.value));
    const UsedNumber amount = ReadAmountRange(m_maxvaltext->text());
    if (amount.changed)
        m_maxvaltext->setText(AmountRangeText(amount.value));

    const int row = m_averagecycle->currentRow();
    const AverageType type = row < 0 ? AverageType::None : static_cast<AverageType>(row);
    DayTable days = BuildDayTable(m_table, tickedCategories());
    const std::optional<RangeAverages> averages =
        ApplyAveraging(days, type, static_cast<int>(repeat.value), *range);
    if (type == AverageType::All && !averages) {
        tellRangeError();
        return;
    }
    m_days = std::move(days);
    m_drawn = true;

    AverageDrawing drawing;
    drawing.range = *range;
    drawing.fullScale = amount.value;
    drawing.showOverall = m_graphselect[0]->isChecked();
    drawing.showLivingCost = m_graphselect[1]->isChecked();
    drawing.averages = averages;
    DrawAverageGraph(m_days, drawing, m_graphdsp->surface(), m_graphdsp2->surface(), PlotRect.x());
    m_graphdsp->update();
    m_graphdsp2->update();
    emit graphDrawn();
}

} // namespace addins
