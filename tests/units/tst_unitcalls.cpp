/*
 * Runs the four unit calls, which show and read distances and angles, against drawing settings
 * planted in a test host. A unit code of -1 takes the kind from those settings, while another
 * valid code names the kind and leaves precision, angle base and direction to them. Each row gets
 * a fresh host, plants what it needs before calling, and compares the return code along with the
 * text or value. The failure tests also check what the caller's buffer and variable hold
 * afterwards.
 */
#include "TestHost.h"

#include <zudbapi.h>
#include <zuedapi.h>

#include <QRegularExpression>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The calls and ANGBASE work in radians, while the tables are written in degrees to stay readable.
double radians(double degrees)
{
    return degrees * kPi / 180.0;
}

// Reads up to the terminating zero, so it may be used only on a buffer that was zeroed or filled
// by a call that terminates its text.
QString text(const wchar_t* buffer)
{
    return QString::fromWCharArray(buffer);
}

} // namespace

class tst_UnitCalls : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void distancesShowInTheCurrentOrTheNamedKind_data();
    void distancesShowInTheCurrentOrTheNamedKind();
    void distancesReadAlikeInEveryKind_data();
    void distancesReadAlikeInEveryKind();
    void anglesShowInTheCurrentOrTheNamedKind_data();
    void anglesShowInTheCurrentOrTheNamedKind();
    void anglesReadAfterBaseAndDirection();
    void unusableStoredSettingsStillShowADrawing();
    void badUnitCodesFail_data();
    void badUnitCodesFail();
    void badArgumentsFailWithAnEmptyText();
    void aTextThatDoesNotFitIsNotWritten();
    void unreadableTextLeavesTheValue_data();
    void unreadableTextLeavesTheValue();
    void aFailedSettingReadFailsTheCall_data();
    void aFailedSettingReadFailsTheCall();

private:
    // The defaults mean angles counted from east, counter-clockwise. Leaving them out therefore
    // resets an earlier base and direction instead of keeping them.
    void plantUnits(
        int lunits, int luprec, int aunits, int auprec, double angbase = 0.0, int angdir = 0);
    // Lives for one row: made in init, destroyed in cleanup.
    std::unique_ptr<zutest::TestHost> m_host;
};

void tst_UnitCalls::init()
{
    // Set before the host is made, so a failed connect during its construction counts too.
    QTest::failOnWarning(QRegularExpression("QObject::connect"));
    m_host = std::make_unique<zutest::TestHost>();
}

void tst_UnitCalls::cleanup()
{
    // Qt Test calls cleanup even after a failed row. Without the reset, the assignment in init
    // would build the next host while the old one still existed.
    m_host.reset();
}

// Writes the six settings together, so a test that uses it does not lean on the host's defaults.
// Nothing is checked here, which lets a test plant numbers outside the usual ranges.
void tst_UnitCalls::plantUnits(
    int lunits, int luprec, int aunits, int auprec, double angbase, int angdir)
{
    m_host->plant("LUNITS", lunits);
    m_host->plant("LUPREC", luprec);
    m_host->plant("AUNITS", aunits);
    m_host->plant("AUPREC", auprec);
    m_host->plant("ANGBASE", angbase);
    m_host->plant("ANGDIR", angdir);
}

void tst_UnitCalls::distancesShowInTheCurrentOrTheNamedKind_data()
{
    QTest::addColumn<int>("lunits");
    QTest::addColumn<int>("luprec");
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("current decimal, no fewer decimals than set") << 2 << 4 << -1 << 0.5 << "0.5000";
    // LUPREC is a lower limit: 0.125 with a setting of 0 grows to three decimals, the first that
    // read back as the same value.
    QTest::newRow("current decimal, more when needed") << 2 << 0 << -1 << 0.125 << "0.125";
    QTest::newRow("current architectural") << 4 << 4 << -1 << 15.5 << "1'-3 1/2\"";
    QTest::newRow("current engineering") << 3 << 2 << -1 << 15.5 << "1'-3.50\"";
    // A named kind replaces LUNITS only. The four decimals still come from LUPREC.
    QTest::newRow("code 2 is decimal whatever the current kind")
        << 4 << 4 << 2 << 15.5 << "15.5000";
    QTest::newRow("code 1 scientific at the current precision")
        << 2 << 2 << 1 << 15.5 << "1.55E+01";
    QTest::newRow("code 5 fractional") << 2 << 4 << 5 << -2.25 << "-2 1/4";
}

void tst_UnitCalls::distancesShowInTheCurrentOrTheNamedKind()
{
    QFETCH(int, lunits);
    QFETCH(int, luprec);
    QFETCH(int, unit);
    QFETCH(double, value);
    QFETCH(QString, expected);
    plantUnits(lunits, luprec, 0, 0);
    wchar_t buffer[64] = {};
    QCOMPARE(zudbRToSHighPrecision(value, unit, buffer), int(RTNORM));
    QCOMPARE(text(buffer), expected);
}

