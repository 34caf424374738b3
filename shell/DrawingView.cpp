#include "DrawingView.h"

#include "PlaneMap.h"

#include "DrawingCommands.h"
#include "DynamicInput.h"
#include "EntityPainter.h"
#include "Grips.h"
#include "Host.h"
#include "HostAidSettings.h"
#include "OsnapModes.h"
#include "PiecePainter.h"
#include "Selection.h"
#include "TypedPoint.h"
#include "UnitText.h"

#include <zuedapi.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLineF>
#include <QList>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>
#include <QRegion>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <vector>

namespace {

// The host's model background, a colour word with red in the lowest byte.
QColor modelBackground()
{
    ZuColorSettings colors = {};
    if (zuedGetCurrentColors(&colors) != RTNORM)
        return Qt::black;
    const std::uint32_t word = colors.entries[0];
    return QColor(int(word & 0xff), int((word >> 8) & 0xff), int((word >> 16) & 0xff));
}

QColor towardContrast(const QColor& background, double amount)
{
    const QColor contrast = background.lightness() < 128 ? Qt::white : Qt::black;
    const auto mix = [amount](int from, int to) { return int(from + (to - from) * amount); };
    return QColor(mix(background.red(), contrast.red()), mix(background.green(), contrast.green()),
        mix(background.blue(), contrast.blue()));
}

// A grid's lines gathered by their pen and drawn in two calls, the major lines over the
// minor ones.
class GridLines {
public:
    void add(bool major, const QLineF& line) { (major ? m_major : m_minor).append(line); }
    void draw(QPainter* painter, const QColor& background) const
    {
        painter->setPen(QPen(DrawingView::minorColor(background), 1));
        painter->drawLines(m_minor);
        painter->setPen(QPen(DrawingView::majorColor(background), 1));
        painter->drawLines(m_major);
    }

private:
    QList<QLineF> m_minor;
    QList<QLineF> m_major;
};

// On whole pixels, so that a line is one pixel wide and a dot one pixel. A half pixel
// rounds up, also where the view's arithmetic left it a rounding error short: a pan by
// whole pixels moves the grid by as many.
QPointF onPixel(const QPointF& at)
{
    constexpr double kNoise = 1e-9;
    return QPointF(std::floor(at.x() + 0.5 + kNoise), std::floor(at.y() + 0.5 + kNoise));
}

// Whether the view shows so much of the drawing that walking all of it costs less than
// looking up each piece the index finds in view.
bool showsMostOf(const QRectF& seen, const QRectF& extents)
{
    if (extents.width() <= 0.0 || extents.height() <= 0.0)
        return true;
    const QRectF common = seen.intersected(extents);
    return common.width() * common.height() >= 0.1 * extents.width() * extents.height();
}

// Moves an image's pixels by whole pixels within it; what leaves it is lost, what comes
// in keeps the old pixels until painted.
void moveImage(QImage& image, const QPoint& by)
{
    const int bytes = image.depth() / 8;
    const int width = image.width() - std::abs(by.x());
    const int rows = image.height() - std::abs(by.y());
    const int from = std::max(0, -by.x()), to = std::max(0, by.x());
    const auto move = [&](int y) {
        std::memmove(image.scanLine(y + by.y()) + to * bytes, image.constScanLine(y) + from * bytes,
            std::size_t(width) * std::size_t(bytes));
    };
    // Rows in the order that reads each before it is written over.
    if (by.y() > 0) {
        for (int y = rows - 1; y >= 0; --y)
            move(y);
    } else {
        for (int y = -by.y(); y < image.height(); ++y)
            move(y);
    }
}

} // namespace

GridSettings GridSettings::fromVars(const zu::SysVars& vars)
{
    GridSettings grid;
    grid.on = vars.value(QStringLiteral("GRIDMODE")).toInt() != 0;
    grid.spacing = vars.value(QStringLiteral("GRIDUNIT")).toPointF();
    grid.major = std::max(1, vars.value(QStringLiteral("GRIDMAJOR")).toInt());
    grid.dots = (vars.value(QStringLiteral("GRIDSTYLE")).toInt() & 1) != 0;
    grid.isometric = vars.value(QStringLiteral("SNAPSTYL")).toInt() == 1;
    grid.display = vars.value(QStringLiteral("GRIDDISPLAY")).toInt();
    grid.limits = QRectF(vars.value(QStringLiteral("LIMMIN")).toPointF(),
        vars.value(QStringLiteral("LIMMAX")).toPointF())
                      .normalized();
    return grid;
}

DrawingView::DrawingView(const zu::SysVars& vars, QWidget* parent)
    : QWidget(parent)
    , m_vars(vars)
    , m_grid(GridSettings::fromVars(vars))
    , m_settings(readAidSettings(vars))
    , m_tooltip(AidOverlay::TooltipStyle::fromVars(vars))
    , m_aidTooltip(AidOverlay::TooltipStyle::forAids(vars))
    , m_dynamicSettings(DynamicInput::Settings::fromVars(vars))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setCursor(Qt::BlankCursor); // the crosshair stands for it
    m_acquireTimer.setSingleShot(true);
    m_acquireTimer.setInterval(kAcquireDelay);
    connect(&m_acquireTimer, &QTimer::timeout, this, &DrawingView::onAcquire);
}

