/*
 * Tests the system variables through the C calls zuedGetVar and zuedSetVar and compares the
 * outcome with what the host holds. Every test but one makes its own TestHost; the C calls are not
 * handed it, yet act on it, so it has to live as long as they are used. Values cross in a
 * ResultBuffer, whose restype tells which member of resval counts, and the host's record of writes
 * shows whether a call changed anything. The last test goes through SysVars directly and reads
 * variables.json to see what a save stores.
 */
#include <TestHost.h>

#include <zuedapi.h>

#include <QtTest>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

Q_DECLARE_METATYPE(ResultBuffer)

namespace {

// Fills the one member of resval that belongs to the type; a type outside the four cases just
// carries its code. For RTSTR the characters lie in *text, so the caller must pass a string that
// outlives the buffer.
ResultBuffer buffer(short type, const QVariant& value, std::wstring* text = nullptr)
{
    ResultBuffer b;
    b.restype = type;
    switch (type) {
    case RTREAL:
        b.resval.rreal = value.toDouble();
        break;
    case RTPOINT:
        b.resval.rpoint[0] = value.toPointF().x();
        b.resval.rpoint[1] = value.toPointF().y();
        break;
    case RTSHORT:
        // The cast keeps 16 bits, so callers pass values from -32768 to 32767.
        b.resval.rint = short(value.toInt());
        break;
    case RTSTR:
        *text = value.toString().toStdWString();
        b.resval.rstring = text->data();
        break;
    }
    return b;
}

// A pointer taken with c_str() from the returned temporary is good until the end of the full
// expression, which is enough for one call.
std::wstring wide(const QString& text)
{
    return text.toStdWString();
}

} // namespace

class tst_SysVars : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression("QObject::connect")); }

    void everyVariableHasItsTypeAndDefault_data();
    void everyVariableHasItsTypeAndDefault();
    void namesAreFoundIgnoringCase();
    void writesAreCheckedAgainstTypeAndRange_data();
    void writesAreCheckedAgainstTypeAndRange();
    void integerVariablesTakeExactlyTheirRange_data();
    void integerVariablesTakeExactlyTheirRange();
    void nullArgumentsAndUnknownNamesAreErrors();
    void readWithWrongTypeIsRefusedAndLeavesTheBuffer();
    void stringsAreCopiedBothWays();
    void plantingGoesPastRangesAndReadOnly();
    void failureSwitchesMakeCallsFail();
    void withoutHostEveryCallFails();
    void everyVariableHasItsHome();
    void aDrawingWithAFileKeepsItsVariablesOutOfTheProfile();
};

void tst_SysVars::everyVariableHasItsTypeAndDefault_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("value");
    // The name serves twice, as the row's tag in a failure report and as the key looked up.
    const auto row = [](const char* name, int type, const QVariant& value) {
        QTest::newRow(name) << QString::fromLatin1(name) << type << value;
    };
    row("SNAPUNIT", RTPOINT, QPointF(0.5, 0.5));
    row("GRIDUNIT", RTPOINT, QPointF(0.5, 0.5));
    row("POLARDIST", RTREAL, 0.0);
    row("POLARANG", RTREAL, M_PI / 2);
    row("ANGBASE", RTREAL, 0.0);
    // A null QString compares equal to an empty one, so this row matches a C string of length
    // zero.
    row("POLARADDANG", RTSTR, QString());
    row("LIMMIN", RTPOINT, QPointF(0, 0));
    row("LIMMAX", RTPOINT, QPointF(12, 9));
    row("PDSIZE", RTREAL, 0.0);
    row("LTSCALE", RTREAL, 1.0);
    // These all travel as RTSHORT, so pairs of name and number are enough. Some are sums of bits:
    // 4133 is 4096 + 32 + 4 + 1, and 63 is the six lowest bits together.
    for (const auto& [name, value] : std::initializer_list<std::pair<const char*, int>> {
             { "SNAPSTYL", 0 }, { "SNAPTYPE", 0 }, { "SNAPMODE", 0 }, { "GRIDMODE", 1 },
             { "GRIDMAJOR", 5 }, { "GRIDDISPLAY", 2 }, { "GRIDSTYLE", 0 }, { "AUTOSNAP", 63 },
             { "POLARMODE", 0 }, { "ANGDIR", 0 }, { "OSMODE", 4133 }, { "3DOSMODE", 11 },
             { "DYNMODE", 3 }, { "DYNPROMPT", 1 }, { "DYNINFOTIPS", 1 }, { "DYNPIFORMAT", 0 },
             { "DYNPICOORDS", 0 }, { "DYNPIVIS", 1 }, { "DYNDIVIS", 1 }, { "DYNDIGRIP", 31 },
             { "TOOLTIPSIZE", 0 }, { "TOOLTIPTRANSPARENCY", 0 }, { "DYNTOOLTIPS", 1 },
             { "LUNITS", 2 }, { "LUPREC", 4 }, { "AUNITS", 0 }, { "AUPREC", 0 }, { "PDMODE", 0 },
             { "LWDISPLAY", 0 }, { "DIASTAT", 0 } })
        row(name, RTSHORT, value);
}

