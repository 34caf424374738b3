/*
 * Runs the editing commands and further drawing commands by name: run() finds the name in a table
 * and calls the member function that holds the dialogue. A command gathers its objects and points
 * through the prompts of DrawingCommands, reshapes them with the geometry functions of
 * zu::drafting, and writes the result between beginCommand and endCommand, so that undo takes it
 * back as one step. Objects are replaced rather than changed, so an edited object comes back under
 * a new id. The selection called Previous and the sizes last used outlive a command and serve as
 * defaults for later ones.
 */
#include "EditingCommands.h"

#include "ArcForms.h"
#include "BreakJoin.h"
#include "Corners.h"
#include "Explode.h"
#include "Keywords.h"
#include "Offset.h"
#include "PlaneMap.h"
#include "Segments.h"
#include "Selection.h"
#include "Stretch.h"
#include "TrimExtend.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_set>

namespace dr = zu::drafting;

namespace {

// QT_TRANSLATE_NOOP only marks these words for the translators; the pointers hold the plain
// English literals. The code passes and compares the English words throughout, whatever language
// the prompts are shown in.
const char* const kDisplacement = QT_TRANSLATE_NOOP("Keywords", "Displacement");
const char* const kExit = QT_TRANSLATE_NOOP("Keywords", "Exit");
const char* const kUndo = QT_TRANSLATE_NOOP("Keywords", "Undo");
const char* const kCopy = QT_TRANSLATE_NOOP("Keywords", "Copy");
const char* const kReference = QT_TRANSLATE_NOOP("Keywords", "Reference");
const char* const kYes = QT_TRANSLATE_NOOP("Keywords", "Yes");
const char* const kNo = QT_TRANSLATE_NOOP("Keywords", "No");
const char* const kThrough = QT_TRANSLATE_NOOP("Keywords", "Through");
const char* const kExtend = QT_TRANSLATE_NOOP("Keywords", "Extend");
const char* const kTrim = QT_TRANSLATE_NOOP("Keywords", "Trim");
const char* const kRadius = QT_TRANSLATE_NOOP("Keywords", "Radius");
const char* const kDistance = QT_TRANSLATE_NOOP("Keywords", "Distance");
const char* const kAngle = QT_TRANSLATE_NOOP("Keywords", "Angle");
const char* const kCenter = QT_TRANSLATE_NOOP("Keywords", "Center");
const char* const kEnd = QT_TRANSLATE_NOOP("Keywords", "End");
const char* const kLength = QT_TRANSLATE_NOOP("Keywords", "Length");
const char* const kDirection = QT_TRANSLATE_NOOP("Keywords", "Direction");
const char* const kEdge = QT_TRANSLATE_NOOP("Keywords", "Edge");
const char* const kInscribed = QT_TRANSLATE_NOOP("Keywords", "Inscribed");
const char* const kCircumscribed = QT_TRANSLATE_NOOP("Keywords", "Circumscribed");
const char* const kFirst = QT_TRANSLATE_NOOP("Keywords", "First");
const char* const kArc = QT_TRANSLATE_NOOP("Keywords", "Arc");
const char* const kLine = QT_TRANSLATE_NOOP("Keywords", "Line");
const char* const kClose = QT_TRANSLATE_NOOP("Keywords", "Close");
const char* const kWidth = QT_TRANSLATE_NOOP("Keywords", "Width");
const char* const kChamfer = QT_TRANSLATE_NOOP("Keywords", "Chamfer");
const char* const kFillet = QT_TRANSLATE_NOOP("Keywords", "Fillet");
const char* const kPolyline = QT_TRANSLATE_NOOP("Keywords", "Polyline");

// askPoint takes its keywords in this form and hands the chosen one back the same way, so handlers
// compare with word(). Answers of askValue and of the prompter are raw text and go through
// Keywords::names instead.
QString word(const char* keyword)
{
    return QString::fromLatin1(keyword);
}

// The z part of the cross product: positive when b turns counter-clockwise from a, negative when
// clockwise, zero when they are parallel. For (1,0) and (0,1) it is 1*1 - 0*0 = 1.
double cross(const QPointF& a, const QPointF& b)
{
    return a.x() * b.y() - a.y() * b.x();
}

} // namespace

// Works on the caller's DrawingCommands itself, not on a copy, so `drawing` has to outlive this
// object.
EditingCommands::EditingCommands(DrawingCommands& drawing, QObject* parent)
    : QObject(parent)
    , m_drawing(drawing)
{
}

namespace {

// Pairs a command's name with the member function that runs it; the functions take no arguments
// because they ask for what they need.
struct Command {
    const char* name;
    void (EditingCommands::*run)();
};

// A command becomes available by a row here: run() searches the rows from the top and names()
// lists them in this order.
const Command kCommands[] = {
    { "MOVE", &EditingCommands::move },
    { "COPY", &EditingCommands::copy },
    { "ROTATE", &EditingCommands::rotate },
    { "SCALE", &EditingCommands::scale },
    { "MIRROR", &EditingCommands::mirror },
    { "OFFSET", &EditingCommands::offset },
    { "TRIM", &EditingCommands::trim },
    { "EXTEND", &EditingCommands::extend },
    { "FILLET", &EditingCommands::fillet },
    { "CHAMFER", &EditingCommands::chamfer },
    { "BREAK", &EditingCommands::breakObject },
    { "JOIN", &EditingCommands::join },
    { "EXPLODE", &EditingCommands::explode },
    { "RECTANG", &EditingCommands::rectangle },
    { "ARC", &EditingCommands::arc },
    { "POLYGON", &EditingCommands::polygon },
    { "POINT", &EditingCommands::point },
    { "XLINE", &EditingCommands::constructionLine },
    { "RAY", &EditingCommands::ray },
    { "PLINE", &EditingCommands::polyline },
    { "ELLIPSE", &EditingCommands::ellipse },
    { "STRETCH", &EditingCommands::stretch },
    { "TEXT", &EditingCommands::text },
    { "UNDO", &EditingCommands::undoSteps },
    { "REDO", &EditingCommands::redo },
};

} // namespace

// True means that the name is a command of this table, not that anything was drawn: a cancelled
// command also gives true. The whole name has to match, in any case, so "move" runs MOVE while
// "mov" is left to the caller.
bool EditingCommands::run(const QString& name)
{
    for (const Command& c : kCommands) {
        if (name.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0) {
            (this->*c.run)();
            // Ends the input state here for all commands, so a command may return from the middle
            // of its dialogue without clearing the rubber band or the dragged objects itself.
            m_drawing.endInput();
            return true;
        }
    }
    return false;
}

QStringList EditingCommands::names()
{
    QStringList out;
    for (const Command& c : kCommands)
        out << QString::fromLatin1(c.name);
    return out;
}

// Turns a refusal of the geometry functions into a message at the prompt; it changes nothing in
// the drawing. None is silent.
void EditingCommands::refuse(dr::EditRefusal why)
{
    // There is no default case, so a compiler that warns about unhandled enum values points at a
    // refusal added later, which would otherwise end the command without a word.
    switch (why) {
    case dr::EditRefusal::None:
        return;
    case dr::EditRefusal::KindNotEdited:
        m_drawing.m_prompter.fail(tr("This command does not act on that kind of object."));
        return;
    case dr::EditRefusal::NoSize:
        m_drawing.m_prompter.fail(
            tr("The result would have no length or radius: nothing changed."));
        return;
    case dr::EditRefusal::TooLarge:
        m_drawing.m_prompter.fail(tr("Too large for these objects: nothing changed."));
        return;
    case dr::EditRefusal::NothingToCut:
        m_drawing.m_prompter.fail(tr("No edge crosses the object there: nothing to cut."));
        return;
    case dr::EditRefusal::NoBoundary:
        m_drawing.m_prompter.fail(tr("No boundary lies ahead of that end."));
        return;
    case dr::EditRefusal::Parallel:
        m_drawing.m_prompter.fail(tr("The lines are parallel: they never meet."));
        return;
    case dr::EditRefusal::ThroughItself:
        m_drawing.m_prompter.fail(tr("The offset would lie on the object itself."));
        return;
    case dr::EditRefusal::NotConnected:
        m_drawing.m_prompter.fail(tr("The objects do not meet end to end: nothing joined."));
        return;
    }
}

// Gives the objects a rectangle chooses: those of a window or those of a crossing. The result is
// empty when either corner is not answered with a point, and the second corner is not asked for
// once the first is refused.
std::vector<dr::EntityId> EditingCommands::chooseCorners(bool window)
{
    QPointF a;
    QPointF b;
    QString keyword;
    if (m_drawing.askPoint(tr("Specify first corner:"), {}, a, keyword) != Reply::Point
        || m_drawing.askPoint(tr("Specify opposite corner:"), {}, b, keyword) != Reply::Point)
        return {};
    // The corners may come in any order: (10,8) and (2,3) become the area from x 2 to 10 and y 3
    // to 8.
    const QRectF area = QRectF(a, b).normalized();
    return window ? dr::inWindow(m_drawing.m_drawing, area)
                  : dr::crossingWindow(m_drawing.m_drawing, area);
}

// Gathers points until an answer is no point, then selects along the line through them. Without a
// first point nothing is selected.
std::vector<dr::EntityId> EditingCommands::chooseFence()
{
    std::vector<QPointF> fence;
    QPointF p;
    QString keyword;
    if (m_drawing.askPoint(tr("Specify first fence point:"), {}, p, keyword) != Reply::Point)
        return {};
    fence.push_back(p);
    while (m_drawing.askPoint(tr("Specify next fence point:"), {}, p, keyword) == Reply::Point)
        fence.push_back(p);
    return dr::alongFence(m_drawing.m_drawing, fence);
}

