#pragma once

class QTreeView;

namespace tallyra {

// A view of item rows as the data list shows them: whole rows chosen, no
// editing, headers that sort on a click (unsorted until the first), columns
// wide enough for the usual texts.
void setUpDataListView(QTreeView& view);

} // namespace tallyra
