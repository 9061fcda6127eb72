/*
 * Keeps a drawing addressed in twips on an RGB32 image in pixels, which with a viewport holds only
 * a window of the whole drawing. Shape calls convert twips to pixels and paint through
 * beginPainting, which shifts by the viewport origin, and preparePainter, which sets pen and
 * brush. Most of them also move the current position that lineFromCursor and print start from.
 * print records each non-empty text it places, with its font, and clear empties that record.
 * Changing the size or the viewport rebuilds the image.
 */
#include "common/drawing/PictureSurface.h"

#include "common/text/Twips.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace drawing {

PictureSurface::PictureSurface(int widthTwips, int heightTwips)
{
    resize(widthTwips, heightTwips);
}

// Corners may come in any order. The QRect built from two points includes both, so it is one pixel
// wider and higher than their difference, which box takes back.
QRect PictureSurface::pixelBox(int x1, int y1, int x2, int y2)
{
    const int px1 = text::twipsToPixels(x1);
    const int py1 = text::twipsToPixels(y1);
    const int px2 = text::twipsToPixels(x2);
    const int py2 = text::twipsToPixels(y2);
    return QRect(QPoint(std::min(px1, px2), std::min(py1, py2)),
                 QPoint(std::max(px1, px2), std::max(py1, py2)));
}

int PictureSurface::imageWidthPixels() const
{
    const int whole = text::twipsToPixels(m_widthTwips);
    if (!hasViewport())
        return whole;
    // Only what lies right of the origin and within the viewport: a 1000-pixel drawing with origin
    // 900 and a viewport 300 pixels wide gives 100, and an origin past the end gives 0.
    return std::clamp(whole - m_viewOriginPixels, 0, text::twipsToPixels(m_viewWidthTwips));
}

int PictureSurface::imageHeightPixels() const
{
    const int whole = text::twipsToPixels(m_heightTwips);
    // A negative view height stands for no vertical viewport, as clearViewport and the one-axis
    // setViewport set it.
    if (m_viewHeightTwips < 0)
        return whole;
    return std::clamp(whole - m_viewOriginYPixels, 0, text::twipsToPixels(m_viewHeightTwips));
}

int PictureSurface::viewLeftTwips() const
{
    return text::pixelsToTwips(m_viewOriginPixels);
}

int PictureSurface::viewRightTwips() const
{
    // Measured from the image, so the right edge stops at the drawing's end even where the
    // viewport reaches further.
    return text::pixelsToTwips(m_viewOriginPixels + m_image.width());
}

int PictureSurface::viewTopTwips() const
{
    return text::pixelsToTwips(m_viewOriginYPixels);
}

int PictureSurface::viewBottomTwips() const
{
    return text::pixelsToTwips(m_viewOriginYPixels + m_image.height());
}

void PictureSurface::remakeImage()
{
    // The old content is dropped; an image of no size stays null and is not filled.
    m_image = QImage(imageWidthPixels(), imageHeightPixels(), QImage::Format_RGB32);
    if (!m_image.isNull())
        m_image.fill(m_backColor);
}

void PictureSurface::setViewport(int originXTwips, int viewWidthTwips)
{
    // The one-axis form always shows the whole height again.
    m_viewOriginYPixels = 0;
    m_viewHeightTwips = -1;
    m_viewOriginTwips = std::max(originXTwips, 0);
    m_viewOriginPixels = text::twipsToPixels(m_viewOriginTwips);
    m_viewWidthTwips = std::max(viewWidthTwips, 0);
    remakeImage();
}

void PictureSurface::setViewport(int originXTwips, int originYTwips, int viewWidthTwips,
                                 int viewHeightTwips)
{
    m_viewOriginYPixels = text::twipsToPixels(std::max(originYTwips, 0));
    m_viewHeightTwips = std::max(viewHeightTwips, 0);
    m_viewOriginTwips = std::max(originXTwips, 0);
    m_viewOriginPixels = text::twipsToPixels(m_viewOriginTwips);
    m_viewWidthTwips = std::max(viewWidthTwips, 0);
    remakeImage();
}

void PictureSurface::clearViewport()
{
    m_viewOriginTwips = 0;
    m_viewOriginPixels = 0;
    m_viewWidthTwips = -1;
    m_viewOriginYPixels = 0;
    m_viewHeightTwips = -1;
    remakeImage();
}

void PictureSurface::beginPainting(QPainter& painter)
{
    painter.begin(&m_image);
    // Callers keep passing pixels of the whole drawing; the shift puts them into the viewport
    // image.
    if (m_viewOriginPixels != 0 || m_viewOriginYPixels != 0)
        painter.translate(-m_viewOriginPixels, -m_viewOriginYPixels);
}

void PictureSurface::resize(int widthTwips, int heightTwips)
{
    m_widthTwips = std::max(widthTwips, 0);
    m_heightTwips = std::max(heightTwips, 0);
    // The old picture is kept at the top-left and new room is filled with the back colour; a size
    // that gives no image leaves the surface with none.
    QImage resized(imageWidthPixels(), imageHeightPixels(), QImage::Format_RGB32);
    if (resized.isNull()) {
        m_image = QImage();
        return;
    }
    resized.fill(m_backColor);
    if (!m_image.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, m_image);
    }
    m_image = resized;
}

void PictureSurface::clear()
{
    if (canPaint())
        m_image.fill(m_backColor);
    // The cursor and the text record are reset even when nothing can be painted.
    m_currentX = 0;
    m_currentY = 0;
    m_printedTexts.clear();
}

