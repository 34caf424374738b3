/*
 * Carries out the drawing commands as dialogues and owns the drawing they change. A command that
 * takes points describes the open prompt in m_input for the views, asks through m_prompter and
 * ends with endInput. Point prompts share askPoint, whose loop sorts a reply into keyword, snap
 * request or point and asks again after a refusal. Changes to m_drawing are bracketed by
 * beginCommand and endCommand, the unit that undo takes back, and drawingChanged follows them.
 * m_lastPoint outlives a command, so relative input can continue from the point given last.
 */
#include "DrawingCommands.h"

#include "Host.h"
#include "Keywords.h"
#include "OsnapModes.h"
#include "Selection.h"
#include "SysVarText.h"
#include "UnitText.h"

#include <zuedapi.h>

#include <algorithm>
#include <cmath>

namespace dr = zu::drafting;

namespace {

// QT_TRANSLATE_NOOP only marks the words for translation; these stay in English, and the commands
// compare a returned keyword with them untranslated.
const char* const kClose = QT_TRANSLATE_NOOP("Keywords", "Close");
const char* const kUndo = QT_TRANSLATE_NOOP("Keywords", "Undo");
const char* const kLast = QT_TRANSLATE_NOOP("Keywords", "Last");
const char* const kAll = QT_TRANSLATE_NOOP("Keywords", "All");
const char* const kExtents = QT_TRANSLATE_NOOP("Keywords", "Extents");
const char* const kOn = QT_TRANSLATE_NOOP("Keywords", "ON");
const char* const kOff = QT_TRANSLATE_NOOP("Keywords", "OFF");

// ON and OFF share their first letter: only the whole word names either.
bool namesInFull(const QString& reply, const char* keyword)
{
    // The English and the translated word both count, in any case; a bare O matches neither.
    return reply.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0
        || reply.compare(Keywords::tr(keyword), Qt::CaseInsensitive) == 0;
}

} // namespace

DrawingCommands::DrawingCommands(Prompter prompter, zu::SysVars& vars, QObject* parent)
    : QObject(parent)
    , m_prompter(std::move(prompter))
    , m_vars(vars)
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

std::optional<int> DrawingCommands::oneOffSnap() const
{
    return m_oneOffSnap;
}

void DrawingCommands::setPickRadius(double radius)
{
    // Zero, negative, infinite and NaN radii are ignored and the former one stays.
    if (std::isfinite(radius) && radius > 0.0)
        m_pickRadius = radius;
}

void DrawingCommands::setCursorPoint(const std::optional<QPointF>& point)
{
    m_cursor = point;
}

QRectF DrawingCommands::drawingLimits() const
{
    // Normalized, so that left and top are the smaller values even if the stored corners are
    // swapped.
    return QRectF(m_vars.value(QStringLiteral("LIMMIN")).toPointF(),
        m_vars.value(QStringLiteral("LIMMAX")).toPointF())
        .normalized();
}

bool DrawingCommands::outsideLimits(const QPointF& point) const
{
    if (m_vars.value(QStringLiteral("LIMCHECK")).toInt() != 1)
        return false;
    const QRectF limits = drawingLimits();
    // Strict comparisons: a point on the border is inside. Here top is the smaller Y, the lower
    // edge of a drawing whose Y axis points up.
    return point.x() < limits.left() || point.x() > limits.right() || point.y() < limits.top()
        || point.y() > limits.bottom();
}

void DrawingCommands::replaceDrawing(dr::Drawing drawing, Framing framing)
{
    m_drawing = std::move(drawing);
    // The selected ids belong to the drawing just replaced, so they go before drawingChanged lets
    // anyone look them up.
    setSelection({});
    emit drawingChanged();
    // A drawing without extents is framed by its limits instead.
    if (framing == Framing::Extents)
        emit zoomRequested(m_drawing.extents().value_or(drawingLimits()));
    else if (framing == Framing::Start)
        emit startViewRequested();
}

