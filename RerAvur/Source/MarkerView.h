#pragma once

// The small square beside a snap-mode check box that shows that mode's marker glyph.

#include <ZuxUiWidget.h>

class QPainter;
class QPaintEvent;

class MarkerView : public ZuxUiWidget {
    Q_OBJECT
public:
    // The side is the check box's height now, before any layout has sized it.
    MarkerView(QWidget* checkBox, int kind);

    void drawMarker(QPainter* painter);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_kind;
};