int PictureSurface::lineHeight() const
{
    // Points times 20 gives twips, which are rounded to whole pixels (at least one) and given back
    // in twips, so lines always stack on pixel rows.
    const long twips = std::lround(m_fontSize * 20);
    const long pixels = std::max(std::lround(twips / double(text::TwipsPerPixel)), 1L);
    return static_cast<int>(pixels) * text::TwipsPerPixel;
}

QFont PictureSurface::currentFont() const
{
    QFont font(m_fontName);
    font.setPixelSize(lineHeight() / text::TwipsPerPixel);
    font.setBold(m_fontBold);
    return font;
}

int PictureSurface::textWidth(const QString& s) const
{
    return QFontMetrics(currentFont()).horizontalAdvance(s) * text::TwipsPerPixel;
}

void PictureSurface::print(std::initializer_list<PrintItem> items, bool endLine)
{
    const QFont font = currentFont();
    const QFontMetrics metrics(font);
    const int top = text::twipsToPixels(m_currentY);
    QPainter painter;
    // Without a painter, the texts are still recorded and the cursor still advances.
    if (canPaint() && items.size() > 0) {
        beginPainting(painter);
        painter.setFont(font);
        painter.setPen(m_foreColor);
        // A font's ascent and descent can come to a pixel more than the line,
        // and synthetic bold grows a little further; what would stick out is
        // cut off so it never lands on the neighbouring lines.
        painter.setClipRect(m_viewOriginPixels, top, m_image.width(),
                            lineHeight() / text::TwipsPerPixel);
    }
    for (const PrintItem& item : items) {
        const QString& s = item.text();
        if (s.isEmpty())
            continue;
        if (painter.isActive())
            painter.drawText(QPoint(text::twipsToPixels(m_currentX), top + metrics.ascent()), s);
        m_printedTexts.append(
            {s, m_currentX, m_currentY, m_fontName, m_fontSize, m_fontBold, m_foreColor});
        m_currentX += metrics.horizontalAdvance(s) * text::TwipsPerPixel;
    }
    if (endLine) {
        m_currentX = 0;
        m_currentY += lineHeight();
    }
}

void PictureSurface::preparePainter(QPainter& painter, const QColor& outline) const
{
    // Antialiasing is off so that lines and fills land on exact pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(outline, m_lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (m_fillStyle == FillStyle::Solid)
        painter.setBrush(m_fillColor);
    else
        painter.setBrush(Qt::NoBrush);
}

void PictureSurface::dot(int x, int y, const QColor& color)
{
    // Pixels are set directly, bypassing beginPainting, so the viewport origin is taken off here.
    // Points outside the image are dropped but still move the cursor.
    const QPoint p(text::twipsToPixels(x) - m_viewOriginPixels,
                   text::twipsToPixels(y) - m_viewOriginYPixels);
    if (m_image.rect().contains(p))
        m_image.setPixelColor(p, color);
    m_currentX = x;
    m_currentY = y;
}

void PictureSurface::line(int x1, int y1, int x2, int y2, std::optional<QColor> color)
{
    if (canPaint()) {
        QPainter painter;
        beginPainting(painter);
        preparePainter(painter, color.value_or(m_foreColor));
        painter.drawLine(text::twipsToPixels(x1), text::twipsToPixels(y1), text::twipsToPixels(x2),
                         text::twipsToPixels(y2));
    }
    // The cursor moves to the end point whether or not anything was drawn.
    m_currentX = x2;
    m_currentY = y2;
}

void PictureSurface::lineFromCursor(int x2, int y2, std::optional<QColor> color)
{
    line(m_currentX, m_currentY, x2, y2, color);
}

void PictureSurface::box(int x1, int y1, int x2, int y2, std::optional<QColor> color)
{
    if (canPaint()) {
        const QRect r = pixelBox(x1, y1, x2, y2);
        QPainter painter;
        beginPainting(painter);
        preparePainter(painter, color.value_or(m_foreColor));
        // Outline only, whatever the fill style.
        painter.setBrush(Qt::NoBrush);
        // A stroked rectangle reaches one pixel past its size; take it back so
        // the far corner is the last pixel drawn.
        painter.drawRect(r.x(), r.y(), r.width() - 1, r.height() - 1);
    }
    m_currentX = x2;
    m_currentY = y2;
}

void PictureSurface::filledBox(int x1, int y1, int x2, int y2, std::optional<QColor> color)
{
    if (canPaint()) {
        // Boxes wholly outside the image cost nothing, so a wide drawing can
        // be drawn through a narrow viewport.
        const QRect r =
            pixelBox(x1, y1, x2, y2).translated(-m_viewOriginPixels, -m_viewOriginYPixels);
        if (r.intersects(m_image.rect())) {
            // The painter is opened on the image directly, without beginPainting's shift, since r
            // is already translated. The given colour, or the fore colour by default, is used in
            // place of the fill colour.
            QPainter painter(&m_image);
            painter.fillRect(r, color.value_or(m_foreColor));
        }
    }
    m_currentX = x2;
    m_currentY = y2;
}

void PictureSurface::circle(int cx, int cy, int radius, const QColor& outlineColor)
{
    if (!canPaint())
        return;
    QPainter painter;
    beginPainting(painter);
    preparePainter(painter, outlineColor);
    // Unlike the other shapes, the circle leaves the cursor where it was; its inside follows the
    // fill style.
    const int r = text::twipsToPixels(radius);
    painter.drawEllipse(QPoint(text::twipsToPixels(cx), text::twipsToPixels(cy)), r, r);
}

} // namespace drawing