void tst_SysVars::everyVariableHasItsTypeAndDefault()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(QVariant, value);
    zutest::TestHost host;
    // The type and default on record are checked first, then the current value by way of the C
    // call, which on a new host has to be that same default.
    QCOMPARE(host.host().vars().info(name).type, type);
    QCOMPARE(host.host().vars().info(name).defaultValue, value);

    ResultBuffer result;
    // The caller states the type it expects before reading; a type other than the variable's is
    // refused with RTREJ.
    result.restype = short(type);
    QCOMPARE(zuedGetVar(wide(name).c_str(), &result), int(RTNORM));
    switch (type) {
    case RTREAL:
        // QCOMPARE allows doubles a tiny relative difference, but next to an expected 0.0 nothing
        // except zero passes.
        QCOMPARE(result.resval.rreal, value.toDouble());
        break;
    case RTPOINT:
        QCOMPARE(QPointF(result.resval.rpoint[0], result.resval.rpoint[1]), value.toPointF());
        break;
    case RTSHORT:
        QCOMPARE(int(result.resval.rint), value.toInt());
        break;
    case RTSTR:
        QCOMPARE(QString::fromWCharArray(result.resval.rstring), value.toString());
        // The string from a read belongs to the caller, who releases it with free, not delete.
        std::free(result.resval.rstring);
        break;
    }
}

void tst_SysVars::namesAreFoundIgnoringCase()
{
    zutest::TestHost host;
    ResultBuffer value = buffer(RTSHORT, 7);
    QCOMPARE(zuedSetVar(L"osMode", &value), int(RTNORM));
    QCOMPARE(host.shortValue("OSMODE"), short(7));
    QVERIFY(host.host().vars().contains("3dosmode"));
    // The lookup gives back the variable's own spelling, not the one it was asked with.
    QCOMPARE(host.host().vars().info("tooltipsize").name, QString("TOOLTIPSIZE"));
}

