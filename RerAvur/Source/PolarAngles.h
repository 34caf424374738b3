#pragma once

// The angle texts of the Polar Tracking page: host conversions in the drawing's
// angular units, the order in which the additional angles are listed, and the
// reading of POLARADDANG into the angles the page shows and the tokens it keeps.

#include <QString>
#include <QStringList>

#include <vector>

namespace PolarAngles {

// Angle unit codes: the drawing's current angle format, and plain degrees.
constexpr int kCurrentUnit = -1;
constexpr int kDegrees = 0;
constexpr int kMaxAdditionalAngles = 10;

QString format(double radians, int unit, bool* ok);
bool read(const QString& text, int unit, double* radians);
// Two texts name one angle when the directions they read as differ by no more than
// the rounding of the host's conversions.
bool sameAngle(double first, double second);
// A text that reads back, in the current units, as exactly `radians`: the first of
// `preferred` that does, else the host's own forms; the host's current form when
// none does.
QString exactText(double radians, const QStringList& preferred);

// The place of an angle in the list, as the user reads it: from ANGBASE in the
// direction of ANGDIR, or for bearings (which ignore both) from east
// counter-clockwise, the order of the quadrants NE, NW, SW, SE.
class Order {
public:
    // The drawing's settings as they stand now.
    static Order current();
    double key(double radians) const;

private:
    bool m_bearings = false;
    double m_base = 0.0;
    bool m_clockwise = false;
};

int CompareRadianAng(const void* a, const void* b);

struct StoredAngle {
    double radians;
    QString token;
    int index; // among the stored text's non-empty tokens
};

// A stored text split at ';'. The first ten tokens the host reads as angles are
// shown, in list order; every other token is kept aside, counted here and taken
// out by keptTokens only when the text is written again.
struct StoredAngles {
    std::vector<StoredAngle> shown;
    int kept = 0;
};
StoredAngles split(const QString& stored, const Order& order);
// The tokens of `stored` that `shown` does not hold, in stored order.
QStringList keptTokens(const QString& stored, const std::vector<StoredAngle>& shown);

} // namespace PolarAngles
