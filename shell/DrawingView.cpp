#include "DrawingView.h"

#include "DrawingCommands.h"
#include "DynamicInput.h"
#include "Host.h"
#include "HostAidSettings.h"
#include "OsnapModes.h"
#include "PiecePainter.h"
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
#include <QWheelEvent>

#include <cmath>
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

// On whole pixels, so that a line is one pixel wide and a dot one pixel.
QPointF onPixel(const QPointF& at)
{
    return QPointF(std::round(at.x()), std::round(at.y()));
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

// The pieces of a shape that meet `seen` (all of them without it), into the batch.
void batchShape(
    const zu::drafting::Shape& shape, const std::optional<QRectF>& seen, PieceBatch& batch)
{
    namespace dr = zu::drafting;
    const auto add = [&](const auto& piece) {
        if (!seen || dr::boxesMeet(dr::boundingBox(dr::Piece(piece)), *seen))
            batch(piece);
    };
    if (const auto* polyline = std::get_if<dr::Polyline>(&shape)) {
        for (int i = 0; i < dr::segmentCount(*polyline); ++i)
            std::visit(add, dr::segment(*polyline, i));
        return;
    }
    std::visit(
        [&](const auto& single) {
            using Kind = std::decay_t<decltype(single)>;
            if constexpr (std::is_constructible_v<dr::Piece, Kind>) {
                add(single); // a shape that is its one piece
            } else {
                for (const dr::Piece& piece : dr::pieces(shape))
                    std::visit(add, piece);
            }
        },
        shape);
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
    connect(commands, &DrawingCommands::drawingChanged, this, &DrawingView::invalidateScene);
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

void DrawingView::transformChanged()
{
    invalidateScene();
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
    return asking() && !m_commands->input().picking;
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
    if (snapping()) {
        const DrawingCommands::Input& input = m_commands->input();
        zu::drafting::SnapQuery query;
        query.cursor = cursor;
        query.unitsPerPixel = m_transform.unitsPerPixel();
        query.aperturePixels = kAperture;
        query.basePoint = input.base;
        query.lastSegmentAngle = input.lastSegmentAngle;
        m_snap = m_engine.snap(m_commands->drawing(), aidsNow(), query);
        m_point = m_snap->point;
        m_commands->setCursorPoint(m_point);
    } else {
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
    if (!asking())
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
    if (!m_sceneValid)
        paintScene(background);
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), m_scene);
    paintRubberBand(&painter, drawingColor(background));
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
    paintDrawing(&painter, drawingColor(background));
    m_sceneValid = true;
}

void DrawingView::resizeEvent(QResizeEvent* /*event*/)
{
    invalidateScene();
}

void DrawingView::paintDrawing(QPainter* painter, const QColor& colour) const
{
    if (!m_commands)
        return;
    const QRectF area = pixelArea();
    const zu::drafting::Drawing& drawing = m_commands->drawing();
    const std::optional<QRectF> extents = drawing.extents();
    if (!extents)
        return;
    const QRectF seen = m_transform.visible(area);
    painter->save();
    painter->setPen(QPen(colour, 1));
    painter->setBrush(Qt::NoBrush);
    PieceBatch batch(painter, m_transform, area);
    if (showsMostOf(seen, *extents)) {
        batch.reserve(drawing.size());
        // What lies wholly in view needs no test.
        const std::optional<QRectF> cull
            = seen.contains(*extents) ? std::nullopt : std::optional<QRectF>(seen);
        for (const auto& [id, entity] : drawing.entities())
            batchShape(entity.shape, cull, batch);
    } else {
        for (const zu::drafting::IndexKey& key : drawing.query(seen)) {
            if (const std::optional<zu::drafting::Piece> piece = drawing.piece(key))
                std::visit(batch, *piece);
        }
    }
    batch.flush();
    painter->restore();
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
    return asking() && m_dynamicSettings.dimension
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
    const bool point = !input.picking && input.band != DrawingCommands::Input::Band::Circle;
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
    else if (shown == 2 || (shown == 1 && asking()))
        next(DynamicInput::pointerText(m_dynamicSettings, UnitText(m_vars), m_point,
            asking() ? m_commands->input().base : std::nullopt));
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
        if (asking())
            emit pointClicked(m_point);
        break;
    case Qt::RightButton:
        if (m_shiftHeld && snapping())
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
    hover(event->position());
}

void DrawingView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton)
        m_panFrom.reset();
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
    const QPointF step(width() * kArrowStep, height() * kArrowStep);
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