void DrawingView::refresh()
{
    invalidateScene();
    m_grid = GridSettings::fromVars(m_vars);
    m_settings = readAidSettings(m_vars);
    m_tooltip = AidOverlay::TooltipStyle::fromVars(m_vars);
    m_aidTooltip = AidOverlay::TooltipStyle::forAids(m_vars);
    m_dynamicSettings = DynamicInput::Settings::fromVars(m_vars);
    snapCursor();
}

void DrawingView::setKeyTarget(QLineEdit* target)
{
    m_keyTarget = target;
    target->installEventFilter(this);
}

void DrawingView::setPrompt(const QString& prompt)
{
    m_prompt = prompt;
    update();
}

void DrawingView::setTypedText(const QString& text)
{
    m_typed = text;
    update();
}

void DrawingView::setCommands(DrawingCommands* commands)
{
    m_commands = commands;
    connect(commands, &DrawingCommands::drawingChanged, this, &DrawingView::onDrawingChanged);
    connect(commands, &DrawingCommands::selectionChanged, this, &DrawingView::onSelectionChanged);
    connect(commands, &DrawingCommands::inputChanged, this, &DrawingView::onInputChanged);
    connect(commands, &DrawingCommands::zoomRequested, this, &DrawingView::onZoomRequested);
    connect(commands, &DrawingCommands::startViewRequested, this, &DrawingView::onStartView);
    transformChanged();
}

const ViewTransform& DrawingView::transform() const
{
    return m_transform;
}

void DrawingView::setTransform(const ViewTransform& transform)
{
    m_transform = transform;
    transformChanged();
}

void DrawingView::invalidateScene()
{
    m_sceneValid = false;
    update();
}

// The scene stays: the next repaint moves it where a pan by whole pixels allows.
void DrawingView::transformChanged()
{
    update();
    if (m_commands)
        m_commands->setPickRadius(kPickBox * m_transform.unitsPerPixel());
    snapCursor();
}

const std::vector<QRectF>& DrawingView::tooltipBoxes() const
{
    return m_tooltipBoxes;
}

const std::optional<zu::drafting::SnapResult>& DrawingView::snapResult() const
{
    return m_snap;
}

const zu::drafting::SnapEngine& DrawingView::snapEngine() const
{
    return m_engine;
}

QSize DrawingView::sizeHint() const
{
    return QSize(800, 500);
}

QRectF DrawingView::pixelArea() const
{
    return ViewTransform::pixelArea(rect());
}

bool DrawingView::asking() const
{
    return m_commands && m_commands->input().asking;
}

bool DrawingView::snapping() const
{
    return m_hot || (asking() && !m_commands->input().picking);
}

bool DrawingView::choosing() const
{
    return m_commands && !m_hot && (!asking() || m_commands->input().picking);
}

// What the cursor follows: the grip it drags, or the point the prompt goes on from.
std::optional<QPointF> DrawingView::basePoint() const
{
    if (m_hot)
        return m_hot->point;
    return asking() ? m_commands->input().base : std::nullopt;
}

void DrawingView::clearSelection()
{
    if (m_hot) {
        m_hot.reset(); // back where it was: nothing changed
        snapCursor();
        update();
        return;
    }
    if (m_commands)
        m_commands->setSelection({});
}

void DrawingView::onSelectionChanged()
{
    m_grips = SelectionPainter::gripsOf(m_commands->drawing(), m_commands->selection());
    m_hot.reset();
    invalidateScene();
}

// An undo or a command can take away what was chosen: the selection keeps what is left.
// The pens kept go too: a drawing put in place of another may have the same change count.
void DrawingView::onDrawingChanged()
{
    m_repaint.clear();
    std::vector<zu::drafting::EntityId> still;
    for (zu::drafting::EntityId id : m_commands->selection()) {
        if (m_commands->drawing().find(id))
            still.push_back(id);
    }
    if (still != m_commands->selection())
        m_commands->setSelection(std::move(still));
    else
        onSelectionChanged(); // the grips move with their objects
}

// Asks the aids where the cursor lands. Without a point prompt only grid snap moves it,
// so that the crosshair shows where a first click would go; an object is picked where the
// cursor is.
void DrawingView::snapCursor()
{
    m_snap.reset();
    if (!m_cursorPixel) {
        m_acquireTimer.stop();
        return;
    }
    const QPointF cursor = m_transform.toDrawing(*m_cursorPixel, pixelArea());
    m_hovered.reset();
    if (snapping()) {
        zu::drafting::SnapQuery query;
        query.cursor = cursor;
        query.unitsPerPixel = m_transform.unitsPerPixel();
        query.aperturePixels = kAperture;
        query.basePoint = basePoint();
        if (!m_hot)
            query.lastSegmentAngle = m_commands->input().lastSegmentAngle;
        m_snap = m_engine.snap(m_commands->drawing(), aidsNow(), query);
        m_point = m_snap->point;
        if (asking())
            m_commands->setCursorPoint(m_point);
    } else {
        if (choosing() && !m_spanning)
            m_hovered = zu::drafting::pickAt(
                m_commands->drawing(), cursor, kPickBox * m_transform.unitsPerPixel());
        const bool gridSnap = !asking() && m_settings.gridSnapOn();
        m_point = gridSnap ? zu::drafting::gridSnap(cursor, m_settings) : cursor;
    }
    // A new snap point starts the wait that acquires it; moving off it stops the wait.
    // Extension and parallel follow acquired objects as tracking follows acquired points.
    // Apparent intersection crosses the acquired objects' extensions.
    const zu::drafting::AidSettings aids = aidsNow();
    const bool acquiring = aids.trackingOn() || aids.osnap(zu::drafting::OsExtension)
        || aids.osnap(zu::drafting::OsParallel) || aids.osnap(zu::drafting::OsApparentIntersection);
    const bool onSnapPoint = m_snap && m_snap->isObjectSnap() && acquiring;
    if (!onSnapPoint) {
        m_resting.reset();
        m_acquireTimer.stop();
    } else if (m_resting != m_snap->point) {
        m_resting = m_snap->point;
        m_acquireTimer.start();
    }
}

