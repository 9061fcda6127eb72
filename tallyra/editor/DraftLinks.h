#pragma once
// The link between a draft's lines in the text and the image it was read
// from: kept on the text's lines themselves, so it follows them through
// edits elsewhere and goes with them when they are deleted or another text
// is opened.

#include "tallyra/editor/DraftPlacement.h"
#include "tallyra/editor/ImageReadingRun.h"
#include "tallyra/imagereading/ReceiptDraft.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTextBlockUserData>

#include <memory>
#include <vector>

class QTextBlock;
class QTextDocument;

namespace tallyra {

// A draft as it was inserted, with its picture.
struct DraftRecord {
    QString image;   // the file read
    QImage picture;  // as the user sees it, maybe scaled down
    QSize shownSize; // what the boxes are measured in
    imagereading::ReceiptDraft draft;
    std::vector<QRect> boxes; // one per draft line, draftLineBoxes()
};

// The drafts worth inserting of what a run read; why each other image gives
// none (unreadable, or nothing read from it) goes to `messages`.
std::vector<std::shared_ptr<const DraftRecord>>
draftRecordsOf(const std::vector<std::shared_ptr<const ReadReceiptImage>>& images,
               QStringList& messages);

// What one line of the text knows of the draft it belongs to.
class DraftLineData : public QTextBlockUserData {
public:
    DraftLineData(std::shared_ptr<const DraftRecord> record, int index, QString inserted)
        : record(std::move(record)), index(index), inserted(std::move(inserted))
    {
    }
    std::shared_ptr<const DraftRecord> record;
    int index = 0;    // the draft line it is
    QString inserted; // its text when it went in
};

// The draft line `block` is; null when it came from no image.
const DraftLineData* draftLineOf(const QTextBlock& block);

// Links the lines from `firstLine` on to the record's draft lines.
void linkDraftLines(QTextDocument& document, int firstLine,
                    const std::shared_ptr<const DraftRecord>& record);

// Puts the drafts into the text as one undo step at the receipt boundary of
// `caretLine` (draftInsertionPoint) and links their lines; the line they go
// before keeps its own link. Returns the line of the first draft.
int insertDrafts(QTextDocument& document, int caretLine,
                 const std::vector<std::shared_ptr<const DraftRecord>>& records);

// Links again each of `records` that not every one of its lines is linked
// to, at the first run of lines reading exactly as the draft went in: undo
// and redo bring a draft's text back without its links (or with one left
// on a neighbouring line, which goes).
void relinkDrafts(QTextDocument& document,
                  const std::vector<std::shared_ptr<const DraftRecord>>& records);

// Every draft the text holds, as its lines stand now.
struct DraftsInText {
    std::vector<std::shared_ptr<const DraftRecord>> records; // keeps the drafts alive
    std::vector<PlacedDraft> placed;
};
DraftsInText draftsInText(const QTextDocument& document);

// The line of the text that is line `index` of the record's draft; -1 when gone.
int lineOfDraftLine(const QTextDocument& document, const DraftRecord* record, int index);

} // namespace tallyra
