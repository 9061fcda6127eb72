#include "tallyra/editor/ProblemsDock.h"

#include <QListWidget>

namespace tallyra {

namespace {

constexpr int LineNumberRole = Qt::UserRole;

} // namespace

ProblemsDock::ProblemsDock(QWidget* parent)
    : QDockWidget(QStringLiteral("問題の一覧"), parent), m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("ProblemsDock"));
    m_list->setObjectName(QStringLiteral("ProblemsList"));
    // The list may be made as small as the user likes; the text is what matters.
    m_list->setMinimumSize(80, 40);
    // Long messages wrap in a narrow list rather than run off its edge.
    m_list->setWordWrap(true);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(m_list);
    const auto choose = [this](QListWidgetItem* item) {
        const QVariant line = item->data(LineNumberRole);
        if (line.isValid())
            Q_EMIT lineChosen(line.toInt());
    };
    connect(m_list, &QListWidget::itemClicked, this, choose);
    // Enter and a double-click.
    connect(m_list, &QListWidget::itemActivated, this, choose);
}

void ProblemsDock::showProblems(const std::vector<TextProblem>& problems)
{
    const int row = m_list->currentRow();
    m_list->clear();
    if (problems.empty()) {
        auto* none = new QListWidgetItem(QStringLiteral("問題はありません"), m_list);
        none->setFlags(Qt::ItemIsEnabled);
        return;
    }
    for (const TextProblem& p : problems) {
        auto* item = new QListWidgetItem(
            QString::number(p.line + 1) + QStringLiteral("行: ") + p.message, m_list);
        item->setData(LineNumberRole, p.line);
        item->setToolTip(item->text()); // the whole message where the dock is narrow
    }
    // A refresh while typing keeps the place in the list.
    m_list->setCurrentRow(std::min(std::max(row, 0), m_list->count() - 1));
}

} // namespace tallyra
