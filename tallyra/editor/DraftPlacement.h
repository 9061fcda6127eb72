#pragma once
// Where drafts read from receipt images go in the text, which line of a
// draft a point on its image is, and what the user should check in them.

#include "tallyra/imagereading/ReceiptDraft.h"
#include "tallyra/parser/TextProblems.h"
#include "tallyra/settings/Settings.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <vector>

namespace tallyra {

// Drafts go in at the start of `line`, behind an empty line of their own
// when `breakBefore`.
struct DraftInsertion {
    int line = 0;
    bool breakBefore = false;
};

// Drafts never split a receipt: with the caret on a line with text they go
// before the run of lines with text it is in (its receipt); on an empty
// line, after that line, so an empty line stands on both sides of them.
DraftInsertion draftInsertionPoint(const QStringList& lines, int caretLine);

// The box holding `point`, the smallest when several do; -1 when none does.
int boxAtPoint(const std::vector<QRect>& boxes, QPoint point);

// Where an image of `image` size is drawn in `area`: as large as fits, its
// shape kept, centred.
QRect fittedImageRect(QSize image, QSize area);

// A draft as it stands in the text now.
struct PlacedDraft {
    const imagereading::ReceiptDraft* draft = nullptr;
    // For each line draftLineBoxes() gives: its line in the text, -1 once deleted.
    std::vector<int> lines;
    // For each of them: whether the user changed it since it went in.
    std::vector<bool> edited;
};

// The drafts' problems on their lines: what the reading found (gone once the
// user changed the line it stands on), a draft whose lines do not add up to
// the printed total, and a draft repeating a receipt of the text (the same
// store, date, time and total). `lines` is the whole text. In line order.
std::vector<TextProblem> listDraftProblems(const QStringList& lines,
                                           const std::vector<PlacedDraft>& drafts,
                                           const Settings& settings);

// The message of a draft repeating a receipt.
QString repeatedReceiptMessage();

} // namespace tallyra