void DrawingCommands::pauseInput()
{
    // There is one slot: a second pause before resumeInput would overwrite the input saved here.
    m_paused = m_input;
    endInput();
}

void DrawingCommands::resumeInput()
{
    if (!m_paused)
        return;
    setInput(*m_paused);
    m_paused.reset();
}

void DrawingCommands::setSelection(std::vector<dr::EntityId> ids)
{
    // An equal list, order included, emits nothing, so callers may set the selection freely.
    if (ids == m_selection)
        return;
    m_selection = std::move(ids);
    emit selectionChanged();
}

bool DrawingCommands::reshape(dr::EntityId id, dr::Shape shape)
{
    const dr::Entity* entity = m_drawing.find(id);
    // An unknown id or a shape with non-finite numbers is refused before anything has changed.
    if (!entity || !dr::isFinite(shape))
        return false;
    // Copied, because the pointer leads into the drawing and the entity is removed before its
    // layer and properties are used.
    const dr::Entity was = *entity;
    m_drawing.beginCommand();
    // Removal and addition lie in one command, so a single undo brings the old shape back. The new
    // shape gets an id of its own, which takes the old one's place in the selection below.
    m_drawing.remove(id);
    const dr::EntityId placed = m_drawing.add(std::move(shape), was.layer, was.properties);
    m_drawing.endCommand();
    std::vector<dr::EntityId> chosen = m_selection;
    std::replace(chosen.begin(), chosen.end(), id, placed);
    setSelection(std::move(chosen)); // before the change is told: the old id is gone
    emit drawingChanged();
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

bool DrawingCommands::askValue(const QString& prompt, QString& reply)
{
    // The value flag holds only while this prompt is open; base and band stay as the command set
    // them, and the former input returns after a cancel too.
    const Input was = m_input;
    Input asking = was;
    asking.value = true;
    setInput(asking);
    const bool answered = m_prompter.ask(prompt, reply);
    setInput(was);
    return answered;
}

// The one-off snap holds for the point this prompt gives, whatever the reply.
DrawingCommands::Reply DrawingCommands::askPoint(
    const QString& prompt, const QStringList& keywords, QPointF& point, QString& keyword)
{
    const Reply reply = askPointOrRequest(prompt, keywords, point, keyword);
    // A one-off snap typed at the prompt lasts through the repeated questions inside
    // askPointOrRequest and ends here, on a cancel as well.
    if (m_oneOffSnap) {
        m_oneOffSnap.reset();
        emit inputChanged();
    }
    return reply;
}

DrawingCommands::Reply DrawingCommands::askPointOrRequest(
    const QString& prompt, const QStringList& keywords, QPointF& point, QString& keyword)
{
    for (;;) {
        QString reply;
        if (!m_prompter.ask(prompt, reply))
            return Reply::Cancelled;
        if (reply.isEmpty())
            return Reply::Empty;
        // Keywords come first, so a reply that could also be read as a snap request or a point is
        // taken as the option the prompt offers.
        for (const QString& candidate : keywords) {
            if (Keywords::names(reply, candidate.toLatin1().constData())) {
                keyword = candidate;
                return Reply::Keyword;
            }
        }
        // While objects are picked, snap requests are not looked for and the reply goes straight
        // on to be read as a point.
        if (const auto request = m_input.picking ? std::nullopt : OsnapModes::typed(reply)) {
            // Empty stands for "ask the same prompt again": a one-off snap leaves it so, and so
            // does Enter at an inner prompt. A cancel at an inner prompt is passed on and cancels
            // this one too.
            Reply given = Reply::Empty;
            if (request->request == OsnapModes::Request::OneOff) {
                m_oneOffSnap = request->bits;
                emit inputChanged();
            } else if (request->request == OsnapModes::Request::From) {
                given = askFrom(point);
            } else {
                given = askMidBetween(point);
            }
            if (given == Reply::Empty)
                continue;
            // The inner prompts have moved m_lastPoint to their own points. After a midpoint of
            // 0,0 and 10,0 the last point must be 5,0 and not 10,0.
            if (given == Reply::Point)
                m_lastPoint = point;
            return given;
        }
        TypedPoint::Context context;
        context.last = m_lastPoint;
        // With the cursor on the base point there is no direction to give, so it stays unset.
        if (m_input.base && m_cursor && *m_cursor != *m_input.base)
            context.direction = dr::angleOf(*m_input.base, *m_cursor);
        QString why;
        if (const std::optional<QPointF> read = TypedPoint::read(reply, context, why)) {
            // A refused point leaves both `point` and m_lastPoint as they were. Picking is exempt,
            // since an object may well lie beyond the limits.
            if (!m_input.picking && outsideLimits(*read)) {
                m_prompter.fail(tr("**Outside limits"));
                continue;
            }
            point = *read;
            m_lastPoint = point;
            return Reply::Point;
        }
        m_prompter.fail(why);
    }
}

DrawingCommands::Reply DrawingCommands::askInner(
    const QString& prompt, const Input& input, QPointF& point)
{
    // A copy, because setInput overwrites m_input; the outer prompt gets it back whatever the
    // reply. As no keywords are passed, the reply can only be Point, Empty or Cancelled.
    const Input outer = m_input;
    setInput(input);
    QString keyword;
    const Reply reply = askPoint(prompt, {}, point, keyword);
    setInput(outer);
    return reply;
}

// Two points, the second following the first as @ does, with the rubber band from it.
DrawingCommands::Reply DrawingCommands::askTwoPoints(
    const QString& firstPrompt, const QString& secondPrompt, QPointF& first, QPointF& second)
{
    Input asking = m_input;
    const Reply reply = askInner(firstPrompt, asking, first);
    if (reply != Reply::Point)
        return reply;
    // askPoint has already made the first point m_lastPoint, which is what a relative second reply
    // starts from. The segment angle belongs to the outer command's line and would mislead here.
    asking.base = first;
    asking.lastSegmentAngle.reset();
    asking.band = Input::Band::Line;
    return askInner(secondPrompt, asking, second);
}

DrawingCommands::Reply DrawingCommands::askFrom(QPointF& point)
{
    QPointF base;
    return askTwoPoints(tr("Base point:"), tr("<Offset>:"), base, point);
}

DrawingCommands::Reply DrawingCommands::askMidBetween(QPointF& point)
{
    QPointF first;
    QPointF second;
    const Reply reply
        = askTwoPoints(tr("First point of mid:"), tr("Second point of mid:"), first, second);
    // For 0,0 and 10,4 this gives 5,2; on any other reply `point` is left alone.
    if (reply == Reply::Point)
        point = (first + second) / 2.0;
    return reply;
}

void DrawingCommands::addInCommand(const dr::Shape& shape)
{
    // The caller must have begun a command. The signal goes out for each shape, so that a view can
    // show a segment while LINE still asks for the next.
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
    // The vertices so far: n of them stand for n - 1 segments in the drawing, and Undo must
    // shorten both together.
    std::vector<QPointF> points { point };
    // Opened once for the whole run, so a later UNDO takes back all its segments, while the Undo
    // option takes back one.
    m_drawing.beginCommand();
    for (;;) {
        Input input { true, points.back(), std::nullopt, Input::Band::Line };
        // A segment, and so its angle, exists from the second point on.
        if (points.size() >= 2)
            input.lastSegmentAngle = dr::angleOf(points[points.size() - 2], points.back());
        setInput(input);
        // Three points make two segments; Close adds the third and gives a triangle. With fewer,
        // it would only retrace the one line.
        const bool closable = points.size() >= 3;
        const Reply reply = closable
            ? askPoint(tr("Specify next point or [Close/Undo]:"), { close, undo }, point, keyword)
            : askPoint(tr("Specify next point or [Undo]:"), { undo }, point, keyword);
        if (reply == Reply::Empty || reply == Reply::Cancelled)
            break; // the segments drawn stay
        if (reply == Reply::Keyword && keyword == undo) {
            // The first point itself cannot be undone, so points is never empty and points.back()
            // stays valid.
            if (points.size() == 1) {
                m_prompter.fail(tr("All segments are already undone."));
                continue;
            }
            m_drawing.undoLastEntityOfCommand();
            points.pop_back();
            // Relative input continues from the vertex that is now the end, not from the one
            // removed.
            m_lastPoint = points.back();
            emit drawingChanged();
        } else if (reply == Reply::Keyword) {
            addInCommand(dr::Line { points.back(), points.front() });
            m_lastPoint = points.front();
            break;
        } else if (point == points.back()) {
            // Keeps lines of no length out of the drawing. QPointF compares with a small
            // tolerance, so a point a hair away counts as the same.
            m_prompter.fail(tr("The point is the last point again: no segment drawn."));
        } else {
            addInCommand(dr::Line { points.back(), point });
            points.push_back(point);
        }
    }
    // Reached by every way out of the loop, so the command begun above is always ended, even if it
    // holds no segment.
    m_drawing.endCommand();
    endInput();
}

bool DrawingCommands::askRadius(const QPointF& center, double& radius)
{
    for (;;) {
        QString reply;
        // Enter counts as a cancel here: there is no default radius to fall back on.
        if (!askValue(tr("Specify radius of circle or a point on it:"), reply) || reply.isEmpty())
            return false;
        // A plain distance is tried first, then a point on the circle: with the centre at 0,0 the
        // point 3,4 gives a radius of 5.
        std::optional<double> value = TypedPoint::readDistance(reply);
        QString why;
        if (!value) {
            TypedPoint::Context context;
            context.last = m_lastPoint;
            const std::optional<QPointF> point = TypedPoint::read(reply, context, why);
            if (point)
                value = dr::distance(center, *point);
        }
        // A point on the centre itself gives 0 and is refused like a typed zero.
        if (value && std::isfinite(*value) && *value > 0.0) {
            radius = *value;
            return true;
        }
        // A value that was read but is out of range has no reason in `why`; that is filled only
        // when the reply could not be read.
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
            // Begun only once centre and radius are known, so a cancel at either prompt leaves
            // nothing to undo.
            m_drawing.beginCommand();
            addInCommand(dr::Circle { center, radius });
            m_drawing.endCommand();
        }
    }
    endInput();
}

