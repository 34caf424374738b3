#pragma once

#include "AidOverlay.h"
#include "AidSettings.h"
#include "DynamicInput.h"
#include "EntityPainter.h"
#include "GridLayout.h"
#include "SelectionPainter.h"
#include "SnapEngine.h"
#include "ViewTransform.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class DrawingCommands;
class QPainter;
class QLineEdit;

namespace zu {
class SysVars;
}

// The grid as GRIDMODE, GRIDUNIT, GRIDMAJOR, GRIDDISPLAY, GRIDSTYLE, SNAPSTYL, LIMMIN and
// LIMMAX describe it.
struct GridSettings : zu::drafting::GridGeometry {
    bool on = false;
    bool dots = false; // GRIDSTYLE bit value 1: a dot grid in model space

    static GridSettings fromVars(const zu::SysVars& vars);
};

// The drawing area: the grid, the drawing as the view's transform shows it, and the
// crosshair with its pick box. While a command asks for a point, the cursor goes where
// the aids put it (the snap engine decides; the view draws its answer) and a left click
// gives that point. Resting on a snap point acquires it for tracking. The middle button
// and the arrow keys pan, the wheel zooms about the cursor; other keys go to the key
// target (the command line), as CAD users type while the cursor is in the drawing.
// Holding Shift inverts ortho for the moment; Shift and a right click offer the one-off
// object snaps as a menu. In isometric style the crosshair runs along the isometric
// plane's axes.
class DrawingView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPickBox = 4; // half the side of the pick box, pixels
    static constexpr double kWheelStep = 1.25; // zoom factor per wheel notch
    static constexpr double kArrowStep = 0.1; // share of the view an arrow key pans
    static constexpr double kAperture = 10.0; // object snaps look this many pixels around
    static constexpr int kAcquireDelay = 500; // ms of rest on a snap point that acquire it
    static constexpr double kDragStart = 4.0; // pixels a press moves before it spans a window

    explicit DrawingView(const zu::SysVars& vars, QWidget* parent = nullptr);

    // Reads the grid's and the aids' settings again and repaints.
    void refresh();
    void setKeyTarget(QLineEdit* target);
    // The drawing and the prompt state to show; the view tells the commands its pick
    // radius and where the cursor points.
    void setCommands(DrawingCommands* commands);
    // Dynamic input shows the open prompt, and what is typed at the command line.
    void setPrompt(const QString& prompt);
    void setTypedText(const QString& text);
    // What a mouse move to this pixel does: the cursor moves and the aids answer.
    void hover(const QPointF& pixel);
    // The aids' last answer, while a command asks for a point.
    const std::optional<zu::drafting::SnapResult>& snapResult() const;
    const zu::drafting::SnapEngine& snapEngine() const;
    // Where the last picture put the tooltips: the fields, then those beside the cursor.
    const std::vector<QRectF>& tooltipBoxes() const;

    // Escape at "Command:": a grip picked up goes back, else the selection is dropped.
    void clearSelection();
    // The object under the cursor, drawn bold before a click; the grip the cursor drags.
    const std::optional<zu::drafting::EntityId>& hovered() const { return m_hovered; }
    const std::optional<SelectedGrip>& hotGrip() const { return m_hot; }
    // Where a click would land now: the snapped point, or the cursor.
    const QPointF& landing() const { return m_point; }
    // Puts the grip picked up down there: its object reshaped, one undo step.
    void putGripDown(const QPointF& point);

    const ViewTransform& transform() const;
    void setTransform(const ViewTransform& transform);
    // How often the grid and the drawing were painted whole, not moved with a pan.
    int wholeRepaints() const { return m_wholeRepaints; }

    static void paintGrid(QPainter* painter, const QRect& area, const GridSettings& grid,
        const QColor& background, const ViewTransform& view = ViewTransform());
    static QColor minorColor(const QColor& background);
    static QColor majorColor(const QColor& background);
    static QColor drawingColor(const QColor& background);

    QSize sizeHint() const override;

signals:
    // The drawing point under the cursor, after every move.
    void cursorMoved(const QPointF& point);
    // A left click while a command asks for a point: the point the aids give.
    void pointClicked(const QPointF& point);
    // A drag at a "Select objects:" prompt: a window (to the right) or a crossing.
    void windowChosen(const QPointF& from, const QPointF& to, bool crossing);
    // A right click: Enter, as CAD users end a command. With Shift, at a point prompt, it
    // opens the menu of one-off object snaps instead.
    void enterRequested();
    // Enter in the dimension input's fields, or an option chosen from the prompt's menu:
    // the input as the command line reads it, and as the history shows it.
    void entered(const QString& input, const QString& shown);
    // An entry of the Shift and right click menu: the code that asks for it, as typed.
    void snapRequested(const QString& code);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    // The grid and the drawing are painted again on the next repaint; a cursor move only
    // repaints what lies over them.
    void invalidateScene();
    void onInputChanged();
    void onAcquire();
    void onZoomRequested(const QRectF& area);
    void onSelectionChanged();
    void onDrawingChanged();
    void onStartView();
    void onSnapMenu();

