/*
 * Checks how the units library writes angles as text and reads them back. Tables of rows pin down
 * exact texts, directions and refusals for the five kinds, mostly given in degrees and turned into
 * radians for the calls. Further tests feed seeded sample values through formatAngle,
 * formatAngleHighPrecision and parseAngle and check these against each other. Directions run
 * counter-clockwise from east, and they are compared around the circle, where 0 and a value just
 * under a full turn are neighbours.
 */
#include "UnitsTestData.h"
#include "ZuUnits.h"

#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace zu::units;
using unitstest::describe;
using unitstest::shown;

namespace {

// These values are the kind field of AngleSettings. The round-trip rows loop from the first to the
// last and index an array of names with them, so they must stay consecutive from 0.
constexpr int DecimalDegrees = 0;
constexpr int Dms = 1;
constexpr int Grads = 2;
constexpr int Radians = 3;
constexpr int Surveyor = 4;

constexpr double kPi = 3.14159265358979323846;

double radians(double degrees)
{
    return degrees * kPi / 180.0;
}

// Takes the base in degrees and stores radians; settings written out as AngleSettings { ... } give
// the base in radians directly. Kind and precision pass through unchecked, so that rows can ask
// for invalid ones.
AngleSettings settings(int kind, int precision, double baseDegrees = 0.0, bool clockwise = false)
{
    return { kind, precision, radians(baseDegrees), clockwise };
}

// Directions compared around the circle, to well below any step a text shows. Each
// is brought into one turn first (exactly), so that large angles keep their digits.
bool sameDirection(double a, double b)
{
    const double turn = 2.0 * kPi;
    // remainder folds the difference into half a turn either way, so values on both sides of 0
    // compare as close: 6.283185307179 against 0 gives about -5.9e-13, which passes.
    return std::fabs(std::remainder(std::fmod(a, turn) - std::fmod(b, turn), turn)) < 1e-12;
}

// The host's own test of a text that reads back to a direction: within 1e-13 radians,
// far below the finest step any kind shows, once both are brought into one turn.
bool readsBackTo(double read, double value)
{
    const double turn = 2.0 * kPi;
    // fmod keeps the sign of its argument, so a negative rest is lifted by one turn to land in the
    // same range as the others.
    const auto oneTurn = [turn](double r) {
        const double x = std::fmod(r, turn);
        return x < 0.0 ? x + turn : x;
    };
    const double d = std::fabs(oneTurn(read) - oneTurn(value));
    // Takes the shorter way round the circle: for 0 and a value 5e-14 below a full turn, d is
    // nearly the whole turn, but turn - d is 5e-14 and counts as read back.
    return std::min(d, turn - d) <= 1e-13;
}

} // namespace

// Lets the struct be a column type in the test tables.
Q_DECLARE_METATYPE(zu::units::AngleSettings)

class tst_Angles : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before each data row, so the rule is in force for every one: a warning
    // about a failed connect fails the test.
    void init() { QTest::failOnWarning(QRegularExpression("QObject::connect")); }

    void formatsEachKindAtItsPrecision_data();
    void formatsEachKindAtItsPrecision();
    void refusesWhatItCannotShow_data();
    void refusesWhatItCannotShow();
    void readsEveryFormAPersonTypes_data();
    void readsEveryFormAPersonTypes();
    void refusesBadText_data();
    void refusesBadText();
    void readsNoSingleCharacterButADigitOrACompassPoint();
    void readsOrRefusesAMegabyte();
    void highPrecisionShowsTheFewestPartsThatReadBack_data();
    void highPrecisionShowsTheFewestPartsThatReadBack();
    void everyShownTextReadsBackToTheValueItShows_data();
    void everyShownTextReadsBackToTheValueItShows();
    void readsItsOwnDmsAsTheGrammarDoes_data();
    void readsItsOwnDmsAsTheGrammarDoes();
};

