/*
 * Converts angles to and from text through the host, and splits and sorts stored lists of them.
 * split cuts a text at semicolons, sorts the angles it shows by Order::key and remembers each
 * one's token position; keptTokens uses those positions to recover the tokens left out. exactText
 * looks for a text that loses nothing on the way back. Angles are held in radians throughout.
 */
#include "PolarAngles.h"

#include "RerAvurUtils.h"

#include <Zux.h>
#include <zudbapi.h>
#include <zuedapi.h>

#include <cmath>
#include <cstdlib>

namespace PolarAngles {

namespace {

constexpr std::size_t kTextArea = 1024; // formatted angles
constexpr double kFullTurn = 2.0 * M_PI;
constexpr double kSameDirection = 1e-13;
constexpr short kSurveyorUnits = 4; // AUNITS
constexpr int kRadiansUnit = 3;

// fmod keeps the sign of its argument, so a negative rest needs one more turn: -pi/2 becomes
// 3pi/2.
double turned(double radians)
{
    const double r = std::fmod(radians, kFullTurn);
    return r < 0.0 ? r + kFullTurn : r;
}

// Compares without tolerance, since the angle must survive the round trip unchanged. An empty text
// is what marked returns on failure.
bool readsAs(const QString& text, double radians)
{
    double back = 0.0;
    return !text.isEmpty() && read(text, kCurrentUnit, &back) && back == radians;
}

// A mark makes a text read in its own kind whatever the current one is.
QString marked(double radians, int unit, const QString& mark)
{
    bool ok = false;
    const QString text = format(radians, unit, &ok);
    if (!ok)
        return QString();
    return text.endsWith(mark) ? text : text + mark;
}

struct Keyed {
    double key;
    int index;
};

int compareKeys(const void* a, const void* b)
{
    return CompareRadianAng(&static_cast<const Keyed*>(a)->key, &static_cast<const Keyed*>(b)->key);
}

} // namespace

// `ok` is written without a test and must not be null.
QString format(double radians, int unit, bool* ok)
{
    wchar_t text[kTextArea] = {};
    *ok = zudbAngToSHighPrecision(radians, unit, text) == RTNORM;
    return Zux::StrConvert(text);
}

bool read(const QString& text, int unit, double* radians)
{
    return zudbAngToF(Zux::StrConvert(text).c_str(), unit, radians) == RTNORM;
}

bool sameAngle(double first, double second)
{
    // Takes the shorter way round, so angles on either side of zero still match: for -1e-14 and 0,
    // d is almost a full turn, but the rest of the turn is about 1e-14.
    const double d = std::fabs(turned(first) - turned(second));
    return std::fmin(d, kFullTurn - d) <= kSameDirection;
}

QString exactText(double radians, const QStringList& preferred)
{
    QStringList candidates = preferred;
    bool ok = false;
    const QString current = format(radians, kCurrentUnit, &ok);
    candidates << current << marked(radians, kDegrees, QStringLiteral("d"))
               << marked(radians, kRadiansUnit, QStringLiteral("r"));
    for (const QString& text : candidates) {
        if (readsAs(text, radians))
            return text;
    }
    return current;
}

Order Order::current()
{
    Order order;
    short units = 0;
    short direction = 0;
    // What cannot be read orders as the host's defaults do.
    RerAvurUtils::getShort(L"AUNITS", units);
    RerAvurUtils::getReal(L"ANGBASE", order.m_base);
    RerAvurUtils::getShort(L"ANGDIR", direction);
    order.m_bearings = units == kSurveyorUnits;
    order.m_clockwise = direction != 0;
    return order;
}

double Order::key(double radians) const
{
    if (m_bearings)
        return turned(radians);
    // With a base of pi/2 and clockwise order, angle 0 gets the key pi/2 and angle pi gets 3pi/2.
    return turned(m_clockwise ? m_base - radians : radians - m_base);
}

int CompareRadianAng(const void* a, const void* b)
{
    const double first = *static_cast<const double*>(a);
    const double second = *static_cast<const double*>(b);
    // Not a subtraction: keys 0.3 apart would truncate to 0 and count as equal.
    if (second > first)
        return -1;
    if (first > second)
        return 1;
    return 0;
}

StoredAngles split(const QString& stored, const Order& order)
{
    StoredAngles result;
    std::vector<StoredAngle> angles;
    std::vector<Keyed> keys;
    int index = 0;
    // Views, not copies: a long stored text holds far more tokens than the list shows.
    for (QStringView token : QStringView(stored).tokenize(u';', Qt::SkipEmptyParts)) {
        // Once ten angles are held the size test fails first, and later tokens are counted without
        // being read.
        double radians = 0.0;
        if (int(angles.size()) < kMaxAdditionalAngles
            && read(token.toString(), kCurrentUnit, &radians)) {
            // Pushed before the angle, so the size is still the position that the angle is about
            // to take.
            keys.push_back({ order.key(radians), int(angles.size()) });
            angles.push_back({ radians, token.toString(), index });
        } else {
            ++result.kept;
        }
        // Advances for kept tokens too, as keptTokens does. In "45;;abc;30" the tokens are 0, 1
        // and 2; the empty part gets no number.
        ++index;
    }
    if (!keys.empty()) // qsort takes no null array, even an empty one
        std::qsort(keys.data(), keys.size(), sizeof(Keyed), compareKeys);
    for (const Keyed& keyed : keys)
        result.shown.push_back(angles[std::size_t(keyed.index)]);
    return result;
}

QStringList keptTokens(const QString& stored, const std::vector<StoredAngle>& shown)
{
    std::vector<bool> isShown;
    for (const StoredAngle& angle : shown) {
        // Angles arrive in list order, not stored order, so the flags grow to the highest index
        // met.
        if (std::size_t(angle.index) >= isShown.size())
            isShown.resize(std::size_t(angle.index) + 1);
        isShown[std::size_t(angle.index)] = true;
    }
    QStringList kept;
    std::size_t index = 0;
    for (QStringView token : QStringView(stored).tokenize(u';', Qt::SkipEmptyParts)) {
        // Tokens past the flags were not shown either. With 0 and 2 shown from the text above,
        // only "abc" is kept.
        if (index >= isShown.size() || !isShown[index])
            kept << token.toString();
        ++index;
    }
    return kept;
}

} // namespace PolarAngles
