#pragma once
// The commands the editor sends the data manager, by their fixed texts.

#include <QStringView>

#include <optional>

namespace tallyra {

struct DataManagerCommand {
    enum class Kind { ShowDataList, ShowNameCheck, ShowTotalsList, Reload, OpenReport, SelectRow };
    Kind kind;
    int row = 0; // for SelectRow: 0 ... 13
};

// The command a text names (compared whole and case-sensitively); nothing for
// any other text.
std::optional<DataManagerCommand> parseDataManagerCommand(QStringView text);

// The page command ReloadData sends after a reload: the page shown last
// (0 data list, 1 name check, 2 totals list); empty for any other value.
QStringView pageCommand(int currentView);

} // namespace tallyra