void tst_Angles::formatsEachKindAtItsPrecision_data()
{
    QTest::addColumn<AngleSettings>("setting");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<QString>("expected");

    const double sample = 45.0 + 30.0 / 60.0 + 15.0 / 3600.0; // 45d30'15"
    QTest::newRow("decimal degrees 4") << settings(DecimalDegrees, 4) << sample << "45.5042";
    QTest::newRow("decimal degrees 45 at 0") << settings(DecimalDegrees, 0) << 45.0 << "45";
    // Rounds to 360.00, which is a full turn and must show as 0.00.
    QTest::newRow("decimal degrees never 360") << settings(DecimalDegrees, 2) << 359.9999 << "0.00";
    QTest::newRow("decimal degrees of a negative angle")
        << settings(DecimalDegrees, 1) << -90.0 << "270.0";
    // Radians carry a rounding step: a half is still rounded as the person reads it.
    QTest::newRow("decimal degrees 7.5 at 0 rounds up")
        << settings(DecimalDegrees, 0) << 7.5 << "8";
    QTest::newRow("decimal degrees 0.245 at 2 rounds up")
        << settings(DecimalDegrees, 2) << 0.245 << "0.25";
    // Base 33.3 clockwise makes 22.8 into 33.3 - 22.8 = 10.5, and the half must still round up to
    // 11 after that subtraction in radians.
    QTest::newRow("half a degree after base and direction")
        << settings(DecimalDegrees, 0, 33.3, true) << 22.8 << "11";
    QTest::newRow("dms 20.5 at 0 rounds up") << settings(Dms, 0) << 20.5 << "21d";
    QTest::newRow("dms half a minute rounds up") << settings(Dms, 1) << 0.5 / 60 << "0d1'";
    // For dms, precision 0 stops at degrees, 1 at minutes and 2 at whole seconds; each step beyond
    // adds a decimal of a second, so 4 shows two and 8 shows six.
    QTest::newRow("dms 4") << settings(Dms, 4) << sample << "45d30'15.00\"";
    QTest::newRow("dms 2") << settings(Dms, 2) << sample << "45d30'15\"";
    QTest::newRow("dms 1") << settings(Dms, 1) << sample << "45d30'";
    // 30'15" is just over half a degree, so whole degrees round up to 46.
    QTest::newRow("dms 0") << settings(Dms, 0) << sample << "46d";
    // 30 degrees in radians may come back a hair below 30; the rounded seconds must carry into
    // minutes and degrees.
    QTest::newRow("dms 30 is never 29d59'60") << settings(Dms, 4) << 30.0 << "30d0'0.00\"";
    QTest::newRow("dms never 360") << settings(Dms, 2) << 359.99999 << "0d0'0\"";
    QTest::newRow("dms 8") << settings(Dms, 8) << 10.25 << "10d15'0.000000\"";
    QTest::newRow("grads 4") << settings(Grads, 4) << sample << "50.5602g";
    QTest::newRow("grads 90 degrees at 0") << settings(Grads, 0) << 90.0 << "100g";
    // 359.999 degrees are 399.9989 grads, which round to 400.00 and so to a full turn.
    QTest::newRow("grads never 400") << settings(Grads, 2) << 359.999 << "0.00g";
    QTest::newRow("radians 4") << settings(Radians, 4) << sample << "0.7942r";
    QTest::newRow("radians 45 degrees at 4") << settings(Radians, 4) << 45.0 << "0.7854r";
    // About 6.28317 rounds to 6.2832, the same four decimals as a full turn, so it shows as zero.
    QTest::newRow("radians never a full turn") << settings(Radians, 4) << 359.999 << "0.0000r";
    // A bearing is counted from north or south: 90 degrees less 45d30'15" leaves 44d29'45" towards
    // east.
    QTest::newRow("surveyor 4") << settings(Surveyor, 4) << sample << "N 44d29'45.00\" E";
    QTest::newRow("surveyor 60") << settings(Surveyor, 0) << 60.0 << "N 30d E";
    QTest::newRow("surveyor 135") << settings(Surveyor, 0) << 135.0 << "N 45d W";
    QTest::newRow("surveyor 225") << settings(Surveyor, 0) << 225.0 << "S 45d W";
    QTest::newRow("surveyor 315") << settings(Surveyor, 0) << 315.0 << "S 45d E";
    QTest::newRow("surveyor north") << settings(Surveyor, 0) << 90.0 << "N";
    QTest::newRow("surveyor east") << settings(Surveyor, 0) << 0.0 << "E";
    QTest::newRow("surveyor west") << settings(Surveyor, 3) << 180.0 << "W";
    QTest::newRow("surveyor south") << settings(Surveyor, 1) << 270.0 << "S";
    // The bearing is 0.2 degrees off north and rounds to nothing, so the compass letter stands
    // alone.
    QTest::newRow("surveyor rounds to north") << settings(Surveyor, 0) << 89.8 << "N";
    // Here the bearing from south is 89.8 degrees; it rounds to 90, which is plain east.
    QTest::newRow("surveyor rounds to east") << settings(Surveyor, 0) << 359.8 << "E";
    // 60.5 lies 29.5 degrees from north, which rounds up to 30. Rounding the direction first would
    // give 61 and a bearing of 29.
    QTest::newRow("surveyor rounds the bearing, not the direction")
        << settings(Surveyor, 0) << 60.5 << "N 30d E";
    QTest::newRow("surveyor ignores base and direction")
        << settings(Surveyor, 0, 90.0, true) << 60.0 << "N 30d E";
    // With a clockwise direction the shown angle is base minus value, 90 - 0 = 90;
    // counter-clockwise it is value minus base, 0 - 90 = -90, shown as 270.
    QTest::newRow("base 90 clockwise shows east as 90")
        << settings(DecimalDegrees, 0, 90.0, true) << 0.0 << "90";
    QTest::newRow("base 90 clockwise shows north as 0")
        << settings(DecimalDegrees, 0, 90.0, true) << 90.0 << "0";
    QTest::newRow("base 90 counter-clockwise shows east as 270")
        << settings(DecimalDegrees, 0, 90.0, false) << 0.0 << "270";
    QTest::newRow("clockwise from east") << settings(Dms, 1, 0.0, true) << 90.0 << "270d0'";
    // 90 degrees less the base of 45 leaves 45 degrees, which are 50 grads.
    QTest::newRow("base in grads") << settings(Grads, 0, 45.0, false) << 90.0 << "50g";
}

