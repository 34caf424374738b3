#pragma once

// One of the Dynamic Input page's fixed pictures, shown at its own size.

#include <ZuxUiWidget.h>

#include <QPixmap>
#include <QSize>

class QPainter;
class QPaintEvent;

class DynamicPreview : public ZuxUiWidget {
    Q_OBJECT
public:
    // Starts without a parent: the group box whose layout holds it adopts it.
    explicit DynamicPreview(QWidget* owner);

    // Loads the picture; its size, or 0 by 0 when it cannot be loaded.
    QSize setImage(const QString& path);
    // The picture at the top left, or black where there is none.
    void drawBackground(QPainter* painter);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture; // null: no picture
};