void tst_SysVars::writesAreCheckedAgainstTypeAndRange_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("value");
    // RTNORM means taken, RTINVALID the right type with a value out of bounds, RTREJ a wrong type
    // or a read-only variable, and RTERROR a name that does not exist.
    QTest::addColumn<int>("status");
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("GRIDMAJOR lowest") << "GRIDMAJOR" << int(RTSHORT) << QVariant(1) << int(RTNORM);
    QTest::newRow("GRIDMAJOR highest")
        << "GRIDMAJOR" << int(RTSHORT) << QVariant(100) << int(RTNORM);
    QTest::newRow("GRIDMAJOR 0") << "GRIDMAJOR" << int(RTSHORT) << QVariant(0) << int(RTINVALID);
    QTest::newRow("GRIDMAJOR 101")
        << "GRIDMAJOR" << int(RTSHORT) << QVariant(101) << int(RTINVALID);
    QTest::newRow("TOOLTIPSIZE -3") << "TOOLTIPSIZE" << int(RTSHORT) << QVariant(-3) << int(RTNORM);
    QTest::newRow("TOOLTIPSIZE -4")
        << "TOOLTIPSIZE" << int(RTSHORT) << QVariant(-4) << int(RTINVALID);
    QTest::newRow("TOOLTIPSIZE 7")
        << "TOOLTIPSIZE" << int(RTSHORT) << QVariant(7) << int(RTINVALID);
    QTest::newRow("TOOLTIPTRANSPARENCY 101")
        << "TOOLTIPTRANSPARENCY" << int(RTSHORT) << QVariant(101) << int(RTINVALID);
    QTest::newRow("DYNMODE -3") << "DYNMODE" << int(RTSHORT) << QVariant(-3) << int(RTNORM);
    QTest::newRow("DYNMODE 4") << "DYNMODE" << int(RTSHORT) << QVariant(4) << int(RTINVALID);
    QTest::newRow("AUTOSNAP 64") << "AUTOSNAP" << int(RTSHORT) << QVariant(64) << int(RTINVALID);
    QTest::newRow("LUNITS 0") << "LUNITS" << int(RTSHORT) << QVariant(0) << int(RTINVALID);
    QTest::newRow("AUNITS 5") << "AUNITS" << int(RTSHORT) << QVariant(5) << int(RTINVALID);
    // -32768 is the short in which bit 0x8000 alone is set, so a negative number is a valid set of
    // bits here.
    QTest::newRow("OSMODE bit 0x8000")
        << "OSMODE" << int(RTSHORT) << QVariant(-32768) << int(RTNORM);
    QTest::newRow("3DOSMODE any bits") << "3DOSMODE" << int(RTSHORT) << QVariant(-1) << int(RTNORM);
    QTest::newRow("SNAPUNIT positive")
        << "SNAPUNIT" << int(RTPOINT) << QVariant(QPointF(0.25, 2)) << int(RTNORM);
    // One bad coordinate is enough to refuse the point; the other one is good in this row and the
    // next two.
    QTest::newRow("SNAPUNIT zero X")
        << "SNAPUNIT" << int(RTPOINT) << QVariant(QPointF(0, 1)) << int(RTINVALID);
    QTest::newRow("GRIDUNIT negative Y")
        << "GRIDUNIT" << int(RTPOINT) << QVariant(QPointF(1, -1)) << int(RTINVALID);
    // NaN compares false with everything, so a check that merely refuses values of zero or less
    // would let it through.
    QTest::newRow("GRIDUNIT NaN") << "GRIDUNIT" << int(RTPOINT) << QVariant(QPointF(nan, 1))
                                  << int(RTINVALID);
    QTest::newRow("POLARANG zero") << "POLARANG" << int(RTREAL) << QVariant(0.0) << int(RTINVALID);
    QTest::newRow("POLARANG infinite")
        << "POLARANG" << int(RTREAL) << QVariant(inf) << int(RTINVALID);
    // Zero is a valid distance, though it is refused as the polar angle above.
    QTest::newRow("POLARDIST zero") << "POLARDIST" << int(RTREAL) << QVariant(0.0) << int(RTNORM);
    QTest::newRow("POLARDIST negative")
        << "POLARDIST" << int(RTREAL) << QVariant(-0.1) << int(RTINVALID);
    QTest::newRow("ANGBASE negative") << "ANGBASE" << int(RTREAL) << QVariant(-7.0) << int(RTNORM);
    QTest::newRow("ANGBASE NaN") << "ANGBASE" << int(RTREAL) << QVariant(nan) << int(RTINVALID);
    // 1023 characters is the longest text taken; the next row is one longer and is refused.
    QTest::newRow("POLARADDANG 1023 characters")
        << "POLARADDANG" << int(RTSTR) << QVariant(QString(1023, '5')) << int(RTNORM);
    QTest::newRow("POLARADDANG 1024 characters")
        << "POLARADDANG" << int(RTSTR) << QVariant(QString(1024, '5')) << int(RTINVALID);
    QTest::newRow("POLARADDANG far too long")
        << "POLARADDANG" << int(RTSTR) << QVariant(QString(200000, '5')) << int(RTINVALID);
    // The value is 98. PDMODE has no single unbroken range: 98 is taken while the smaller 5 and 37
    // are refused, so it has rows here rather than in the range table below.
    QTest::newRow("PDMODE a cross in a circle and a square")
        << "PDMODE" << int(RTSHORT) << QVariant(2 + 32 + 64) << int(RTNORM);
    QTest::newRow("PDMODE 5") << "PDMODE" << int(RTSHORT) << QVariant(5) << int(RTINVALID);
    // 37 is 32 + 5: adding 32 does not make the refused 5 acceptable.
    QTest::newRow("PDMODE 37") << "PDMODE" << int(RTSHORT) << QVariant(37) << int(RTINVALID);
    QTest::newRow("PDMODE 128") << "PDMODE" << int(RTSHORT) << QVariant(128) << int(RTINVALID);
    QTest::newRow("PDMODE -1") << "PDMODE" << int(RTSHORT) << QVariant(-1) << int(RTINVALID);
    QTest::newRow("PDSIZE a share of the view")
        << "PDSIZE" << int(RTREAL) << QVariant(-5.0) << int(RTNORM);
    QTest::newRow("LTSCALE zero") << "LTSCALE" << int(RTREAL) << QVariant(0.0) << int(RTINVALID);
    QTest::newRow("LIMMIN anywhere")
        << "LIMMIN" << int(RTPOINT) << QVariant(QPointF(-1e6, -3)) << int(RTNORM);
    // The number 3 would suit OSMODE, but no conversion between types takes place; the next row
    // shows the same the other way round.
    QTest::newRow("real for a short") << "OSMODE" << int(RTREAL) << QVariant(3.0) << int(RTREJ);
    QTest::newRow("short for a real") << "POLARANG" << int(RTSHORT) << QVariant(1) << int(RTREJ);
    QTest::newRow("unknown type code") << "OSMODE" << 5004 << QVariant(1) << int(RTREJ);
    // Type and value are sound here, so the refusal comes from the variable being read-only, with
    // the same code as for a wrong type.
    QTest::newRow("read-only DIASTAT") << "DIASTAT" << int(RTSHORT) << QVariant(1) << int(RTREJ);
    QTest::newRow("unknown name") << "NOSUCHVAR" << int(RTSHORT) << QVariant(1) << int(RTERROR);
}

