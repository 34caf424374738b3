/*
 * Checks that distances are written as text and read back correctly in five notations, numbered 1
 * to 5. Tables of fixed cases pin down the rounding, the accepted spellings and the refusals.
 * Seeded values then go through formatDistance, parseDistance and formatDistance again, so that
 * writer and reader check each other, and the high-precision writer is held against a plain search
 * over the precisions. The tests share no data, but the locale test changes process-wide state,
 * which it has to put back for those that run after it.
 */
#include "UnitsTestData.h"
#include "ZuUnits.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>

using namespace zu::units;
using unitstest::describe;
using unitstest::shown;

namespace {

// The numbers passed as the kind. They must stay consecutive from Scientific to Fractional: the
// round-trip table loops from one to the other and uses the kind as an index into its names.
constexpr int Scientific = 1;
constexpr int Decimal = 2;
constexpr int Engineering = 3;
constexpr int Architectural = 4;
constexpr int Fractional = 5;

// A refusal comes back as a text no format writes, so a comparison fails showing "<refused>".
// QVERIFY can't be used here, as it returns without a value.
QString format(double value, int kind, int precision)
{
    std::wstring text;
    return formatDistance(value, kind, precision, text) ? shown(text) : QStringLiteral("<refused>");
}

} // namespace

// Qt Test runs each private slot as a test, once for each row its _data partner adds. The column
// names and types there must match the QFETCH lines of the test.
class tst_Distances : public QObject {
    Q_OBJECT

private slots:
    // Qt Test forgets the pattern after each test function, so it is set in init, which runs
    // before each one, and not once for the whole class.
    void init() { QTest::failOnWarning(QRegularExpression("QObject::connect")); }

    void formatsEachKindAtItsPrecision_data();
    void formatsEachKindAtItsPrecision();
    void refusesWhatItCannotShow_data();
    void refusesWhatItCannotShow();
    void refusesAScientificTextPastTheLargestDouble();
    void readsEveryFormAPersonTypes_data();
    void readsEveryFormAPersonTypes();
    void refusesBadText_data();
    void refusesBadText();
    void readsNoSingleCharacterButADigit();
    void readsOrRefusesAMegabyte();
    void ignoresTheProcessLocale();
    void highPrecisionShowsTheFewestDecimalsThatReadBack_data();
    void highPrecisionShowsTheFewestDecimalsThatReadBack();
    void everyShownTextReadsBackToTheValueItShows_data();
    void everyShownTextReadsBackToTheValueItShows();
    void readsItsOwnFeetAndInchesAsTheGrammarDoes_data();
    void readsItsOwnFeetAndInchesAsTheGrammarDoes();
};

