#pragma once

#include <QColor>
#include <QPointF>
#include <QWidget>

#include "ViewTransform.h"

#include <optional>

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
    bool isometric = false; // SNAPSTYL 1: the lattice of the isometric snap

    static GridSettings fromVars(const zu::SysVars& vars);
};

// The drawing area: the grid, the crosshair with its pick box, and the drawing as the
// view's transform shows it. The middle button and the arrow keys pan, the wheel zooms
// about the cursor; other keys go to the key target (the command line), as CAD users
// type while the cursor is in the drawing. The painting is a function that a test can
// run on an image.
class DrawingView : public QWidget {
    Q_OBJECT
public:
    // Lines or dots closer than this are not drawn: they would only fill the area.
    static constexpr double kMinimumGap = 4.0;
    static constexpr int kPickBox = 4; // half the side of the pick box, pixels
    static constexpr double kWheelStep = 1.25; // zoom factor per wheel notch
    static constexpr double kArrowStep = 0.1; // share of the view an arrow key pans

    explicit DrawingView(const zu::SysVars& vars, QWidget* parent = nullptr);

    // Reads the grid settings again and repaints.
    void refresh();
    void setKeyTarget(QWidget* target);

    const ViewTransform& transform() const;
    void setTransform(const ViewTransform& transform);
    // The cursor in the drawing, while it is over the view.
    std::optional<QPointF> cursor() const;

    static void paintGrid(QPainter* painter, const QRect& area, const GridSettings& grid,
        const QColor& background, const ViewTransform& view = ViewTransform());
    static QColor minorColor(const QColor& background);
    static QColor majorColor(const QColor& background);
    static QColor drawingColor(const QColor& background);

    QSize sizeHint() const override;

signals:
    // The drawing point under the cursor, after every move.
    void cursorMoved(const QPointF& point);
    // A left click, at the drawing point under the cursor.
    void pointClicked(const QPointF& point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QRectF pixelArea() const;
    void paintCrosshair(QPainter* painter, const QColor& background) const;
    void moveCursor(const QPointF& pixel);

    const zu::SysVars& m_vars;
    GridSettings m_grid;
    ViewTransform m_transform;
    std::optional<QPointF> m_cursorPixel;
    std::optional<QPointF> m_panFrom; // the pixel where the middle button was pressed
    QWidget* m_keyTarget = nullptr;
};