void tst_UnitCalls::distancesReadAlikeInEveryKind_data()
{
    QTest::addColumn<int>("lunits");
    const char* names[]
        = { "", "scientific", "decimal", "engineering", "architectural", "fractional" };
    for (int lunits = 1; lunits <= 5; ++lunits)
        QTest::newRow(names[lunits]) << lunits;
}

// The spelling of the text decides how it is read, not the unit code or LUNITS. Feet and inches
// are read under each current kind, and the scientific text is read with each kind named. The
// value alternates between 15.5 and 22.5, so a call that stored nothing would be noticed.
void tst_UnitCalls::distancesReadAlikeInEveryKind()
{
    QFETCH(int, lunits);
    plantUnits(lunits, 4, 0, 0);
    double value = 0.0;
    QCOMPARE(zudbDisToF(L"1'-3 1/2\"", -1, &value), int(RTNORM));
    QCOMPARE(value, 15.5);
    QCOMPARE(zudbDisToF(L"22.5", 2, &value), int(RTNORM));
    QCOMPARE(value, 22.5);
    QCOMPARE(zudbDisToF(L"1.5500E+01", lunits, &value), int(RTNORM));
    QCOMPARE(value, 15.5);
}

void tst_UnitCalls::anglesShowInTheCurrentOrTheNamedKind_data()
{
    QTest::addColumn<int>("aunits");
    QTest::addColumn<int>("auprec");
    QTest::addColumn<double>("angbase");
    QTest::addColumn<int>("angdir");
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<QString>("expected");

    // Whole degrees cannot hold 22.5, so minutes appear although AUPREC is 0.
    QTest::newRow("current dms") << 1 << 0 << 0.0 << 0 << -1 << 22.5 << "22d30'";
    QTest::newRow("code 0 is decimal degrees") << 1 << 0 << 0.0 << 0 << 0 << 22.5 << "22.5";
    // A full turn is 400 grads: 90 * 400 / 360 = 100.
    QTest::newRow("code 2 grads") << 0 << 0 << 0.0 << 0 << 2 << 90.0 << "100g";
    // A bearing is measured from north or south. 60 degrees counter-clockwise from east is 30
    // degrees from north towards east, whatever base and direction are set.
    QTest::newRow("current surveyor's ignores the base")
        << 4 << 0 << radians(90) << 1 << -1 << 60.0 << "N 30d E";
    // Clockwise from the base gives 90 - 0 = 90.
    QTest::newRow("base 90 clockwise: east shows as 90")
        << 0 << 0 << radians(90) << 1 << 0 << 0.0 << "90";
    // Counter-clockwise from the base gives 45 - 90 = -45, brought into one turn as 315.
    QTest::newRow("base 90 counter-clockwise")
        << 0 << 2 << radians(90) << 0 << -1 << 45.0 << "315.00";
}

void tst_UnitCalls::anglesShowInTheCurrentOrTheNamedKind()
{
    QFETCH(int, aunits);
    QFETCH(int, auprec);
    QFETCH(double, angbase);
    QFETCH(int, angdir);
    QFETCH(int, unit);
    QFETCH(double, degrees);
    QFETCH(QString, expected);
    plantUnits(2, 4, aunits, auprec, angbase, angdir);
    wchar_t buffer[64] = {};
    QCOMPARE(zudbAngToSHighPrecision(radians(degrees), unit, buffer), int(RTNORM));
    QCOMPARE(text(buffer), expected);
}

void tst_UnitCalls::anglesReadAfterBaseAndDirection()
{
    // Zero points north and angles grow clockwise, so a typed angle a means 90 - a: 90 gives 0, 45
    // gives 45 and -45 gives 135.
    plantUnits(2, 4, 0, 0, radians(90), 1);
    double value = -1.0;
    QCOMPARE(zudbAngToF(L"90", 0, &value), int(RTNORM));
    // QCOMPARE uses a relative tolerance for doubles, so against 0.0 it accepts only an exact
    // zero. The other angles are compared with a small absolute tolerance, because the conversions
    // round.
    QCOMPARE(value, 0.0); // east
    QCOMPARE(zudbAngToF(L"45", -1, &value), int(RTNORM));
    QVERIFY(std::fabs(value - radians(45)) < 1e-12);
    QCOMPARE(zudbAngToF(L"-45", -1, &value), int(RTNORM));
    QVERIFY(std::fabs(value - radians(135)) < 1e-12);

    plantUnits(2, 4, 2, 0); // grads: a bare number is grads, a mark overrides it
    QCOMPARE(zudbAngToF(L"100", -1, &value), int(RTNORM));
    QVERIFY(std::fabs(value - radians(90)) < 1e-12);
    // Code 0 overrides the planted grads, so the same text now means 100 degrees.
    QCOMPARE(zudbAngToF(L"100", 0, &value), int(RTNORM));
    QVERIFY(std::fabs(value - radians(100)) < 1e-12);
    // The letters make it a bearing even though grads are current: from south, at 270, 45 degrees
    // towards west is 225.
    QCOMPARE(zudbAngToF(L"S45dW", -1, &value), int(RTNORM));
    QVERIFY(std::fabs(value - radians(225)) < 1e-12);
}

