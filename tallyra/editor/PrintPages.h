#pragma once

#include <QStringList>
#include <QStringView>

namespace tallyra {

// The most sheets one print command puts out.
inline constexpr int MaxPrintedPages = 100;

struct PrintPages {
    QStringList pages;    // each page's text, CR LF line ends
    bool tooMany = false; // the text needs more pages than are printed
};

// Cuts the editor text into printed pages of 68 lines: a page ends before
// the 68th CR counted from its start, and the next page begins at that CR,
// so every page after the first starts with an empty line. At most
// `maxPages` pages are given.
PrintPages splitPrintPages(QStringView text, int maxPages = MaxPrintedPages);

} // namespace tallyra