// Gives the chosen ids in the order they were chosen, without duplicates; empty means cancelled or
// nothing chosen, and the callers then stop. `first` is an answer the caller has already received,
// which is handled as if it had been typed at the first "Select objects:" prompt.
std::vector<dr::EntityId> EditingCommands::selectObjects(const QString& first)
{
    // Noun before verb: what was chosen before the command, as far as it is still drawn.
    std::vector<dr::EntityId> chosen;
    for (dr::EntityId id : m_drawing.selection()) {
        if (m_drawing.m_drawing.find(id))
            chosen.push_back(id);
    }
    if (!chosen.empty()) {
        // The earlier selection is used up by this command, so the next one does not start with
        // the same objects again.
        m_drawing.setSelection({});
        m_drawing.m_prompter.say(tr("%n found", nullptr, int(chosen.size())));
        m_previous = chosen;
        return chosen;
    }
    bool removing = false;
    // The chosen ids in the order they were chosen, and as a set: a window can take a
    // hundred thousand.
    std::unordered_set<dr::EntityId> taken;
    // A pick or a window with Shift held takes out in adding mode, as at "Command:".
    const auto take = [&](const std::vector<dr::EntityId>& ids, bool picked = false) {
        // Shift reverses the mode for picks, windows and crossings: it removes while adding and
        // adds while removing. ALL, L, P and a fence leave `picked` false, so Shift makes no
        // difference to them.
        const bool out
            = removing != (picked && QGuiApplication::keyboardModifiers() & Qt::ShiftModifier);
        // Counts real changes only: an object picked a second time reports 0 found, and removing
        // one that was not chosen reports 0 removed.
        int changed = 0;
        for (dr::EntityId id : ids) {
            if (out) {
                changed += int(taken.erase(id));
            } else if (taken.insert(id).second) {
                chosen.push_back(id);
                ++changed;
            }
        }
        // The ids are struck from the set first and the ordered list is then swept once. Erasing
        // them from the list one at a time would take quadratic time on a large window.
        if (out && changed > 0) {
            chosen.erase(std::remove_if(chosen.begin(), chosen.end(),
                             [&](dr::EntityId id) { return taken.count(id) == 0; }),
                chosen.end());
        }
        m_drawing.m_prompter.say(
            out ? tr("%n removed", nullptr, changed) : tr("%n found", nullptr, changed));
    };
    m_drawing.setInput(
        { true, std::nullopt, std::nullopt, DrawingCommands::Input::Band::None, true });
    // `given` is used for the first round only: the loop's step clears it, also after `continue`,
    // and from then on the user is asked.
    for (QString given = first;; given.clear()) {
        QString reply = given;
        // Cancelling drops what was gathered so far and leaves the Previous selection as it was.
        if (reply.isEmpty()
            && !m_drawing.m_prompter.ask(
                removing ? tr("Remove objects:") : tr("Select objects:"), reply))
            return {};
        if (reply.isEmpty())
            break;
        const QString upper = reply.toUpper();
        const dr::Drawing& drawing = m_drawing.m_drawing;
        if (upper == QLatin1String("ALL")) {
            std::vector<dr::EntityId> all;
            for (const auto& [id, entity] : drawing.entities())
                all.push_back(id);
            take(all);
        } else if (upper == QLatin1String("L") || upper == QLatin1String("LAST")) {
            // An empty drawing has no last object, so this is tested before lastId() is used.
            if (drawing.isEmpty())
                m_drawing.m_prompter.fail(tr("Nothing is drawn."));
            else
                take({ drawing.lastId() });
        } else if (upper == QLatin1String("W") || upper == QLatin1String("WINDOW")) {
            take(chooseCorners(true), true);
        } else if (upper == QLatin1String("C") || upper == QLatin1String("CROSSING")) {
            take(chooseCorners(false), true);
        } else if (upper == QLatin1String("F") || upper == QLatin1String("FENCE")) {
            take(chooseFence());
        } else if (upper == QLatin1String("P") || upper == QLatin1String("PREVIOUS")) {
            // Objects of the previous selection may have been erased or replaced since, so the ids
            // that are no longer in the drawing are passed over.
            std::vector<dr::EntityId> still;
            for (dr::EntityId id : m_previous) {
                if (drawing.find(id))
                    still.push_back(id);
            }
            take(still);
        } else if (upper == QLatin1String("R") || upper == QLatin1String("REMOVE")) {
            removing = true;
        } else if (upper == QLatin1String("A") || upper == QLatin1String("ADD")) {
            removing = false;
        } else {
            // What is no keyword is read as a point, at which an object is looked for. The last
            // point is handed over for entries given relative to it.
            TypedPoint::Context context;
            context.last = m_drawing.m_lastPoint;
            QString why;
            const std::optional<QPointF> at = TypedPoint::read(reply, context, why);
            // The reader's own reason in `why` is not shown, because the message here also has to
            // name the selection keywords.
            if (!at) {
                m_drawing.m_prompter.fail(tr(
                    "Invalid selection: \"%1\". Pick an object or type L, ALL, W, C, F, P, R or A.")
                                              .arg(reply));
                continue;
            }
            if (const auto id = dr::pickAt(drawing, *at, m_drawing.m_pickRadius))
                take({ *id }, true);
            else
                m_drawing.m_prompter.fail(tr("No object at that point."));
        }
    }
    m_drawing.endInput();
    // An empty result does not overwrite the Previous selection, so P still works in the next
    // command.
    if (chosen.empty())
        m_drawing.m_prompter.fail(tr("Nothing selected."));
    else
        m_previous = chosen;
    return chosen;
}

// Moves, turns, scales or mirrors the objects in one undo step. The transformed shapes are added
// as new objects with the old layer and properties; `keep` decides whether the originals stay,
// which makes the result a copy.
void EditingCommands::apply(
    const std::vector<dr::EntityId>& ids, const dr::PlaneMap& map, bool keep)
{
    dr::Drawing& drawing = m_drawing.m_drawing;
    drawing.beginCommand();
    std::vector<dr::EntityId> placed;
    for (dr::EntityId id : ids) {
        const dr::Entity* e = drawing.find(id);
        if (!e)
            continue;
        // Copied before the drawing changes: `e` points into the drawing, and after remove() it
        // would no longer refer to the object.
        const dr::Entity was = *e;
        if (!keep)
            drawing.remove(id);
        placed.push_back(drawing.add(dr::transformed(was.shape, map), was.layer, was.properties));
    }
    // An object that was moved has a new id, and its old one would no longer be found; when the
    // originals are kept, their ids stay good.
    drawing.endCommand();
    // What was moved is what Previous selects next.
    m_previous = keep ? ids : placed;
    emit m_drawing.drawingChanged();
}

// Puts the shapes of an edit in the place of one object, with its layer and properties; the count
// may differ, as when a break leaves two pieces. A refused result is reported and leaves the
// drawing alone. The caller has to open the command beforehand and end it afterwards, because the
// removal and the additions belong to one undo step.
bool EditingCommands::replace(dr::EntityId id, const dr::EditResult& result)
{
    if (!result.ok()) {
        refuse(result.refusal);
        return false;
    }
    dr::Drawing& drawing = m_drawing.m_drawing;
    const dr::Entity* e = drawing.find(id);
    if (!e)
        return false;
    const dr::Entity was = *e;
    drawing.remove(id);
    for (const dr::Shape& shape : result.shapes)
        drawing.add(shape, was.layer, was.properties);
    emit m_drawing.drawingChanged();
    return true;
}

// Asks until a point hits an object. With no id returned, `reply` tells the caller whether a
// keyword, Enter or a cancel ended it. `at` keeps the picked point, which fillet, trim and break
// need as well as the object.
std::optional<dr::EntityId> EditingCommands::pickObject(
    const QString& prompt, const QStringList& keywords, QPointF& at, QString& keyword, Reply& reply)
{
    // While an object is picked the aids stand aside, as at "Select objects:".
    DrawingCommands::Input picking = m_drawing.input();
    // The rest of the present input is carried over; just these two settings are changed for
    // picking.
    picking.asking = true;
    picking.picking = true;
    m_drawing.setInput(picking);
    for (;;) {
        reply = m_drawing.askPoint(prompt, keywords, at, keyword);
        if (reply != Reply::Point)
            return std::nullopt;
        if (const auto id = dr::pickAt(m_drawing.m_drawing, at, m_drawing.m_pickRadius))
            return id;
        m_drawing.m_prompter.fail(tr("No object at that point."));
    }
}

// The same text means different things as a length, a turn or a sweep, so the caller names the
// quantity and the matching reader is used.
std::optional<double> EditingCommands::read(const QString& reply, Quantity quantity)
{
    switch (quantity) {
    case Quantity::Distance:
        return TypedPoint::readDistance(reply);
    case Quantity::Turn:
        return TypedPoint::readTurn(reply);
    case Quantity::Sweep:
        return TypedPoint::readSweep(reply);
    }
    return std::nullopt;
}