void DrawingCommands::erase()
{
    if (m_drawing.isEmpty()) {
        m_prompter.fail(tr("Nothing to erase."));
        return;
    }
    // Noun before verb: what was chosen before ERASE goes at once.
    std::vector<dr::EntityId> chosen;
    // undo leaves m_selection as it is, so an id may no longer name an entity. If none is left,
    // the command asks for an object as if nothing had been chosen.
    for (dr::EntityId id : m_selection) {
        if (m_drawing.find(id))
            chosen.push_back(id);
    }
    if (!chosen.empty()) {
        // Cleared before the removal, so that no selected id is without its entity when
        // drawingChanged goes out.
        setSelection({});
        // One command for the whole selection: a single UNDO brings all of it back.
        m_drawing.beginCommand();
        for (dr::EntityId id : chosen)
            m_drawing.remove(id);
        m_drawing.endCommand();
        m_prompter.say(tr("%n objects erased.", nullptr, int(chosen.size())));
        emit drawingChanged();
        return;
    }
    // The last value switches picking on, which makes askPointOrRequest skip snap requests and the
    // limits check.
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
            // The point need only come within m_pickRadius of an object; a miss is reported and
            // asked again, and nothing is removed.
            id = dr::pickAt(m_drawing, point, m_pickRadius);
            if (!id) {
                m_prompter.fail(tr("No object at that point."));
                continue;
            }
        } else {
            // The check for an empty drawing at the top is what lets the id be dereferenced below.
            id = m_drawing.lastId(); // Enter or Last: the last one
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
    // With no command left to take back, the drawing is unchanged and no signal is sent.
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
        // Read after the reply and not before the prompt, so the box is that of the drawing as it
        // is now. It is unset when there is nothing to measure.
        const std::optional<QRectF> drawn = m_drawing.extents();
        if (reply.isEmpty() || Keywords::names(reply, kExtents)) {
            emit zoomRequested(drawn.value_or(drawingLimits()));
            return;
        }
        if (Keywords::names(reply, kAll)) {
            const QRectF limits = drawingLimits();
            // All shows the limits and whatever lies beyond them: limits from 0 to 12 and objects
            // from 5 to 20 along X give 0 to 20.
            emit zoomRequested(drawn ? dr::unitedBoxes(*drawn, limits) : limits);
            return;
        }
        m_prompter.fail(tr("Invalid option \"%1\": type A or E.").arg(reply));
    }
}