zu::drafting::AidSettings DrawingView::aidsNow() const
{
    zu::drafting::AidSettings aids = m_settings;
    if (m_shiftHeld)
        aids.orthoMode = !aids.orthoMode;
    // A one-off snap is the only mode, on whatever OSMODE holds; NON is none at all.
    if (m_commands && m_commands->oneOffSnap())
        aids.osMode = *m_commands->oneOffSnap();
    return aids;
}

void DrawingView::setShiftHeld(bool held)
{
    if (held == m_shiftHeld)
        return;
    m_shiftHeld = held;
    snapCursor();
    update();
}

void DrawingView::onAcquire()
{
    if (!m_snap || m_resting != m_snap->point)
        return;
    m_engine.acquire(*m_snap);
    snapCursor();
    update();
}

void DrawingView::onInputChanged()
{
    if (asking())
        m_hot.reset(); // a command took over from the grip
    else
        m_engine.clearAcquired();
    m_dynamic.clear(); // the fields belong to the prompt that asked
    snapCursor();
    update();
}

void DrawingView::onZoomRequested(const QRectF& area)
{
    m_transform.fit(area, pixelArea());
    transformChanged();
}

void DrawingView::onStartView()
{
    setTransform(ViewTransform());
}

void DrawingView::paintEvent(QPaintEvent* /*event*/)
{
    const QColor background = modelBackground();
    const bool moved = m_sceneTransform.origin() != m_transform.origin()
        || m_sceneTransform.scale() != m_transform.scale();
    if (!m_sceneValid || background != m_sceneBackground || (moved && !scrollScene()))
        paintScene(background);
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), m_scene);
    paintRubberBand(&painter, drawingColor(background));
    paintDragged(&painter, drawingColor(background));
    paintPicking(&painter);
    // The aids over the crosshair: a horizontal alignment line runs along it.
    paintCrosshair(&painter, background);
    paintAids(&painter);
}

void DrawingView::paintScene(const QColor& background)
{
    const qreal ratio = devicePixelRatioF();
    if (m_scene.size() != size() * ratio) {
        m_scene = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        m_scene.setDevicePixelRatio(ratio);
    }
    QPainter painter(&m_scene);
    paintGrid(&painter, rect(), m_grid, background, m_transform);
    m_sceneWhole = paintDrawing(&painter, drawingColor(background), std::nullopt);
    if (m_commands && !m_commands->selection().empty()) {
        const QRectF area = pixelArea();
        SelectionPainter::paintSelection(&painter, m_commands->drawing(), m_commands->selection(),
            m_transform, area, background);
        SelectionPainter::paintGrips(&painter, m_grips, m_transform, area);
    }
    m_sceneValid = true;
    m_sceneTransform = m_transform;
    m_sceneBackground = background;
    ++m_wholeRepaints;
}

// A pan by whole pixels moves the scene and paints only the strips that came into view;
// false where the scene cannot follow and is painted whole. Every piece's pixels follow
// from the piece alone (PieceBatch), so the strips join the rest as a full repaint would
// show them. What is painted with the view's edges in mind is painted whole: the chosen
// objects' dashes, an isometric grid's slanted lines, and a scene that drew some inserts
// as boxes because it had drawn its share of block copies.
bool DrawingView::scrollScene()
{
    if (m_transform.scale() != m_sceneTransform.scale() || devicePixelRatioF() != 1.0
        || !m_sceneWhole || (m_grid.on && m_grid.isometric)
        || (m_commands && !m_commands->selection().empty()))
        return false;
    const double scale = m_transform.scale();
    const QPointF shift((m_sceneTransform.origin().x() - m_transform.origin().x()) * scale,
        (m_transform.origin().y() - m_sceneTransform.origin().y()) * scale);
    const QPoint by(int(std::lround(shift.x())), int(std::lround(shift.y())));
    // A pan by a fraction of a pixel would move every piece by less than a pixel.
    if (std::abs(shift.x() - by.x()) > 1e-6 || std::abs(shift.y() - by.y()) > 1e-6
        || std::abs(by.x()) >= width() || std::abs(by.y()) >= height())
        return false;
    moveImage(m_scene, by);
    const QRegion strips = QRegion(rect()) - QRegion(rect().translated(by));
    QPainter painter(&m_scene);
    for (const QRect& strip : strips) {
        painter.save();
        painter.setClipRect(strip);
        paintGrid(&painter, rect(), m_grid, m_sceneBackground, m_transform);
        paintDrawing(&painter, drawingColor(m_sceneBackground), strip);
        painter.restore();
    }
    m_sceneTransform = m_transform;
    return true;
}

void DrawingView::resizeEvent(QResizeEvent* /*event*/)
{
    invalidateScene();
}

