/*
 * Keeps a fixed table of typed variables, each with a default, a range check and a home that
 * decides whether its value goes to the profile. setValue passes a value through normalize, the
 * row's check, assign and changed, which raises m_generation when the profile's content is
 * affected and refreshes the cached unit settings. While the drawing has a file, a drawing
 * variable has two values: current is the live one, profile the one toJson works from. Stored
 * entries that cannot be used wait in m_kept and go back out with toJson until a new profile value
 * replaces them.
 */
#include "SysVarStore.h"

#include "zuedapi.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zu {

namespace {

using RangeCheck = bool (*)(const QVariant&, const QVariant& bounds);

enum class Fit { Ok, WrongKind, Unrepresentable };

bool isIntegral(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// Brings a value to the stored form of its kind: double, QPointF, int (16-bit) or
// QString. Non-finite numbers and integers past 16 bits cannot be stored at all.
Fit normalize(short type, const QVariant& in, QVariant* out)
{
    switch (type) {
    case RTREAL: {
        if (!isIntegral(in) && in.metaType().id() != QMetaType::Double
            && in.metaType().id() != QMetaType::Float)
            return Fit::WrongKind;
        const double v = in.toDouble();
        if (!std::isfinite(v))
            return Fit::Unrepresentable;
        *out = v;
        return Fit::Ok;
    }
    case RTPOINT: {
        if (in.metaType().id() != QMetaType::QPointF && in.metaType().id() != QMetaType::QPoint)
            return Fit::WrongKind;
        const QPointF p = in.toPointF();
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            return Fit::Unrepresentable;
        *out = p;
        return Fit::Ok;
    }
    case RTSHORT: {
        if (!isIntegral(in))
            return Fit::WrongKind;
        const bool isUnsigned
            = in.metaType().id() == QMetaType::ULongLong || in.metaType().id() == QMetaType::ULong;
        // toLongLong would turn a huge unsigned value negative: 18446744073709551615 would become
        // -1 and pass the signed test below, so the upper limit is tested unsigned first. Narrower
        // unsigned types fit a qlonglong and do not need this.
        if (isUnsigned && in.toULongLong() > qulonglong(std::numeric_limits<short>::max()))
            return Fit::Unrepresentable;
        const qlonglong v = in.toLongLong();
        if (v < std::numeric_limits<short>::min() || v > std::numeric_limits<short>::max())
            return Fit::Unrepresentable;
        *out = int(v);
        return Fit::Ok;
    }
    case RTSTR:
        if (in.metaType().id() != QMetaType::QString)
            return Fit::WrongKind;
        // A host string ends at its first NUL: a text holding one cannot be passed whole.
        if (in.toString().contains(QChar(0)))
            return Fit::Unrepresentable;
        *out = in.toString();
        return Fit::Ok;
    default:
        return Fit::WrongKind;
    }
}

bool shortWithin(const QVariant& v, const QVariant& bounds)
{
    const QPoint b = bounds.toPoint();
    return v.toInt() >= b.x() && v.toInt() <= b.y();
}

bool realAtLeast(const QVariant& v, const QVariant& bounds)
{
    return v.toDouble() >= bounds.toDouble();
}

bool realAbove(const QVariant& v, const QVariant& bounds)
{
    return v.toDouble() > bounds.toDouble();
}

bool anyValue(const QVariant&, const QVariant&)
{
    return true;
}

// The point forms 0 to 4, each alone, in a circle (32), a square (64) or both.
bool pointDisplayMode(const QVariant& v, const QVariant&)
{
    // Clearing bits 32 and 64 must leave 0 to 4: 98 leaves 2 and passes, while 5 and 128 stay
    // above 4 and fail. A negative number stays negative under the mask and would pass that test,
    // so the first one stops it.
    const int mode = v.toInt();
    return mode >= 0 && (mode & ~(32 | 64)) <= 4;
}

bool pointAbove(const QVariant& v, const QVariant& bounds)
{
    const QPointF p = v.toPointF();
    return p.x() > bounds.toDouble() && p.y() > bounds.toDouble();
}

// Counted in characters as the host's wide strings hold them (code points).
bool textAtMost(const QVariant& v, const QVariant& bounds)
{
    // A QString counts UTF-16 units, so a character outside the basic plane counts twice there but
    // once in toUcs4.
    return v.toString().toUcs4().size() <= bounds.toInt();
}

// Exact, where QPointF's own comparison is fuzzy; -0 is not 0.
bool sameReal(double a, double b)
{
    // == alone holds 0.0 and -0.0 equal, so the signs are compared too. NaN, which never equals
    // itself, does not occur in stored values because normalize refuses it.
    return a == b && std::signbit(a) == std::signbit(b);
}

bool sameValue(short type, const QVariant& a, const QVariant& b)
{
    switch (type) {
    case RTPOINT:
        return sameReal(a.toPointF().x(), b.toPointF().x())
            && sameReal(a.toPointF().y(), b.toPointF().y());
    case RTREAL:
        return sameReal(a.toDouble(), b.toDouble());
    case RTSHORT:
        return a.toInt() == b.toInt();
    default:
        return a.toString() == b.toString();
    }
}

QJsonValue toJsonValue(short type, const QVariant& v)
{
    switch (type) {
    case RTPOINT: {
        const QPointF p = v.toPointF();
        return QJsonArray { p.x(), p.y() };
    }
    case RTSHORT:
        return v.toInt();
    case RTSTR:
        return v.toString();
    default:
        return v.toDouble();
    }
}

// A stored JSON value as a value of the kind, or an invalid QVariant.
QVariant fromJsonValue(short type, const QJsonValue& json)
{
    QVariant in;
    switch (type) {
    case RTREAL:
        if (json.isDouble())
            in = json.toDouble();
        break;
    case RTPOINT: {
        const QJsonArray a = json.toArray();
        if (json.isArray() && a.size() == 2 && a[0].isDouble() && a[1].isDouble())
            in = QPointF(a[0].toDouble(), a[1].toDouble());
        break;
    }
    case RTSHORT:
        // JSON numbers are doubles: 2.5 fails the whole-number test, and the loose limit keeps the
        // cast to qlonglong defined for huge values. normalize then applies the 16-bit limit, so
        // 40000 passes here and is refused there.
        if (json.isDouble() && json.toDouble() == std::trunc(json.toDouble())
            && std::abs(json.toDouble()) <= 65536)
            in = qlonglong(json.toDouble());
        break;
    case RTSTR:
        if (json.isString())
            in = json.toString();
        break;
    }
    QVariant out;
    return in.isValid() && normalize(type, in, &out) == Fit::Ok ? out : QVariant();
}

// The variables a drawing file carries, in its header or its active viewport.
const char* const kDrawingVars[] = { "LUNITS", "LUPREC", "AUNITS", "AUPREC", "ANGBASE", "ANGDIR",
    "SNAPMODE", "SNAPUNIT", "SNAPSTYL", "GRIDMODE", "GRIDUNIT", "LIMMIN", "LIMMAX", "PDMODE",
    "PDSIZE", "LTSCALE", "LWDISPLAY" };

// The settings that the unit calls read, in the order of UnitSettings.
const char* const kUnitVars[] = { "LUNITS", "LUPREC", "AUNITS", "AUPREC", "ANGBASE", "ANGDIR" };

} // namespace

// One row of the table. The constructor fills rows by position, so the order of the members
// matters, and current must come after defaultValue, which it copies.
struct SysVarStore::Var {
    QString name;
    short type;
    QVariant defaultValue;
    RangeCheck check;
    QVariant bounds;
    QString range;
    bool readOnly = false;
    VarHome home = VarHome::User;
    QVariant current = defaultValue;
    QVariant profile {}; // a drawing variable's value in the profile while the drawing has a file
    // Makes read answer RTERROR; value still returns the current value.
    bool readFails = false;
    bool writeFails = false;
};

SysVarStore::SysVarStore()
{
    const double pi = std::acos(-1.0);
    const auto shortVar = [](const char* name, int value, int lo, int hi) {
        return Var { QString::fromLatin1(name), RTSHORT, value, shortWithin, QPoint(lo, hi),
            QStringLiteral("%1 to %2").arg(lo).arg(hi) };
    };
    const auto spacing = [](const char* name) {
        return Var { QString::fromLatin1(name), RTPOINT, QPointF(0.5, 0.5), pointAbove, 0.0,
            QStringLiteral("X and Y > 0") };
    };
    const auto limit = [](const char* name, QPointF value) {
        return Var { QString::fromLatin1(name), RTPOINT, value, anyValue, {},
            QStringLiteral("any point") };
    };
    // The unused bits of the object snap modes belong to the host: any 16-bit value.
    const int anyShortLo = std::numeric_limits<short>::min();
    const int anyShortHi = std::numeric_limits<short>::max();

    m_vars = {
        spacing("SNAPUNIT"),
        spacing("GRIDUNIT"),
        shortVar("SNAPSTYL", 0, 0, 1),
        shortVar("SNAPTYPE", 0, 0, 1),
        shortVar("SNAPMODE", 0, 0, 1),
        shortVar("GRIDMODE", 1, 0, 1),
        { QStringLiteral("POLARDIST"), RTREAL, 0.0, realAtLeast, 0.0, QStringLiteral(">= 0") },
        shortVar("GRIDMAJOR", 5, 1, 100),
        shortVar("GRIDDISPLAY", 2, 0, 15),
        shortVar("GRIDSTYLE", 0, 0, 7),
        shortVar("LIMCHECK", 0, 0, 1),
        shortVar("ORTHOMODE", 0, 0, 1),
        shortVar("ISOPLANE", 0, 0, 2),
        shortVar("AUTOSNAP", 63, 0, 63),
        shortVar("POLARMODE", 0, 0, 15),
        { QStringLiteral("POLARANG"), RTREAL, pi / 2, realAbove, 0.0, QStringLiteral("> 0") },
        { QStringLiteral("ANGBASE"), RTREAL, 0.0, anyValue, {}, QStringLiteral("any value") },
        shortVar("ANGDIR", 0, 0, 1),
        { QStringLiteral("POLARADDANG"), RTSTR, QString(), textAtMost, 1023,
            QStringLiteral("at most 1023 characters") },
        shortVar("OSMODE", 4133, anyShortLo, anyShortHi),
        shortVar("3DOSMODE", 11, anyShortLo, anyShortHi),
        shortVar("DYNMODE", 3, -3, 3),
        shortVar("DYNPROMPT", 1, 0, 1),
        shortVar("DYNINFOTIPS", 1, 0, 1),
        shortVar("DYNPIFORMAT", 0, 0, 1),
        shortVar("DYNPICOORDS", 0, 0, 1),
        shortVar("DYNPIVIS", 1, 0, 2),
        shortVar("DYNDIVIS", 1, 0, 2),
        shortVar("DYNDIGRIP", 31, 0, 31),
        shortVar("TOOLTIPSIZE", 0, -3, 6),
        shortVar("TOOLTIPTRANSPARENCY", 0, 0, 100),
        shortVar("DYNTOOLTIPS", 1, 0, 1),
        shortVar("LUNITS", 2, 1, 5),
        shortVar("LUPREC", 4, 0, 8),
        shortVar("AUNITS", 0, 0, 4),
        shortVar("AUPREC", 0, 0, 8),
        limit("LIMMIN", QPointF(0, 0)),
        limit("LIMMAX", QPointF(12, 9)),
        { QStringLiteral("PDMODE"), RTSHORT, 0, pointDisplayMode, {},
            QStringLiteral("0 to 4, plus 32, 64 or 96") },
        { QStringLiteral("PDSIZE"), RTREAL, 0.0, anyValue, {}, QStringLiteral("any value") },
        { QStringLiteral("LTSCALE"), RTREAL, 1.0, realAbove, 0.0, QStringLiteral("> 0") },
        shortVar("LWDISPLAY", 0, 0, 1),
        { QStringLiteral("DIASTAT"), RTSHORT, 0, anyValue, {}, QStringLiteral("read only"), true,
            VarHome::Session },
    };
    for (int i = 0; i < int(m_vars.size()); ++i)
        m_index.insert(m_vars[i].name.toUpper(), i);
    // Rows have home User unless the table says otherwise; this moves the drawing's variables
    // over. Each name must be in the table, as the result of find is used without a null test.
    for (const char* name : kDrawingVars)
        find(QString::fromLatin1(name))->home = VarHome::Drawing;
    // The positions keep the order of kUnitVars, which renewUnitSettings relies on when it reads
    // them as 0 to 5.
    for (const char* name : kUnitVars)
        m_unitVars.push_back(m_index.value(QString::fromLatin1(name)));
    renewUnitSettings();
}

SysVarStore::~SysVarStore() = default;

const SysVarStore::Var* SysVarStore::find(const QString& name) const
{
    const auto it = m_index.constFind(name.toUpper());
    return it == m_index.constEnd() ? nullptr : &m_vars[*it];
}

SysVarStore::Var* SysVarStore::find(const QString& name)
{
    return const_cast<Var*>(static_cast<const SysVarStore*>(this)->find(name));
}

QStringList SysVarStore::names() const
{
    QStringList list;
    for (const Var& var : m_vars)
        list << var.name;
    list.sort();
    return list;
}

bool SysVarStore::contains(const QString& name) const
{
    return find(name) != nullptr;
}

VarInfo SysVarStore::info(const QString& name) const
{
    const Var* var = find(name);
    if (!var)
        return {};
    return { var->name, var->type, var->readOnly, var->defaultValue, var->range, var->home };
}

QVariant SysVarStore::value(const QString& name) const
{
    const Var* var = find(name);
    return var ? var->current : QVariant();
}

int SysVarStore::read(const QString& name, short type, QVariant* value) const
{
    const Var* var = find(name);
    if (!var || var->readFails)
        return RTERROR;
    if (var->type != type)
        return RTREJ;
    *value = var->current;
    return RTNORM;
}

// An unknown name or a failing variable gives RTERROR, a read-only one or a wrong kind RTREJ, and
// a value that cannot be stored or is out of range RTINVALID; nothing changes before all tests
// have passed. For LUPREC, the text "4" gives RTREJ, 40000 and 9 give RTINVALID, and 8 is stored.
int SysVarStore::setValue(const QString& name, const QVariant& value)
{
    Var* var = find(name);
    if (!var || var->writeFails)
        return RTERROR;
    if (var->readOnly)
        return RTREJ;
    QVariant stored;
    switch (normalize(var->type, value, &stored)) {
    case Fit::WrongKind:
        return RTREJ;
    case Fit::Unrepresentable:
        return RTINVALID;
    case Fit::Ok:
        break;
    }
    if (!var->check(stored, var->bounds))
        return RTINVALID;
    // A write of the live value changes nothing: what the profile kept aside for the
    // variable stays, and there is nothing to save.
    if (!sameValue(var->type, var->current, stored))
        assign(*var, stored);
    // Told of accepted writes even when the value stayed the same, and only once it is in place,
    // so an observer that reads the variable finds the new value. It gets the stored form, not
    // what the caller passed.
    if (m_observer)
        m_observer(var->name, stored);
    return RTNORM;
}

// Sets a value past the rules of setValue: the range check, the read-only mark, writeFails and the
// observer are skipped, and only the kind and the storable form still count. LUPREC can be planted
// as 99 but not as 40000.
bool SysVarStore::plant(const QString& name, const QVariant& value)
{
    Var* var = find(name);
    QVariant stored;
    if (!var || normalize(var->type, value, &stored) != Fit::Ok)
        return false;
    assign(*var, stored);
    return true;
}

// A new value for the profile replaces whatever unusable value it held for the variable.
void SysVarStore::assign(Var& var, const QVariant& value)
{
    var.current = value;
    if (inProfile(var))
        m_kept.remove(var.name);
    changed(var);
}

void SysVarStore::changed(const Var& var)
{
    // Session variables and a drawing's own values are not written to the profile, so their
    // changes must not count as unsaved.
    if (inProfile(var))
        ++m_generation;
    // var must be an element of m_vars: its position is worked out from its address, so a copy
    // would give a meaningless number.
    const int position = int(&var - m_vars.data());
    if (std::find(m_unitVars.begin(), m_unitVars.end(), position) != m_unitVars.end())
        renewUnitSettings();
}

// Rebuilds the whole snapshot from the table. It must run after a unit variable's current value or
// readFails changes, or the snapshot goes on holding old settings.
void SysVarStore::renewUnitSettings()
{
    const auto at = [this](int i) -> const Var& { return m_vars[std::size_t(m_unitVars[i])]; };
    // One unreadable variable makes its whole group unreadable: a failing LUPREC blocks the linear
    // settings but not the angular ones.
    m_units.linearReadable = !at(0).readFails && !at(1).readFails;
    m_units.lunits = at(0).current.toInt();
    m_units.luprec = at(1).current.toInt();
    m_units.angularReadable
        = !at(2).readFails && !at(3).readFails && !at(4).readFails && !at(5).readFails;
    m_units.aunits = at(2).current.toInt();
    m_units.auprec = at(3).current.toInt();
    m_units.angbase = at(4).current.toDouble();
    m_units.angdir = at(5).current.toInt();
}

void SysVarStore::setReadFails(const QString& name, bool fails)
{
    if (Var* var = find(name)) {
        var->readFails = fails;
        renewUnitSettings();
    }
}

void SysVarStore::setWriteFails(const QString& name, bool fails)
{
    if (Var* var = find(name))
        var->writeFails = fails;
}

void SysVarStore::setWriteObserver(std::function<void(const QString&, const QVariant&)> observer)
{
    m_observer = std::move(observer);
}

// User variables always belong to the profile, session variables never, and drawing variables only
// while the drawing has no file.
bool SysVarStore::inProfile(const Var& var) const
{
    return var.home == VarHome::User || (var.home == VarHome::Drawing && !m_drawingHasFile);
}

const QVariant& SysVarStore::profileValue(const Var& var) const
{
    return var.home == VarHome::Drawing && m_drawingHasFile ? var.profile : var.current;
}

void SysVarStore::setDrawingHasFile(bool hasFile)
{
    // A repeated true would copy the drawing's values over the profile values set aside, and a
    // repeated false would bring back old ones.
    if (hasFile == m_drawingHasFile)
        return;
    m_drawingHasFile = hasFile;
    for (Var& var : m_vars) {
        if (var.home != VarHome::Drawing)
            continue;
        // With LTSCALE 2 in the profile and 5 set while the drawing has a file, toJson still
        // writes 2, and current is 2 again once the file is gone.
        if (hasFile)
            var.profile = var.current;
        else
            var.current = var.profile; // what the profile holds already: no save
    }
    renewUnitSettings();
}

QJsonObject SysVarStore::toJson() const
{
    // Starting from the entries that could not be used keeps a save from losing them; a usable
    // value that differs from its default is then written over an entry of the same name.
    QJsonObject json = m_kept;
    for (const Var& var : m_vars) {
        const QVariant& value = profileValue(var);
        // Values equal to the default are left out: LUPREC at 4 adds no entry, at 6 it does.
        if (!var.readOnly && var.home != VarHome::Session
            && !sameValue(var.type, value, var.defaultValue))
            json.insert(var.name, toJsonValue(var.type, value));
    }
    return json;
}

void SysVarStore::loadJson(const QJsonObject& stored, QStringList* unusable)
{
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        Var* var = find(it.key());
        // A planted value out of range is still of the right kind: it stays.
        const QVariant value = var && !var->readOnly ? fromJsonValue(var->type, *it) : QVariant();
        if (value.isValid()) {
            var->current = value;
            changed(*var);
            continue;
        }
        // Kept under the table's spelling, so that assign can remove it by var.name and toJson can
        // write over it; an unknown name keeps its own spelling.
        m_kept.insert(var ? var->name : it.key(), *it);
        // An unknown name is kept without being reported; a read-only variable is reported, as its
        // stored value is not taken.
        if (var)
            unusable->append(var->name);
    }
}

} // namespace zu