bool DrawingCommands::writeVariable(const QString& name, const QVariant& value)
{
    const int status = m_vars.setValue(name, value);
    if (status == RTNORM)
        return true;
    // The refusal is reported here, so a caller needs the result only to decide whether to go on.
    m_prompter.fail(SysVarText::refusal(m_vars.info(name), status));
    return false;
}

// The corners as typed or clicked (no snap moves them, no limits check refuses them);
// nothing is written until both are given.
void DrawingCommands::limits()
{
    setInput({ true, std::nullopt, std::nullopt, Input::Band::None });
    const UnitText units(m_vars);
    // Filled with the stored corners, so that Enter at a prompt keeps the value it shows.
    QPointF corners[2] = { m_vars.value(QStringLiteral("LIMMIN")).toPointF(),
        m_vars.value(QStringLiteral("LIMMAX")).toPointF() };
    const QString prompts[2] = { tr("Specify lower left corner or [ON/OFF] <%1>:"),
        tr("Specify upper right corner <%1>:") };
    // The index moves on only after an accepted reply; one that cannot be read comes back to the
    // same corner.
    for (int i = 0; i < 2;) {
        QString reply;
        if (!m_prompter.ask(prompts[i].arg(units.point(corners[i])), reply)) {
            endInput();
            return;
        }
        // ON and OFF are offered at the first corner only. They set LIMCHECK and end the command
        // with both corners as they were.
        if (i == 0 && (namesInFull(reply, kOn) || namesInFull(reply, kOff))) {
            writeVariable(QStringLiteral("LIMCHECK"), namesInFull(reply, kOn) ? 1 : 0);
            endInput();
            return;
        }
        if (!reply.isEmpty()) {
            TypedPoint::Context context;
            context.last = m_lastPoint;
            QString why;
            const std::optional<QPointF> read = TypedPoint::read(reply, context, why);
            if (!read) {
                m_prompter.fail(why);
                continue;
            }
            corners[i] = *read;
            // Lets the second corner be given relative to the first: an offset of 20,5 from 10,10
            // gives 30,15.
            m_lastPoint = *read;
        }
        if (i == 0)
            setInput({ true, corners[0], std::nullopt, Input::Band::None });
        ++i;
    }
    endInput();
    // Equal coordinates are refused too, as the limits would have no width or height. The stored
    // corners can fail this test as well, when one is kept with Enter and the other moved past it.
    if (corners[1].x() <= corners[0].x() || corners[1].y() <= corners[0].y()) {
        m_prompter.fail(tr("Invalid limits: the upper right corner must lie above and to the right "
                           "of the lower left one."));
        return;
    }
    // Compared exactly: QPointF's own comparison would drop a small change typed.
    const auto changed = [this](const char* name, const QPointF& corner) {
        const QPointF stored = m_vars.value(QLatin1String(name)).toPointF();
        return stored.x() != corner.x() || stored.y() != corner.y();
    };
    // A corner that has not changed is not written at all. If LIMMIN is refused, the command stops
    // before it touches LIMMAX.
    if (changed("LIMMIN", corners[0]) && !writeVariable(QStringLiteral("LIMMIN"), corners[0]))
        return;
    if (changed("LIMMAX", corners[1]))
        writeVariable(QStringLiteral("LIMMAX"), corners[1]);
}
