/*
 * Keeps the link between lines of an editor document and the drafts read from receipt images by
 * storing a DraftLineData on each linked block. draftRecordsOf turns a reading run's results into
 * shared records, insertDrafts writes their text in at a receipt boundary and links the new blocks
 * through linkDraftLines, and relinkDrafts restores links that undo or redo dropped. draftsInText
 * and lineOfDraftLine read the links back by walking every block of the document.
 */
#include "tallyra/editor/DraftLinks.h"

#include "tallyra/imagereading/DraftText.h"

#include <QFileInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <map>

namespace tallyra {

std::vector<std::shared_ptr<const DraftRecord>>
draftRecordsOf(const std::vector<std::shared_ptr<const ReadReceiptImage>>& images,
               QStringList& messages)
{
    std::vector<std::shared_ptr<const DraftRecord>> records;
    for (const auto& image : images) {
        const imagereading::ImageDraft& read = image->read;
        // An image without a draft reports its read error, one with an empty draft a message
        // naming the file; neither gives a record.
        if (!read.draft) {
            messages << read.error;
            continue;
        }
        if (read.draft->isEmpty()) {
            messages << QStringLiteral("%1 から文字を読み取れませんでした。")
                            .arg(QFileInfo(read.image).fileName());
            continue;
        }
        auto record = std::make_shared<DraftRecord>();
        record->image = read.image;
        record->picture = image->picture;
        record->shownSize = image->shownSize;
        record->draft = *read.draft;
        // Computed once here; the number of linked lines and the valid index range elsewhere
        // follow this vector's size.
        record->boxes = imagereading::draftLineBoxes(record->draft);
        records.push_back(std::move(record));
    }
    return records;
}

const DraftLineData* draftLineOf(const QTextBlock& block)
{
    // The cast makes user data of any other kind on a block read as no link.
    return block.isValid() ? dynamic_cast<const DraftLineData*>(block.userData()) : nullptr;
}

void linkDraftLines(QTextDocument& document, int firstLine,
                    const std::shared_ptr<const DraftRecord>& record)
{
    QTextBlock block = document.findBlockByNumber(firstLine);
    for (int i = 0; i < int(record->boxes.size()) && block.isValid(); ++i) {
        // The block's document takes ownership of the data and deletes what the block held before.
        block.setUserData(new DraftLineData(record, i, block.text()));
        block = block.next();
    }
}

int insertDrafts(QTextDocument& document, int caretLine,
                 const std::vector<std::shared_ptr<const DraftRecord>>& records)
{
    // Plain-text lines split on line feeds, so list positions match block numbers.
    const DraftInsertion at = draftInsertionPoint(document.toPlainText().split(u'\n'), caretLine);
    QString text = at.breakBefore ? QStringLiteral("\n") : QString();
    for (const auto& record : records)
        text += imagereading::draftText(record->draft)
                    .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));

    // The line the drafts go before keeps its own link, wherever the
    // document leaves its data when the line moves down.
    const QTextBlock target = document.findBlockByNumber(at.line);
    std::unique_ptr<DraftLineData> kept;
    // Copied before inserting, since the insertion may leave this block's data on a different
    // block.
    if (const DraftLineData* data = draftLineOf(target))
        kept = std::make_unique<DraftLineData>(*data);
    QTextCursor cursor(target);
    cursor.beginEditBlock();
    cursor.insertText(text);
    cursor.endEditBlock();

    // Every line put in starts without a link, whichever of them the document gave the old one.
    const int added = int(text.count(u'\n'));
    for (QTextBlock b = document.findBlockByNumber(at.line);
         b.isValid() && b.blockNumber() < at.line + added; b = b.next())
        b.setUserData(nullptr);
    int line = at.line + (at.breakBefore ? 1 : 0);
    const int first = line;
    for (const auto& record : records) {
        linkDraftLines(document, line, record);
        line += int(record->boxes.size()) + 1;
    }
    if (kept)
        document.findBlockByNumber(at.line + added).setUserData(kept.release());
    return first;
}

namespace {

// Whether the lines from `first` on read as `lines` and belong to no other draft.
bool linesReadAsDraft(QTextBlock first, const QStringList& lines, const DraftRecord* record)
{
    for (const QString& line : lines) {
        if (!first.isValid() || first.text() != line)
            return false;
        // Lines unlinked or linked to this same record pass; a line of another draft ends the
        // match.
        if (const DraftLineData* data = draftLineOf(first); data && data->record.get() != record)
            return false;
        first = first.next();
    }
    return true;
}

} // namespace

void relinkDrafts(QTextDocument& document,
                  const std::vector<std::shared_ptr<const DraftRecord>>& records)
{
    // Each draft's linked lines; undo can leave one draft line's link on a
    // line the drafts went before.
    std::map<const DraftRecord*, std::vector<QTextBlock>> linked;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        if (const DraftLineData* data = draftLineOf(b))
            linked[data->record.get()].push_back(b);
    }
    for (const auto& record : records) {
        std::vector<QTextBlock>& own = linked[record.get()];
        // Fully linked drafts are skipped; a record with no links gets an empty vector from
        // operator[].
        if (own.size() >= record->boxes.size())
            continue;
        // A lone link on a line that no longer reads as it went in is such a leftover.
        if (own.size() == 1 && own.front().text() != draftLineOf(own.front())->inserted) {
            own.front().setUserData(nullptr);
            own.clear();
        }
        // Only as many text lines as the draft has boxes are matched.
        const QStringList lines = imagereading::draftText(record->draft)
                                      .split(QStringLiteral("\r\n"))
                                      .mid(0, qsizetype(record->boxes.size()));
        // The first matching run wins; when none matches, any old links stay.
        for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
            if (linesReadAsDraft(b, lines, record.get())) {
                for (QTextBlock& old : own)
                    old.setUserData(nullptr);
                linkDraftLines(document, b.blockNumber(), record);
                break;
            }
        }
    }
}

DraftsInText draftsInText(const QTextDocument& document)
{
    DraftsInText out;
    std::map<const DraftRecord*, std::size_t> at;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        const DraftLineData* data = draftLineOf(b);
        // Links whose index falls outside their record's boxes are ignored.
        if (!data || data->index < 0 || std::size_t(data->index) >= data->record->boxes.size())
            continue;
        // Records are listed in the order their first linked line appears in the text.
        auto [it, added] = at.try_emplace(data->record.get(), out.placed.size());
        if (added) {
            const std::size_t lines = data->record->boxes.size();
            out.records.push_back(data->record);
            // Draft lines not found in the text keep line -1 and count as unedited.
            out.placed.push_back({&data->record->draft, std::vector<int>(lines, -1),
                                  std::vector<bool>(lines, false)});
        }
        PlacedDraft& placed = out.placed[it->second];
        placed.lines[std::size_t(data->index)] = b.blockNumber();
        // A line counts as edited when its text differs from what was inserted.
        placed.edited[std::size_t(data->index)] = b.text() != data->inserted;
    }
    return out;
}

int lineOfDraftLine(const QTextDocument& document, const DraftRecord* record, int index)
{
    // Linear scan; the first block linked to that record and index wins.
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        const DraftLineData* data = draftLineOf(b);
        if (data && data->record.get() == record && data->index == index)
            return b.blockNumber();
    }
    return -1;
}

} // namespace tallyra