// Repeats the prompt until the answer can be read as a number; no value means cancelled. Enter
// gives `fallback`, or a message where there is none. The range is not tested here, so a caller
// with limits, such as a radius that must not be negative, checks the value itself.
std::optional<double> EditingCommands::askNumber(
    const QString& prompt, std::optional<double> fallback, Quantity quantity)
{
    for (;;) {
        QString reply;
        if (!m_drawing.askValue(prompt, reply))
            return std::nullopt;
        if (reply.isEmpty()) {
            if (fallback)
                return fallback;
            m_drawing.m_prompter.fail(tr("This prompt has no default: type a value."));
            continue;
        }
        if (const std::optional<double> value = read(reply, quantity))
            return value;
        m_drawing.m_prompter.fail(quantity == Quantity::Distance
                ? tr("Invalid number: \"%1\".").arg(reply)
                : tr("Invalid angle: \"%1\".").arg(reply));
    }
}

// Sets the input so that the next prompt has a rubber band from `base` and the objects `ids` shown
// as the `drag` kind would change them. The drawing itself is not touched until apply() runs.
void EditingCommands::dragging(
    const QPointF& base, DrawingCommands::Input::Drag drag, const std::vector<dr::EntityId>& ids)
{
    DrawingCommands::Input input { true, base, std::nullopt, DrawingCommands::Input::Band::Line };
    input.drag = drag;
    input.dragged = ids;
    m_drawing.setInput(input);
}

// Reads an answer as a point, with the last point at hand for relative entries. No value means
// that it is no point; the reason is dropped because the caller has its own message.
std::optional<QPointF> EditingCommands::pointIn(const QString& reply) const
{
    TypedPoint::Context context;
    context.last = m_drawing.m_lastPoint;
    QString why;
    return TypedPoint::read(reply, context, why);
}

// Moves by the vector between two points, or by a displacement given as a single point.
void EditingCommands::move()
{
    const auto ids = selectObjects();
    QPointF base;
    QPointF to;
    QString keyword;
    if (ids.empty())
        return;
    const Reply first
        = m_drawing.askPoint(tr("Specify base point or [Displacement] <Displacement>:"),
            { word(kDisplacement) }, base, keyword);
    if (first == Reply::Cancelled)
        return;
    // Enter and the keyword both lead here, since Displacement is the prompt's default. The point
    // typed next is used as a vector: 5,0 moves the objects by 5 along X.
    if (first != Reply::Point) {
        // A displacement typed as a point.
        if (m_drawing.askPoint(tr("Specify displacement <0,0>:"), {}, to, keyword) != Reply::Point)
            return;
        apply(ids, dr::PlaneMap::translation(to), false);
        return;
    }
    dragging(base, DrawingCommands::Input::Drag::Move, ids);
    const Reply second = m_drawing.askPoint(
        tr("Specify second point or <use first point as displacement>:"), {}, to, keyword);
    if (second == Reply::Cancelled)
        return;
    // Enter at the second prompt makes the base point itself the displacement. With base (3,4),
    // the second point (10,4) moves by (7,0), while Enter moves by (3,4).
    apply(ids, dr::PlaneMap::translation(second == Reply::Point ? to - base : base), false);
}

// Places any number of copies, each as an undo step of its own, so that Undo in the dialogue can
// take back the last one alone.
void EditingCommands::copy()
{
    const auto ids = selectObjects();
    if (ids.empty())
        return;
    QPointF base;
    QString keyword;
    const Reply first
        = m_drawing.askPoint(tr("Specify base point or [Displacement] <Displacement>:"),
            { word(kDisplacement) }, base, keyword);
    if (first != Reply::Point)
        return;
    // Counts the copies that still stand. It chooses the prompt, and it stops Undo from reaching
    // back into what was drawn before this command.
    int copies = 0;
    for (;;) {
        dragging(base, DrawingCommands::Input::Drag::Move, ids);
        QPointF to;
        const Reply next = copies == 0
            ? m_drawing.askPoint(
                tr("Specify second point or <use first point as displacement>:"), {}, to, keyword)
            : m_drawing.askPoint(tr("Specify second point or [Exit/Undo] <Exit>:"),
                { word(kExit), word(kUndo) }, to, keyword);
        if (next == Reply::Cancelled || (next == Reply::Empty && copies > 0)
            || (next == Reply::Keyword && keyword == word(kExit)))
            return;
        if (next == Reply::Keyword) {
            if (copies > 0 && m_drawing.m_drawing.undoCommand()) {
                --copies;
                emit m_drawing.drawingChanged();
            }
            continue;
        }
        const QPointF by = next == Reply::Point ? to - base : base;
        // Each copy is made from the originals and measured from the same base: with base (0,0),
        // the points (5,0) and (10,0) give copies at 5 and 10, not at 5 and 15.
        apply(ids, dr::PlaneMap::translation(by), true);
        ++copies;
        if (next == Reply::Empty)
            return; // the first point was the displacement
    }
}

// The dialogue ROTATE and SCALE share; `a` supplies the prompts, the value that changes nothing,
// and the functions that turn two reference values or a point into the amount. A typed number, a
// point and the reference way all end at the same validity test and a single apply().
void EditingCommands::byAmount(const Amount& a)
{
    const auto ids = selectObjects();
    if (ids.empty())
        return;
    QPointF base;
    QString keyword;
    if (m_drawing.askPoint(tr("Specify base point:"), {}, base, keyword) != Reply::Point)
        return;
    dragging(base, a.drag, ids);
    bool keep = false;
    for (;;) {
        QString reply;
        if (!m_drawing.askValue(tr(a.prompt), reply))
            return;
        // Keywords are tested before the answer is read as a number. Copy only sets a flag and the
        // amount is asked for again, so Copy can be followed by Reference or by a value.
        if (Keywords::names(reply, kCopy)) {
            keep = true;
            m_drawing.m_prompter.say(tr(a.copying));
            continue;
        }
        std::optional<double> amount;
        // The amount comes from an old and a new value: from 30 to 90 degrees turns by 60 degrees,
        // and from length 4 to 10 scales by 2.5. Enter at the second prompt repeats the first
        // value, which leaves the size or the angle unchanged.
        if (Keywords::names(reply, kReference)) {
            const auto from = askNumber(tr(a.reference), a.unchanged, a.quantity);
            const auto to = from ? askNumber(tr(a.changed), *from, a.quantity) : std::nullopt;
            if (!to)
                return;
            amount = a.byReference(*from, *to);
        } else {
            // The amount typed, or a point picked (or typed) that gives it.
            amount = reply.isEmpty() ? a.unchanged : read(reply, a.quantity);
            // An answer that is no number may be a point. One equal to the base has neither
            // direction nor length, so the amount stays empty and the message below follows. From
            // base (0,0), the point (0,5) means a quarter turn for ROTATE and the factor 5 for
            // SCALE.
            if (const auto at = amount ? std::nullopt : pointIn(reply); at && *at != base)
                amount = a.byPoint(base, *at);
        }
        if (!amount || !a.valid(*amount)) {
            m_drawing.m_prompter.fail(tr(a.invalid).arg(reply));
            continue;
        }
        apply(ids, a.map(base, *amount), keep);
        return;
    }
}

// Supplies byAmount with what is particular to turning: any angle is accepted, and a point gives
// the direction from the base to it. The texts are only marked with QT_TR_NOOP here, because
// byAmount translates them when it shows them.
void EditingCommands::rotate()
{
    byAmount({ DrawingCommands::Input::Drag::Turn,
        QT_TR_NOOP("Specify rotation angle or [Copy/Reference] <0>:"),
        QT_TR_NOOP("Rotating a copy of the selected objects."),
        QT_TR_NOOP("Specify the reference angle <0>:"), QT_TR_NOOP("Specify the new angle:"),
        QT_TR_NOOP("Invalid angle: \"%1\"."), 0.0, Quantity::Turn,
        [](double from, double to) { return std::optional<double>(to - from); },
        [](const QPointF& base, const QPointF& at) { return dr::angleOf(base, at); },
        [](double) { return true; },
        [](const QPointF& base, double angle) { return dr::PlaneMap::rotation(base, angle); } });
}

// Supplies byAmount with what is particular to scaling: a point gives its distance from the base
// as the factor, so one that lies 3 units away triples the size. Zero, negative and infinite
// factors are refused.
void EditingCommands::scale()
{
    byAmount({ DrawingCommands::Input::Drag::Scale,
        QT_TR_NOOP("Specify scale factor or [Copy/Reference] <1>:"),
        QT_TR_NOOP("Scaling a copy of the selected objects."),
        QT_TR_NOOP("Specify reference length <1>:"), QT_TR_NOOP("Specify new length:"),
        QT_TR_NOOP("The scale factor must be a number greater than zero."), 1.0, Quantity::Distance,
        [](double from, double to) {
            // A reference length of zero or less gives no factor, and this test also keeps the
            // division from running on zero.
            return from > 0.0 ? std::optional<double>(to / from) : std::nullopt;
        },
        [](const QPointF& base, const QPointF& at) { return dr::distance(base, at); },
        [](double factor) { return factor > 0.0 && std::isfinite(factor); },
        [](const QPointF& base, double factor) { return dr::PlaneMap::scaling(base, factor); } });
}