bool DrawingView::paintDrawing(
    QPainter* painter, const QColor& colour, const std::optional<QRect>& part) const
{
    if (!m_commands)
        return true;
    const QRectF area = pixelArea();
    const zu::drafting::Drawing& drawing = m_commands->drawing();
    const std::optional<QRectF> extents = drawing.extents();
    const DrawingLook look = DrawingLook::fromVars(m_vars, colour);
    // What the index holds of an object is its geometry: its pen, a point's figure and the
    // pixel around it reach further, into the view or the strip.
    const double reach = EntityPainter::reachBeyond(look, area.height(), m_transform.scale());
    const QRectF pixels = QRectF(part.value_or(rect())).adjusted(-reach, -reach, reach, reach);
    const QRectF seen = QRectF(m_transform.toDrawing(pixels.topLeft(), area),
        m_transform.toDrawing(pixels.bottomRight(), area))
                            .normalized();
    painter->save();
    painter->setPen(QPen(colour, 1));
    painter->setBrush(Qt::NoBrush);
    EntityPainter entities(painter, m_transform, area, drawing, look);
    if (!part && (!extents || showsMostOf(seen, *extents))) {
        entities.batch().reserve(drawing.size());
        // What lies wholly in view needs no test.
        const std::optional<QRectF> cull
            = extents && seen.contains(*extents) ? std::nullopt : std::optional<QRectF>(seen);
        entities.paintAll(cull, m_repaint);
    } else {
        // An object the index finds more than once, piece by piece, is drawn once; those
        // whose pieces do not cover all they draw are looked at too.
        zu::drafting::EntityId last = zu::drafting::kNoEntity;
        std::vector<zu::drafting::EntityId> found;
        for (const RepaintCache::Loose& loose : m_repaint.notCovered(drawing, entities)) {
            if (!loose.box || zu::drafting::boxesMeet(*loose.box, seen))
                found.push_back(loose.id);
        }
        for (const zu::drafting::IndexKey& key : drawing.query(seen)) {
            if (key.entity != last)
                found.push_back(key.entity);
            last = key.entity;
        }
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        for (const zu::drafting::EntityId id : found) {
            if (const zu::drafting::Entity* entity = drawing.find(id))
                entities.paint(*entity, seen);
        }
    }
    entities.finish();
    painter->restore();
    return entities.drewAll();
}

void DrawingView::paintRubberBand(QPainter* painter, const QColor& colour) const
{
    if (!asking() || !m_cursorPixel || !m_commands->input().base)
        return;
    const QRectF area = pixelArea();
    const QPointF base = *m_commands->input().base;
    painter->save();
    painter->setPen(QPen(colour, 1, Qt::DashLine));
    painter->setBrush(Qt::NoBrush);
    switch (m_commands->input().band) {
    case DrawingCommands::Input::Band::Line:
        PiecePainter { painter, m_transform, area }(zu::drafting::Line { base, bandEnd() });
        break;
    case DrawingCommands::Input::Band::Circle:
        PiecePainter { painter, m_transform, area }(
            zu::drafting::Circle { base, zu::drafting::distance(base, m_point) });
        break;
    case DrawingCommands::Input::Band::None:
        break;
    }
    painter->restore();
}

// What follows the cursor while choosing: the object it would pick, the window a drag
// spans, and the grip it drags with the object as it would become.
void DrawingView::paintPicking(QPainter* painter) const
{
    if (!m_commands)
        return;
    const QRectF area = pixelArea();
    const zu::drafting::Drawing& drawing = m_commands->drawing();
    painter->save();
    painter->setBrush(Qt::NoBrush);
    if (m_hovered) {
        if (const zu::drafting::Entity* entity = drawing.find(*m_hovered)) {
            painter->setPen(QPen(SelectionPainter::highlightColor(), 3));
            SelectionPainter::paintShape(painter, entity->shape, m_transform, area);
        }
    }
    if (m_spanning && m_pressAt && m_cursorPixel) {
        SelectionPainter::paintWindow(
            painter, QRectF(*m_pressAt, *m_cursorPixel), m_cursorPixel->x() < m_pressAt->x());
    }
    if (m_hot) {
        const zu::drafting::Entity* entity = drawing.find(m_hot->id);
        const std::optional<zu::drafting::Shape> moved
            = entity ? zu::drafting::gripMoved(entity->shape, m_hot->index, m_point) : std::nullopt;
        painter->setPen(QPen(SelectionPainter::highlightColor(), 1, Qt::DashLine));
        if (moved)
            SelectionPainter::paintShape(painter, *moved, m_transform, area);
        PiecePainter { painter, m_transform, area }(zu::drafting::Line { m_hot->point, m_point });
        SelectionPainter::paintGrip(
            painter, m_transform.toScreen(m_hot->point, area), SelectionPainter::hotGripColor());
    }
    painter->restore();
}

void DrawingView::paintAids(QPainter* painter) const
{
    const QRectF area = pixelArea();
    AidOverlay::TooltipLayout tooltips(area);
    if (m_snap) {
        AidOverlay::paintGuides(painter, m_snap->guides, m_transform, area);
        AidOverlay::paintAcquired(painter, m_engine.acquired(), m_transform, area);
        const std::optional<int> kind = AidOverlay::markerKind(m_snap->mode);
        if (kind && m_snap->showMarker) {
            AidOverlay::paintMarker(painter, *kind, m_transform.toScreen(m_snap->marker, area),
                AidOverlay::kMarkerHalfSize);
        }
        paintDimensionFields(painter, tooltips);
    }
    if (m_cursorPixel) {
        // The tooltips stand one under the other beside the cursor, clear of the fields.
        QPointF at = *m_cursorPixel + QPointF(AidOverlay::kTooltipGap, AidOverlay::kTooltipGap);
        paintDynamicInput(painter, at, tooltips); // pointer input shown always
        const QString tip
            = m_snap ? AidOverlay::tooltipText(*m_snap, UnitText(m_vars), m_settings) : QString();
        if (!tip.isEmpty())
            AidOverlay::paintTooltip(painter, tip, at, tooltips, m_aidTooltip);
    }
    m_tooltipBoxes = tooltips.placed();
}