void tst_Angles::formatsEachKindAtItsPrecision()
{
    QFETCH(AngleSettings, setting);
    QFETCH(double, degrees);
    QFETCH(QString, expected);
    std::wstring text;
    QVERIFY(formatAngle(radians(degrees), setting, text));
    QCOMPARE(shown(text), expected);
}

void tst_Angles::refusesWhatItCannotShow_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<AngleSettings>("setting");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("NaN") << nan << settings(DecimalDegrees, 0);
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << settings(Surveyor, 0);
    QTest::newRow("kind -1") << 1.0 << settings(-1, 0);
    QTest::newRow("kind 5") << 1.0 << settings(5, 0);
    QTest::newRow("precision 9") << 1.0 << settings(Dms, 9);
    QTest::newRow("precision -1") << 1.0 << settings(Grads, -1);
    QTest::newRow("base NaN") << 1.0 << AngleSettings { Radians, 2, nan, false };
}

void tst_Angles::refusesWhatItCannotShow()
{
    QFETCH(double, value);
    QFETCH(AngleSettings, setting);
    // Starts with old text to show that a refused call empties its output. parseAngle differs: it
    // leaves its output as it was.
    std::wstring text = L"stale";
    QVERIFY(!formatAngle(value, setting, text));
    QVERIFY(text.empty());
    QVERIFY(!formatAngleHighPrecision(value, setting, text));
    QVERIFY(text.empty());
}

