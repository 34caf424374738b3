#pragma once

#include "DrawingCommands.h"
#include "EditResult.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

#include <vector>

namespace zu::drafting {
class PlaneMap;
}

// The commands that select, edit and shape what is drawn (MOVE, COPY, ROTATE, SCALE,
// MIRROR, OFFSET, TRIM, EXTEND, FILLET, CHAMFER, BREAK, JOIN, EXPLODE), the drawing
// commands of whole figures (PLINE, RECTANG, ARC, POLYGON, ELLIPSE, POINT, XLINE, RAY,
// TEXT),
// STRETCH, and UNDO with a count and REDO. Each is a sequence
// of the drawing commands' prompts over one engine operation, undone as one step; what
// it cannot do it says in one line and changes nothing.
class EditingCommands : public QObject {
    Q_OBJECT
public:
    explicit EditingCommands(DrawingCommands& drawing, QObject* parent = nullptr);

    // Runs the command of that name (any case); false when it is none of these.
    bool run(const QString& name);
    static QStringList names();

    void move();
    void copy();
    void rotate();
    void scale();
    void mirror();
    void offset();
    void trim();
    void extend();
    void fillet();
    void chamfer();
    void breakObject();
    void join();
    void explode();
    void rectangle();
    void arc();
    void polygon();
    void point();
    void constructionLine();
    void ray();
    void undoSteps();
    void redo();
    void polyline();
    void ellipse();
    void stretch();
    void text();

private:
    using Reply = DrawingCommands::Reply;
    enum class Quantity { Distance, Turn, Sweep };
    static std::optional<double> read(const QString& reply, Quantity quantity);

    // "Select objects:" until Enter: picks, and the keywords Last, ALL, Window, Crossing,
    // Fence, Previous, Remove and Add. Empty when cancelled or nothing was chosen. `first`
    // is an answer already given to the command's own prompt.
    std::vector<zu::drafting::EntityId> selectObjects(const QString& first = QString());
    std::vector<zu::drafting::EntityId> chooseCorners(bool window);
    std::vector<zu::drafting::EntityId> chooseFence();
    // Replaces each object by its shape under the map, or adds the copies.
    void apply(const std::vector<zu::drafting::EntityId>& ids, const zu::drafting::PlaneMap& map,
        bool keep);
    // Replaces one object by the shapes an operation gave, on its layer and with its
    // properties; says the refusal instead when there is one.
    bool replace(zu::drafting::EntityId id, const zu::drafting::EditResult& result);
    void refuse(zu::drafting::EditRefusal why);
    std::optional<zu::drafting::EntityId> pickObject(const QString& prompt,
        const QStringList& keywords, QPointF& at, QString& keyword, Reply& reply);
    // A value typed in the current units; Enter gives `fallback`, or asks again without one.
    std::optional<double> askNumber(
        const QString& prompt, std::optional<double> fallback, Quantity quantity);
    void trimOrExtend(bool extending);
    // ROTATE's and SCALE's course: the objects, the base point, then the amount, typed,
    // given by a point, or by reference; Copy keeps the objects.
    struct Amount {
        DrawingCommands::Input::Drag drag;
        const char* prompt;
        const char* copying;
        const char* reference;
        const char* changed;
        const char* invalid; // %1: the reply
        double unchanged;
        Quantity quantity;
        std::function<std::optional<double>(double from, double to)> byReference;
        std::function<double(const QPointF& base, const QPointF& at)> byPoint;
        std::function<bool(double)> valid;
        std::function<zu::drafting::PlaneMap(const QPointF& base, double amount)> map;
    };
    void byAmount(const Amount& amount);
    // XLINE's and RAY's course: a point, then a line through it for each point after it.
    void endlessLines(const char* firstPrompt,
        const std::function<zu::drafting::Shape(
            const zu::drafting::Point3& base, const zu::drafting::Point3& direction)>& make);
    // The point prompt that carries the objects along with the cursor from the base.
    void dragging(const QPointF& base, DrawingCommands::Input::Drag drag,
        const std::vector<zu::drafting::EntityId>& ids);
    // A point typed or clicked as the answer to a prompt for a number.
    std::optional<QPointF> pointIn(const QString& reply) const;
    void filletWholePolyline();
    // FILLET's and CHAMFER's result: the two objects replaced, the joint added.
    void applyCorner(zu::drafting::EntityId first, zu::drafting::EntityId second,
        const zu::drafting::EditResult& result);
    void addFigure(const zu::drafting::Shape& shape);
    // ARC's forms after the first points: the end, an included angle or a chord around a
    // centre; a centre, an angle, a tangent direction or a radius to an end.
    void arcAroundCenter(const QPointF& start, const QPointF& center);
    void arcToEnd(const QPointF& start);
    void addArc(const std::optional<zu::drafting::Arc>& arc);
    // The arc a value typed at the prompt makes.
    void addArcOf(const QString& prompt, Quantity quantity,
        const std::function<std::optional<zu::drafting::Arc>(double)>& make);

    DrawingCommands& m_drawing;
    std::vector<zu::drafting::EntityId> m_previous; // the last selection, for Previous
    double m_offsetDistance = -1.0; // none yet: Through
    double m_filletRadius = 0.0;
    double m_chamferFirst = 0.0;
    double m_chamferSecond = 0.0;
    double m_textHeight = 2.5;
    double m_rectangleRadius = 0.0;
    double m_rectangleChamfer = 0.0;
};