// Mirrors across the line through two points, then asks whether the originals go.
void EditingCommands::mirror()
{
    const auto ids = selectObjects();
    if (ids.empty())
        return;
    QPointF a;
    QPointF b;
    QString keyword;
    if (m_drawing.askPoint(tr("Specify first point of mirror line:"), {}, a, keyword)
        != Reply::Point)
        return;
    m_drawing.setInput({ true, a, std::nullopt, DrawingCommands::Input::Band::Line });
    for (;;) {
        if (m_drawing.askPoint(tr("Specify second point of mirror line:"), {}, b, keyword)
            != Reply::Point)
            return;
        // Two equal points define no line to mirror across, so the second one is asked for again.
        if (b != a)
            break;
        m_drawing.m_prompter.fail(tr("The mirror line needs two different points."));
    }
    for (;;) {
        QString reply;
        if (!m_drawing.m_prompter.ask(tr("Erase source objects? [Yes/No] <No>:"), reply))
            return;
        if (reply.isEmpty() || Keywords::names(reply, kNo) || Keywords::names(reply, kYes)) {
            // Just Yes removes the originals; Enter counts as No, the default shown in the prompt.
            apply(ids, dr::PlaneMap::mirror(a, b), !Keywords::names(reply, kYes));
            return;
        }
        m_drawing.m_prompter.fail(tr("Type Y or N."));
    }
}

// Settles the distance first, then offsets one object after another until Enter, Exit or a cancel.
// Each offset is an undo step of its own, and the source object stays.
void EditingCommands::offset()
{
    for (;;) {
        // A positive m_offsetDistance is a fixed distance; any other value stands for Through,
        // where each object's distance comes from a point. The mode is kept for the next OFFSET,
        // and Enter accepts it.
        const QString shown = m_offsetDistance > 0 ? QString::number(m_offsetDistance)
                                                   : QString::fromLatin1(kThrough);
        QString reply;
        if (!m_drawing.askValue(tr("Specify offset distance or [Through] <%1>:").arg(shown), reply))
            return;
        if (reply.isEmpty())
            break; // the distance kept, or Through
        if (Keywords::names(reply, kThrough)) {
            m_offsetDistance = -1.0;
            break;
        }
        const std::optional<double> d = TypedPoint::readDistance(reply);
        if (d && *d > 0.0 && std::isfinite(*d)) {
            m_offsetDistance = *d;
            break;
        }
        m_drawing.m_prompter.fail(tr("The offset distance must be greater than zero."));
    }
    for (;;) {
        QPointF at;
        QString keyword;
        Reply reply = Reply::Empty;
        const auto id = pickObject(
            tr("Select object to offset or [Exit] <Exit>:"), { word(kExit) }, at, keyword, reply);
        if (!id)
            return;
        // The id has just been found in this drawing, so find() has an object to give. The shape
        // is copied because another prompt comes before it is used.
        const dr::Shape shape = m_drawing.m_drawing.find(*id)->shape;
        QPointF side;
        const QString prompt = m_offsetDistance > 0 ? tr("Specify point on side to offset:")
                                                    : tr("Specify through point:");
        if (m_drawing.askPoint(prompt, {}, side, keyword) != Reply::Point)
            return;
        double distance = m_offsetDistance;
        // In Through mode the point does double duty: it sets the distance and also the side. A
        // shape for which no distance can be found is reported, and the next object is asked for.
        if (distance <= 0) {
            const auto through = dr::offsetDistance(shape, side);
            if (!through) {
                refuse(dr::EditRefusal::KindNotEdited);
                continue;
            }
            distance = *through;
        }
        const dr::EditResult r = dr::offset(shape, distance, side);
        // Tested before the command is opened, so a refusal adds nothing and the loop goes on with
        // the next object.
        if (!r.ok()) {
            refuse(r.refusal);
            continue;
        }
        const dr::Entity was = *m_drawing.m_drawing.find(*id);
        m_drawing.m_drawing.beginCommand();
        for (const dr::Shape& s : r.shapes)
            m_drawing.m_drawing.add(s, was.layer, was.properties);
        m_drawing.m_drawing.endCommand();
        emit m_drawing.drawingChanged();
    }
}

// TRIM and EXTEND are one dialogue in which `extending` says what a plain pick does. The edges are
// chosen first; then each pick is cut or lengthened in its own undo step until Enter or a cancel.
void EditingCommands::trimOrExtend(bool extending)
{
    QString reply;
    if (!m_drawing.m_prompter.ask(extending ? tr("Select boundary edges or <select all>:")
                                            : tr("Select cutting edges or <select all>:"),
            reply))
        return;
    // Enter: every object is an edge, and stays one as the drawing changes; else the
    // objects chosen from this answer on.
    const bool every = reply.isEmpty();
    std::vector<dr::EntityId> chosen;
    if (!every) {
        chosen = selectObjects(reply);
        if (chosen.empty())
            return;
    }
    // A reference, so each round sees the drawing as the picks before it left it.
    const dr::Drawing& drawing = m_drawing.m_drawing;
    for (;;) {
        QPointF at;
        QString keyword;
        Reply answer = Reply::Empty;
        const QString prompt = extending ? tr("Select object to extend or [Trim]:")
                                         : tr("Select object to trim or [Extend]:");
        const auto id
            = pickObject(prompt, { word(extending ? kTrim : kExtend) }, at, keyword, answer);
        // A single keyword is offered, the name of the other command, so any keyword means the
        // switch. It holds for the picks that follow, unlike Shift.
        if (answer == Reply::Keyword) {
            extending = !extending; // as holding Shift does
            continue;
        }
        if (!id)
            return;
        // Gathered anew for each pick, because the one before may have replaced objects. An object
        // from the chosen list that is no longer found under its id is passed over.
        std::vector<dr::Shape> edges;
        if (every) {
            for (const auto& [e, entity] : drawing.entities()) {
                // The picked object is left out, so that it is not cut at or extended to itself.
                if (e != *id)
                    edges.push_back(entity.shape);
            }
        } else {
            for (dr::EntityId e : chosen) {
                if (const dr::Entity* entity = drawing.find(e); entity && e != *id)
                    edges.push_back(entity->shape);
            }
        }
        const dr::Shape target = drawing.find(*id)->shape;
        // Shift held while picking does the other of the two, for this object only.
        const bool shifted = QGuiApplication::keyboardModifiers() & Qt::ShiftModifier;
        m_drawing.m_drawing.beginCommand();
        // The two flags cancel each other: Shift in TRIM extends, Shift in EXTEND trims. A refusal
        // is reported by replace(), and the next pick is asked for.
        replace(*id,
            extending != shifted ? dr::extended(target, at, edges)
                                 : dr::trimmed(target, at, edges));
        m_drawing.m_drawing.endCommand();
    }
}

void EditingCommands::trim()
{
    trimOrExtend(false);
}

void EditingCommands::extend()
{
    trimOrExtend(true);
}

// Rounds the corner between two picked objects, or hands over to the polyline form. The options
// come back to the first prompt, so several can be set before the pick. The radius is kept for
// later commands, while the trim mode starts switched on each time.
void EditingCommands::fillet()
{
    bool trimming = true;
    for (;;) {
        QPointF at;
        QString keyword;
        Reply reply = Reply::Empty;
        const auto first = pickObject(tr("Select first object or [Polyline/Radius/Trim]:"),
            { word(kPolyline), word(kRadius), word(kTrim) }, at, keyword, reply);
        if (reply == Reply::Keyword && keyword == word(kPolyline)) {
            filletWholePolyline();
            return;
        }
        if (reply == Reply::Keyword && keyword == word(kRadius)) {
            const auto r = askNumber(tr("Specify fillet radius <%1>:").arg(m_filletRadius),
                m_filletRadius, Quantity::Distance);
            if (!r)
                return;
            // Zero is accepted; a negative or infinite radius is reported and the old one kept.
            if (*r < 0 || !std::isfinite(*r))
                m_drawing.m_prompter.fail(tr("The radius must not be negative."));
            else
                m_filletRadius = *r;
            continue;
        }
        // Polyline and Radius are dealt with above, so the keyword left is Trim, which switches
        // the mode over.
        if (reply == Reply::Keyword) {
            trimming = !trimming;
            m_drawing.m_prompter.say(trimming ? tr("Trim mode: the lines are trimmed.")
                                              : tr("Trim mode: the lines are left as they are."));
            continue;
        }
        if (!first)
            return;
        QPointF at2;
        const auto second = pickObject(tr("Select second object:"), {}, at2, keyword, reply);
        if (!second)
            return;
        if (*second == *first) {
            m_drawing.m_prompter.fail(tr("Select two different objects."));
            continue;
        }
        const dr::Drawing& drawing = m_drawing.m_drawing;
        const dr::Entity a = *drawing.find(*first);
        const dr::Entity b = *drawing.find(*second);
        // Each shape goes along with the point it was picked at, so the corner can be worked out
        // from where the user pointed as well as from the shapes.
        applyCorner(*first, *second,
            dr::fillet({ a.shape, at }, { b.shape, at2 }, m_filletRadius, trimming));
        return;
    }
}

// Writes the result of a fillet or a chamfer in one undo step. The shapes are taken by position:
// the first replaces `first`, the second replaces `second`, and a third, if there is one, is the
// piece between them. A refusal is reported before the command opens, so nothing changes.
void EditingCommands::applyCorner(dr::EntityId first, dr::EntityId second, const dr::EditResult& r)
{
    if (!r.ok()) {
        refuse(r.refusal);
        return;
    }
    // The rounding or the bevel joins the first object's layer.
    const dr::Entity a = *m_drawing.m_drawing.find(first);
    // The first object is copied before this point because replace() removes it, and its layer and
    // properties are still needed for the added piece.
    m_drawing.m_drawing.beginCommand();
    replace(first, { { r.shapes[0] } });
    replace(second, { { r.shapes[1] } });
    if (r.shapes.size() > 2)
        m_drawing.m_drawing.add(r.shapes[2], a.layer, a.properties);
    m_drawing.m_drawing.endCommand();
    emit m_drawing.drawingChanged();
}