void tst_Angles::readsEveryFormAPersonTypes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<AngleSettings>("setting");
    QTest::addColumn<double>("degrees");

    const AngleSettings plain = settings(DecimalDegrees, 0);
    QTest::newRow("decimal degrees") << "45.5" << plain << 45.5;
    // A mark in the text decides the unit and the kind in the settings counts only for bare
    // numbers: 50g is 45 degrees although the kind is decimal degrees.
    QTest::newRow("grads mark overrides the kind") << "50g" << plain << 45.0;
    QTest::newRow("upper-case grads mark") << "50G" << settings(Radians, 0) << 45.0;
    QTest::newRow("radians mark") << "0.5r" << plain << 0.5 * 180.0 / kPi;
    QTest::newRow("degree mark in radians") << "90d" << settings(Radians, 0) << 90.0;
    QTest::newRow("degree sign") << QString::fromUtf16(u"45\u00B0") << plain << 45.0;
    QTest::newRow("dms") << "45d30'15\"" << plain << 45.0 + 30.0 / 60 + 15.0 / 3600;
    QTest::newRow("dms decimal seconds") << "10d15'0.5\"" << plain << 10.25 + 0.5 / 3600;
    QTest::newRow("dms degrees and minutes") << "45D30'" << plain << 45.5;
    // Minutes may be left out: 36 seconds are 0.01 degrees.
    QTest::newRow("dms degrees and seconds") << "45d36\"" << plain << 45.01;
    QTest::newRow("minutes alone") << "30'" << plain << 0.5;
    QTest::newRow("minutes and seconds") << "1'30\"" << plain << 0.025;
    QTest::newRow("bare number in grads") << "100" << settings(Grads, 0) << 90.0;
    QTest::newRow("bare number in radians") << "1" << settings(Radians, 0) << 180.0 / kPi;
    // In the dms and surveyor's kinds, a number without marks is decimal degrees.
    QTest::newRow("bare number in dms") << "22.5" << settings(Dms, 0) << 22.5;
    QTest::newRow("bare number in surveyor's") << "30" << settings(Surveyor, 0) << 30.0;
    // From north towards east: 90 - 45.5 = 44.5. The west row below adds instead, 90 + 45.5 =
    // 135.5.
    QTest::newRow("bearing without blanks") << "N45d30'E" << plain << 44.5;
    QTest::newRow("bearing south west") << "S45dW" << plain << 225.0;
    QTest::newRow("bearing north west") << "N 45d30' W" << plain << 135.5;
    QTest::newRow("bearing with a bare number") << "S 45 E" << plain << 315.0;
    QTest::newRow("bearing in lower case") << "n 30 e" << plain << 60.0;
    // 90 is the largest amount a bearing takes, and it lands exactly on east.
    QTest::newRow("bearing of 90") << "N 90d E" << plain << 0.0;
    QTest::newRow("north") << "N" << plain << 90.0;
    QTest::newRow("south") << "S" << plain << 270.0;
    QTest::newRow("east") << "E" << plain << 0.0;
    QTest::newRow("west") << "w" << plain << 180.0;
    QTest::newRow("negative angle") << "-90" << plain << 270.0;
    QTest::newRow("full turn") << "360" << plain << 0.0;
    QTest::newRow("full turn of grads") << "400g" << plain << 0.0;
    QTest::newRow("two turns and a half degree") << "720.5" << plain << 0.5;
    QTest::newRow("blanks around") << "  12.5 " << plain << 12.5;
    QTest::newRow("scientific number") << "4.5e1" << plain << 45.0;
    // Reading undoes the base and direction: clockwise is base minus the number, 90 - 90 = 0, and
    // counter-clockwise is base plus the number, 90 + 90 = 180.
    QTest::newRow("base 90 clockwise: 90 is east")
        << "90" << settings(DecimalDegrees, 0, 90, true) << 0.0;
    QTest::newRow("base 90 clockwise: 0 is north")
        << "0" << settings(DecimalDegrees, 0, 90, true) << 90.0;
    QTest::newRow("base 90 counter-clockwise")
        << "90" << settings(DecimalDegrees, 0, 90, false) << 180.0;
    QTest::newRow("clockwise dms") << "90d" << settings(Dms, 0, 0, true) << 270.0;
    QTest::newRow("a bearing ignores the base") << "N" << settings(Surveyor, 0, 90, true) << 90.0;
    // formatAngle refuses a precision above 8, but parseAngle must not look at it.
    QTest::newRow("reading needs no precision") << "12" << settings(DecimalDegrees, 99) << 12.0;
}