bool DrawingView::dimensionInputActive() const
{
    return asking() && m_dynamicSettings.dimension && !m_commands->input().value
        && m_commands->input().band == DrawingCommands::Input::Band::Line
        && m_commands->input().base;
}

DrawingView::Fields DrawingView::activeFields() const
{
    if (dimensionInputActive())
        return Fields::Dimension;
    if (!asking())
        return Fields::None;
    // The pointer input's X and Y, where it shows them: the first point, or Cartesian. A
    // radius is typed as a distance.
    const DrawingCommands::Input& input = m_commands->input();
    const bool xy = m_dynamicSettings.cartesian || !input.base;
    const bool point
        = !input.picking && !input.value && input.band != DrawingCommands::Input::Band::Circle;
    return m_dynamicSettings.pointer && xy && point ? Fields::Pointer : Fields::None;
}

DynamicInput::Settings DrawingView::fieldSettings() const
{
    DynamicInput::Settings settings = m_dynamicSettings;
    if (activeFields() == Fields::Pointer)
        settings.blankInAngle = settings.blankInDistance; // X and Y are both distances
    return settings;
}

bool DrawingView::pointerRelative() const
{
    return m_commands->input().base && !m_dynamicSettings.absolute;
}

// The prompt near the cursor, then the pointer input's coordinates (what is typed at the
// command line, once typing starts).
void DrawingView::paintDynamicInput(
    QPainter* painter, QPointF& at, AidOverlay::TooltipLayout& tooltips) const
{
    const auto next = [&](const QString& text) {
        at.setY(AidOverlay::paintTooltip(painter, text, at, tooltips, m_tooltip).bottom() + 2);
    };
    if (m_dynamicSettings.prompt && asking())
        next(m_prompt);
    // While the fields show, they hold a length typed; a point typed shows here.
    const bool inFields
        = dimensionInputActive() && (m_typed.isEmpty() || DynamicInput::isNumber(m_typed));
    if (!m_dynamicSettings.pointer || inFields)
        return;
    const int shown = m_dynamicSettings.pointerShown;
    if (!m_typed.isEmpty())
        next(m_typed);
    else if (activeFields() == Fields::Pointer)
        paintPointerFields(painter, at, tooltips);
    else if (shown == 2 || (shown == 1 && (asking() || m_hot)))
        next(DynamicInput::pointerText(m_dynamicSettings, UnitText(m_vars), m_point, basePoint()));
}

// X and Y side by side, the field typing goes into highlighted; with DYNPIVIS 0 once
// typing starts.
void DrawingView::paintPointerFields(
    QPainter* painter, QPointF& at, AidOverlay::TooltipLayout& tooltips) const
{
    const bool typed = !m_dynamic.typed(DynamicInput::X).isEmpty()
        || !m_dynamic.typed(DynamicInput::Y).isEmpty();
    if (m_dynamicSettings.pointerShown == 0 && !typed)
        return;
    const QPointF offset = pointerRelative() ? m_point - *m_commands->input().base : m_point;
    const UnitText units(m_vars);
    const DynamicInput::Field current = m_dynamic.current();
    const QString x = m_dynamic.text(DynamicInput::X, units.distance(offset.x()));
    const QString y = m_dynamic.text(DynamicInput::Y, units.distance(offset.y()));
    const QRectF first = AidOverlay::paintTooltip(painter, pointerRelative() ? u'@' + x : x, at,
        tooltips, m_tooltip, current == DynamicInput::X);
    AidOverlay::paintTooltip(painter, y, QPointF(first.right() + 2, first.top()), tooltips,
        m_tooltip, current == DynamicInput::Y);
    at.setY(first.bottom() + 2);
}

// The segment's length beside its middle and its angle beside the last point; the field
// typing goes into is highlighted. A length typed at the command line shows in its field.
void DrawingView::paintDimensionFields(QPainter* painter, AidOverlay::TooltipLayout& tooltips) const
{
    if (!dimensionInputActive() || (!m_typed.isEmpty() && !DynamicInput::isNumber(m_typed)))
        return;
    const QRectF area = pixelArea();
    const QPointF base = *m_commands->input().base;
    const QPointF end = bandEnd();
    const UnitText units(m_vars);
    const bool fromCommandLine = !m_typed.isEmpty();
    const QString length = fromCommandLine
        ? m_typed
        : m_dynamic.text(DynamicInput::Length, units.distance(zu::drafting::distance(base, end)));
    const QString angle = m_dynamic.text(DynamicInput::Angle,
        end == base ? units.angle(0.0) : units.angle(zu::drafting::angleOf(base, end)));
    const QPointF middle = m_transform.toScreen((base + end) / 2.0, area);
    const QPointF from = m_transform.toScreen(base, area);
    const bool both = m_dynamicSettings.bothFields;
    const DynamicInput::Field current
        = fromCommandLine ? DynamicInput::Length : m_dynamic.current();
    if (both || current == DynamicInput::Length)
        AidOverlay::paintTooltip(
            painter, length, middle, tooltips, m_tooltip, current == DynamicInput::Length);
    if (both || current == DynamicInput::Angle)
        AidOverlay::paintTooltip(
            painter, angle, from, tooltips, m_tooltip, current == DynamicInput::Angle);
}