void tst_Distances::formatsEachKindAtItsPrecision_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("precision");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    // For the first three kinds the precision is a number of decimals, and halves go away from
    // zero: 15 at 0 is 1.5E+01 and becomes 2E+01. When rounding carries past 9.99 the exponent has
    // to move as well: 9.996 at 2 would be 10.00E+00 and is written 1.00E+01.
    QTest::newRow("scientific 15.5 at 4") << Scientific << 4 << 15.5 << "1.5500E+01";
    QTest::newRow("scientific 15 at 0") << Scientific << 0 << 15.0 << "2E+01";
    QTest::newRow("scientific 0 at 4") << Scientific << 4 << 0.0 << "0.0000E+00";
    QTest::newRow("scientific carry into the exponent") << Scientific << 2 << 9.996 << "1.00E+01";
    QTest::newRow("scientific small negative") << Scientific << 3 << -0.00012345 << "-1.235E-04";
    QTest::newRow("scientific three-digit exponent") << Scientific << 1 << 1.25e300 << "1.3E+300";

    QTest::newRow("decimal 15.5 at 4") << Decimal << 4 << 15.5 << "15.5000";
    QTest::newRow("decimal 15.5 at 0") << Decimal << 0 << 15.5 << "16";
    QTest::newRow("decimal -1234.5 at 2") << Decimal << 2 << -1234.5 << "-1234.50";
    QTest::newRow("decimal 0.125 at 2 rounds half up") << Decimal << 2 << 0.125 << "0.13";
    // The double nearest 2.675 lies slightly below it, so rounding the stored value would give
    // 2.67. The digits a person sees are what is rounded.
    QTest::newRow("decimal 2.675 at 2 as read, not as stored") << Decimal << 2 << 2.675 << "2.68";
    QTest::newRow("decimal -2.675 at 2 away from zero") << Decimal << 2 << -2.675 << "-2.68";
    // The sign is decided after rounding: a value that rounds to zero is written without one.
    QTest::newRow("decimal -0.00001 at 4 has no sign") << Decimal << 4 << -0.00001 << "0.0000";
    QTest::newRow("decimal negative zero") << Decimal << 2 << -0.0 << "0.00";
    QTest::newRow("decimal 0.5 at 0") << Decimal << 0 << 0.5 << "1";
    QTest::newRow("decimal 9.9999 at 3 carries") << Decimal << 3 << 9.9999 << "10.000";
    // Scaled to one decimal this is 10^21, more than a 64-bit integer holds, so the digits have to
    // come another way than through one.
    QTest::newRow("decimal 1e20 at 1") << Decimal << 1 << 1e20 << "100000000000000000000.0";
    QTest::newRow("decimal 1e-7 at 8") << Decimal << 8 << 1e-7 << "0.00000010";

    QTest::newRow("engineering 15.5 at 4") << Engineering << 4 << 15.5 << "1'-3.5000\"";
    QTest::newRow("engineering 12 at 4") << Engineering << 4 << 12.0 << "1'-0.0000\"";
    QTest::newRow("engineering 0.5 at 4") << Engineering << 4 << 0.5 << "0.5000\"";
    QTest::newRow("engineering -15.5 at 2") << Engineering << 2 << -15.5 << "-1'-3.50\"";
    // Rounding comes before the split into feet and inches. Split first, 11.999 would have no feet
    // and its inches would round to 12.00", a text with a whole foot left in the inches.
    QTest::newRow("engineering 11.999 at 2 rounds before splitting")
        << Engineering << 2 << 11.999 << "1'-0.00\"";
    QTest::newRow("engineering 30 at 0") << Engineering << 0 << 30.0 << "2'-6\"";

    // For the last two kinds the precision is a power of two: 4 means sixteenths, 8 means 256ths.
    // 15.3 at 4 leaves 0.3 * 16 = 4.8, rounded to 5/16. Fractions are reduced, so 12.5 at 3 shows
    // 4/8 as 1/2. Whole inches of zero are written after feet, as in 1'-0 1/2", but dropped when
    // the fraction stands alone.
    QTest::newRow("architectural 15.5 at 4") << Architectural << 4 << 15.5 << "1'-3 1/2\"";
    QTest::newRow("architectural 15.3 at 4") << Architectural << 4 << 15.3 << "1'-3 5/16\"";
    QTest::newRow("architectural 12.5 at 3") << Architectural << 3 << 12.5 << "1'-0 1/2\"";
    QTest::newRow("architectural 0.5 at 4") << Architectural << 4 << 0.5 << "1/2\"";
    QTest::newRow("architectural -0.5 at 1") << Architectural << 1 << -0.5 << "-1/2\"";
    // 0.99 of an inch is 7.92 eighths and rounds to 8, which carries through the inches into the
    // feet: 36 inches, 3'-0".
    QTest::newRow("architectural 35.99 at 3") << Architectural << 3 << 35.99 << "3'-0\"";
    QTest::newRow("architectural 0 at 4") << Architectural << 4 << 0.0 << "0\"";
    QTest::newRow("architectural 15.5 at 0") << Architectural << 0 << 15.5 << "1'-4\"";
    QTest::newRow("architectural 3.75 at 8") << Architectural << 8 << 3.75 << "3 3/4\"";
    QTest::newRow("architectural -0.01 at 2 has no sign") << Architectural << 2 << -0.01 << "0\"";
    // The double's own step (1/128 here) is coarser than a 256th: the value itself is shown,
    // never a fraction nearer its shortest decimal that no double holds.
    QTest::newRow("architectural past the double's step")
        << Architectural << 8 << -36811267018834.49 << "-3067605584902'-10 63/128\"";

    QTest::newRow("fractional 15.5 at 4") << Fractional << 4 << 15.5 << "15 1/2";
    QTest::newRow("fractional 0.01 at 8") << Fractional << 8 << 0.01 << "3/256";
    QTest::newRow("fractional -2.25 at 2") << Fractional << 2 << -2.25 << "-2 1/4";
    QTest::newRow("fractional 1.2 at 2") << Fractional << 2 << 1.2 << "1 1/4";
    QTest::newRow("fractional 0.9 at 1 rounds up to whole") << Fractional << 1 << 0.9 << "1";
    QTest::newRow("fractional 0 at 3") << Fractional << 3 << 0.0 << "0";
}

