#include "DrawingCommands.h"

#include "Keywords.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dr = zu::drafting;

namespace {

const char* const kClose = QT_TRANSLATE_NOOP("Keywords", "Close");
const char* const kUndo = QT_TRANSLATE_NOOP("Keywords", "Undo");
const char* const kLast = QT_TRANSLATE_NOOP("Keywords", "Last");
const char* const kAll = QT_TRANSLATE_NOOP("Keywords", "All");
const char* const kExtents = QT_TRANSLATE_NOOP("Keywords", "Extents");

} // namespace

DrawingCommands::DrawingCommands(Prompter prompter, QObject* parent)
    : QObject(parent)
    , m_prompter(std::move(prompter))
{
}

const dr::Drawing& DrawingCommands::drawing() const
{
    return m_drawing;
}

dr::Drawing& DrawingCommands::drawing()
{
    return m_drawing;
}

const DrawingCommands::Input& DrawingCommands::input() const
{
    return m_input;
}

void DrawingCommands::setPickRadius(double radius)
{
    if (std::isfinite(radius) && radius > 0.0)
        m_pickRadius = radius;
}

void DrawingCommands::setCursorPoint(const std::optional<QPointF>& point)
{
    m_cursor = point;
}

QRectF DrawingCommands::defaultLimits()
{
    return QRectF(0.0, 0.0, 12.0, 9.0);
}

void DrawingCommands::replaceDrawing(dr::Drawing drawing, Framing framing)
{
    m_drawing = std::move(drawing);
    setSelection({});
    emit drawingChanged();
    if (framing == Framing::Extents)
        emit zoomRequested(m_drawing.extents().value_or(defaultLimits()));
}

void DrawingCommands::setSelection(std::vector<dr::EntityId> ids)
{
    if (ids == m_selection)
        return;
    m_selection = std::move(ids);
    emit selectionChanged();
}

bool DrawingCommands::reshape(dr::EntityId id, dr::Shape shape)
{
    const dr::Entity* entity = m_drawing.find(id);
    if (!entity || !dr::isFinite(shape))
        return false;
    const dr::Entity was = *entity;
    m_drawing.beginCommand();
    m_drawing.remove(id);
    const dr::EntityId placed = m_drawing.add(std::move(shape), was.layer, was.properties);
    m_drawing.endCommand();
    std::vector<dr::EntityId> chosen = m_selection;
    std::replace(chosen.begin(), chosen.end(), id, placed);
    emit drawingChanged();
    setSelection(std::move(chosen));
    return true;
}

void DrawingCommands::setInput(const Input& input)
{
    m_input = input;
    emit inputChanged();
}

void DrawingCommands::endInput()
{
    setInput(Input());
}

DrawingCommands::Reply DrawingCommands::askPoint(
    const QString& prompt, const QStringList& keywords, QPointF& point, QString& keyword)
{
    for (;;) {
        QString reply;
        if (!m_prompter.ask(prompt, reply))
            return Reply::Cancelled;
        if (reply.isEmpty())
            return Reply::Empty;
        for (const QString& candidate : keywords) {
            if (Keywords::names(reply, candidate.toLatin1().constData())) {
                keyword = candidate;
                return Reply::Keyword;
            }
        }
        TypedPoint::Context context;
        context.last = m_lastPoint;
        if (m_input.base && m_cursor && *m_cursor != *m_input.base)
            context.direction = dr::angleOf(*m_input.base, *m_cursor);
        QString why;
        if (const std::optional<QPointF> read = TypedPoint::read(reply, context, why)) {
            point = *read;
            m_lastPoint = point;
            return Reply::Point;
        }
        m_prompter.fail(why);
    }
}

void DrawingCommands::addInCommand(const dr::Shape& shape)
{
    m_drawing.add(shape);
    emit drawingChanged();
}

void DrawingCommands::line()
{
    setInput({ true, std::nullopt, std::nullopt, Input::Band::None });
    QPointF point;
    QString keyword;
    if (askPoint(tr("Specify first point:"), {}, point, keyword) != Reply::Point) {
        endInput();
        return;
    }
    const QString close = QString::fromLatin1(kClose);
    const QString undo = QString::fromLatin1(kUndo);
    std::vector<QPointF> points { point };
    m_drawing.beginCommand();
    for (;;) {
        Input input { true, points.back(), std::nullopt, Input::Band::Line };
        if (points.size() >= 2)
            input.lastSegmentAngle = dr::angleOf(points[points.size() - 2], points.back());
        setInput(input);
        const bool closable = points.size() >= 3;
        const Reply reply = closable
            ? askPoint(tr("Specify next point or [Close/Undo]:"), { close, undo }, point, keyword)
            : askPoint(tr("Specify next point or [Undo]:"), { undo }, point, keyword);
        if (reply == Reply::Empty || reply == Reply::Cancelled)
            break; // the segments drawn stay
        if (reply == Reply::Keyword && keyword == undo) {
            if (points.size() == 1) {
                m_prompter.fail(tr("All segments are already undone."));
                continue;
            }
            m_drawing.undoLastEntityOfCommand();
            points.pop_back();
            m_lastPoint = points.back();
            emit drawingChanged();
        } else if (reply == Reply::Keyword) {
            addInCommand(dr::Line { points.back(), points.front() });
            m_lastPoint = points.front();
            break;
        } else if (point == points.back()) {
            m_prompter.fail(tr("The point is the last point again: no segment drawn."));
        } else {
            addInCommand(dr::Line { points.back(), point });
            points.push_back(point);
        }
    }
    m_drawing.endCommand();
    endInput();
}

