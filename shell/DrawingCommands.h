#pragma once

#include "Drawing.h"
#include "TypedPoint.h"

#include <QObject>
#include <QRectF>

#include <functional>
#include <optional>

namespace zu {
class SysVars;
}

// The drawing and the commands that draw in it: LINE, CIRCLE, ERASE, U, ZOOM and LIMITS.
// They ask through the command line's prompts, so that clicks, typed points and scripts
// answer them alike; while a point prompt is open, input() tells the view what to show.
// Every point prompt also takes a one-off object snap (END, MID, ... NON) for the next
// point, FROM (a base point, then an offset from it) and M2P (the midpoint between two
// points), and refuses a point outside the limits while LIMCHECK is 1.
class DrawingCommands : public QObject {
    Q_OBJECT
public:
    // How the commands talk to the command line.
    struct Prompter {
        std::function<bool(const QString& prompt, QString& reply)> ask; // false: cancelled
        std::function<void(const QString& line)> say;
        std::function<void(const QString& line)> fail; // bad input: said, nothing changes
        // A text that may hold blanks: the rest of the line. None: ask() stands in.
        std::function<bool(const QString& prompt, QString& reply)> askText;
    };

    // What a point prompt asks, for the view's rubber band, snaps and tracking.
    struct Input {
        enum class Band { None, Line, Circle };
        bool asking = false; // a point prompt is open
        std::optional<QPointF> base; // the point the next one follows
        std::optional<double> lastSegmentAngle;
        Band band = Band::None; // what the cursor drags from the base
        bool picking = false; // an object is picked: the aids stand aside
        // The objects an edit carries along with the cursor: moved from the base to it,
        // turned about the base toward it, or scaled about the base by its distance.
        enum class Drag { None, Move, Turn, Scale };
        Drag drag = Drag::None;
        std::vector<zu::drafting::EntityId> dragged {};
        // A value is asked (a distance, an angle, a count): what is typed goes whole to
        // the command line, never into a point's fields; a click still gives a point.
        bool value = false;
    };

    // How a point prompt was answered.
    enum class Reply { Point, Keyword, Empty, Cancelled };

    // The pick radius a typed point has when no view gives one: the pick box at the
    // view's first scale.
    static constexpr double kDefaultPickRadius = 0.1;

    DrawingCommands(Prompter prompter, zu::SysVars& vars, QObject* parent = nullptr);

    const zu::drafting::Drawing& drawing() const;
    zu::drafting::Drawing& drawing();
    const Input& input() const;
    // The OSMODE bits a one-off snap typed at the open point prompt gives its point.
    std::optional<int> oneOffSnap() const;

    // The view's part: the pick radius at its scale, and where its cursor points.
    void setPickRadius(double radius);
    void setCursorPoint(const std::optional<QPointF>& point);

    // What the view shows after replaceDrawing(): what it showed, the drawing's extents,
    // or the view the host starts with.
    enum class Framing { Kept, Extents, Start };
    // A new drawing or one read from a file in place of this one: what undo had goes
    // with the old drawing. Not while a command asks: the File menu waits for it.
    void replaceDrawing(zu::drafting::Drawing drawing, Framing framing);

    // A transparent command runs: the open point prompt waits, and comes back after it.
    void pauseInput();
    void resumeInput();

    void line();
    void circle();
    void erase();
    void undo();
    void zoom();
    void limits();

    // LIMMIN to LIMMAX: the area ZOOM All shows besides the drawing when it is small.
    QRectF drawingLimits() const;

    // Objects chosen before a command (a click or a window in the view, at "Command:"):
    // the next command that selects objects takes them instead of asking.
    void setSelection(std::vector<zu::drafting::EntityId> ids);
    const std::vector<zu::drafting::EntityId>& selection() const { return m_selection; }
    // A grip put down: the object takes its new shape as one undo step and stays selected.
    // False, and nothing changes, when it is no longer drawn or the shape has no place.
    bool reshape(zu::drafting::EntityId id, zu::drafting::Shape shape);

signals:
    void drawingChanged();
    void selectionChanged();
    void inputChanged();
    // ZOOM: the view shows this drawing rectangle.
    void zoomRequested(const QRectF& area);
    void startViewRequested();

private:
    // The editing commands ask through the same prompts and change the same drawing.
    friend class EditingCommands;

    // A prompt for a value, the cursor and its band left as they are; false when cancelled.
    bool askValue(const QString& prompt, QString& reply);
    // Asks until the reply is a point, a keyword from `keywords` (by its first letter or
    // in full, any case), nothing (Enter) or a cancel (Escape). Any other reply is said
    // and asked again.
    Reply askPoint(
        const QString& prompt, const QStringList& keywords, QPointF& point, QString& keyword);
    Reply askPointOrRequest(
        const QString& prompt, const QStringList& keywords, QPointF& point, QString& keyword);
    // FROM and M2P: the point they give, or Empty to ask the prompt again.
    Reply askFrom(QPointF& point);
    Reply askMidBetween(QPointF& point);
    Reply askTwoPoints(
        const QString& firstPrompt, const QString& secondPrompt, QPointF& first, QPointF& second);
    // A prompt of its own inside the open one, which comes back as it was.
    Reply askInner(const QString& prompt, const Input& input, QPointF& point);
    bool outsideLimits(const QPointF& point) const;
    bool writeVariable(const QString& name, const QVariant& value);
    void setInput(const Input& input);
    void endInput();
    void addInCommand(const zu::drafting::Shape& shape);
    bool askRadius(const QPointF& center, double& radius);

    Prompter m_prompter;
    zu::SysVars& m_vars;
    zu::drafting::Drawing m_drawing;
    Input m_input;
    std::vector<zu::drafting::EntityId> m_selection;
    std::optional<Input> m_paused;
    QPointF m_lastPoint; // what @ is relative to, as CAD programs keep it
    std::optional<QPointF> m_cursor;
    std::optional<int> m_oneOffSnap;
    double m_pickRadius = kDefaultPickRadius;
};