std::optional<QString> DrawingView::fieldsEntry(bool shown) const
{
    if (activeFields() == Fields::Pointer) {
        const bool relative = pointerRelative();
        const QPointF offset = relative ? m_point - *m_commands->input().base : m_point;
        if (!shown) {
            return m_dynamic.pointEntry(
                UnitText::exactDistance(offset.x()), UnitText::exactDistance(offset.y()), relative);
        }
        const UnitText units(m_vars);
        return m_dynamic.pointEntry(
            units.distance(offset.x()), units.distance(offset.y()), relative);
    }
    const QPointF base = *m_commands->input().base;
    const double length = zu::drafting::distance(base, m_point);
    const double angle = m_point == base ? 0.0 : zu::drafting::angleOf(base, m_point);
    if (!shown)
        return m_dynamic.entry(UnitText::exactDistance(length), UnitText::exactAngle(angle));
    const UnitText units(m_vars);
    return m_dynamic.entry(units.distance(length), units.angle(angle));
}

void DrawingView::paintDragged(QPainter* painter, const QColor& colour) const
{
    namespace dr = zu::drafting;
    using Drag = DrawingCommands::Input::Drag;
    const DrawingCommands::Input& input
        = m_commands ? m_commands->input() : DrawingCommands::Input();
    if (!asking() || !m_cursorPixel || !input.base || input.drag == Drag::None)
        return;
    const QPointF base = *input.base;
    const QPointF to = bandEnd();
    dr::PlaneMap map;
    if (input.drag == Drag::Move)
        map = dr::PlaneMap::translation(to - base);
    else if (input.drag == Drag::Turn && to != base)
        map = dr::PlaneMap::rotation(base, dr::angleOf(base, to));
    else if (input.drag == Drag::Scale && to != base)
        map = dr::PlaneMap::scaling(base, dr::distance(base, to));
    else
        return;
    // The objects as they would land, in the batch a repaint draws with.
    painter->save();
    painter->setPen(QPen(colour, 1));
    painter->setBrush(Qt::NoBrush);
    PieceBatch batch(painter, m_transform, pixelArea());
    const dr::Drawing& drawing = m_commands->drawing();
    for (dr::EntityId id : input.dragged) {
        if (const dr::Entity* e = drawing.find(id)) {
            for (const dr::Piece& piece : dr::pieces(dr::transformed(e->shape, map)))
                std::visit(batch, piece);
        }
    }
    batch.flush();
    painter->restore();
}

QPointF DrawingView::bandEnd() const
{
    if (activeFields() == Fields::None || !m_commands->input().base)
        return m_point;
    const QString typed = m_typed.isEmpty() ? fieldsEntry(false).value_or(QString()) : m_typed;
    if (typed.isEmpty())
        return m_point;
    const QPointF base = *m_commands->input().base;
    TypedPoint::Context context;
    context.last = base;
    if (m_point != base)
        context.direction = zu::drafting::angleOf(base, m_point);
    QString why;
    return TypedPoint::read(typed, context, why).value_or(m_point);
}

void DrawingView::paintCrosshair(QPainter* painter, const QColor& background) const
{
    if (!m_cursorPixel)
        return;
    // With the magnet the crosshair jumps to the snap point; else it stays under the mouse.
    const QPointF centre
        = m_snap ? m_transform.toScreen(m_snap->crosshair, pixelArea()) : *m_cursorPixel;
    const QPointF at(std::round(centre.x()), std::round(centre.y()));
    painter->setPen(QPen(drawingColor(background), 1));
    if (m_settings.snapIsometric) {
        // Far enough to leave the view from anywhere in it; the screen's Y axis points down.
        const double reach = 2.0 * (width() + height());
        for (const double axis : zu::drafting::orthoAxes(m_settings)) {
            const QPointF along(std::cos(axis) * reach, -std::sin(axis) * reach);
            painter->drawLine(at - along, at + along);
        }
    } else {
        painter->drawLine(QPointF(0, at.y()), QPointF(width() - 1, at.y()));
        painter->drawLine(QPointF(at.x(), 0), QPointF(at.x(), height() - 1));
    }
    // A marker stands where the pick box would: the box would hide its figure.
    if (m_snap && m_snap->showMarker && AidOverlay::markerKind(m_snap->mode))
        return;
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(at - QPointF(kPickBox, kPickBox), QSizeF(2 * kPickBox, 2 * kPickBox)));
}

void DrawingView::hover(const QPointF& pixel)
{
    m_cursorPixel = pixel;
    snapCursor();
    emit cursorMoved(m_point);
    update();
}

void DrawingView::mousePressEvent(QMouseEvent* event)
{
    m_shiftHeld = event->modifiers().testFlag(Qt::ShiftModifier);
    switch (event->button()) {
    case Qt::MiddleButton:
        m_panFrom = event->position();
        break;
    case Qt::LeftButton:
        hover(event->position());
        if (m_hot) {
            putGripDown(m_point);
        } else if (!choosing()) {
            if (asking())
                emit pointClicked(m_point);
        } else if (const auto grip = asking()
                ? std::nullopt
                : SelectionPainter::gripAt(m_grips, event->position(), m_transform, pixelArea())) {
            m_hot = grip; // picked up: the aids place it from here
            hover(event->position());
        } else {
            m_pressAt = event->position();
        }
        break;
    case Qt::RightButton:
        if (m_shiftHeld && asking() && snapping()) // a grip is no prompt to answer
            showSnapMenu(event->globalPosition());
        else
            emit enterRequested();
        break;
    default:
        break;
    }
}