void tst_Distances::formatsEachKindAtItsPrecision()
{
    QFETCH(int, kind);
    QFETCH(int, precision);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(format(value, kind, precision), expected);
}

void tst_Distances::refusesWhatItCannotShow_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("precision");

    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << Decimal << 4;
    QTest::newRow("infinity") << inf << Architectural << 4;
    QTest::newRow("minus infinity") << -inf << Engineering << 4;
    // The kinds and precisions from here on lie just outside the accepted ranges, 1 to 5 and 0 to
    // 8.
    QTest::newRow("kind 0") << 1.0 << 0 << 4;
    QTest::newRow("kind 6") << 1.0 << 6 << 4;
    QTest::newRow("precision -1") << 1.0 << Decimal << -1;
    QTest::newRow("precision 9") << 1.0 << Fractional << 9;
}

void tst_Distances::refusesWhatItCannotShow()
{
    QFETCH(double, value);
    QFETCH(int, kind);
    QFETCH(int, precision);
    // The old content makes sure that a refusal empties the text and doesn't just leave it alone.
    std::wstring text = L"stale";
    QVERIFY(!formatDistance(value, kind, precision, text));
    QVERIFY(text.empty());
    QVERIFY(!formatDistanceHighPrecision(value, kind, precision, text));
    QVERIFY(text.empty());
}

// Rounded to few digits the largest double becomes 2E+308, which reads back to nothing;
// high precision goes on to a precision that shows it.
void tst_Distances::refusesAScientificTextPastTheLargestDouble()
{
    // Precisions 0 to 4 all round up past the largest double, 1.7977E+308 being the last. From 5
    // on the text can be read, but none up to 8 gives back the exact value, so the search ends at
    // 8 decimals.
    const double largest = std::numeric_limits<double>::max();
    std::wstring text = L"stale";
    QVERIFY(!formatDistance(largest, Scientific, 0, text));
    QVERIFY(text.empty());
    QVERIFY(formatDistanceHighPrecision(largest, Scientific, 0, text));
    QCOMPARE(shown(text), QStringLiteral("1.79769313E+308"));
}

void tst_Distances::readsEveryFormAPersonTypes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("feet, dash, inches and fraction") << "1'-3 1/2\"" << 15.5;
    // The sign covers feet and inches together: -(120 + 5) = -125, not -120 + 5 = -115.
    QTest::newRow("one sign for the whole value") << "-10'5\"" << -125.0;
    QTest::newRow("decimal feet") << "1.5'" << 18.0;
    // After a foot mark the dash only separates: 12 + 2 = 14, not 10. Between a whole number and a
    // fraction it joins the two in the same way.
    QTest::newRow("dash after feet is a separator") << "1'-2\"" << 14.0;
    QTest::newRow("blank after feet") << "1' 2\"" << 14.0;
    QTest::newRow("nothing after feet") << "1'2\"" << 14.0;
    QTest::newRow("feet alone") << "3'" << 36.0;
    QTest::newRow("dash between whole and fraction") << "2-1/4" << 2.25;
    QTest::newRow("blank between whole and fraction") << "15 1/2" << 15.5;
    QTest::newRow("fraction with inch mark") << "1/2\"" << 0.5;
    QTest::newRow("negative fraction") << "-1/2\"" << -0.5;
    QTest::newRow("fraction of thirds") << "1/3" << 1.0 / 3.0;
    QTest::newRow("improper fraction") << "5/4" << 1.25;
    QTest::newRow("engineering text") << "-1'-3.50\"" << -15.5;
    QTest::newRow("scientific text") << "1.5500E+01" << 15.5;
    QTest::newRow("lower-case exponent") << "25e-1" << 2.5;
    QTest::newRow("blanks around") << " \t22.5  " << 22.5;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("plus sign") << "+3" << 3.0;
    QTest::newRow("leading zeros") << "007.25" << 7.25;
    QTest::newRow("zero") << "0" << 0.0;
    // Too small for a double reads as zero, whereas too large is refused, as 1e999 is among the
    // bad texts.
    QTest::newRow("below the smallest double") << "1e-400" << 0.0;
    // Summed as decimals: 1224 + 10.5678 as doubles would miss 1234.5678 by one step.
    QTest::newRow("feet and decimal inches exactly") << "102'-10.5678\"" << 1234.5678;
    QTest::newRow("huge feet") << "1e300'" << 1.2e301;
}

