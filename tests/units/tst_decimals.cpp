// The units' exact decimals in machine integers against the digit strings they stand in
// for. Every decimal of up to 18 digits has a long twin: the same value with zeros after
// its digits, past 18 of them, and the exponent lowered to match. Each operation must give
// the same value on both, over many seeded values; and the 15 digits an angle is read to,
// taken from the shortest text, must be those the standard library rounds to; turns are
// taken off an angle exactly as fmod takes them.

#include "Decimal.h"
#include "Text.h"
#include "UnitsTestData.h"
#include "ZuUnits.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

using namespace zu::units::detail;

namespace {

// The same value as a decimal of more than 18 digits: the long way's form.
Decimal longTwin(const Decimal& d)
{
    const int zeros = 25;
    return decimalOf(std::to_string(d.whole) + std::string(zeros, '0'), d.exponent - zeros);
}

// A decimal's value as text, alike for both forms: digits without trailing zeros, and
// the power of ten of the last one.
QString valueOf(const Decimal& d)
{
    std::string digits = d.digits.empty() ? std::to_string(d.whole) : d.digits;
    int exponent = d.exponent;
    if (digits == "0")
        return QStringLiteral("0");
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    return QString::fromStdString(digits) + 'e' + QString::number(exponent);
}

QString valueOf(const Split& s)
{
    return valueOf(s.quotient) + " r " + QString::number(s.remainder);
}

// Short decimals as the formatters and readers make them: shortest texts of the sample
// values, and some at fixed decimals.
std::vector<Decimal> sampleDecimals()
{
    std::vector<Decimal> decimals;
    for (const double v : unitstest::sampleValues(400, 7u)) {
        decimals.push_back(shortestDecimal(v));
        decimals.push_back(fixedDecimal(v, 3));
    }
    return decimals;
}

} // namespace

class tst_Decimals : public QObject {
    Q_OBJECT

private slots:
    void shortAndLongFormsAgree();
    void readsLongDigitsAsTheirShortValue_data();
    void readsLongDigitsAsTheirShortValue();
    void fifteenDigitsAreThoseTheStandardLibraryRoundsTo();
    void turnsAreTakenOffAsFmodTakesThem();
};

void tst_Decimals::shortAndLongFormsAgree()
{
    const std::vector<Decimal> decimals = sampleDecimals();
    for (std::size_t i = 0; i < decimals.size(); ++i) {
        const Decimal& d = decimals[i];
        if (isZero(d))
            continue;
        const Decimal& other = decimals[(i * 7 + 3) % decimals.size()];
        const Decimal twin = longTwin(d);
        QVERIFY(d.digits.empty() && !twin.digits.empty());
        const QString what = valueOf(d);

        double shortValue = 0.0;
        double longValue = 0.0;
        QVERIFY(toDouble(d, shortValue) && toDouble(twin, longValue));
        QCOMPARE(shortValue, longValue);
        QCOMPARE(leadingPower(d), leadingPower(twin));

        for (const std::uint32_t factor : { 1u, 12u, 256u, 3600u, 4294967295u })
            QCOMPARE(valueOf(multiplied(d, factor)), valueOf(multiplied(twin, factor)));

        Decimal shortSum;
        Decimal longSum;
        QVERIFY(addExactly(d, other, shortSum) && addExactly(twin, longTwin(other), longSum));
        QCOMPARE(valueOf(shortSum), valueOf(longSum));

        for (int p = 0; p <= kMaxPrecision; ++p) {
            const auto steps = static_cast<std::uint32_t>(powerOf(2, p));
            const std::uint64_t perFoot = 12 * powerOf(10, p);
            QCOMPARE(roundedUnits(d, p), roundedUnits(twin, p));
            QVERIFY2(valueOf(roundedAndDivided(d, 1, p, perFoot))
                    == valueOf(roundedAndDivided(twin, 1, p, perFoot)),
                qPrintable(what + " at " + QString::number(p)));
            QVERIFY2(valueOf(roundedAndDivided(d, steps, 0, 12 * steps))
                    == valueOf(roundedAndDivided(twin, steps, 0, 12 * steps)),
                qPrintable(what + " in " + QString::number(steps) + "ths"));
        }
    }
}

