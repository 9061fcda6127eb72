#pragma once
// A listed item row shown in the editor: the caret on its line.

#include <QString>

#include <optional>

namespace tallyra {

class EditorLink;
struct TallyraState;

// Brings the editor to the front, selects the first date line on or after
// the row's date (`dateCell` as a list shows it) and from there the next
// occurrence of the item's name. Nothing when the caret got there;
// otherwise the message to show: the date cannot be read, or the text has
// no date line that late.
std::optional<QString> showItemInEditor(EditorLink& editor, TallyraState& state,
                                        const QString& dateCell, const QString& item);

} // namespace tallyra