void tst_Distances::readsEveryFormAPersonTypes()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    // No row expects this value, so a reader that returns true without storing a result is caught.
    double value = -999.0;
    QVERIFY(parseDistance(text.toStdWString(), value));
    QCOMPARE(value, expected);
}

void tst_Distances::refusesBadText_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("zero denominator") << "1/0";
    QTest::newRow("zero denominator after whole") << "5 1/0\"";
    QTest::newRow("overflow") << "1e999";
    // 1e308 itself fits in a double, but twelve times it doesn't: the range has to be checked on
    // the inches.
    QTest::newRow("overflow in feet") << "1e308'";
    QTest::newRow("NaN") << "NaN";
    QTest::newRow("inf") << "inf";
    QTest::newRow("inch mark alone") << "\"";
    QTest::newRow("foot mark alone") << "'";
    QTest::newRow("two inch marks") << "3\"\"";
    QTest::newRow("two foot marks") << "1''";
    QTest::newRow("feet twice") << "1'2'";
    QTest::newRow("dash with nothing after") << "1'-";
    QTest::newRow("sign alone") << "-";
    QTest::newRow("two signs") << "--1";
    QTest::newRow("blank after sign") << "- 1";
    QTest::newRow("two numbers") << "1 2";
    // A dash or a blank joins a whole number only to a fraction, so 2-1/4 is read while 5-2 and 1
    // 2 are not.
    QTest::newRow("subtraction is not read") << "5-2";
    QTest::newRow("double fraction") << "1/2/3";
    QTest::newRow("decimal fraction") << "1.5/2";
    QTest::newRow("two points") << "1.2.3";
    QTest::newRow("exponent without digits") << "1e";
    QTest::newRow("point alone") << ".";
    QTest::newRow("decimal comma") << "1,5";
    QTest::newRow("inches then more") << "12\"3";
    QTest::newRow("trailing letters") << "12 in";
    // The length is given because fromUtf16 would otherwise stop at the NUL, leaving a plain 1,
    // which is a valid distance.
    QTest::newRow("embedded NUL") << QString::fromUtf16(u"1\u00002", 3);
    // Unicode counts this character as a digit, but only 0 to 9 are to be read.
    QTest::newRow("non-ASCII digit") << QString::fromUtf16(u"\u0661");
    QTest::newRow("hex") << "0x10";
}

void tst_Distances::refusesBadText()
{
    QFETCH(QString, text);
    // A refused text must leave the caller's value as it was, unlike the formatters, which empty
    // their text.
    double value = 42.0;
    QVERIFY(!parseDistance(text.toStdWString(), value));
    QCOMPARE(value, 42.0);
}

// Points, signs, marks and blanks have a meaning inside a longer text but make no distance alone.
// The codes above 127 include the superscript digits of Latin-1, which must not pass as digits
// either.
void tst_Distances::readsNoSingleCharacterButADigit()
{
    for (int c = 0; c < 256; ++c) {
        const std::wstring text(1, static_cast<wchar_t>(c));
        double value = -1.0;
        const bool read = parseDistance(text, value);
        const bool digit = c >= '0' && c <= '9';
        QVERIFY2(read == digit, qPrintable(QString::number(c)));
        if (digit)
            QCOMPARE(value, double(c - '0'));
    }
}

void tst_Distances::readsOrRefusesAMegabyte()
{
    const std::size_t megabyte = 1 << 20;
    double value = 0.0;
    // A million sevens are well formed but far past the largest double, so it is their size that
    // gets them refused. Blanks around a number are skipped however many there are.
    QVERIFY(!parseDistance(std::wstring(megabyte, L'7'), value));
    QVERIFY(!parseDistance(std::wstring(megabyte, L'\''), value));
    QVERIFY(!parseDistance(unitstest::everyByteMegabyte(), value));
    QVERIFY(
        parseDistance(std::wstring(megabyte, L' ') + L"5" + std::wstring(megabyte, L' '), value));
    QCOMPARE(value, 5.0);
}