void tst_Angles::readsEveryFormAPersonTypes()
{
    QFETCH(QString, text);
    QFETCH(AngleSettings, setting);
    QFETCH(double, degrees);
    // Outside the range checked below, so a call that returns true without setting the value
    // fails.
    double value = -1.0;
    QVERIFY(parseAngle(text.toStdWString(), setting, value));
    // Checked apart from the direction, because sameDirection ignores whole turns: -90 must come
    // back as 270 degrees and 360 as 0.
    QVERIFY2(value >= 0.0 && value < 2.0 * kPi, qPrintable(describe(value)));
    QVERIFY2(sameDirection(value, radians(degrees)), qPrintable(describe(value)));
}

void tst_Angles::refusesBadText_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << " \t ";
    QTest::newRow("a fraction") << "1/0";
    QTest::newRow("overflow") << "1e999";
    // 1e306 itself fits a double, but the same angle in seconds, 3.6e309, does not.
    QTest::newRow("overflow in dms") << "1e306d";
    QTest::newRow("NaN") << "NaN";
    QTest::newRow("inf") << "inf";
    QTest::newRow("trailing letters") << "45d30'15\"x";
    QTest::newRow("two marks") << "45dd";
    QTest::newRow("grads then minutes") << "45g30'";
    QTest::newRow("minutes without their mark") << "45d30";
    // Minutes may stand alone, as 30' does among the accepted forms; seconds may not.
    QTest::newRow("seconds alone") << "15\"";
    QTest::newRow("quote alone") << "'";
    QTest::newRow("double quote alone") << "\"";
    QTest::newRow("mark alone") << "d";
    QTest::newRow("blank before the mark") << "45 d";
    QTest::newRow("two numbers") << "4 5";
    QTest::newRow("two signs") << "--5";
    QTest::newRow("bearing beyond 90") << "N 100d E";
    QTest::newRow("bearing in grads") << "N 50g E";
    QTest::newRow("bearing without its second letter") << "N45";
    QTest::newRow("bearing with a signed amount") << "N -5 E";
    QTest::newRow("two compass letters") << "NE";
    QTest::newRow("number and a letter") << "45E";
    QTest::newRow("decimal comma") << "22,5";
    // The length is given because the text would otherwise end at the NUL; the NUL must not cut
    // the text short and let a plain 4 through.
    QTest::newRow("embedded NUL") << QString::fromUtf16(u"4\u00005", 3);
}

void tst_Angles::refusesBadText()
{
    QFETCH(QString, text);
    double value = 42.0;
    QVERIFY(!parseAngle(text.toStdWString(), settings(DecimalDegrees, 0), value));
    // A refusal must leave the caller's value alone.
    QCOMPARE(value, 42.0);
}

void tst_Angles::readsNoSingleCharacterButADigitOrACompassPoint()
{
    // Ten digits and the four compass letters in both cases, 18 of the 256 codes. Marks, signs,
    // blanks and the NUL character must be refused on their own.
    const QString accepted = QStringLiteral("0123456789NSEWnsew");
    for (int c = 0; c < 256; ++c) {
        double value = -1.0;
        const bool read = parseAngle(
            std::wstring(1, static_cast<wchar_t>(c)), settings(DecimalDegrees, 0), value);
        QVERIFY2(read == accepted.contains(QChar(c)), qPrintable(QString::number(c)));
    }
}

void tst_Angles::readsOrRefusesAMegabyte()
{
    const std::size_t megabyte = 1 << 20;
    const AngleSettings plain = settings(Dms, 0);
    double value = 0.0;
    QVERIFY(!parseAngle(std::wstring(megabyte, L'9'), plain, value));
    QVERIFY(!parseAngle(std::wstring(megabyte, L'd'), plain, value));
    QVERIFY(!parseAngle(unitstest::everyByteMegabyte(), plain, value));
    QVERIFY(!parseAngle(L"N" + std::wstring(megabyte, L' ') + L"5E", plain, value));
    // Blanks and tabs around the angle do not count against it, even two megabytes of them.
    QVERIFY(parseAngle(
        std::wstring(megabyte, L' ') + L"90d" + std::wstring(megabyte, L'\t'), plain, value));
    QVERIFY(sameDirection(value, radians(90.0)));
}