// A profile can carry values that a write would refuse.
void tst_UnitCalls::unusableStoredSettingsStillShowADrawing()
{
    // The kinds fall back to decimal and decimal degrees, a base of two full turns counts as zero,
    // and a direction of 5 acts as clockwise. 22.5 therefore shows as 360 - 22.5 = 337.5.
    plantUnits(9, 12, 7, -3, 4.0 * kPi, 5);
    wchar_t buffer[64] = {};
    // A third is not read back exactly at eight decimals, so the text runs to that limit from
    // whichever lower precision stands in for 12.
    QCOMPARE(zudbRToSHighPrecision(1.0 / 3.0, -1, buffer), int(RTNORM));
    QCOMPARE(text(buffer), QStringLiteral("0.33333333"));
    QCOMPARE(zudbAngToSHighPrecision(radians(22.5), -1, buffer), int(RTNORM));
    QCOMPARE(text(buffer), QStringLiteral("337.5")); // base two turns, clockwise

    m_host->plant("ANGBASE", std::nan(""));
    QCOMPARE(zudbAngToSHighPrecision(radians(22.5), -1, buffer), int(RTNORM));
    QCOMPARE(text(buffer), QStringLiteral("337.5")); // no base, clockwise
    double value = -1.0;
    // Reading falls back in the same way as showing, so the shown text leads back to the angle it
    // came from.
    QCOMPARE(zudbAngToF(L"337.5", -1, &value), int(RTNORM));
    QVERIFY(std::fabs(value - radians(22.5)) < 1e-12);
}

// Valid linear codes are -1 and 1 to 5, valid angular ones -1 and 0 to 4. Zero is therefore wrong
// only for distances, and that row pairs it with 99 to keep the angular calls failing as well.
void tst_UnitCalls::badUnitCodesFail_data()
{
    QTest::addColumn<int>("linear");
    QTest::addColumn<int>("angular");
    QTest::newRow("-2") << -2 << -2;
    QTest::newRow("past the last kind") << 6 << 5;
    QTest::newRow("linear 0") << 0 << 99;
}

void tst_UnitCalls::badUnitCodesFail()
{
    QFETCH(int, linear);
    QFETCH(int, angular);
    wchar_t buffer[16] = L"stale";
    double value = 7.0;
    QCOMPARE(zudbRToSHighPrecision(1.0, linear, buffer), int(RTERROR));
    QCOMPARE(buffer[0], L'\0');
    QCOMPARE(zudbDisToF(L"1", linear, &value), int(RTERROR));
    // The distance call has already emptied the buffer. A new character is put in so that the next
    // check shows the angle call clearing it too.
    buffer[0] = L'x';
    QCOMPARE(zudbAngToSHighPrecision(1.0, angular, buffer), int(RTERROR));
    QCOMPARE(buffer[0], L'\0');
    QCOMPARE(zudbAngToF(L"1", angular, &value), int(RTERROR));
    // One check covers both reads, since neither may store anything when it fails.
    QCOMPARE(value, 7.0);
}

void tst_UnitCalls::badArgumentsFailWithAnEmptyText()
{
    const double inf = std::numeric_limits<double>::infinity();
    wchar_t buffer[16] = L"stale";
    double value = 0.0;
    QCOMPARE(zudbDisToF(nullptr, -1, &value), int(RTERROR));
    QCOMPARE(zudbDisToF(L"1", -1, nullptr), int(RTERROR));
    QCOMPARE(zudbAngToF(nullptr, -1, &value), int(RTERROR));
    QCOMPARE(zudbAngToF(L"1", -1, nullptr), int(RTERROR));
    // Without an array there is no size to take from the buffer, so the length is passed by hand.
    QCOMPARE(zudbRToSHighPrecision(1.0, -1, nullptr, 16), int(RTERROR));
    QCOMPARE(zudbAngToSHighPrecision(1.0, -1, nullptr, 16), int(RTERROR));
    QCOMPARE(zudbRToSHighPrecision(1.0, -1, buffer, 0), int(RTERROR));
    QCOMPARE(zudbAngToSHighPrecision(1.0, -1, buffer, 0), int(RTERROR));
    // With a length of 0 there is no room even for the terminator, so the old text has to survive.
    // Where there is room, a failed call leaves an empty text, as the checks below show.
    QCOMPARE(buffer[0], L's'); // a zero-size area is not touched

    QCOMPARE(zudbRToSHighPrecision(std::nan(""), -1, buffer), int(RTERROR));
    QCOMPARE(buffer[0], L'\0');
    buffer[0] = L'x';
    QCOMPARE(zudbAngToSHighPrecision(-inf, -1, buffer), int(RTERROR));
    QCOMPARE(buffer[0], L'\0');
}

