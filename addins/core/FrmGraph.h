#pragma once

#include "addins/core/AddinProgram.h"
#include "addins/core/GraphDraws.h"

#include <QDate>
#include <QWidget>

class QFrame;
class QLabel;
class QScrollBar;
class QTabBar;

namespace addins {

class AddinSession;
class AddinStatusBar;
class GraphPicture;
struct FilterRecord;

// The graph window "グラフ": one graph at a time, chosen with the tabs of
// `TabStrip1`, drawn on `GraphDsp` inside `GraphBase` and scrolled with
// `HScroll1`. With range selection on, a drag over a daily, weekly or monthly
// graph picks a period: its dates go to status panels 3 and 4.
class FrmGraph : public QWidget {
    Q_OBJECT
public:
    FrmGraph(AddinSession& session, const AddinProgram& program, AddinStatusBar& status,
             QWidget* parent = nullptr);

    // RefreshGraph: marks the rows of `filter` and draws the chosen graph from
    // its left end; an empty range clears the picture.
    void refreshGraph(const FilterRecord& filter);
    // The data range was cut anew: a drag made on the old graph means nothing now.
    void rangeChanged();

    GraphKind currentKind() const;
    const GraphFrame& frame() const { return m_frame; }
    GraphPicture& picture() { return *m_picture; }

signals:
    // A period was dropped on the graph; its dates are in panels 3 and 4's tags.
    void periodSelected(QDate start, QDate end);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutControls();
    // Draws the chosen graph at `scroll` pixels, without marking rows anew.
    void draw(int scroll);
    // Keeps the drag's box inside the part of the picture the window shows.
    void showDragInside();
    void showHover(int drawingX);
    void showDragEnd(int drawingX);
    void drop(int startX, int endX);

    AddinSession& m_session;
    AddinStatusBar& m_status;
    std::vector<GraphTab> m_tabs;
    bool m_rangeSelection;

    QTabBar* m_tabStrip = nullptr;
    QFrame* m_graphBase = nullptr;
    GraphPicture* m_picture = nullptr;
    QScrollBar* m_scroll = nullptr;
    QLabel* m_hint = nullptr;
    GraphFrame m_frame;
};

} // namespace addins
