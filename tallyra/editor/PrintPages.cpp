/*
 * Cuts text into pages by counting CR characters, splitting at every 68th one counted from the
 * page start; it stops with tooMany once maxPages pages are held and text remains.
 */
#include "tallyra/editor/PrintPages.h"

namespace tallyra {

PrintPages splitPrintPages(QStringView text, int maxPages)
{
    constexpr int LinesPerPage = 68;
    PrintPages result;
    qsizetype start = 0;
    for (;;) {
        qsizetype cr = start - 1;
        int found = 0;
        while (found < LinesPerPage) {
            cr = text.indexOf(u'\r', cr + 1);
            if (cr < 0)
                break;
            ++found;
        }
        if (result.pages.size() == maxPages) {
            result.tooMany = true;
            return result;
        }
        if (cr < 0) {
            result.pages << text.mid(start).toString();
            return result;
        }
        result.pages << text.mid(start, cr - start).toString();
        // This CR is counted again as the next page's first.
        start = cr;
    }
}

} // namespace tallyra