void DrawingView::mouseMoveEvent(QMouseEvent* event)
{
    m_shiftHeld = event->modifiers().testFlag(Qt::ShiftModifier);
    if (m_panFrom) {
        m_transform.pan(event->position() - *m_panFrom);
        m_panFrom = event->position();
        transformChanged();
    }
    if (m_pressAt && QLineF(*m_pressAt, event->position()).length() >= kDragStart)
        m_spanning = true;
    hover(event->position());
}

void DrawingView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton)
        m_panFrom.reset();
    if (event->button() != Qt::LeftButton || !m_pressAt)
        return;
    const QPointF from = *m_pressAt;
    const bool spanned = m_spanning;
    m_pressAt.reset();
    m_spanning = false;
    const bool removing = event->modifiers().testFlag(Qt::ShiftModifier);
    if (spanned)
        chooseWindow(from, event->position(), removing);
    else
        pick(event->position(), removing);
    hover(event->position());
}

// A click while choosing: at a prompt it is the point, as typed; at "Command:" the object
// there joins the selection, or with Shift leaves it.
void DrawingView::pick(const QPointF& pixel, bool removing)
{
    if (asking()) {
        emit pointClicked(m_transform.toDrawing(pixel, pixelArea()));
        return;
    }
    const auto id = zu::drafting::pickAt(m_commands->drawing(),
        m_transform.toDrawing(pixel, pixelArea()), kPickBox * m_transform.unitsPerPixel());
    if (!id)
        return;
    std::vector<zu::drafting::EntityId> chosen = m_commands->selection();
    const auto at = std::find(chosen.begin(), chosen.end(), *id);
    if (removing && at != chosen.end())
        chosen.erase(at);
    else if (!removing && at == chosen.end())
        chosen.push_back(*id);
    m_commands->setSelection(std::move(chosen));
}

// A drag to the right takes what lies wholly inside, to the left what it touches.
void DrawingView::chooseWindow(const QPointF& from, const QPointF& to, bool removing)
{
    const QRectF area = pixelArea();
    const QPointF a = m_transform.toDrawing(from, area);
    const QPointF b = m_transform.toDrawing(to, area);
    const bool crossing = to.x() < from.x();
    if (asking()) {
        emit windowChosen(a, b, crossing);
        return;
    }
    const QRectF window = QRectF(a, b).normalized();
    const zu::drafting::Drawing& drawing = m_commands->drawing();
    const std::vector<zu::drafting::EntityId> found = crossing
        ? zu::drafting::crossingWindow(drawing, window)
        : zu::drafting::inWindow(drawing, window);
    std::vector<zu::drafting::EntityId> chosen = m_commands->selection();
    for (zu::drafting::EntityId id : found) {
        const auto at = std::find(chosen.begin(), chosen.end(), id);
        if (removing && at != chosen.end())
            chosen.erase(at);
        else if (!removing && at == chosen.end())
            chosen.push_back(id);
    }
    m_commands->setSelection(std::move(chosen));
}

// The object takes the shape the grip gives it there, if any.
void DrawingView::putGripDown(const QPointF& point)
{
    if (!m_hot)
        return;
    const SelectedGrip grip = *m_hot;
    m_hot.reset();
    const zu::drafting::Entity* entity = m_commands->drawing().find(grip.id);
    const std::optional<zu::drafting::Shape> moved
        = entity ? zu::drafting::gripMoved(entity->shape, grip.index, point) : std::nullopt;
    if (moved)
        m_commands->reshape(grip.id, *moved);
    m_engine.clearAcquired();
    snapCursor();
    update();
}

void DrawingView::wheelEvent(QWheelEvent* event)
{
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0.0)
        return;
    m_transform.zoomAbout(event->position(), pixelArea(), std::pow(kWheelStep, notches));
    transformChanged();
    hover(event->position());
    event->accept();
}

// The menu's entries answer the prompt as their codes typed would.
void DrawingView::showSnapMenu(const QPointF& at)
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [&](const QString& text, const QString& code) {
        menu->addAction(text, this, &DrawingView::onSnapMenu)->setData(code);
    };
    add(OsnapModes::fromText(), OsnapModes::fromCode());
    add(OsnapModes::midBetweenText(), OsnapModes::midBetweenCode());
    menu->addSeparator();
    for (const OsnapModes::Mode& mode : OsnapModes::all()) {
        if (mode.bit == 0)
            menu->addSeparator();
        add(OsnapModes::text(mode), QLatin1String(mode.code));
    }
    menu->popup(at.toPoint());
}

void DrawingView::onSnapMenu()
{
    if (snapping())
        emit snapRequested(qobject_cast<QAction*>(sender())->data().toString());
}

void DrawingView::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Shift)
        setShiftHeld(false);
    QWidget::keyReleaseEvent(event);
}

void DrawingView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Shift)
        setShiftHeld(true);
    // Whole pixels, so that the scene moves instead of being painted again.
    const QPointF step(std::round(width() * kArrowStep), std::round(height() * kArrowStep));
    // An arrow moves the view over the drawing: the drawing moves the other way.
    switch (event->key()) {
    case Qt::Key_Left:
        m_transform.pan(QPointF(step.x(), 0));
        break;
    case Qt::Key_Right:
        m_transform.pan(QPointF(-step.x(), 0));
        break;
    case Qt::Key_Up:
        m_transform.pan(QPointF(0, step.y()));
        break;
    case Qt::Key_Down:
        if (showOptions())
            return;
        m_transform.pan(QPointF(0, -step.y()));
        break;
    default:
        if (fieldKey(event))
            return;
        if (!m_keyTarget) {
            QWidget::keyPressEvent(event);
            return;
        }
        m_keyTarget->setFocus(Qt::OtherFocusReason);
        QCoreApplication::sendEvent(m_keyTarget, event);
        return;
    }
    transformChanged();
    if (m_cursorPixel)
        emit cursorMoved(m_point);
}