void tst_SysVars::writesAreCheckedAgainstTypeAndRange()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(QVariant, value);
    QFETCH(int, status);
    zutest::TestHost host;
    // Read before the call, so that a refused write can be shown to have left the value alone.
    const QVariant before = host.value(name);
    // The buffer points into this string for RTSTR rows, so it must stay in scope and unchanged
    // until the call is done.
    std::wstring text;
    const ResultBuffer b = buffer(short(type), value, &text);

    QCOMPARE(zuedSetVar(wide(name).c_str(), &b), status);
    if (status == RTNORM) {
        QCOMPARE(host.value(name), value);
        // An accepted write is recorded exactly once under the variable's name; a refused one
        // leaves no record.
        QCOMPARE(host.writtenNames(), QStringList { name });
    } else {
        QCOMPARE(host.value(name), before);
        QVERIFY(host.writes().isEmpty());
    }
}

void tst_SysVars::integerVariablesTakeExactlyTheirRange_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    // OSMODE, 3DOSMODE, PDMODE and DIASTAT are the integer variables left out: the first two take
    // bit patterns with the sign bit set, PDMODE has gaps, and DIASTAT cannot be written. Bounds
    // listed here need a neighbour on either side that still fits a short.
    const std::pair<const char*, std::pair<int, int>> ranges[]
        = { { "SNAPSTYL", { 0, 1 } }, { "SNAPTYPE", { 0, 1 } }, { "SNAPMODE", { 0, 1 } },
              { "GRIDMODE", { 0, 1 } }, { "GRIDMAJOR", { 1, 100 } }, { "GRIDDISPLAY", { 0, 15 } },
              { "GRIDSTYLE", { 0, 7 } }, { "AUTOSNAP", { 0, 63 } }, { "POLARMODE", { 0, 15 } },
              { "ANGDIR", { 0, 1 } }, { "DYNMODE", { -3, 3 } }, { "DYNPROMPT", { 0, 1 } },
              { "DYNINFOTIPS", { 0, 1 } }, { "DYNPIFORMAT", { 0, 1 } }, { "DYNPICOORDS", { 0, 1 } },
              { "DYNPIVIS", { 0, 2 } }, { "DYNDIVIS", { 0, 2 } }, { "DYNDIGRIP", { 0, 31 } },
              { "TOOLTIPSIZE", { -3, 6 } }, { "TOOLTIPTRANSPARENCY", { 0, 100 } },
              { "DYNTOOLTIPS", { 0, 1 } }, { "LUNITS", { 1, 5 } }, { "LUPREC", { 0, 8 } },
              { "AUNITS", { 0, 4 } }, { "AUPREC", { 0, 8 } }, { "LWDISPLAY", { 0, 1 } } };
    for (const auto& [name, range] : ranges)
        QTest::newRow(name) << QString::fromLatin1(name) << range.first << range.second;
}

