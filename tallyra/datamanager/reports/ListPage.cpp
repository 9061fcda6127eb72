/*
 * Records the lines and bars of a list report once, then redraws any vertical slice of the page
 * onto a surface. drawPart sets a viewport over the full page height, works out from the surface's
 * line height which lines the view meets, and draws only those lines and the bars under them.
 * rowHeightTwips measures that same line height on a scratch surface that is set up the same way.
 */
#include "tallyra/datamanager/reports/ListPage.h"

#include "tallyra/datamanager/reports/ReportCanvas.h"

#include <algorithm>
#include <utility>

namespace tallyra {

ListPage::ListPage(QString fontName, int heightTwips, QColor barColour)
    : m_fontName(std::move(fontName)), m_height(heightTwips), m_barColour(barColour)
{
}

void ListPage::addTitle(const QString& title)
{
    addBlankLine();
    // A title line starts at x = 0 and has no tail.
    m_lines.push_back({{title}, 0, {}, true});
    addBlankLine();
}

int ListPage::addLine(QStringList head, int columnX, QStringList tail)
{
    m_lines.push_back({std::move(head), columnX, std::move(tail), false});
    // The returned index is what addBar takes to place a bar under this line.
    return static_cast<int>(m_lines.size()) - 1;
}

void ListPage::addBlankLine()
{
    m_lines.push_back({});
}

void ListPage::addBar(int line, int right)
{
    m_bars.push_back({line, right});
}

int ListPage::rowHeightTwips() const
{
    // The line height drawPart works with: the surface's, in the page's font.
    drawing::PictureSurface g;
    // A scratch surface reset with the page's font, so its line height equals the one drawPart
    // reads after its own reset.
    resetSurface(g, m_fontName);
    return g.lineHeight();
}

void ListPage::drawLine(drawing::PictureSurface& g, const Line& line, int top)
{
    g.setCurrentX(0);
    g.setCurrentY(top);
    g.setFontBold(line.bold);
    for (const QString& item : line.head)
        g.print({item}, false);
    if (line.tail.isEmpty())
        return;
    g.setCurrentX(line.columnX);
    for (const QString& item : line.tail)
        g.print({item}, false);
}

void ListPage::drawPart(drawing::PictureSurface& g, int wholeWidth, const QRect& view) const
{
    resetSurface(g, m_fontName);
    g.setViewport(0, view.y(), wholeWidth, view.height());
    g.resize(wholeWidth, m_height);
    g.clear();
    const int lineHeight = g.lineHeight();
    const int top = g.viewTopTwips();
    const int bottom = g.viewBottomTwips();
    if (bottom <= top || m_lines.empty())
        return;
    // A line's text is cut to its own line, so the lines the view meets are
    // all that can reach it.
    const int first = top / lineHeight;
    const int last = std::min(static_cast<int>(m_lines.size()) - 1, (bottom - 1) / lineHeight);
    for (int i = first; i <= last; ++i)
        drawLine(g, m_lines[static_cast<std::size_t>(i)], i * lineHeight);
    g.setFontBold(false);
    // A bar stands in the line under its text.
    for (auto bar = std::ranges::lower_bound(m_bars, first - 1, {}, &Bar::line);
         bar != m_bars.end() && bar->line <= last; ++bar) {
        const int middle = (bar->line + 1) * lineHeight + lineHeight / 2;
        g.filledBox(300, middle - 45, bar->right, middle + 45, m_barColour);
    }
}

} // namespace tallyra