void tst_Angles::highPrecisionShowsTheFewestPartsThatReadBack_data()
{
    QTest::addColumn<AngleSettings>("setting");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<QString>("expected");

    // The high-precision text starts at the precision of the settings and adds parts until the
    // text reads back to the value: 22.5 fails at 0 and holds at 1.
    QTest::newRow("22.5 at 0") << settings(DecimalDegrees, 0) << 22.5 << "22.5";
    QTest::newRow("no fewer than the setting") << settings(DecimalDegrees, 3) << 22.5 << "22.500";
    // No number of decimals up to 8 gives a third back, so the search ends at 8 and shows that
    // text.
    QTest::newRow("none reads back: 8") << settings(DecimalDegrees, 0) << 1.0 / 3.0 << "0.33333333";
    // The base applies before the decimals are counted: 33.3 - 10.75 = 22.55 needs two.
    QTest::newRow("read back through a base")
        << settings(DecimalDegrees, 0, 33.3, true) << 10.75 << "22.55";
    // The two arrays run in parallel. Of these angles only 22.5 needs minutes; the others stay at
    // whole degrees.
    const double increments[] = { 90.0, 45.0, 30.0, 22.5, 18.0, 15.0, 10.0, 5.0 };
    const char* dms[] = { "90d", "45d", "30d", "22d30'", "18d", "15d", "10d", "5d" };
    for (int i = 0; i < 8; ++i)
        QTest::addRow("dms %s", dms[i]) << settings(Dms, 0) << increments[i] << dms[i];
    // One and a half seconds need the first decimal of a second, which is precision 3.
    QTest::newRow("dms seconds") << settings(Dms, 0) << 10.0 + 1.5 / 3600 << "10d0'1.5\"";
    QTest::newRow("grads") << settings(Grads, 0) << 22.5 << "25g";
    QTest::newRow("surveyor") << settings(Surveyor, 0) << 67.5 << "N 22d30' E";
}

void tst_Angles::highPrecisionShowsTheFewestPartsThatReadBack()
{
    QFETCH(AngleSettings, setting);
    QFETCH(double, degrees);
    QFETCH(QString, expected);
    std::wstring text;
    QVERIFY(formatAngleHighPrecision(radians(degrees), setting, text));
    QCOMPARE(shown(text), expected);
}

void tst_Angles::everyShownTextReadsBackToTheValueItShows_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("precision");
    const char* names[] = { "decimal degrees", "dms", "grads", "radians", "surveyor" };
    for (int kind = DecimalDegrees; kind <= Surveyor; ++kind) {
        // One row for each of the 45 pairs of kind and precision, so a failure names its pair.
        for (int precision = 0; precision <= 8; ++precision)
            QTest::addRow("%s %d", names[kind], precision) << kind << precision;
    }
}