void tst_SysVars::integerVariablesTakeExactlyTheirRange()
{
    QFETCH(QString, name);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    zutest::TestHost host;
    const std::wstring wideName = wide(name);
    const short before = host.shortValue(name);
    // The refused neighbours come first, while the variable still has its starting value to
    // compare with. For GRIDMAJOR these are 0 and 101, followed by the accepted 1 and 100.
    for (int refused : { lowest - 1, highest + 1 }) {
        const ResultBuffer b = buffer(RTSHORT, refused);
        QCOMPARE(zuedSetVar(wideName.c_str(), &b), int(RTINVALID));
        QCOMPARE(host.shortValue(name), before);
    }
    for (int accepted : { lowest, highest }) {
        const ResultBuffer b = buffer(RTSHORT, accepted);
        QCOMPARE(zuedSetVar(wideName.c_str(), &b), int(RTNORM));
        QCOMPARE(host.shortValue(name), short(accepted));
    }
}

void tst_SysVars::nullArgumentsAndUnknownNamesAreErrors()
{
    zutest::TestHost host;
    ResultBuffer result;
    result.restype = RTSHORT;
    QCOMPARE(zuedGetVar(nullptr, &result), int(RTERROR));
    QCOMPARE(zuedGetVar(L"OSMODE", nullptr), int(RTERROR));
    QCOMPARE(zuedGetVar(L"NOSUCHVAR", &result), int(RTERROR));
    QCOMPARE(zuedSetVar(nullptr, &result), int(RTERROR));
    QCOMPARE(zuedSetVar(L"OSMODE", nullptr), int(RTERROR));

    // The type is right but there is no text to read, which counts as an error, not as a value out
    // of range.
    ResultBuffer nullText;
    nullText.restype = RTSTR;
    nullText.resval.rstring = nullptr;
    QCOMPARE(zuedSetVar(L"POLARADDANG", &nullText), int(RTERROR));
    // A name far longer than any variable's is refused without being read to its end.
    const std::wstring longName(100000, L'A');
    QCOMPARE(zuedGetVar(longName.c_str(), &result), int(RTERROR));
    QVERIFY(host.writes().isEmpty());
}

void tst_SysVars::readWithWrongTypeIsRefusedAndLeavesTheBuffer()
{
    zutest::TestHost host;
    ResultBuffer result;
    result.restype = RTREAL;
    // 42.0 is a marker: the refused read must neither convert OSMODE into it nor change restype to
    // the variable's real type.
    result.resval.rreal = 42.0;
    QCOMPARE(zuedGetVar(L"OSMODE", &result), int(RTREJ));
    QCOMPARE(result.restype, short(RTREAL));
    QCOMPARE(result.resval.rreal, 42.0);

    result.restype = RTSTR;
    // The pointer has to stay null, so after a refused read there is no string to free.
    result.resval.rstring = nullptr;
    QCOMPARE(zuedGetVar(L"SNAPUNIT", &result), int(RTREJ));
    QVERIFY(!result.resval.rstring);
}

