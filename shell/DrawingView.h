#pragma once

#include <QColor>
#include <QPointF>
#include <QWidget>

class QPainter;

namespace zu {
class SysVars;
}

// The grid as GRIDMODE, GRIDUNIT, GRIDMAJOR and GRIDSTYLE describe it.
struct GridSettings {
    bool on = false;
    QPointF spacing; // drawing units
    int major = 1; // a major line every `major` lines
    bool dots = false; // GRIDSTYLE bit value 1: a dot grid in model space

    static GridSettings fromVars(const zu::SysVars& vars);
};

// The drawing area. It shows the grid at a fixed zoom, the drawing's origin at the
// bottom left corner; the painting is a function that a test can run on an image.
class DrawingView : public QWidget {
    Q_OBJECT
public:
    static constexpr double kPixelsPerUnit = 40.0;
    // Lines or dots closer than this are not drawn: they would only fill the area.
    static constexpr double kMinimumGap = 4.0;

    explicit DrawingView(const zu::SysVars& vars, QWidget* parent = nullptr);

    // Reads the grid settings again and repaints.
    void refresh();

    static void paintGrid(
        QPainter* painter, const QRect& area, const GridSettings& grid, const QColor& background);
    static QColor minorColor(const QColor& background);
    static QColor majorColor(const QColor& background);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const zu::SysVars& m_vars;
    GridSettings m_grid;
};