// The values are radians, with and without a base and direction: every text reads
// back to a direction that shows the same text, and the high-precision text is the
// first from the setting up that reads back to the value itself, or the one at 8.
void tst_Angles::everyShownTextReadsBackToTheValueItShows()
{
    QFETCH(int, kind);
    QFETCH(int, precision);
    const AngleSettings choices[]
        = { settings(kind, precision), settings(kind, precision, 123.4, true) };
    int round = 0;
    // Precision stays below 16, so each pair of kind and precision gets a seed of its own. The
    // call returns 400 values.
    std::vector<double> values = unitstest::sampleValues(200, 7321u + kind * 16 + precision);
    // Whole turns less a rounding step (with the first settings), or more (clockwise):
    // they show just under a full turn, which rounds up to one and shows as 0.
    values.insert(values.end(), { 351.85837720205677, 490.08845396000777 });
    for (const double value : values) {
        // The samples come as v, -v, so positive values meet the first settings and negative ones
        // the second. The two added values depend on this too: after an even number of samples the
        // first of them gets the plain settings, the second the clockwise ones.
        const AngleSettings setting = choices[round++ % 2];
        std::wstring text;
        QVERIFY(formatAngle(value, setting, text));
        double back = 0.0;
        QVERIFY2(parseAngle(text, setting, back), qPrintable(shown(text)));
        std::wstring again;
        QVERIFY(formatAngle(back, setting, again));
        // Compares texts and not values, as the text is rounded: 0.5 radians at whole degrees
        // shows 29, which reads back as 29 degrees and not 28.65, but must show 29 again.
        QVERIFY2(again == text,
            qPrintable(describe(value) + ": " + shown(text) + " then " + shown(again)));

        std::wstring high;
        QVERIFY(formatAngleHighPrecision(value, setting, high));
        double read = 0.0;
        QVERIFY(parseAngle(high, setting, read));
        // Repeats the search in the test itself, with formatAngle and parseAngle alone, to get the
        // text that the high-precision call should have chosen.
        AngleSettings first = setting;
        bool someReadsBack = false;
        for (; first.precision <= 8; ++first.precision) {
            std::wstring candidate;
            double candidateValue = 0.0;
            formatAngle(value, first, candidate);
            someReadsBack
                = parseAngle(candidate, first, candidateValue) && readsBackTo(candidateValue, value);
            // Leaves before the increment, so first.precision stays at the step that read back.
            if (someReadsBack)
                break;
        }
        // When no step reads back, the text at 8 is still a rounded one, and its value need not
        // match this closely.
        if (someReadsBack)
            QVERIFY2(sameDirection(read, value), qPrintable(describe(value) + ": " + shown(high)));
        // A loop that found nothing ends at 9, which formatAngle refuses, so it is brought back to
        // 8.
        first.precision = std::min(first.precision, 8);
        std::wstring expected;
        formatAngle(value, first, expected);
        QVERIFY2(high == expected,
            qPrintable(describe(value) + ": " + shown(high) + ", not " + shown(expected)));
    }
}

// The dms texts formatAngle writes are read at once; the same text with an upper-case
// degree mark goes through the whole grammar. Both must give the same direction, bit for
// bit, in every unit and with a base and direction.
void tst_Angles::readsItsOwnDmsAsTheGrammarDoes_data()
{
    QTest::addColumn<QStringList>("texts");
    QStringList written;
    for (int precision = 0; precision <= 8; ++precision) {
        const AngleSettings settings { Dms, precision, 0.0, false };
        // Values of both signs at all nine precisions, written with neither base nor direction;
        // the test then reads the same texts under other settings.
        for (const double value : unitstest::sampleValues(200, 29u + precision)) {
            std::wstring text;
            QVERIFY(formatAngle(value, settings, text));
            written << shown(text);
        }
    }
    QTest::newRow("written by the format") << written;
    // Some of these are meant to be refused, such as 12d30'5 without its seconds mark. The test
    // asks only that both ways of reading agree, on refusal as well as on value.
    QTest::newRow("edges") << QStringList { "0d", "359d59'59.999999\"", "-45d30'", "400d",
        "999999d999999'999999.99999999\"", "1d2'3.123456789\"", "1234567d", "12d60'60\"", "12d30'",
        "12d30'5", "12d30'5.\"", "12d30'.5\"", "12d'5\"" };
}

void tst_Angles::readsItsOwnDmsAsTheGrammarDoes()
{
    QFETCH(QStringList, texts);
    // The second settings have a base of 0.3 radians, and the third a kind that the degree mark
    // must override.
    for (const AngleSettings& settings :
        { AngleSettings { Dms, 4, 0.0, false }, AngleSettings { DecimalDegrees, 2, 0.3, true },
            AngleSettings { Radians, 4, 0.0, false } }) {
        for (const QString& text : texts) {
            // In these texts d occurs only as the degree mark, so nothing else changes.
            const QString general = QString(text).replace(u'd', u'D');
            double atOnce = -999.0;
            double read = -999.0;
            const bool readAtOnce = parseAngle(text.toStdWString(), settings, atOnce);
            QCOMPARE(readAtOnce, parseAngle(general.toStdWString(), settings, read));
            // Uses == because QCOMPARE allows doubles a small difference. Refused texts have no
            // values to compare.
            QVERIFY2(!readAtOnce || atOnce == read,
                qPrintable(text + ": " + describe(atOnce) + ", " + describe(read)));
        }
    }
}

QTEST_GUILESS_MAIN(tst_Angles)
#include "tst_angles.moc"