// A German locale writes a decimal comma. Machines often carry none ready: one is made
// for the test from the system's locale sources where they are present.
void tst_Distances::ignoresTheProcessLocale()
{
    // Copied into a string because the pointer setlocale returns may be overwritten by the next
    // call.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    QTemporaryDir made;
    const char* german = "de_DE.UTF-8";
    // localedef runs only when the locale can't be set as it is. Where the tool is absent or
    // fails, execute returns something other than 0 and the test goes on to the skip below.
    if (!std::setlocale(LC_NUMERIC, german)
        && QProcess::execute("localedef", { "-i", "de_DE", "-f", "UTF-8", made.filePath(german) })
            == 0) {
        // LOCPATH is where the C library looks for compiled locales, so it has to be set before
        // the second setlocale.
        qputenv("LOCPATH", QFile::encodeName(made.path()));
        std::setlocale(LC_NUMERIC, german);
    }
    // The decimal point actually in force decides, not what setlocale returned: without a comma
    // the test would prove nothing.
    if (std::strcmp(std::localeconv()->decimal_point, ",") != 0) {
        std::setlocale(LC_NUMERIC, previous.c_str());
        QSKIP("no German locale on this machine");
    }
    double value = 0.0;
    const bool read = parseDistance(L"22.5", value);
    const QString text = format(1234.5, Decimal, 2);
    // The locale is put back before the first check. A failing QVERIFY returns at once and would
    // leave the decimal comma to the tests that follow.
    std::setlocale(LC_NUMERIC, previous.c_str());
    qunsetenv("LOCPATH");
    QVERIFY(read);
    QCOMPARE(value, 22.5);
    QCOMPARE(text, QStringLiteral("1234.50"));
}

void tst_Distances::highPrecisionShowsTheFewestDecimalsThatReadBack_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("precision");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no fewer than the setting") << Decimal << 4 << 0.5 << "0.5000";
    // At 0 decimals the text would be 1, which doesn't read back to 0.5; one decimal does.
    QTest::newRow("more than the setting") << Decimal << 0 << 0.5 << "0.5";
    QTest::newRow("none reads back: 8") << Decimal << 4 << 10.0 * std::sqrt(3.0) << "17.32050808";
    QTest::newRow("engineering") << Engineering << 2 << 1234.5678 << "102'-10.5678\"";
    QTest::newRow("architectural exact") << Architectural << 0 << 15.5 << "1'-3 1/2\"";
    // 0.3 * 256 = 76.8, so no fraction up to 256ths is exact and the finest one is shown, rounded
    // to 77. The row above needs only halves and stops there.
    QTest::newRow("architectural finest fraction") << Architectural << 0 << 15.3 << "1'-3 77/256\"";
    QTest::newRow("fractional") << Fractional << 1 << 0.75 << "3/4";
    QTest::newRow("scientific") << Scientific << 0 << 1234.5 << "1.2345E+03";
}

void tst_Distances::highPrecisionShowsTheFewestDecimalsThatReadBack()
{
    QFETCH(int, kind);
    QFETCH(int, precision);
    QFETCH(double, value);
    QFETCH(QString, expected);
    std::wstring text;
    QVERIFY(formatDistanceHighPrecision(value, kind, precision, text));
    QCOMPARE(shown(text), expected);
}

void tst_Distances::everyShownTextReadsBackToTheValueItShows_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("precision");
    // The empty first name stands for kind 0, which doesn't exist, so that a kind is its own
    // index.
    const char* names[]
        = { "", "scientific", "decimal", "engineering", "architectural", "fractional" };
    for (int kind = Scientific; kind <= Fractional; ++kind) {
        for (int precision = 0; precision <= 8; ++precision)
            QTest::addRow("%s %d", names[kind], precision) << kind << precision;
    }
}