void tst_SysVars::stringsAreCopiedBothWays()
{
    zutest::TestHost host;
    std::wstring text = L"15;30;45";
    ResultBuffer value;
    value.restype = RTSTR;
    value.resval.rstring = text.data();
    QCOMPARE(zuedSetVar(L"POLARADDANG", &value), int(RTNORM));
    // Changes the caller's text after the call. Had the host kept the pointer, it would now read
    // 95;30;45.
    text[0] = L'9';
    QCOMPARE(host.stringValue("POLARADDANG"), QString("15;30;45"));

    ResultBuffer first, second;
    first.restype = second.restype = RTSTR;
    QCOMPARE(zuedGetVar(L"POLARADDANG", &first), int(RTNORM));
    QCOMPARE(zuedGetVar(L"POLARADDANG", &second), int(RTNORM));
    // Each read hands out its own block, so both are freed below.
    QVERIFY(first.resval.rstring != second.resval.rstring);
    QCOMPARE(QString::fromWCharArray(first.resval.rstring), QString("15;30;45"));
    // Writing into a returned string must not reach the stored value.
    first.resval.rstring[0] = L'0';
    QCOMPARE(host.stringValue("POLARADDANG"), QString("15;30;45"));
    std::free(first.resval.rstring);
    std::free(second.resval.rstring);
}

void tst_SysVars::plantingGoesPastRangesAndReadOnly()
{
    zutest::TestHost host;
    zu::SysVars& vars = host.host().vars();
    // 500 is beyond the 100 that a normal write allows; planting skips the range check, and for
    // DIASTAT the read-only check.
    QVERIFY(vars.plant("GRIDMAJOR", 500));
    QVERIFY(vars.plant("SNAPUNIT", QPointF(-1, 0)));
    QVERIFY(vars.plant("DIASTAT", 1));
    // The type still counts when planting, and so does the size of a short: 70000 is above 32767,
    // and cut to 16 bits it would turn into 4464.
    QVERIFY(!vars.plant("OSMODE", QString("1")));
    QVERIFY(!vars.plant("OSMODE", 70000));
    QVERIFY(!vars.plant("NOSUCHVAR", 1));

    ResultBuffer result;
    result.restype = RTSHORT;
    QCOMPARE(zuedGetVar(L"GRIDMAJOR", &result), int(RTNORM));
    QCOMPARE(result.resval.rint, short(500));
    QCOMPARE(host.pointValue("SNAPUNIT"), QPointF(-1, 0));
    QCOMPARE(host.shortValue("DIASTAT"), short(1));
    // Still the default, so neither refused plant left a trace.
    QCOMPARE(host.shortValue("OSMODE"), short(4133));
    // Planted values are not recorded as writes, so a test can prepare a state and then count just
    // the writes that follow.
    QVERIFY(host.writes().isEmpty());
}

void tst_SysVars::failureSwitchesMakeCallsFail()
{
    zutest::TestHost host;
    ResultBuffer value = buffer(RTSHORT, 1);
    host.failRead("GRIDMODE");
    QCOMPARE(zuedGetVar(L"GRIDMODE", &value), int(RTERROR));
    host.failRead("GRIDMODE", false);
    QCOMPARE(zuedGetVar(L"GRIDMODE", &value), int(RTNORM));

    // The switch is set in lower case and must still catch the write to SNAPMODE.
    host.failWrite("snapmode");
    // Filled again because the reads above used the same buffer as their target.
    value = buffer(RTSHORT, 1);
    QCOMPARE(zuedSetVar(L"SNAPMODE", &value), int(RTERROR));
    QCOMPARE(host.shortValue("SNAPMODE"), short(0));
    host.failWrite("SNAPMODE", false);
    QCOMPARE(zuedSetVar(L"SNAPMODE", &value), int(RTNORM));
    // Two writes were tried, but the failed one is not recorded.
    QCOMPARE(host.writtenNames(), QStringList { "SNAPMODE" });
}