// Keys for the dimension or pointer fields; false for those that go on to the command line.
bool DrawingView::fieldKey(QKeyEvent* event)
{
    // Once typing started at the command line, all of it goes there.
    const Fields fields = activeFields();
    if (fields == Fields::None || !m_typed.isEmpty())
        return false;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter && m_dynamic.takeKey(*event, fieldSettings())) {
        update();
        return true;
    }
    if (enter || event->key() == Qt::Key_Space)
        return enterFields();
    const QString text = event->text();
    if (text != QLatin1String(",") && text != QLatin1String("<"))
        return false;
    const QString typed = m_dynamic.typed(m_dynamic.current());
    if (typed.isEmpty() || m_dynamic.current() != DynamicInput::Length || !m_keyTarget)
        return false;
    // The comma after X leads to Y; else a comma or '<' makes what was typed a point of
    // another form, which goes whole to the command line.
    if (fields == Fields::Pointer && text == QLatin1String(",")) {
        m_dynamic.switchField();
        update();
        return true;
    }
    m_dynamic.clear();
    m_keyTarget->setFocus(Qt::OtherFocusReason);
    m_keyTarget->setText(typed + text);
    update();
    return true;
}

// Enter in the fields: the point they give goes to the command; false when nothing was typed.
bool DrawingView::enterFields()
{
    const std::optional<QString> entry = fieldsEntry(false);
    if (!entry)
        return false;
    const QString shown = *fieldsEntry(true);
    m_dynamic.clear();
    emit entered(*entry, shown);
    update();
    return true;
}

bool DrawingView::showOptions()
{
    const QStringList options = DynamicInput::options(m_prompt);
    if (!asking() || !m_dynamicSettings.prompt || options.isEmpty())
        return false;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const QString& option : options) {
        connect(menu->addAction(option), &QAction::triggered, this,
            [this, option] { emit entered(option, option); });
    }
    menu->setActiveAction(menu->actions().constFirst());
    const QPointF at = m_cursorPixel.value_or(QPointF(rect().center()));
    menu->popup(mapToGlobal(at.toPoint()));
    return true;
}

bool DrawingView::focusNextPrevChild(bool /*next*/)
{
    // Tab moves between the dimension fields, never out of the drawing.
    return false;
}

bool DrawingView::eventFilter(QObject* watched, QEvent* event)
{
    const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (watched == m_keyTarget && keyEvent
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift)
        setShiftHeld(event->type() == QEvent::KeyPress); // typing goes on at the command line
    if (watched != m_keyTarget || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Down at an empty command line, at a prompt with options: the options' menu.
    if (key->key() == Qt::Key_Down && m_keyTarget->text().isEmpty())
        return showOptions();
    // While the fields show, what begins in them goes there from the command line too.
    if (m_keyTarget->text().isEmpty() && fieldKey(key))
        return true;
    // Tab at the command line while the fields show: what was typed there goes into the
    // current field, and typing goes on in the fields.
    if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
        || activeFields() == Fields::None)
        return false;
    if (!m_dynamic.takeText(m_keyTarget->text()))
        return false;
    m_keyTarget->clear();
    m_dynamic.takeKey(*key, fieldSettings());
    setFocus(Qt::TabFocusReason);
    update();
    return true;
}

void DrawingView::leaveEvent(QEvent* /*event*/)
{
    m_cursorPixel.reset();
    m_panFrom.reset();
    m_hovered.reset();
    snapCursor();
    update();
}

QColor DrawingView::minorColor(const QColor& background)
{
    return towardContrast(background, 0.2);
}

QColor DrawingView::majorColor(const QColor& background)
{
    return towardContrast(background, 0.45);
}

// Geometry and the crosshair: light on a dark background, dark on a light one.
QColor DrawingView::drawingColor(const QColor& background)
{
    return towardContrast(background, 0.85);
}

void DrawingView::paintGrid(QPainter* painter, const QRect& area, const GridSettings& grid,
    const QColor& background, const ViewTransform& view)
{
    painter->fillRect(area, background);
    if (!grid.on)
        return;
    const QRectF pixels = ViewTransform::pixelArea(area);
    const zu::drafting::GridLayout layout
        = zu::drafting::layoutGrid(grid, view.visible(pixels), view.scale(), grid.dots);
    painter->save();
    if (grid.dots) {
        QPolygonF dots;
        dots.reserve(qsizetype(layout.dots.size()));
        for (const QPointF& dot : layout.dots)
            dots << onPixel(view.toScreen(dot, pixels));
        painter->setPen(QPen(majorColor(background), 1));
        painter->drawPoints(dots);
    } else {
        GridLines lines;
        for (const zu::drafting::GridLine& line : layout.lines) {
            lines.add(line.major,
                QLineF(onPixel(view.toScreen(line.line.p1(), pixels)),
                    onPixel(view.toScreen(line.line.p2(), pixels))));
        }
        lines.draw(painter, background);
    }
    painter->restore();
}
