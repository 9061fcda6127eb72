#pragma once

#include "addins/lastcart/LastcartDraws.h"

#include <QMainWindow>

#include <vector>

class QAction;
class QFrame;
class QMenu;
class QScrollBar;
class QTabBar;

namespace addins {
class AddinSession;
class GraphPicture;
} // namespace addins

namespace lastcart {

QString LastcartTitle();
QString LastcartDescription();

// Lastcart's one window `frmGraph`: four graphs of the latest shopping day,
// chosen with the tabs of `TabStrip1` and drawn on `GraphDsp` inside
// `GraphBase`. The trends' lines are picked in the graph menu, one item per
// category (all shown) or store (the first shown).
class FrmLastcart : public QMainWindow {
    Q_OBJECT
public:
    enum Tab { DayShares, DayInMonth, CategoryTrend, StoreTrend };

    explicit FrmLastcart(const addins::AddinSession& session, QWidget* parent = nullptr);

    Tab currentTab() const;
    // The option items of the current tab, in entry order.
    const std::vector<QAction*>& optionItems() const { return m_options; }
    addins::GraphPicture& picture() { return *m_picture; }
    // What the last drawing left for the scroll bars; the list's height for tab 2.
    const ListFrame& frame() const { return m_frame; }

    // The whole drawing, also what lies scrolled out of view, as the copy takes it.
    QImage wholeDrawing() const;
    // "コピー(&C)": the whole drawing on the clipboard.
    void copyDrawing();

    // The session's rows were replaced: the same tab drawn anew, the lines
    // picked in the graph menu kept where their names are still there.
    void rowsReplaced();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void tabChanged();
    void rebuildOptionItems();
    std::vector<bool> shownEntries() const;
    void layoutControls();
    // Draws the current tab at the scroll bars' values, or from its start.
    void draw();
    void drawFromStart();
    // Draws `tab` on `surface` for `view` (the vertical scroll counts for tab 2 only).
    ListFrame drawTab(Tab tab, const ListView& view, drawing::PictureSurface& surface) const;
    void showAbout();

    const addins::AddinSession& m_session;
    QTabBar* m_tabStrip = nullptr;
    QFrame* m_graphBase = nullptr;
    addins::GraphPicture* m_picture = nullptr;
    QScrollBar* m_hScroll = nullptr;
    QScrollBar* m_vScroll = nullptr;
    QMenu* m_graphMenu = nullptr;
    std::vector<QAction*> m_options;
    ListFrame m_frame;
};

} // namespace lastcart