// No TestHost is made here. The hosts of the other tests are locals, gone when their functions
// end, so the calls must find none whatever ran before.
void tst_SysVars::withoutHostEveryCallFails()
{
    ResultBuffer value = buffer(RTSHORT, 1);
    QCOMPARE(zuedGetVar(L"OSMODE", &value), int(RTERROR));
    QCOMPARE(zuedSetVar(L"OSMODE", &value), int(RTERROR));
}

void tst_SysVars::everyVariableHasItsHome()
{
    zutest::TestHost host;
    const zu::SysVars& vars = host.host().vars();
    const QStringList drawing { "ANGBASE", "ANGDIR", "AUNITS", "AUPREC", "GRIDMODE", "GRIDUNIT",
        "LIMMAX", "LIMMIN", "LTSCALE", "LUNITS", "LUPREC", "LWDISPLAY", "PDMODE", "PDSIZE",
        "SNAPMODE", "SNAPSTYL", "SNAPUNIT" };
    // Goes through the host's own list, so a variable added there is expected to be a User one
    // unless it is named here.
    for (const QString& name : vars.names()) {
        const zu::VarHome home = name == "DIASTAT" ? zu::VarHome::Session
            : drawing.contains(name)               ? zu::VarHome::Drawing
                                                   : zu::VarHome::User;
        QVERIFY2(vars.info(name).home == home, qPrintable(name));
    }
}

// What is written to a drawing variable while the drawing has a file stays out of the
// profile, with no save asked for; the profile's own values, a stored value of the wrong
// kind among them, are there again once the drawing has none.
void tst_SysVars::aDrawingWithAFileKeepsItsVariablesOutOfTheProfile()
{
    QTemporaryDir profile;
    {
        // The block closes the file, so its text is on disk before the host starts. LUNITS and
        // SNAPUNIT differ from their defaults, 2 and (0.5, 0.5), to show that they came from the
        // profile.
        QFile file(profile.filePath("variables.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({ "LUNITS": 3, "SNAPUNIT": [2, 2], "LUPREC": "four" })");
    }
    zutest::TestHost host(profile.path(), false);
    zu::SysVars& vars = host.host().vars();
    // Saving once first puts the file into the form the host writes, so later differences come
    // from changed values and not from layout.
    QVERIFY(host.host().save());
    const auto stored = [&] {
        QFile file(profile.filePath("variables.json"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = stored();

    // Must come before the writes, as it decides whether drawing variables go to the profile.
    vars.setDrawingHasFile(true);
    QCOMPARE(vars.setValue("LUNITS", 4), int(RTNORM));
    QCOMPARE(vars.setValue("LUPREC", 2), int(RTNORM));
    QCOMPARE(vars.setValue("SNAPUNIT", QPointF(1, 1)), int(RTNORM));
    // OSMODE is a User variable and serves as the contrast: its change has to reach the profile.
    QCOMPARE(vars.setValue("OSMODE", 1), int(RTNORM));
    QCOMPARE(host.shortValue("LUNITS"), short(4));
    QVERIFY(host.host().save());
    const QByteArray during = stored();
    QVERIFY(during.contains("\"OSMODE\": 1"));
    // The file keeps 3 although the variable is now 4, and even the unusable "four" is kept rather
    // than replaced by the 2 just set.
    QVERIFY(during.contains("\"LUNITS\": 3") && during.contains("\"LUPREC\": \"four\""));

    vars.setDrawingHasFile(false);
    QCOMPARE(host.shortValue("LUNITS"), short(3));
    QCOMPARE(host.shortValue("LUPREC"), short(4)); // the default: "four" was not usable
    QCOMPARE(host.pointValue("SNAPUNIT"), QPointF(2, 2));
    // The user's variable keeps its new value; going back to the profile affects the drawing's
    // variables alone.
    QCOMPARE(host.shortValue("OSMODE"), short(1));
    QVERIFY(host.host().save());
    QCOMPARE(stored(), during);
    // Shows that the earlier save did change the file, so the equality above does not come from
    // saves that write nothing.
    QVERIFY(before != during);
}

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_SysVars)
#include "tst_sysvars.moc"
