/*
 * Shows a draft's receipt picture fitted into its widget, outlines the box of one draft line, and
 * turns a left click on the picture back into the coordinates the draft's boxes use. DraftPicture
 * holds the shared record and the outlined line index; DraftImagePanel stacks the image file's
 * name above the picture in a dock widget and passes showDraft and clear on to both. Boxes are
 * measured in the record's shownSize, so painting and clicking both scale between that size and
 * the rectangle fittedImageRect gives.
 */
#include "tallyra/editor/DraftImagePanel.h"

#include "tallyra/editor/DraftPlacement.h"

#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace tallyra {

DraftPicture::DraftPicture(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DraftPicture"));
    setMinimumSize(100, 140);
    setCursor(Qt::PointingHandCursor);
}

void DraftPicture::showDraft(std::shared_ptr<const DraftRecord> record, int line)
{
    m_record = std::move(record);
    m_line = line;
    update();
}

void DraftPicture::clear()
{
    m_record.reset();
    m_line = -1;
    update();
}

void DraftPicture::clearOutline()
{
    // Nothing outlined already: no repaint is needed.
    if (m_line < 0)
        return;
    m_line = -1;
    update();
}

QRect DraftPicture::pictureRect() const
{
    // An empty rectangle here means nothing to draw and nothing to click, for both paintEvent and
    // mousePressEvent.
    if (!m_record || m_record->picture.isNull())
        return {};
    return fittedImageRect(m_record->picture.size(), size());
}

QRect DraftPicture::boxOnWidget(const QRect& box) const
{
    const QRect shown = pictureRect();
    if (!m_record || shown.isEmpty() || m_record->shownSize.isEmpty() || box.isEmpty())
        return {};
    // A shownSize of 400x800 drawn in a 200x400 rectangle gives 0.5 both ways, so box
    // (100,200,40,20) lands at (x+50, y+100) with size 20x10.
    const double sx = double(shown.width()) / m_record->shownSize.width();
    const double sy = double(shown.height()) / m_record->shownSize.height();
    return QRectF(shown.x() + box.x() * sx, shown.y() + box.y() * sy, box.width() * sx,
                  box.height() * sy)
        .toAlignedRect();
}

void DraftPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Mid));
    const QRect shown = pictureRect();
    if (shown.isEmpty())
        return;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(shown, m_record->picture);
    // A line index beyond the record's boxes draws the picture without an outline.
    if (m_line < 0 || std::size_t(m_line) >= m_record->boxes.size())
        return;
    const QRect box = boxOnWidget(m_record->boxes[std::size_t(m_line)]);
    if (box.isEmpty())
        return;
    // A red frame just outside the line, so the print inside stays readable.
    p.setPen(QPen(QColor(220, 0, 0), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box.adjusted(-3, -3, 2, 2));
}

void DraftPicture::mousePressEvent(QMouseEvent* event)
{
    const QRect shown = pictureRect();
    // Other buttons and clicks outside the drawn picture get the base widget's handling and emit
    // nothing.
    if (event->button() != Qt::LeftButton || !shown.contains(event->position().toPoint()))
        return QWidget::mousePressEvent(event);
    const QPointF at = event->position() - shown.topLeft();
    // The inverse of boxOnWidget: a click 50 pixels into a 200-pixel-wide picture whose shownSize
    // is 400 wide gives x 100.
    Q_EMIT pointChosen(QPoint(int(at.x() * m_record->shownSize.width() / shown.width()),
                              int(at.y() * m_record->shownSize.height() / shown.height())));
}

DraftImagePanel::DraftImagePanel(QWidget* parent)
    : QDockWidget(QStringLiteral("レシートの画像"), parent), m_picture(new DraftPicture),
      m_name(new QLabel)
{
    setObjectName(QStringLiteral("DraftImagePanel"));
    m_name->setObjectName(QStringLiteral("DraftImageName"));
    m_name->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_name);
    // Stretch 1 gives the picture all the height the name label does not need.
    layout->addWidget(m_picture, 1);
    setWidget(body);
}

void DraftImagePanel::showDraft(std::shared_ptr<const DraftRecord> record, int line)
{
    if (record)
        m_name->setText(QFileInfo(record->image).fileName());
    m_picture->showDraft(std::move(record), line);
}

void DraftImagePanel::clear()
{
    m_name->clear();
    m_picture->clear();
}

} // namespace tallyra
