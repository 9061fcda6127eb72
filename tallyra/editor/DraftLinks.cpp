#include "tallyra/editor/DraftLinks.h"

#include <QTextBlock>
#include <QTextDocument>

#include <map>

namespace tallyra {

const DraftLineData* draftLineOf(const QTextBlock& block)
{
    return block.isValid() ? dynamic_cast<const DraftLineData*>(block.userData()) : nullptr;
}

void linkDraftLines(QTextDocument& document, int firstLine,
                    const std::shared_ptr<const DraftRecord>& record)
{
    QTextBlock block = document.findBlockByNumber(firstLine);
    for (int i = 0; i < int(record->boxes.size()) && block.isValid(); ++i) {
        block.setUserData(new DraftLineData(record, i, block.text()));
        block = block.next();
    }
}

DraftsInText draftsInText(const QTextDocument& document)
{
    DraftsInText out;
    std::map<const DraftRecord*, std::size_t> at;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        const DraftLineData* data = draftLineOf(b);
        if (!data || data->index < 0 || std::size_t(data->index) >= data->record->boxes.size())
            continue;
        auto [it, added] = at.try_emplace(data->record.get(), out.placed.size());
        if (added) {
            const std::size_t lines = data->record->boxes.size();
            out.records.push_back(data->record);
            out.placed.push_back({&data->record->draft, std::vector<int>(lines, -1),
                                  std::vector<bool>(lines, false)});
        }
        PlacedDraft& placed = out.placed[it->second];
        placed.lines[std::size_t(data->index)] = b.blockNumber();
        placed.edited[std::size_t(data->index)] = b.text() != data->inserted;
    }
    return out;
}

int lineOfDraftLine(const QTextDocument& document, const DraftRecord* record, int index)
{
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        const DraftLineData* data = draftLineOf(b);
        if (data && data->record.get() == record && data->index == index)
            return b.blockNumber();
    }
    return -1;
}

} // namespace tallyra