// Rounds the corners of one polyline with the radius set in the same dialogue or kept from an
// earlier one.
void EditingCommands::filletWholePolyline()
{
    QPointF at;
    QString keyword;
    Reply reply = Reply::Empty;
    const auto id = pickObject(tr("Select 2D polyline:"), {}, at, keyword, reply);
    if (!id)
        return;
    // get_if gives null for any other kind of shape. The pointer leads into the drawing, so the
    // new outline is computed from it before replace() removes the object.
    const auto* polyline = std::get_if<dr::Polyline>(&m_drawing.m_drawing.find(*id)->shape);
    if (!polyline) {
        refuse(dr::EditRefusal::KindNotEdited);
        return;
    }
    const dr::EditResult r = dr::filletPolyline(*polyline, m_filletRadius);
    m_drawing.m_drawing.beginCommand();
    replace(*id, r);
    m_drawing.m_drawing.endCommand();
}

// Bevels the corner between two picked lines, by two distances or by a length and an angle. The
// distances are kept for later commands; the angle way lasts only for this run, and the next
// CHAMFER starts with distances again.
void EditingCommands::chamfer()
{
    bool byAngle = false;
    double angle = 0.0;
    for (;;) {
        QPointF at;
        QString keyword;
        Reply reply = Reply::Empty;
        const auto first = pickObject(tr("Select first line or [Distance/Angle]:"),
            { word(kDistance), word(kAngle) }, at, keyword, reply);
        if (reply == Reply::Keyword && keyword == word(kDistance)) {
            const auto d1
                = askNumber(tr("Specify first chamfer distance <%1>:").arg(m_chamferFirst),
                    m_chamferFirst, Quantity::Distance);
            // The second distance defaults to the first one just given, not to the one kept:
            // typing 5 and then Enter gives 5 and 5.
            const auto d2 = d1 ? askNumber(tr("Specify second chamfer distance <%1>:").arg(*d1),
                                *d1, Quantity::Distance)
                               : std::nullopt;
            if (!d2)
                return;
            // Stored only once both have been given, so a cancel at the second prompt leaves the
            // old pair together.
            m_chamferFirst = *d1;
            m_chamferSecond = *d2;
            byAngle = false;
            continue;
        }
        // The keyword left is Angle. Its length shares m_chamferFirst with the first distance, so
        // either way of chamfering offers what the other one used last.
        if (reply == Reply::Keyword) {
            const auto d1 = askNumber(
                tr("Specify chamfer length on the first line <%1>:").arg(m_chamferFirst),
                m_chamferFirst, Quantity::Distance);
            const auto a = d1
                ? askNumber(tr("Specify chamfer angle from the first line:"), 0.0, Quantity::Turn)
                : std::nullopt;
            if (!a)
                return;
            m_chamferFirst = *d1;
            angle = *a;
            byAngle = true;
            continue;
        }
        if (!first)
            return;
        QPointF at2;
        const auto second = pickObject(tr("Select second line:"), {}, at2, keyword, reply);
        if (!second)
            return;
        const dr::Drawing& drawing = m_drawing.m_drawing;
        const dr::Entity a = *drawing.find(*first);
        const dr::Entity b = *drawing.find(*second);
        applyCorner(*first, *second,
            byAngle
                ? dr::chamferByAngle({ a.shape, at }, { b.shape, at2 }, m_chamferFirst, angle)
                : dr::chamfer({ a.shape, at }, { b.shape, at2 }, m_chamferFirst, m_chamferSecond));
        return;
    }
}

// The point that picks the object is also the first break point, unless the First keyword asks for
// both points afresh.
void EditingCommands::breakObject()
{
    QPointF first;
    QString keyword;
    Reply reply = Reply::Empty;
    const auto id = pickObject(tr("Select object:"), {}, first, keyword, reply);
    if (!id)
        return;
    QPointF second;
    Reply answer = m_drawing.askPoint(
        tr("Specify second break point or [First point]:"), { word(kFirst) }, second, keyword);
    if (answer == Reply::Keyword) {
        if (m_drawing.askPoint(tr("Specify first break point:"), {}, first, keyword)
            != Reply::Point)
            return;
        answer = m_drawing.askPoint(tr("Specify second break point:"), {}, second, keyword);
    }
    // Covers both ways of asking: without a second point nothing is broken.
    if (answer != Reply::Point)
        return;
    const dr::Shape shape = m_drawing.m_drawing.find(*id)->shape;
    m_drawing.m_drawing.beginCommand();
    replace(*id, dr::broken(shape, first, second));
    m_drawing.m_drawing.endCommand();
}

// Makes one object of several. The first one chosen decides the layer and the properties, since
// the joined shape takes its place and the others are removed in the same undo step.
void EditingCommands::join()
{
    const auto ids = selectObjects();
    if (ids.empty())
        return;
    if (ids.size() < 2) {
        m_drawing.m_prompter.fail(tr("Select at least two objects to join."));
        return;
    }
    dr::Drawing& drawing = m_drawing.m_drawing;
    std::vector<dr::Shape> shapes;
    for (dr::EntityId id : ids)
        shapes.push_back(drawing.find(id)->shape);
    // Worked out from copied shapes before the command opens, so objects that do not meet are
    // reported with nothing changed.
    const dr::EditResult r = dr::joined(shapes);
    if (!r.ok()) {
        refuse(r.refusal);
        return;
    }
    drawing.beginCommand();
    replace(ids.front(), r);
    for (std::size_t i = 1; i < ids.size(); ++i)
        drawing.remove(ids[i]);
    drawing.endCommand();
    m_drawing.m_prompter.say(tr("%n objects joined into one.", nullptr, int(ids.size())));
    emit m_drawing.drawingChanged();
}

// Takes the chosen objects apart in a single undo step. One that cannot be exploded is reported
// and stays, and the others are still done.
void EditingCommands::explode()
{
    const auto ids = selectObjects();
    if (ids.empty())
        return;
    dr::Drawing& drawing = m_drawing.m_drawing;
    drawing.beginCommand();
    int done = 0;
    for (dr::EntityId id : ids) {
        const dr::Entity was = *drawing.find(id);
        const dr::Exploded out = dr::exploded(was, drawing);
        if (out.refusal != dr::EditRefusal::None) {
            refuse(out.refusal);
            continue;
        }
        drawing.remove(id);
        // The pieces bring their own layer and properties, where replace() would give them those
        // of the source object.
        for (const dr::Entity& e : out.entities)
            drawing.add(e.shape, e.layer, e.properties);
        ++done;
    }
    drawing.endCommand();
    m_drawing.m_prompter.say(tr("%n objects exploded.", nullptr, done));
    emit m_drawing.drawingChanged();
}

// Adds one finished shape as an undo step of its own; addInCommand is called while the command is
// open.
void EditingCommands::addFigure(const dr::Shape& shape)
{
    m_drawing.m_drawing.beginCommand();
    m_drawing.addInCommand(shape);
    m_drawing.m_drawing.endCommand();
}

// Draws a closed polyline of four corners, with the corners rounded or bevelled if a size is set.
// Choosing a size returns to the first prompt.
void EditingCommands::rectangle()
{
    QPointF a;
    QPointF b;
    QString keyword;
    m_drawing.setInput({ true, std::nullopt, std::nullopt, DrawingCommands::Input::Band::None });
    // The corners rounded or bevelled as chosen last, for the next rectangles too.
    for (;;) {
        const Reply r = m_drawing.askPoint(tr("Specify first corner point or [Chamfer/Fillet]:"),
            { word(kChamfer), word(kFillet) }, a, keyword);
        if (r == Reply::Point)
            break;
        if (r != Reply::Keyword)
            return;
        const bool rounding = keyword == word(kFillet);
        const double shown = rounding ? m_rectangleRadius : m_rectangleChamfer;
        const auto size
            = askNumber(rounding ? tr("Specify fillet radius for rectangles <%1>:").arg(shown)
                                 : tr("Specify chamfer distance for rectangles <%1>:").arg(shown),
                shown, Quantity::Distance);
        if (!size)
            return;
        if (*size < 0 || !std::isfinite(*size)) {
            m_drawing.m_prompter.fail(tr("The size must not be negative."));
            continue;
        }
        // Rounding and bevelling exclude each other, so setting one clears the other. A size of 0
        // in either brings back plain corners.
        m_rectangleRadius = rounding ? *size : 0.0;
        m_rectangleChamfer = rounding ? 0.0 : *size;
    }
    m_drawing.setInput({ true, a, std::nullopt, DrawingCommands::Input::Band::Line });
    for (;;) {
        if (m_drawing.askPoint(tr("Specify other corner point:"), {}, b, keyword) != Reply::Point)
            return;
        // Corners that share an X or a Y would give a rectangle without area, so the second one is
        // asked for again.
        if (a.x() != b.x() && a.y() != b.y())
            break;
        m_drawing.m_prompter.fail(tr("The corners must differ in X and in Y."));
    }
    dr::Polyline p;
    p.closed = true;
    // Runs round the outline from the first corner: (0,0) and (4,3) give (0,0), (4,0), (4,3),
    // (0,3). Taking the corners out of this order would make the sides cross.
    p.vertices = { { a }, { { b.x(), a.y() } }, { b }, { { a.x(), b.y() } } };
    if (m_rectangleRadius > 0.0 || m_rectangleChamfer > 0.0) {
        const dr::EditResult cut = m_rectangleRadius > 0.0
            ? dr::filletPolyline(p, m_rectangleRadius)
            : dr::chamferPolyline(p, m_rectangleChamfer);
        // A size that does not fit this rectangle is reported and nothing is drawn, but the size
        // is still kept for the next one.
        if (!cut.ok()) {
            refuse(cut.refusal);
            return;
        }
        p = std::get<dr::Polyline>(cut.shapes.front());
    }
    addFigure(p);
}

