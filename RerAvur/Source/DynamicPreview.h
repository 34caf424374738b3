#pragma once

// One of the Dynamic Input page's fixed pictures, shown at its own size.

#include <ZuxUiWidget.h>

#include <QPixmap>
#include <QSize>
#include <QString>

class QPainter;
class QPaintEvent;

class DynamicPreview : public ZuxUiWidget {
    Q_OBJECT
public:
    // Starts without a parent: the group box whose layout holds it adopts it.
    explicit DynamicPreview(QWidget* owner);

    // Takes the picture's size, or 0 by 0 when it cannot be read; the picture itself is
    // decoded when it is first painted, so that a dialog opened on another page does not
    // decode it.
    QSize setImage(const QString& path);
    // The picture at the top left, or black where there is none.
    void drawBackground(QPainter* painter);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_path; // empty: no picture
    QPixmap m_picture; // null until first painted
};