private:
    QRectF pixelArea() const;
    bool asking() const;
    bool snapping() const;
    void paintScene(const QColor& background);
    bool scrollScene();
    // The drawing, or the part of it within `part` (pixels) for a strip of a pan; false
    // when some of it was drawn as boxes only.
    bool paintDrawing(
        QPainter* painter, const QColor& colour, const std::optional<QRect>& part) const;
    void paintRubberBand(QPainter* painter, const QColor& colour) const;
    void paintDragged(QPainter* painter, const QColor& colour) const;
    void paintPicking(QPainter* painter) const;
    // Picking: the view chooses objects itself at "Command:", or answers a selection prompt.
    bool choosing() const;
    void pick(const QPointF& pixel, bool removing);
    void chooseWindow(const QPointF& from, const QPointF& to, bool removing);
    std::optional<QPointF> basePoint() const;
    void paintAids(QPainter* painter) const;
    void paintDynamicInput(
        QPainter* painter, QPointF& at, AidOverlay::TooltipLayout& tooltips) const;
    void paintDimensionFields(QPainter* painter, AidOverlay::TooltipLayout& tooltips) const;
    bool dimensionInputActive() const;
    // Which fields typing in the drawing fills: the dimension input's, where a segment is
    // drawn, else the pointer input's X and Y, where it shows them.
    enum class Fields { None, Dimension, Pointer };
    Fields activeFields() const;
    DynamicInput::Settings fieldSettings() const;
    bool pointerRelative() const; // the pointer fields are offsets from the last point
    void paintPointerFields(
        QPainter* painter, QPointF& at, AidOverlay::TooltipLayout& tooltips) const;
    bool fieldKey(QKeyEvent* event);
    bool enterFields();
    // What the fields give, the untyped one as the cursor has it: in full, or as the
    // drawing shows it (for the history). None while nothing is typed in them.
    std::optional<QString> fieldsEntry(bool shown) const;
    // Where the rubber band ends: where a typed length or point locks it, else the cursor.
    QPointF bandEnd() const;
    // Down at a dynamic prompt with options: they open as a menu at the cursor.
    bool showOptions();
    void paintCrosshair(QPainter* painter, const QColor& background) const;
    void snapCursor();
    // The aids as they act now: the prompt's one-off snap, ortho inverted under Shift.
    zu::drafting::AidSettings aidsNow() const;
    void setShiftHeld(bool held);
    void showSnapMenu(const QPointF& at);
    void transformChanged();

    const zu::SysVars& m_vars;
    GridSettings m_grid;
    ViewTransform m_transform;
    std::optional<QPointF> m_cursorPixel;
    std::optional<QPointF> m_panFrom; // the pixel where the middle button was pressed
    QLineEdit* m_keyTarget = nullptr;
    DrawingCommands* m_commands = nullptr;
    zu::drafting::AidSettings m_settings;
    AidOverlay::TooltipStyle m_tooltip; // dynamic input's
    AidOverlay::TooltipStyle m_aidTooltip;
    DynamicInput::Settings m_dynamicSettings;
    DynamicInput m_dynamic;
    QString m_prompt;
    QString m_typed; // at the command line
    zu::drafting::SnapEngine m_engine;
    std::optional<zu::drafting::SnapResult> m_snap;
    QPointF m_point; // where a click lands: the snapped point, or the cursor
    QImage m_scene; // the grid and the drawing, as the last full repaint left them
    bool m_sceneValid = false;
    ViewTransform m_sceneTransform; // what the scene shows
    QColor m_sceneBackground;
    bool m_sceneWhole = true; // every object drawn as itself, none as a box for want of time
    int m_wholeRepaints = 0;
    mutable RepaintCache m_repaint; // what the last full repaint found
    QTimer m_acquireTimer;
    std::optional<QPointF> m_resting; // the snap point the timer waits on
    std::optional<QPointF> m_pressAt; // where the left button went down to pick
    bool m_spanning = false; // the press has moved on: a window follows the cursor
    std::optional<zu::drafting::EntityId> m_hovered;
    std::vector<SelectedGrip> m_grips; // of the selection
    std::optional<SelectedGrip> m_hot; // picked up, following the cursor
    mutable std::vector<QRectF> m_tooltipBoxes;
    bool m_shiftHeld = false;
};