// The dialogue branches by what is known first. Start, second point and end are settled here; the
// ways that use the centre go to arcAroundCenter(), and those that give the end early go to
// arcToEnd().
void EditingCommands::arc()
{
    using Band = DrawingCommands::Input::Band;
    QPointF start;
    QString keyword;
    m_drawing.setInput({ true, std::nullopt, std::nullopt, Band::None });
    const Reply first = m_drawing.askPoint(
        tr("Specify start point of arc or [Center]:"), { word(kCenter) }, start, keyword);
    QPointF center;
    if (first == Reply::Keyword) {
        if (m_drawing.askPoint(tr("Specify center point of arc:"), {}, center, keyword)
            != Reply::Point)
            return;
        m_drawing.setInput({ true, center, std::nullopt, Band::Line });
        if (m_drawing.askPoint(tr("Specify start point of arc:"), {}, start, keyword)
            == Reply::Point)
            arcAroundCenter(start, center);
        return;
    }
    if (first != Reply::Point)
        return;
    m_drawing.setInput({ true, start, std::nullopt, Band::Line });
    QPointF second;
    const Reply r = m_drawing.askPoint(tr("Specify second point of arc or [Center/End]:"),
        { word(kCenter), word(kEnd) }, second, keyword);
    if (r == Reply::Keyword && keyword == word(kCenter)) {
        if (m_drawing.askPoint(tr("Specify center point of arc:"), {}, center, keyword)
            == Reply::Point)
            arcAroundCenter(start, center);
        return;
    }
    if (r == Reply::Keyword) {
        arcToEnd(start);
        return;
    }
    if (r != Reply::Point)
        return;
    m_drawing.setInput({ true, second, std::nullopt, Band::Line });
    QPointF end;
    if (m_drawing.askPoint(tr("Specify end point of arc:"), {}, end, keyword) != Reply::Point)
        return;
    const auto circle = dr::circleThrough(start, second, end);
    if (!circle) {
        m_drawing.m_prompter.fail(
            tr("The three points lie on one line: no arc passes through them."));
        return;
    }
    // Counter-clockwise from the start when the points turn left, else from the end.
    const bool left = cross(second - start, end - second) > 0;
    // An arc is stored by its start and end angle, counter-clockwise, so the ends are swapped when
    // the points run clockwise. (1,0), (0,1), (-1,0) gives the cross product 2 and runs from 0 to
    // 180 degrees; the same points in reverse give -2 and, once swapped, the same arc.
    const QPointF from = left ? start : end;
    const QPointF to = left ? end : start;
    addFigure(dr::Arc { circle->center, circle->radius, dr::angleOf(circle->center, from),
        dr::angleOf(circle->center, to) });
}

// Finishes an arc whose start and centre are known, with an end point, an included angle or a
// chord length. Both orders of asking, start first or centre first, come here.
void EditingCommands::arcAroundCenter(const QPointF& start, const QPointF& center)
{
    m_drawing.setInput({ true, center, std::nullopt, DrawingCommands::Input::Band::Line });
    QPointF end;
    QString keyword;
    const Reply r = m_drawing.askPoint(tr("Specify end point of arc or [Angle/Length]:"),
        { word(kAngle), word(kLength) }, end, keyword);
    if (r == Reply::Point) {
        addArc(dr::arcStartCenterEnd(start, center, end));
    } else if (r == Reply::Keyword && keyword == word(kAngle)) {
        addArcOf(tr("Specify included angle:"), Quantity::Sweep,
            [&](double angle) { return dr::arcStartCenterAngle(start, center, angle); });
    } else if (r == Reply::Keyword) {
        addArcOf(tr("Specify length of chord:"), Quantity::Distance,
            [&](double chord) { return dr::arcStartCenterChord(start, center, chord); });
    }
}

// Finishes an arc whose two ends are known, with the centre, the included angle, the tangent
// direction at the start or the radius.
void EditingCommands::arcToEnd(const QPointF& start)
{
    using Band = DrawingCommands::Input::Band;
    QPointF end;
    QString keyword;
    if (m_drawing.askPoint(tr("Specify end point of arc:"), {}, end, keyword) != Reply::Point)
        return;
    m_drawing.setInput({ true, end, std::nullopt, Band::Line });
    QPointF center;
    const Reply r
        = m_drawing.askPoint(tr("Specify center point of arc or [Angle/Direction/Radius]:"),
            { word(kAngle), word(kDirection), word(kRadius) }, center, keyword);
    if (r == Reply::Point) {
        addArc(dr::arcStartCenterEnd(start, center, end));
    } else if (r == Reply::Keyword && keyword == word(kAngle)) {
        addArcOf(tr("Specify included angle:"), Quantity::Sweep,
            [&](double angle) { return dr::arcStartEndAngle(start, end, angle); });
    } else if (r == Reply::Keyword && keyword == word(kDirection)) {
        // The rubber band moves from the end back to the start, because the direction is measured
        // from there.
        m_drawing.setInput({ true, start, std::nullopt, Band::Line });
        QPointF toward;
        if (m_drawing.askPoint(
                tr("Specify tangent direction for the start point of arc:"), {}, toward, keyword)
            == Reply::Point)
            addArc(dr::arcStartEndDirection(start, end, toward - start));
    } else if (r == Reply::Keyword) {
        addArcOf(tr("Specify radius of arc:"), Quantity::Distance,
            [&](double radius) { return dr::arcStartEndRadius(start, end, radius); });
    }
}

// Asks for the one number an arc still needs and builds the arc from it. There is no default; a
// cancel draws nothing and says nothing, while a number that makes no arc is reported by addArc().
void EditingCommands::addArcOf(const QString& prompt, Quantity quantity,
    const std::function<std::optional<dr::Arc>(double)>& make)
{
    if (const auto value = askNumber(prompt, std::nullopt, quantity))
        addArc(make(*value));
}

void EditingCommands::addArc(const std::optional<dr::Arc>& arc)
{
    if (arc)
        addFigure(*arc);
    else
        m_drawing.m_prompter.fail(tr("These points and values make no arc: nothing drawn."));
}

// Draws a regular polygon as a closed polyline, either from one edge or from a centre and a
// circle.
void EditingCommands::polygon()
{
    std::optional<double> sides
        = askNumber(tr("Enter number of sides <4>:"), 4, Quantity::Distance);
    // The count is read as a plain number, so it is tested here for being whole and in range: 4.5
    // differs from its floor of 4 and is asked for again. After this the cast to int loses
    // nothing.
    while (sides && (*sides < 3 || *sides > 1024 || *sides != std::floor(*sides))) {
        m_drawing.m_prompter.fail(tr("The number of sides must be a whole number from 3 to 1024."));
        sides = askNumber(tr("Enter number of sides <4>:"), 4, Quantity::Distance);
    }
    if (!sides)
        return;
    const int n = int(*sides);
    QPointF center;
    QString keyword;
    const Reply r = m_drawing.askPoint(
        tr("Specify center of polygon or [Edge]:"), { word(kEdge) }, center, keyword);
    const double step = dr::kTwoPi / n;
    dr::Polyline p;
    p.closed = true;
    if (r == Reply::Keyword) {
        QPointF a;
        QPointF b;
        if (m_drawing.askPoint(tr("Specify first endpoint of edge:"), {}, a, keyword)
                != Reply::Point
            || m_drawing.askPoint(tr("Specify second endpoint of edge:"), {}, b, keyword)
                != Reply::Point
            || a == b)
            return;
        // Counter-clockwise from the edge, each side the last one turned: a square's corners
        // come out exact.
        QPointF at = a;
        // Each side is the edge b - a turned by i steps. For a square from (0,0) to (2,0) the
        // sides (2,0), (0,2), (-2,0) lead to the corners (0,0), (2,0), (2,2), (0,2).
        for (int i = 0; i < n; ++i) {
            p.vertices.push_back({ at });
            at += dr::PlaneMap::rotation({}, step * i).mapVector(b - a);
        }
    } else if (r == Reply::Point) {
        QString reply;
        if (!m_drawing.m_prompter.ask(
                tr("Enter an option [Inscribed in circle/Circumscribed about circle] <I>:"), reply))
            return;
        // Enter leaves this false, so the default is the inscribed form, where the point given is
        // itself a corner.
        const bool circumscribed = Keywords::names(reply, kCircumscribed);
        if (!reply.isEmpty() && !circumscribed && !Keywords::names(reply, kInscribed)) {
            m_drawing.m_prompter.fail(tr("Type I or C."));
            return;
        }
        m_drawing.setInput({ true, center, std::nullopt, DrawingCommands::Input::Band::Line });
        QPointF at;
        if (m_drawing.askPoint(tr("Specify radius of circle or a point on it:"), {}, at, keyword)
                != Reply::Point
            || at == center)
            return;
        // A point given for a circumscribed polygon is the middle of an edge.
        const QPointF first = circumscribed ? center
                + dr::PlaneMap::rotation({}, -step / 2).mapVector(at - center) / std::cos(step / 2)
                                            : at;
        // The corners are the first one turned about the centre. For a circumscribed square about
        // (0,0) with the point (1,0), half a step is 45 degrees: the point is turned back by it
        // and lengthened by 1 / cos 45, about 1.414, which gives the first corner (1,-1) and then
        // (1,1), (-1,1), (-1,-1).
        for (int i = 0; i < n; ++i)
            p.vertices.push_back({ dr::PlaneMap::rotation(center, step * i).map(first) });
    } else {
        return;
    }
    addFigure(p);
}

