#include "addins/cyclora/CycloraView.h"

#include "addins/common/AddinRun.h"
#include "addins/cyclora/CycloraScene.h"
#include "addins/cyclora/CycloraSetup.h"

#include "common/widgets/WindowPlacement.h"

#include <QEvent>
#include <QScreen>

namespace cyclora {

threed::FrameOptions MonthViewOptions()
{
    threed::FrameOptions o;
    o.caption = QStringLiteral("Cyclora 3D");
    o.axisZName = QStringLiteral("month");
    o.rotation = true;
    o.moveMinimum = -5000;
    o.moveMaximum = 10000;
    o.moveLabelDrop = 90;
    o.redrawOnResize = false;
    o.start.xval = QStringLiteral("200");
    o.start.Yval = QStringLiteral("200");
    o.start.Zval = QStringLiteral("-1000");
    o.start.mxval = QStringLiteral("50");
    o.start.myval = QStringLiteral("50");
    o.start.magnifytext = QStringLiteral("0.3");
    o.start.RotateXval = QStringLiteral("-0.2");
    o.start.RotateYval = QStringLiteral("0");
    o.start.RotateZval = QStringLiteral("0");
    o.zoomStart = 300;
    o.previousMagnification = 0.1;
    return o;
}

CycloraView::CycloraView(const addins::DataTable& table, addins::AddinMessages& messages)
    : m_average(std::make_unique<addins::FrmAverage>(table, CycloraSetup(), messages))
{
    threed::FrameOptions o = MonthViewOptions();
    // Always the days of the averaging window's latest drawing.
    o.drawScene = [this](drawing::PictureSurface& surface, const threed::ViewParameters& view) {
        cyclora::DrawMonthScene(surface, m_average->dayTable(), view);
    };
    // The month boxes stand 1550 wide, whatever the period.
    o.sceneWidth = [] { return BoxWidth; };
    m_monthView = std::make_unique<threed::FrmThreeDView>(std::move(o));
    m_monthView->fitMoveRange();
    // A new drawing of the averaging window brings new days; a picture left
    // showing the old ones would disagree with the graph beside it.
    connect(m_average.get(), &addins::FrmAverage::graphDrawn, this, &CycloraView::DrawMonthScene);
    m_average->installEventFilter(this);
    m_monthView->installEventFilter(this);
}

CycloraView::~CycloraView() = default;

void CycloraView::show()
{
    // The 3-D view turns the averaging window's graph into 3-D and is read
    // beside it, not over it.
    if (const QScreen* screen = m_average->screen()) {
        // The window manager's frames are known only once a window is
        // mapped; before that this much is left for them.
        constexpr int FrameAllowance = 12;
        QSize frame = m_average->frameGeometry().size() - m_average->size();
        if (frame.isNull())
            frame = QSize(FrameAllowance, FrameAllowance);
        const widgets::PairPlaces places =
            widgets::sideBySide(m_average->size() + frame, m_average->y(),
                                m_monthView->size() + frame, screen->availableGeometry());
        m_average->move(places.first);
        m_monthView->move(places.second);
    }
    m_average->show();
    DrawMonthScene();
    m_monthView->show();
}

void CycloraView::rowsReplaced()
{
    m_average->rowsReplaced();
    // Drawn anew by the averaging window's new drawing; without one, its
    // days are still those of the last drawing.
}

void CycloraView::showDataNotice(const QString& text)
{
    addins::ShowTitleNotice(*m_average, text);
}

bool CycloraView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close &&
        (watched == m_average.get() || watched == m_monthView.get()))
        emit closed();
    return QObject::eventFilter(watched, event);
}

} // namespace cyclora
