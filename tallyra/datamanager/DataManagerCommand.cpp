/*
 * Turns the fixed command texts the editor sends into DataManagerCommand values, and gives the
 * page texts back. The five named texts map directly, and "listindex" followed by a row number
 * from 0 to 13 selects a row. pageCommand gives the text that parseDataManagerCommand reads as the
 * matching Show command.
 */
#include "tallyra/datamanager/DataManagerCommand.h"

namespace tallyra {

std::optional<DataManagerCommand> parseDataManagerCommand(QStringView text)
{
    using Kind = DataManagerCommand::Kind;
    static constexpr struct {
        const char16_t* text;
        Kind kind;
    } commands[] = {{u"datalist_on_click", Kind::ShowDataList},
                    {u"doublecheck_on_click", Kind::ShowNameCheck},
                    {u"syuukei_on_click", Kind::ShowTotalsList},
                    {u"reload_click", Kind::Reload},
                    {u"syuukeilist_dblclick", Kind::OpenReport}};
    for (const auto& c : commands)
        if (text == QStringView(c.text))
            return DataManagerCommand{c.kind};

    const QStringView prefix = u"listindex";
    if (!text.startsWith(prefix))
        return std::nullopt;
    const QStringView digits = text.mid(prefix.size());
    // "listindex0" ... "listindex13", written without leading zeros.
    if (digits.isEmpty() || digits.size() > 2 || (digits.size() == 2 && digits[0] == u'0'))
        return std::nullopt;
    int row = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        row = row * 10 + (c.unicode() - u'0');
    }
    // Two digits reach up to 99, so "listindex14" and above are refused here.
    if (row > 13)
        return std::nullopt;
    return DataManagerCommand{Kind::SelectRow, row};
}

QStringView pageCommand(int currentView)
{
    switch (currentView) {
    case 0: return u"datalist_on_click";
    case 1: return u"doublecheck_on_click";
    case 2: return u"syuukei_on_click";
    default: return {};
    }
}

} // namespace tallyra