void EditingCommands::point()
{
    QPointF at;
    QString keyword;
    m_drawing.setInput({ true, std::nullopt, std::nullopt, DrawingCommands::Input::Band::None });
    if (m_drawing.askPoint(tr("Specify a point:"), {}, at, keyword) == Reply::Point)
        addFigure(dr::PointEntity { at });
}

// Draws construction lines or rays from one base through any number of points; `make` builds the
// kind wanted. `firstPrompt` comes marked but untranslated and is translated here.
void EditingCommands::endlessLines(const char* firstPrompt,
    const std::function<dr::Shape(const dr::Point3&, const dr::Point3&)>& make)
{
    QPointF base;
    QString keyword;
    m_drawing.setInput({ true, std::nullopt, std::nullopt, DrawingCommands::Input::Band::None });
    if (m_drawing.askPoint(tr(firstPrompt), {}, base, keyword) != Reply::Point)
        return;
    // Opened once before the loop, so all lines of this run are undone together. The loop is left
    // by `break` alone, which makes sure that endCommand is reached.
    m_drawing.m_drawing.beginCommand();
    for (;;) {
        m_drawing.setInput({ true, base, std::nullopt, DrawingCommands::Input::Band::Line });
        QPointF through;
        if (m_drawing.askPoint(tr("Specify through point:"), {}, through, keyword) != Reply::Point)
            break;
        // A point on the base gives no direction, and its distance of zero would be divided by
        // below. For base (1,1) and the point (4,5), the distance is 5 and the direction (0.6,
        // 0.8).
        if (through == base)
            continue;
        // A file holds the direction as a unit vector.
        const QPointF d = (through - base) / dr::distance(base, through);
        m_drawing.addInCommand(make({ base.x(), base.y(), 0 }, { d.x(), d.y(), 0 }));
    }
    m_drawing.m_drawing.endCommand();
}

void EditingCommands::constructionLine()
{
    endlessLines(QT_TR_NOOP("Specify a point:"), [](const dr::Point3& base, const dr::Point3& d) {
        return dr::Shape(dr::ConstructionLine { base, d });
    });
}

void EditingCommands::ray()
{
    endlessLines(
        QT_TR_NOOP("Specify start point:"), [](const dr::Point3& base, const dr::Point3& d) {
            return dr::Shape(dr::Ray { { base, d } });
        });
}

// Takes back several commands at once; it opens no command itself, so it does not become a step in
// the history.
void EditingCommands::undoSteps()
{
    std::optional<double> count
        = askNumber(tr("Enter the number of operations to undo <1>:"), 1, Quantity::Distance);
    // Refuses fractions and numbers below 1. The upper limit keeps the count well within the int
    // that is counted up below.
    while (count && (*count < 1 || *count != std::floor(*count) || *count > 1e6)) {
        m_drawing.m_prompter.fail(tr("Type a whole number of operations, 1 or more."));
        count = askNumber(tr("Enter the number of operations to undo <1>:"), 1, Quantity::Distance);
    }
    if (!count)
        return;
    int undone = 0;
    // Stops early when the history runs out: asking for 5 with 3 steps there undoes 3 and reports
    // 3.
    while (undone < *count && m_drawing.m_drawing.undoCommand())
        ++undone;
    if (undone == 0) {
        m_drawing.m_prompter.fail(tr("Nothing to undo."));
        return;
    }
    m_drawing.m_prompter.say(tr("%n operations undone.", nullptr, undone));
    emit m_drawing.drawingChanged();
}

void EditingCommands::redo()
{
    if (!m_drawing.m_drawing.redoCommand()) {
        m_drawing.m_prompter.fail(tr("Nothing to redo."));
        return;
    }
    m_drawing.m_prompter.say(tr("The last undo is taken back."));
    emit m_drawing.drawingChanged();
}

// Builds the outline in a local polyline and adds it to the drawing at the end, so the whole
// outline is one undo step and the Undo keyword just shortens the local copy. A segment's bulge
// and widths are held by the vertex it starts from.
void EditingCommands::polyline()
{
    QPointF start;
    QString keyword;
    m_drawing.setInput({ true, std::nullopt, std::nullopt, DrawingCommands::Input::Band::None });
    if (m_drawing.askPoint(tr("Specify start point:"), {}, start, keyword) != Reply::Point)
        return;
    dr::Polyline p;
    p.vertices.push_back({ start });
    bool arcs = false;
    double startWidth = 0.0;
    double endWidth = 0.0;
    // The direction the outline runs in at its end, which the next arc starts along.
    const auto tangentAtEnd = [&p]() {
        const std::size_t n = p.vertices.size();
        // With no segment yet there is no direction to follow, so an arc drawn first starts along
        // the X axis.
        if (n < 2)
            return 0.0;
        const dr::Vertex& from = p.vertices[n - 2];
        const double chord = dr::angleOf(from.point, p.vertices[n - 1].point);
        // A bulge is the tangent of a quarter of the included angle, so twice its arctangent is
        // half that angle. A half circle from (0,0) to (2,0) has bulge 1: the chord's direction 0
        // plus 90 degrees means it ends heading straight up.
        return chord + 2.0 * std::atan(from.bulge); // half the included angle beyond the chord
    };
    for (;;) {
        const QPointF last = p.vertices.back().point;
        m_drawing.setInput({ true, last, std::nullopt, DrawingCommands::Input::Band::Line });
        // Two segments are needed before closing makes sense; until then Close is missing from the
        // prompt and is taken out of the keywords too.
        const bool closable = p.vertices.size() >= 3;
        QStringList keywords;
        QString prompt;
        if (arcs) {
            keywords = { word(kLine), word(kClose), word(kWidth), word(kUndo) };
            prompt = closable ? tr("Specify end point of arc or [Line/Close/Width/Undo]:")
                              : tr("Specify end point of arc or [Line/Width/Undo]:");
        } else {
            keywords = { word(kArc), word(kClose), word(kWidth), word(kUndo) };
            prompt = closable ? tr("Specify next point or [Arc/Close/Width/Undo]:")
                              : tr("Specify next point or [Arc/Width/Undo]:");
        }
        if (!closable)
            keywords.removeAll(word(kClose));
        QPointF next;
        const Reply reply = m_drawing.askPoint(prompt, keywords, next, keyword);
        // Enter and a cancel both end the outline, and what has been drawn up to then is kept.
        if (reply == Reply::Cancelled || reply == Reply::Empty)
            break;
        if (reply == Reply::Keyword) {
            if (keyword == word(kArc) || keyword == word(kLine)) {
                arcs = keyword == word(kArc);
            } else if (keyword == word(kUndo)) {
                // The start point stays, so there is a vertex to go on from. The vertex that is
                // now last loses the bulge of the segment taken back; a straight segment does not
                // write the bulge, so it would otherwise come out curved.
                if (p.vertices.size() > 1)
                    p.vertices.pop_back();
                p.vertices.back().bulge = 0.0;
            } else if (keyword == word(kWidth)) {
                const auto w0 = askNumber(tr("Specify starting width <%1>:").arg(startWidth),
                    startWidth, Quantity::Distance);
                const auto w1 = w0
                    ? askNumber(tr("Specify ending width <%1>:").arg(*w0), *w0, Quantity::Distance)
                    : std::nullopt;
                // Cancelling a width ends the outline as a cancel at the main prompt does, with
                // the segments drawn so far kept.
                if (!w1)
                    break;
                if (*w0 < 0 || *w1 < 0) {
                    m_drawing.m_prompter.fail(tr("A width cannot be negative."));
                    continue;
                }
                startWidth = *w0;
                endWidth = *w1;
            } else { // Close: the last segment back to the start, as a line or an arc
                // Closing adds no vertex: the last one carries the widths and the bulge of the
                // segment back to the start, and `closed` makes that segment part of the outline.
                dr::Vertex& end = p.vertices.back();
                end.startWidth = startWidth;
                end.endWidth = endWidth;
                if (arcs) {
                    const double turn = std::remainder(
                        dr::angleOf(end.point, start) - tangentAtEnd(), dr::kTwoPi);
                    end.bulge = std::tan(turn / 2.0);
                }
                p.closed = true;
                break;
            }
            continue;
        }
        if (next == last) {
            m_drawing.m_prompter.fail(tr("The point is the last point again: no segment drawn."));
            continue;
        }
        // This reference has to be finished with before the push_back below, which may move the
        // vertices in memory.
        dr::Vertex& from = p.vertices.back();
        from.startWidth = startWidth;
        from.endWidth = endWidth;
        if (arcs) {
            // Tangent to the way the outline runs: the included angle is twice the turn
            // from that direction to the chord.
            const double turn
                = std::remainder(dr::angleOf(last, next) - tangentAtEnd(), dr::kTwoPi);
            // The included angle is twice the turn, so the tangent of its quarter is that of half
            // the turn. After a line along X to (2,0), the point (2,2) lies at 90 degrees: the
            // bulge is tan 45 = 1, a half circle. std::remainder keeps the turn within half a
            // circle either way, so the arc bends to the nearer side.
            from.bulge = std::tan(turn / 2.0);
        }
        // The next segment goes on at the width this one ended with: after one that widens from 0
        // to 4, the following ones are 4 wide throughout.
        startWidth = endWidth;
        p.vertices.push_back({ next });
    }
    if (dr::segmentCount(p) == 0)
        return;
    addFigure(p);
}