void tst_Decimals::readsLongDigitsAsTheirShortValue_data()
{
    QTest::addColumn<bool>("angle");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("padded");

    const QString zeros(24, '0');
    QTest::newRow("decimals") << false << "1234.5678"
                              << "1234.5678" + zeros;
    QTest::newRow("leading zeros") << false << "0.25" << zeros + "0.25";
    QTest::newRow("feet and inches") << false << "1'-3.5\""
                                     << "1'-3.5" + zeros + "\"";
    QTest::newRow("feet with decimals") << false << "2.75'"
                                        << "2.75" + zeros + "'";
    QTest::newRow("fraction") << false << "3 5/16\""
                              << "3 " + zeros + "5/" + zeros + "16\"";
    QTest::newRow("exponent") << false << "1.5e3"
                              << "1.5" + zeros + "e3";
    QTest::newRow("dms") << true << "45d30'15.25\""
                         << "45d30'15.25" + zeros + "\"";
    QTest::newRow("bearing") << true << "N 45d30.5' E"
                             << "N " + zeros + "45d30.5" + zeros + "' E";
}

void tst_Decimals::readsLongDigitsAsTheirShortValue()
{
    QFETCH(bool, angle);
    QFETCH(QString, text);
    QFETCH(QString, padded);
    const zu::units::AngleSettings settings { 1, 4, 0.0, false };
    const auto read = [&](const QString& t, double& value) {
        return angle ? zu::units::parseAngle(t.toStdWString(), settings, value)
                     : zu::units::parseDistance(t.toStdWString(), value);
    };
    double value = 0.0;
    double paddedValue = 0.0;
    QVERIFY(read(text, value));
    QVERIFY(read(padded, paddedValue));
    QCOMPARE(paddedValue, value);
}

// The shortest text decides unless its digits end on a midpoint of the 15-digit grid;
// the seeded values must reach that case too.
void tst_Decimals::fifteenDigitsAreThoseTheStandardLibraryRoundsTo()
{
    QRandomGenerator random(11u);
    int midpoints = 0;
    for (int i = 0; i < 200000; ++i) {
        double v = std::pow(10.0, random.bounded(10.0) - 3.0);
        if (i % 2 == 1) { // amounts as angles produce them: a grid times a conversion
            v = std::round(v * 3600.0) / 3600.0
                * (i % 4 == 1 ? 60.0 : 180.0 / 3.14159265358979323846);
        }
        const int scale = i % (kMaxPrecision + 1);

        char text[64];
        const char* end
            = std::to_chars(text, text + sizeof text, v, std::chars_format::scientific).ptr;
        const char* mark = std::find(static_cast<const char*>(text), end, 'e');
        const auto digits = mark - text - (mark - text > 1 ? 1 : 0);
        if (digits == 16 && mark[-1] == '5')
            ++midpoints;

        end = std::to_chars(text, text + sizeof text, v, std::chars_format::scientific, 14).ptr;
        mark = std::find(static_cast<const char*>(text), end, 'e');
        std::string fifteen(static_cast<const char*>(text), mark);
        fifteen.erase(1, 1); // the point
        int power = 0;
        std::from_chars(mark + 1 + (mark[1] == '+' ? 1 : 0), end, power);
        const Decimal exact = decimalOf(fifteen, power - 14);

        std::uint64_t units = 0;
        QVERIFY(roundedSignificant(v, 15, scale, units));
        QVERIFY2(std::to_string(units) == roundedUnits(exact, scale),
            qPrintable(unitstest::describe(v) + " at " + QString::number(scale) + ": "
                + QString::number(units) + " against "
                + QString::fromStdString(roundedUnits(exact, scale))));
    }
    QVERIFY(midpoints > 0);
}

// Bit for bit, with the quotient just below a whole number of turns where its rounding
// makes one too many, and values beyond 2^52 turns.
void tst_Decimals::turnsAreTakenOffAsFmodTakesThem()
{
    QRandomGenerator random(13u);
    const double turns[] = { 2.0 * 3.14159265358979323846, 360.0, 400.0 };
    for (int i = 0; i < 300000; ++i) {
        const double turn = turns[i % 3];
        double x = 0.0;
        switch (i % 4) {
        case 0: // around a whole number of turns
            x = std::nextafter(
                double(random.bounded(100000000)) * turn, random.bounded(2) ? 1e300 : -1e300);
            break;
        case 1:
            x = std::ldexp(double(random.generate64() >> 11), random.bounded(120) - 60);
            break;
        case 2:
            x = std::pow(10.0, random.bounded(20.0) - 6.0);
            break;
        default:
            x = double(random.bounded(100000000)) * turn;
        }
        x = random.bounded(2) ? -x : x;
        const double expected = std::fmod(x, turn);
        const double got = withinTurn(x, turn);
        QVERIFY2(std::memcmp(&expected, &got, sizeof got) == 0,
            qPrintable(unitstest::describe(x) + " by " + QString::number(turn)));
    }
}

QTEST_GUILESS_MAIN(tst_Decimals)
#include "tst_decimals.moc"
