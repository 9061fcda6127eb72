#pragma once

#include "tallyra/parser/TextProblems.h"

#include <QDockWidget>
#include <vector>

class QListWidget;

namespace tallyra {

// Every problem the reader and the date and time check name in the text, at
// once, beside the editor; choosing one (click or Enter) asks for its line.
class ProblemsDock : public QDockWidget {
    Q_OBJECT
public:
    explicit ProblemsDock(QWidget* parent = nullptr);

    void showProblems(const std::vector<TextProblem>& problems);

Q_SIGNALS:
    void lineChosen(int line); // 0-based line of the text

private:
    QListWidget* m_list;
};

} // namespace tallyra
