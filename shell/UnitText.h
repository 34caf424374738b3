#pragma once

#include <QPointF>
#include <QString>

namespace zu {
class SysVars;
}

// Distances and angles as the drawing shows them: in the current linear and angular kinds
// at their current precision (LUNITS, LUPREC, AUNITS, AUPREC), angles turned by ANGBASE
// and ANGDIR. Empty when the value cannot be shown (not finite).
class UnitText {
public:
    explicit UnitText(const zu::SysVars& vars);

    QString distance(double value) const;
    QString point(const QPointF& point) const; // "x, y"
    QString typed(const QPointF& point) const; // "x,y", as a point is typed
    QString angle(double radians) const;
    // In full: the host's high-precision texts, which read back to the value.
    static QString exactDistance(double value);
    static QString exactAngle(double radians);

private:
    const zu::SysVars& m_vars;
};
