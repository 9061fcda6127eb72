#pragma once
// A picture box with a persistent image. The reports lay out their pages in
// twips (1440 per inch, 15 twips to a pixel), origin top-left, y down, and
// print text line by line from a cursor.

#include "common/drawing/FillStyle.h"
#include "common/drawing/PrintItem.h"
#include "common/drawing/PrintedText.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <initializer_list>
#include <optional>

class QPainter;

namespace drawing {

class PictureSurface {
public:
    PictureSurface() : PictureSurface(0, 0) {}
    PictureSurface(int widthTwips, int heightTwips);

    // The image is twips / 15 pixels, rounded. Content already drawn stays at
    // the top-left; the new area gets the back colour.
    void resize(int widthTwips, int heightTwips);
    // The whole drawing, also when a viewport keeps only part of it.
    int widthTwips() const { return m_widthTwips; }
    int heightTwips() const { return m_heightTwips; }
    const QImage& image() const { return m_image; }

    // Keeps only a window of a drawing too wide to hold whole: the image then
    // covers the pixels from originXTwips on, viewWidthTwips wide (less where
    // the drawing ends first), and every call still takes coordinates of the
    // whole drawing, shifted into the image. Recorded texts keep them too. The
    // image is made anew in the back colour. With the origin on a whole pixel
    // (a multiple of 15) pixels fall where they would without a viewport, but
    // for a slanted outline leaving the image, which may end a pixel short or
    // off at its very edge.
    void setViewport(int originXTwips, int viewWidthTwips);
    // The same for a drawing too tall as well: the image covers the pixels from
    // (originXTwips, originYTwips) on, viewWidthTwips by viewHeightTwips.
    void setViewport(int originXTwips, int originYTwips, int viewWidthTwips, int viewHeightTwips);
    // Back to an image of the whole drawing, made anew in the back colour.
    void clearViewport();
    bool hasViewport() const { return m_viewWidthTwips >= 0; }
    // The view's left edge (0 without a viewport) and the pixel of the whole
    // drawing that is the image's column 0.
    int viewportOriginTwips() const { return m_viewOriginTwips; }
    int viewportOriginPixels() const { return m_viewOriginPixels; }
    // The twips the image covers: [viewLeftTwips, viewRightTwips) by
    // [viewTopTwips, viewBottomTwips).
    int viewLeftTwips() const;
    int viewRightTwips() const;
    int viewTopTwips() const;
    int viewBottomTwips() const;
    int viewportOriginYPixels() const { return m_viewOriginYPixels; }

    // Used by the next clear() or resize(); what is drawn stays as it is.
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor& color) { m_backColor = color; }

    // Back colour everywhere, cursor home, no recorded texts.
    void clear();

    int currentX() const { return m_currentX; }
    int currentY() const { return m_currentY; }
    void setCurrentX(int x) { m_currentX = x; }
    void setCurrentY(int y) { m_currentY = y; }

    QString fontName() const { return m_fontName; }
    void setFontName(const QString& name) { m_fontName = name; }
    double fontSize() const { return m_fontSize; }
    void setFontSize(double points) { m_fontSize = points; }
    bool fontBold() const { return m_fontBold; }
    void setFontBold(bool bold) { m_fontBold = bold; }
    QColor foreColor() const { return m_foreColor; }
    void setForeColor(const QColor& color) { m_foreColor = color; }

    // Outline width in pixels for lines, boxes, circles and the device calls.
    int lineWidth() const { return m_lineWidth; }
    void setLineWidth(int pixels) { m_lineWidth = pixels < 1 ? 1 : pixels; }
    FillStyle fillStyle() const { return m_fillStyle; }
    void setFillStyle(FillStyle style) { m_fillStyle = style; }
    QColor fillColor() const { return m_fillColor; }
    void setFillColor(const QColor& color) { m_fillColor = color; }

    // One line is the font size in twips (points x 20) rounded to whole
    // pixels: 195 twips (13 px) at 9.75 pt, 240 (16 px) at 12 pt. Glyphs are
    // drawn at that many pixels so a line of text never runs into the next.
    int lineHeight() const;
    // Width in twips of s in the current font; how far printing it moves the cursor.
    int textWidth(const QString& s) const;

    // Draws each item with its top-left at the cursor and moves the cursor
    // right past it; with endLine the cursor then goes to the start of the
    // next line. print({}, true) is a blank line.
    void print(std::initializer_list<PrintItem> items, bool endLine);
    void printLine(std::initializer_list<PrintItem> items) { print(items, true); }
    void newLine() { print({}, true); }

    // Every text drawn since the last clear(), one entry per item.
    const QList<PrintedText>& printedTexts() const { return m_printedTexts; }

    // Twips in, one pixel out; coordinates round to the nearest pixel. Each
    // leaves the cursor on the last point given.
    void dot(int x, int y, const QColor& color);
    void line(int x1, int y1, int x2, int y2, std::optional<QColor> color = std::nullopt);
    void lineFromCursor(int x2, int y2, std::optional<QColor> color = std::nullopt);
    // Both corners are inside the box.
    void box(int x1, int y1, int x2, int y2, std::optional<QColor> color = std::nullopt);
    void filledBox(int x1, int y1, int x2, int y2, std::optional<QColor> color = std::nullopt);
    // Filled with the fill colour when the fill style is solid; the cursor stays.
    void circle(int cx, int cy, int radius, const QColor& outlineColor);

private:
    // The device-pixel calls draw straight into the image with this surface's
    // outline and fill settings.
    friend void pie(PictureSurface& surface, int left, int top, int right, int bottom,
                    QPoint firstRadial, QPoint secondRadial);
    friend void polygon(PictureSurface& surface, const QList<QPoint>& points);
    friend void polyline(PictureSurface& surface, const QList<QPoint>& points);
    friend class ShapePainter;

    // The pixels from one corner to the other, both included, whichever way round they come.
    static QRect pixelBox(int x1, int y1, int x2, int y2);
    // A painter on the image that takes pixels of the whole drawing.
    void beginPainting(QPainter& painter);
    // The image for the current size and viewport, all back colour.
    void remakeImage();
    int imageWidthPixels() const;
    int imageHeightPixels() const;
    QFont currentFont() const;
    // Aliased, so every pixel is either drawn or not and can be probed exactly.
    void preparePainter(QPainter& painter, const QColor& outline) const;
    bool canPaint() const { return !m_image.isNull(); }

    int m_widthTwips = 0;
    int m_heightTwips = 0;
    int m_viewOriginTwips = 0;
    int m_viewOriginPixels = 0;
    int m_viewWidthTwips = -1; // no viewport
    int m_viewOriginYPixels = 0;
    int m_viewHeightTwips = -1; // the whole height
    QImage m_image;
    QColor m_backColor = Qt::white;
    int m_currentX = 0;
    int m_currentY = 0;
    QString m_fontName = QStringLiteral("ＭＳ ゴシック");
    double m_fontSize = 9.75;
    bool m_fontBold = false;
    QColor m_foreColor = Qt::black;
    int m_lineWidth = 1;
    FillStyle m_fillStyle = FillStyle::Transparent;
    QColor m_fillColor = QColor(128, 0, 0);
    QList<PrintedText> m_printedTexts;
};

} // namespace drawing