bool DrawingCommands::askRadius(const QPointF& center, double& radius)
{
    for (;;) {
        QString reply;
        if (!m_prompter.ask(tr("Specify radius of circle or a point on it:"), reply)
            || reply.isEmpty())
            return false;
        std::optional<double> value = TypedPoint::readDistance(reply);
        QString why;
        if (!value) {
            TypedPoint::Context context;
            context.last = m_lastPoint;
            const std::optional<QPointF> point = TypedPoint::read(reply, context, why);
            if (point)
                value = dr::distance(center, *point);
        }
        if (value && std::isfinite(*value) && *value > 0.0) {
            radius = *value;
            return true;
        }
        m_prompter.fail(value ? tr("The radius must be greater than zero.") : why);
    }
}

void DrawingCommands::circle()
{
    setInput({ true, std::nullopt, std::nullopt, Input::Band::None });
    QPointF center;
    QString keyword;
    if (askPoint(tr("Specify center point for circle:"), {}, center, keyword) == Reply::Point) {
        setInput({ true, center, std::nullopt, Input::Band::Circle });
        double radius = 0.0;
        if (askRadius(center, radius)) {
            m_drawing.beginCommand();
            addInCommand(dr::Circle { center, radius });
            m_drawing.endCommand();
        }
    }
    endInput();
}

std::optional<dr::EntityId> DrawingCommands::pick(const QPointF& point) const
{
    const QPointF reach(m_pickRadius, m_pickRadius);
    std::optional<dr::EntityId> nearest;
    double best = std::numeric_limits<double>::infinity();
    for (const dr::IndexKey& key : m_drawing.query(QRectF(point - reach, point + reach))) {
        const std::optional<dr::Piece> piece = m_drawing.piece(key);
        if (!piece)
            continue;
        const double gap = dr::distance(point, dr::nearestOnPiece(*piece, point));
        if (gap <= m_pickRadius && gap < best) {
            best = gap;
            nearest = key.entity;
        }
    }
    return nearest;
}

void DrawingCommands::erase()
{
    if (m_drawing.isEmpty()) {
        m_prompter.fail(tr("Nothing to erase."));
        return;
    }
    setInput({ true, std::nullopt, std::nullopt, Input::Band::None, true });
    const QString last = QString::fromLatin1(kLast);
    for (;;) {
        QPointF point;
        QString keyword;
        std::optional<dr::EntityId> id;
        const Reply reply
            = askPoint(tr("Select object or [Last] <Last>:"), { last }, point, keyword);
        if (reply == Reply::Cancelled)
            break;
        if (reply == Reply::Point) {
            id = pick(point);
            if (!id) {
                m_prompter.fail(tr("No object at that point."));
                continue;
            }
        } else {
            id = m_drawing.entities().rbegin()->first; // Enter or Last: the last one
        }
        m_drawing.beginCommand();
        m_drawing.remove(*id);
        m_drawing.endCommand();
        m_prompter.say(tr("1 object erased."));
        emit drawingChanged();
        break;
    }
    endInput();
}

void DrawingCommands::undo()
{
    if (!m_drawing.undoCommand()) {
        m_prompter.fail(tr("Nothing to undo."));
        return;
    }
    m_prompter.say(tr("The last command is undone."));
    emit drawingChanged();
}

void DrawingCommands::zoom()
{
    for (;;) {
        QString reply;
        if (!m_prompter.ask(tr("Enter an option [All/Extents] <Extents>:"), reply))
            return;
        const std::optional<QRectF> drawn = m_drawing.extents();
        if (reply.isEmpty() || Keywords::names(reply, kExtents)) {
            emit zoomRequested(drawn.value_or(defaultLimits()));
            return;
        }
        if (Keywords::names(reply, kAll)) {
            emit zoomRequested(drawn ? dr::unitedBoxes(*drawn, defaultLimits()) : defaultLimits());
            return;
        }
        m_prompter.fail(tr("Invalid option \"%1\": type A or E.").arg(reply));
    }
}
