/*
 * Moves the editor's caret to a listed item: the row's date picks a date line, then the item's
 * name is searched from there; a failure returns the message to show.
 */
#include "tallyra/datamanager/EditorJump.h"

#include "tallyra/app/TallyraState.h"
#include "tallyra/datamanager/DataFilter.h"
#include "tallyra/editor/EditorLink.h"

namespace tallyra {

std::optional<QString> showItemInEditor(EditorLink& editor, TallyraState& state,
                                        const QString& dateCell, const QString& item)
{
    // The editor comes forward even when the date fails.
    editor.bringToFront();
    const std::optional<WantedDate> wanted = readWantedDate(dateCell);
    if (!wanted)
        return QStringLiteral("日付の指定が間違っています。");
    if (!editor.selectDateLine(wanted->year, wanted->month, wanted->day))
        return QStringLiteral("データがありません。");
    state.searchString = item;
    editor.FindNext();
    return std::nullopt;
}

} // namespace tallyra