void tst_Distances::everyShownTextReadsBackToTheValueItShows()
{
    QFETCH(int, kind);
    QFETCH(int, precision);
    // Each row gets a seed of its own: precision stays below 16, so kind * 16 + precision never
    // repeats. The samples must be values every kind can show at every precision, or the first
    // check fails.
    for (const double value : unitstest::sampleValues(300, 20240917u + kind * 16 + precision)) {
        std::wstring text;
        QVERIFY(formatDistance(value, kind, precision, text));
        double back = 0.0;
        QVERIFY2(parseDistance(text, back), qPrintable(shown(text)));
        // The value read back may differ from the sample, since the text is rounded: 2.675 at 2
        // decimals gives 2.68. What must hold is that writing it again changes nothing.
        std::wstring again;
        QVERIFY(formatDistance(back, kind, precision, again));
        QVERIFY2(again == text,
            qPrintable(describe(value) + ": " + shown(text) + " then " + shown(again)));

        // High precision: the first precision from the setting up whose text is exact.
        std::wstring high;
        QVERIFY(formatDistanceHighPrecision(value, kind, precision, high));
        // Searches again in the plainest way, as a reference for the formatter; -1 means that no
        // precision was exact. A refused candidate is left empty, which the reader refuses too, so
        // it counts as not exact.
        int exactAt = -1;
        for (int p = precision; p <= 8 && exactAt < 0; ++p) {
            std::wstring candidate;
            double read = 0.0;
            formatDistance(value, kind, p, candidate);
            // Compared with ==, because QCOMPARE accepts doubles that differ very slightly and
            // would stop the search too early.
            if (parseDistance(candidate, read) && read == value)
                exactAt = p;
        }
        std::wstring expected;
        formatDistance(value, kind, exactAt < 0 ? 8 : exactAt, expected);
        QVERIFY2(high == expected, qPrintable(describe(value) + ": " + shown(high)));
        double read = 0.0;
        QVERIFY(parseDistance(high, read));
        // Without an exact precision the text at 8 only has to be readable.
        if (exactAt >= 0)
            QCOMPARE(read, value);
    }
}

// The texts the architectural and fractional kinds write are read at once; the same
// text with wider separators goes through the whole grammar. Both must give the same
// double, bit for bit.
void tst_Distances::readsItsOwnFeetAndInchesAsTheGrammarDoes_data()
{
    QTest::addColumn<QStringList>("texts");
    QStringList written;
    for (int kind : { Architectural, Fractional }) {
        for (int precision = 0; precision <= 8; ++precision) {
            for (const double value : unitstest::sampleValues(200, 23u + kind * 16 + precision))
                written << format(value, kind, precision);
        }
    }
    QTest::newRow("written by the formats") << written;
    // Forms near those the formats write: improper fractions, thirds, 512ths, leading zeros, a
    // number past 2^53, a trailing blank, and a zero denominator, which both ways have to refuse.
    QTest::newRow("edges") << QStringList { "0\"", "1/256\"", "255/256", "3/2\"", "1 1/3",
        "2 1/512\"", "12'-0\"", "12'-1/2\"", "-7'-11 63/64\"", "007'-03 01/08\"",
        "123456789012345'-11 255/256\"", "9999999999999999\"", "1'-2 3/4\" ", "1'-2 3/0\"" };
}

// Builds a second spelling of each text with the same value but with spacing the formats never
// write. For example -7'-11 63/64" becomes -7' - 11  63/64", and 1/256" becomes 0' - 1/256".
void tst_Distances::readsItsOwnFeetAndInchesAsTheGrammarDoes()
{
    QFETCH(QStringList, texts);
    for (const QString& text : texts) {
        QString wide = text;
        const bool negative = wide.startsWith(u'-');
        // The sign is taken off first and put back last, so that it stays in front of the added
        // feet; otherwise -1/2" would turn into 0'--1/2".
        if (negative)
            wide.remove(0, 1);
        // Zero feet are added before the dashes are widened, so the added dash gets its blanks as
        // well.
        if (!wide.contains(u'\''))
            wide.prepend(QStringLiteral("0'-"));
        wide.replace(QStringLiteral("'-"), QStringLiteral("' - "));
        wide.replace(QRegularExpression(QStringLiteral("(\\d) (\\d)")), QStringLiteral("\\1  \\2"));
        if (negative)
            wide.prepend(u'-');
        double atOnce = -999.0;
        double general = -999.0;
        const bool read = parseDistance(text.toStdWString(), atOnce);
        // Both spellings must be accepted or both refused; the values are compared only when they
        // were read.
        QCOMPARE(read, parseDistance(wide.toStdWString(), general));
        QVERIFY2(!read || atOnce == general,
            qPrintable(text + " and " + wide + ": " + describe(atOnce) + ", " + describe(general)));
    }
}

// Starts the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(tst_Distances)
#include "tst_distances.moc"
