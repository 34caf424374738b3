#pragma once

#include <QCoreApplication>
#include <QPointF>
#include <QString>

#include <optional>

// Points typed at a point prompt, as the engine splits them (x,y, @dx,dy, d<a, @d<a, @, and
// a bare distance along the cursor's direction), with every distance and angle read by
// the host's conversions: the current units, angles honouring ANGBASE and ANGDIR.
class TypedPoint {
    Q_DECLARE_TR_FUNCTIONS(TypedPoint)
public:
    struct Context {
        QPointF last; // what @ is relative to, and a distance starts from
        std::optional<double> direction; // the cursor's direction from it, radians
    };

    // The point, or none with the reason in `why`.
    static std::optional<QPointF> read(const QString& text, const Context& context, QString& why);
    // A distance alone, in the current linear units.
    static std::optional<double> readDistance(const QString& text);
    // A direction, as the host reads angles: honouring ANGBASE and ANGDIR.
    static std::optional<double> readDirection(const QString& text);
    // An angle to turn by: 0 is no turn whatever ANGBASE is, and a positive value turns the
    // way ANGDIR counts angles.
    static std::optional<double> readTurn(const QString& text);
    // An arc's included angle: as a turn, but up to a whole turn either way (270 is not
    // -90), a leading minus turning it against the way ANGDIR counts.
    static std::optional<double> readSweep(const QString& text);
    // A drawing point as text that reads back exactly, for clicks sent as input.
    static QString text(const QPointF& point);
};