void tst_UnitCalls::aTextThatDoesNotFitIsNotWritten()
{
    plantUnits(2, 4, 1, 4);
    wchar_t area[16];
    // The filler makes a stray write visible, both beyond the given length and in the part a
    // half-written text would have used.
    std::fill(std::begin(area), std::end(area), L'#');
    // "15.5000" needs 8 characters with its terminator.
    QCOMPARE(zudbRToSHighPrecision(15.5, -1, area, 7), int(RTERROR));
    // Only the first element changes: the length is checked before copying, so no cut-off text
    // such as 15.500 can be mistaken for a distance.
    QCOMPARE(area[0], L'\0');
    QVERIFY(std::all_of(area + 1, area + 16, [](wchar_t c) { return c == L'#'; }));
    QCOMPARE(zudbRToSHighPrecision(15.5, -1, area, 8), int(RTNORM));
    QCOMPARE(text(area), QStringLiteral("15.5000"));
    // Element 8 is the first one past the given length, and the terminator must not land there.
    QCOMPARE(area[8], L'#');

    // "30d0'0.00\"" needs 11.
    QCOMPARE(zudbAngToSHighPrecision(radians(30), -1, area, 10), int(RTERROR));
    QCOMPARE(area[0], L'\0');
    // Ten characters and the terminator fill the length exactly, so this is the smallest size that
    // works.
    QCOMPARE(zudbAngToSHighPrecision(radians(30), -1, area, 11), int(RTNORM));
    QCOMPARE(text(area), QStringLiteral("30d0'0.00\""));
}

// Each text has to be unreadable both as a distance and as an angle, because one test passes it to
// both calls.
void tst_UnitCalls::unreadableTextLeavesTheValue_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("empty") << "";
    QTest::newRow("zero denominator") << "1/0";
    QTest::newRow("overflow") << "1e999";
    QTest::newRow("NaN") << "NaN";
    QTest::newRow("unpaired quotes") << "\"'\"";
}

void tst_UnitCalls::unreadableTextLeavesTheValue()
{
    QFETCH(QString, input);
    // Kept in a variable because both calls use its character pointer, which would dangle after
    // the first statement if it came from a temporary.
    const std::wstring wide = input.toStdWString();
    double value = 7.0;
    QCOMPARE(zudbDisToF(wide.c_str(), -1, &value), int(RTERROR));
    QCOMPARE(zudbAngToF(wide.c_str(), -1, &value), int(RTERROR));
    QCOMPARE(value, 7.0);
}

// The flag says which pair of calls depends on the setting, so a row does not expect a distance
// call to fail over an angle setting.
void tst_UnitCalls::aFailedSettingReadFailsTheCall_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("linear");
    QTest::newRow("LUNITS") << "LUNITS" << true;
    QTest::newRow("LUPREC") << "LUPREC" << true;
    QTest::newRow("AUNITS") << "AUNITS" << false;
    QTest::newRow("AUPREC") << "AUPREC" << false;
    QTest::newRow("ANGBASE") << "ANGBASE" << false;
    QTest::newRow("ANGDIR") << "ANGDIR" << false;
}

void tst_UnitCalls::aFailedSettingReadFailsTheCall()
{
    QFETCH(QString, name);
    QFETCH(bool, linear);
    // The failure is armed before the call, and the unit is -1 so that the stored kind is needed
    // as well.
    m_host->failRead(name);
    wchar_t buffer[32] = L"stale";
    double value = 7.0;
    if (linear) {
        QCOMPARE(zudbRToSHighPrecision(1.0, -1, buffer), int(RTERROR));
    } else {
        QCOMPARE(zudbAngToSHighPrecision(1.0, -1, buffer), int(RTERROR));
        // Reading an angle has to fail for each of the four angle settings, including AUPREC,
        // although a precision matters only for showing.
        QCOMPARE(zudbAngToF(L"1", -1, &value), int(RTERROR));
    }
    // A setting that cannot be read counts as any other failure: the text is emptied and the value
    // stays.
    QCOMPARE(buffer[0], L'\0');
    QCOMPARE(value, 7.0);
}

QTEST_MAIN(tst_UnitCalls)
#include "tst_unitcalls.moc"