// Takes the first axis from its two ends or from the centre and one end, then the length of the
// other axis, and for an arc the two angles.
void EditingCommands::ellipse()
{
    QPointF a;
    QString keyword;
    m_drawing.setInput({ true, std::nullopt, std::nullopt, DrawingCommands::Input::Band::None });
    Reply r = m_drawing.askPoint(tr("Specify axis endpoint of ellipse or [Arc/Center]:"),
        { word(kArc), word(kCenter) }, a, keyword);
    bool partial = false;
    if (r == Reply::Keyword && keyword == word(kArc)) {
        partial = true;
        r = m_drawing.askPoint(tr("Specify axis endpoint of elliptical arc or [Center]:"),
            { word(kCenter) }, a, keyword);
    }
    QPointF center;
    QPointF axisEnd;
    // Arc has been dealt with above, so a keyword at either prompt means Center here.
    if (r == Reply::Keyword) {
        if (m_drawing.askPoint(tr("Specify center of ellipse:"), {}, center, keyword)
            != Reply::Point)
            return;
        m_drawing.setInput({ true, center, std::nullopt, DrawingCommands::Input::Band::Line });
        if (m_drawing.askPoint(tr("Specify endpoint of axis:"), {}, axisEnd, keyword)
            != Reply::Point)
            return;
    } else if (r == Reply::Point) {
        QPointF b;
        m_drawing.setInput({ true, a, std::nullopt, DrawingCommands::Input::Band::Line });
        if (m_drawing.askPoint(tr("Specify other endpoint of axis:"), {}, b, keyword)
            != Reply::Point)
            return;
        center = (a + b) / 2.0;
        axisEnd = b;
    } else {
        return;
    }
    const QPointF axis = axisEnd - center;
    // Half the length of the first axis. It must not be zero, as it is divided by further down.
    const double half = std::sqrt(axis.x() * axis.x() + axis.y() * axis.y());
    if (half == 0.0) {
        refuse(dr::EditRefusal::NoSize);
        return;
    }
    m_drawing.setInput({ true, center, std::nullopt, DrawingCommands::Input::Band::Line });
    QString reply;
    if (!m_drawing.askValue(tr("Specify distance to other axis:"), reply) || reply.isEmpty())
        return;
    // The answer is tried as a length first and then as a point. With centre (0,0) and axis end
    // (4,0), the point (3,2) gives |3*0 - 2*4| / 4 = 2, its distance from the axis.
    std::optional<double> other = TypedPoint::readDistance(reply);
    if (!other) {
        TypedPoint::Context context;
        context.last = m_drawing.m_lastPoint;
        QString why;
        if (const auto at = TypedPoint::read(reply, context, why)) {
            // The distance of the point from the first axis's line.
            other = std::fabs((at->x() - center.x()) * axis.y() - (at->y() - center.y()) * axis.x())
                / half;
        }
    }
    // Written as !(x > 0) so that a value that is not a number is refused as well.
    if (!other || !(*other > 0.0) || !std::isfinite(*other)) {
        m_drawing.m_prompter.fail(tr("The other axis needs a length greater than zero."));
        return;
    }
    // The major axis is the longer one: a longer second axis takes its place, turned a
    // quarter.
    dr::Ellipse e { center, axis, *other / half, 0.0, dr::kTwoPi };
    // Keeps the ratio at 1 or below. With a first half axis of (4,0) and a second of 8, the major
    // axis becomes (0,4) * 2 = (0,8) and the ratio 4 / 8 = 0.5.
    if (*other > half) {
        e.majorAxis = QPointF(-axis.y(), axis.x()) * (*other / half);
        e.ratio = half / *other;
    }
    if (partial) {
        // If the axes were exchanged above, the angles count from the second axis given, since
        // that is now the major one.
        const auto from = askNumber(tr("Specify start angle:"), 0.0, Quantity::Turn);
        const auto to
            = from ? askNumber(tr("Specify end angle:"), *from, Quantity::Turn) : std::nullopt;
        if (!to)
            return;
        // The angles are the parameter's, measured from the major axis.
        e.startParam = dr::normalizedAngle(*from);
        e.endParam = dr::normalizedAngle(*to);
        // Equal angles leave no arc to draw, as when Enter at the second prompt repeats the start
        // angle.
        if (e.startParam == e.endParam) {
            refuse(dr::EditRefusal::NoSize);
            return;
        }
    }
    addFigure(e);
}

// Asks for its own crossing window instead of using selectObjects(), because the window is needed
// twice: to find the objects, and again in dr::stretched() along with the displacement.
void EditingCommands::stretch()
{
    m_drawing.m_prompter.say(tr("Select objects to stretch by crossing-window:"));
    QPointF a;
    QPointF b;
    QString keyword;
    if (m_drawing.askPoint(tr("Specify first corner:"), {}, a, keyword) != Reply::Point
        || m_drawing.askPoint(tr("Specify opposite corner:"), {}, b, keyword) != Reply::Point)
        return;
    const QRectF window = QRectF(a, b).normalized();
    const auto ids = dr::crossingWindow(m_drawing.m_drawing, window);
    if (ids.empty()) {
        m_drawing.m_prompter.fail(tr("Nothing selected."));
        return;
    }
    m_drawing.m_prompter.say(tr("%n found", nullptr, int(ids.size())));
    QPointF base;
    QPointF to;
    if (m_drawing.askPoint(tr("Specify base point:"), {}, base, keyword) != Reply::Point)
        return;
    m_drawing.setInput({ true, base, std::nullopt, DrawingCommands::Input::Band::Line });
    if (m_drawing.askPoint(tr("Specify second point:"), {}, to, keyword) != Reply::Point)
        return;
    const QPointF by = to - base;
    dr::Drawing& drawing = m_drawing.m_drawing;
    drawing.beginCommand();
    for (dr::EntityId id : ids) {
        // Copied before the removal, since both the old shape and its layer and properties are
        // needed for the object that takes its place.
        const dr::Entity was = *drawing.find(id);
        drawing.remove(id);
        drawing.add(dr::stretched(was.shape, window, by), was.layer, was.properties);
    }
    drawing.endCommand();
    emit m_drawing.drawingChanged();
}

// Asks for the place, height, rotation and one line of text, and draws it if the line is not
// empty.
void EditingCommands::text()
{
    QPointF start;
    QString keyword;
    m_drawing.setInput({ true, std::nullopt, std::nullopt, DrawingCommands::Input::Band::None });
    if (m_drawing.askPoint(tr("Specify start point of text:"), {}, start, keyword) != Reply::Point)
        return;
    m_drawing.setInput({ true, start, std::nullopt, DrawingCommands::Input::Band::Line });
    std::optional<double> height;
    for (;;) {
        QString reply;
        if (!m_drawing.askValue(tr("Specify height <%1>:").arg(m_textHeight), reply))
            return;
        // Enter takes the height used last. An answer that is no length is tried as a point,
        // measured from the start: @3,4 gives the height 5.
        height = reply.isEmpty() ? m_textHeight : TypedPoint::readDistance(reply);
        if (!height) {
            // A point: its distance from the start.
            TypedPoint::Context context;
            context.last = start;
            QString why;
            if (const auto at = TypedPoint::read(reply, context, why))
                height = dr::distance(start, *at);
        }
        if (height && *height > 0.0 && std::isfinite(*height))
            break;
        m_drawing.m_prompter.fail(tr("The height must be greater than zero."));
    }
    std::optional<double> rotation;
    for (;;) {
        QString reply;
        if (!m_drawing.askValue(tr("Specify rotation angle of text <0>:"), reply))
            return;
        // Enter is read by the same function as a typed 0, so both give the same rotation whatever
        // that function makes of a direction.
        rotation = reply.isEmpty() ? TypedPoint::readDirection(QStringLiteral("0"))
                                   : TypedPoint::readDirection(reply);
        if (rotation)
            break;
        m_drawing.m_prompter.fail(tr("Invalid angle: \"%1\".").arg(reply));
    }
    // The answer that follows is free text and not a point, so the input with its rubber band is
    // ended first.
    m_drawing.endInput();
    QString line;
    const DrawingCommands::Prompter& prompter = m_drawing.m_prompter;
    // askText is optional: where the prompter has none, the ordinary prompt reads the line.
    const bool answered = prompter.askText ? prompter.askText(tr("Enter text:"), line)
                                           : prompter.ask(tr("Enter text:"), line);
    if (!answered || line.isEmpty())
        return;
    // Remembered only once a text is really drawn; a cancel or an empty line leaves the old
    // default height.
    m_textHeight = *height;
    dr::Text t;
    t.text = line;
    t.position = start;
    t.alignPoint = start;
    t.height = *height;
    t.rotation = *rotation;
    t.style = QStringLiteral("Standard");
    addFigure(t);
}
