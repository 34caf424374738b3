#pragma once

#include <QCoreApplication>
#include <QPointF>
#include <QString>

#include <optional>

// A point as a person types it at a point prompt, read through the host's distance and
// angle conversions (the current units; angles honour ANGBASE and ANGDIR):
//   x,y          absolute
//   @dx,dy       relative to the last point
//   d<a, @d<a    polar, from the origin or from the last point
//   d            direct distance: d along the direction the cursor shows from the last point
class PointInput {
    Q_DECLARE_TR_FUNCTIONS(PointInput)
public:
    struct Context {
        QPointF last;                     // what @ is relative to
        std::optional<QPointF> base;      // the point a direct distance starts from
        std::optional<double> direction;  // the cursor's direction from the base, radians
    };

    // The point, or none with the reason in `why`.
    static std::optional<QPointF> read(const QString& text, const Context& context, QString& why);
    // A distance alone, in the current linear units.
    static std::optional<double> readDistance(const QString& text);
    // A drawing point as text that reads back exactly, for clicks sent as input.
    static QString text(const QPointF& point);
};
