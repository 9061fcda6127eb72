#pragma once

#include "tallyra/editor/DraftLinks.h"

#include <QDockWidget>
#include <QWidget>

#include <memory>

class QLabel;

namespace tallyra {

// The picture of a draft, its line under the caret outlined; a click on
// the picture asks for the line there.
class DraftPicture : public QWidget {
    Q_OBJECT
public:
    explicit DraftPicture(QWidget* parent = nullptr);

    // Shows the record's picture with draft line `line` outlined (-1: none).
    void showDraft(std::shared_ptr<const DraftRecord> record, int line);
    void clear();
    void clearOutline();
    const DraftRecord* record() const { return m_record.get(); }
    // Where the picture is drawn in the widget.
    QRect pictureRect() const;
    // A box of the draft, in pixels of the widget.
    QRect boxOnWidget(const QRect& box) const;

    QSize sizeHint() const override { return {260, 400}; }

Q_SIGNALS:
    // A click on the picture, in the pixels the draft's boxes are measured in.
    void pointChosen(QPoint point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<const DraftRecord> m_record;
    int m_line = -1;
};

// The panel beside the text that holds the picture.
class DraftImagePanel : public QDockWidget {
    Q_OBJECT
public:
    explicit DraftImagePanel(QWidget* parent = nullptr);
    DraftPicture* picture() const { return m_picture; }

    void showDraft(std::shared_ptr<const DraftRecord> record, int line);
    // Another text: no picture, no name.
    void clear();

private:
    DraftPicture* m_picture;
    QLabel* m_name;
};

} // namespace tallyra
