// What the view needs of the drawing to draw it: the indexed colours, dash patterns laid
// along paths, points on splines, and paragraph texts read into runs.

#include "DashPattern.h"
#include "IndexColours.h"
#include "MTextRuns.h"
#include "SplineCurve.h"

#include <QtTest>

#include <cmath>

namespace dr = zu::drafting;

// Qt Test runs a slot once for each row that its namesake ending in _data adds, so the column
// names there and the QFETCH names here must stay equal. The slots share no state and can run in
// any order.
class tst_DrawingLook : public QObject {
    Q_OBJECT

private slots:
    void indexColoursAreTheStandardTable_data();
    void indexColoursAreTheStandardTable();
    void dashesFollowThePatternAcrossCorners();
    void aPatternFinerThanAPixelIsSolid();
    void splinesAreTheirNurbsCurve_data();
    void splinesAreTheirNurbsCurve();
    void aSplineWhoseKnotsDoNotMatchHasNoCurve();
    void mtextCodesBecomeRuns_data();
    void mtextCodesBecomeRuns();
    void mtextFormatsFollowTheirCodes();
};

void tst_DrawingLook::indexColoursAreTheStandardTable_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<uint>("rgb");
    QTest::newRow("1 red") << 1 << 0xFF0000u;
    QTest::newRow("2 yellow") << 2 << 0xFFFF00u;
    QTest::newRow("3 green") << 3 << 0x00FF00u;
    QTest::newRow("4 cyan") << 4 << 0x00FFFFu;
    QTest::newRow("5 blue") << 5 << 0x0000FFu;
    QTest::newRow("6 magenta") << 6 << 0xFF00FFu;
    QTest::newRow("7 white") << 7 << 0xFFFFFFu;
    QTest::newRow("8 dark grey") << 8 << 0x808080u;
    QTest::newRow("9 light grey") << 9 << 0xC0C0C0u;
    QTest::newRow("10 red, full") << 10 << 0xFF0000u;
    // The odd index of a pair moves each channel halfway to the shade's brightest one. For 11 the
    // zeros become 255 / 2 = 127 = 0x7F, and for 13 they become 165 / 2 = 82 = 0x52.
    QTest::newRow("11 red, half saturated") << 11 << 0xFF7F7Fu;
    QTest::newRow("12 red, second shade") << 12 << 0xA50000u;
    QTest::newRow("13 its half") << 13 << 0xA55252u;
    QTest::newRow("18 red, darkest") << 18 << 0x260000u;
    // 15 degrees is a quarter of the way from red to yellow, so green is 255 / 4 = 63 = 0x3F, cut
    // and not rounded. Its half is (255 + 63) / 2 = 159 = 0x9F.
    QTest::newRow("20 15 degrees") << 20 << 0xFF3F00u;
    QTest::newRow("21 its half") << 21 << 0xFF9F7Fu;
    QTest::newRow("50 yellow") << 50 << 0xFFFF00u;
    QTest::newRow("90 green") << 90 << 0x00FF00u;
    QTest::newRow("130 cyan") << 130 << 0x00FFFFu;
    QTest::newRow("170 blue") << 170 << 0x0000FFu;
    QTest::newRow("210 magenta") << 210 << 0xFF00FFu;
    // At 345 degrees blue is a quarter of the brightest channel: 38 / 4 gives 9, and halfway up to
    // 38 that is 23 = 0x17. Green goes from 0 to 19 = 0x13.
    QTest::newRow("249 345 degrees, darkest half") << 249 << 0x261317u;
    QTest::newRow("250 grey") << 250 << 0x333333u;
    QTest::newRow("251 grey") << 251 << 0x505050u;
    QTest::newRow("252 grey") << 252 << 0x696969u;
    QTest::newRow("253 grey") << 253 << 0x828282u;
    QTest::newRow("254 grey") << 254 << 0xBEBEBEu;
    QTest::newRow("255 white") << 255 << 0xFFFFFFu;
    // The indices on either side of 1 to 255 must give black and not read outside the table.
    QTest::newRow("0 is no colour") << 0 << 0x000000u;
    QTest::newRow("256 is no colour") << 256 << 0x000000u;
}

void tst_DrawingLook::indexColoursAreTheStandardTable()
{
    QFETCH(int, index);
    QFETCH(uint, rgb);
    // The mask drops the alpha byte, which the table does not state. Comparing hexadecimal strings
    // makes a failure print the colours as they are written above.
    QCOMPARE(QString::number(dr::indexColour(index) & 0xFFFFFFu, 16), QString::number(rgb, 16));
}

void tst_DrawingLook::dashesFollowThePatternAcrossCorners()
{
    // Dash 4, gap 2, dot, gap 2 at scale 1, along an L of 7 then 6 units.
    const dr::DashPattern pattern({ 4.0, -2.0, 0.0, -2.0 }, 1.0);
    // A gap counts by its size and a dot adds nothing: 4 + 2 + 0 + 2 = 8.
    QCOMPARE(pattern.length(), 8.0);
    std::vector<QLineF> out;
    pattern.lay({ QPointF(0, 0), QPointF(7, 0), QPointF(7, 6) }, out);
    // By distance along the path: dash 0 to 4, gap to 6, dot at 6, gap to 8, dash 8 to 12, gap to
    // 14. The corner lies at 7, so distance 8 is (7, 1), and the path ends at 13 inside the last
    // gap.
    const std::vector<QLineF> expected = {
        QLineF(0, 0, 4, 0), // dash
        QLineF(6, 0, 6, 0), // dot
        // the gap turns the corner: 1 along X, 1 along Y; then a dash of 4
        QLineF(7, 1, 7, 5),
    };
    // A wrong count returns here, which keeps the loop below from indexing past the end of out.
    QCOMPARE(out.size(), expected.size() + 0);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QVERIFY2(std::fabs(out[i].p1().x() - expected[i].p1().x()) < 1e-9
                && std::fabs(out[i].p1().y() - expected[i].p1().y()) < 1e-9
                && std::fabs(out[i].p2().x() - expected[i].p2().x()) < 1e-9
                && std::fabs(out[i].p2().y() - expected[i].p2().y()) < 1e-9,
            qPrintable(QString::number(i)));
    }
}

// The scale decides: 0.75 units of pattern are 1.5 at scale 2, which is solid, and 3 at scale 4,
// which is not. A pattern without elements has no length to repeat and must be solid too.
void tst_DrawingLook::aPatternFinerThanAPixelIsSolid()
{
    const dr::DashPattern fine({ 0.5, -0.25 }, 2.0); // 1.5 units a repeat
    QVERIFY(fine.solid());
    std::vector<QLineF> out;
    fine.lay({ QPointF(0, 0), QPointF(10, 0), QPointF(10, 10) }, out);
    QCOMPARE(out.size(), std::size_t(2)); // the path's own segments
    QVERIFY(!dr::DashPattern({ 0.5, -0.25 }, 4.0).solid());
    QVERIFY(dr::DashPattern({}, 1.0).solid());
}

// The macro must stand outside any namespace and ahead of the first addColumn or QFETCH that names
// the type.
Q_DECLARE_METATYPE(dr::Spline)

void tst_DrawingLook::splinesAreTheirNurbsCurve_data()
{
    QTest::addColumn<dr::Spline>("spline");
    QTest::addColumn<double>("t");
    QTest::addColumn<QPointF>("point");

    // At 0.5 the weights are 1/4, 1/2 and 1/4, so x = 1 + 1 = 2 and y = 4 / 2 = 2. Three points of
    // degree 2 need 3 + 2 + 1 = 6 knots.
    dr::Spline bezier; // a quadratic Bezier: at 0.5, a quarter of each end and half the middle
    bezier.degree = 2;
    bezier.controlPoints = { { 0, 0 }, { 2, 4 }, { 4, 0 } };
    bezier.knots = { 0, 0, 0, 1, 1, 1 };
    QTest::newRow("Bezier, middle") << bezier << 0.5 << QPointF(2, 2);
    QTest::newRow("Bezier, start") << bezier << 0.0 << QPointF(0, 0);
    QTest::newRow("Bezier, end") << bezier << 1.0 << QPointF(4, 0);
    QTest::newRow("clamped past the end") << bezier << 7.0 << QPointF(4, 0);

    // The copy keeps the degree and knots. At 0.5, x is (0.25 + 0.35355) / (0.25 + 0.35355 + 0.25)
    // = 0.70711; leaving out the division by the summed weights would put the point off the
    // circle.
    dr::Spline quarter = bezier; // a rational quadratic: a quarter of the unit circle
    quarter.controlPoints = { { 1, 0 }, { 1, 1 }, { 0, 1 } };
    quarter.weights = { 1.0, std::sqrt(0.5), 1.0 };
    quarter.rational = true;
    QTest::newRow("rational: on the circle")
        << quarter << 0.5 << QPointF(std::sqrt(0.5), std::sqrt(0.5));

    // The second span runs over the knots 1 to 3, so t = 2 is halfway from (10, 0) to (10, 10).
    // Spans taken as equally long would give another point.
    dr::Spline twoSpans; // linear through three points, knots not uniform
    twoSpans.degree = 1;
    twoSpans.controlPoints = { { 0, 0 }, { 10, 0 }, { 10, 10 } };
    twoSpans.knots = { 0, 0, 1, 3, 3 };
    QTest::newRow("second span, by its knots") << twoSpans << 2.0 << QPointF(10, 5);
    QTest::newRow("at an inner knot") << twoSpans << 1.0 << QPointF(10, 0);

    // The curve starts at knot 3, not 0, since a cubic needs three knots before its first span.
    // There x = (0 + 24 + 12) / 6 = 6 and y = (0 + 24 + 0) / 6 = 4.
    dr::Spline cubic; // uniform cubic B-spline: at a knot, (P0 + 4 P1 + P2) / 6
    cubic.degree = 3;
    cubic.controlPoints = { { 0, 0 }, { 6, 6 }, { 12, 0 }, { 18, 6 } };
    cubic.knots = { 0, 1, 2, 3, 4, 5, 6, 7 };
    QTest::newRow("uniform cubic at its first knot") << cubic << 3.0 << QPointF(6, 4);
}

void tst_DrawingLook::splinesAreTheirNurbsCurve()
{
    QFETCH(dr::Spline, spline);
    QFETCH(double, t);
    QFETCH(QPointF, point);
    const std::optional<QPointF> at = dr::splinePoint(spline, t);
    QVERIFY(at);
    QVERIFY2(std::hypot(at->x() - point.x(), at->y() - point.y()) < 1e-12,
        qPrintable(QStringLiteral("%1, %2").arg(at->x(), 0, 'g', 17).arg(at->y(), 0, 'g', 17)));
}

// Each step breaks one rule: 4 points of degree 3 need 4 + 3 + 1 = 8 knots, knots may not fall,
// and weights must match the points. The knots are made valid again before the last step, so that
// only the weights can be the cause.
void tst_DrawingLook::aSplineWhoseKnotsDoNotMatchHasNoCurve()
{
    dr::Spline spline;
    spline.degree = 3;
    spline.controlPoints = { { 0, 0 }, { 1, 1 }, { 2, 0 }, { 3, 1 } };
    spline.knots = { 0, 0, 0, 1, 1, 1 }; // two short
    QVERIFY(!dr::splinePoint(spline, 0.5));
    QVERIFY(dr::splinePath(spline, 10).empty());
    spline.knots = { 0, 0, 0, 0, 1, 1, 1, 0 }; // falling
    QVERIFY(dr::splinePath(spline, 10).empty());
    spline.weights = { 1, 1 }; // fewer weights than points
    spline.knots = { 0, 0, 0, 0, 1, 1, 1, 1 };
    QVERIFY(dr::splinePath(spline, 10).empty());

    dr::Spline fit; // no control points: smooth, through each of its fit points
    fit.fitPoints = { { 0, 0 }, { 1, 2 }, { 3, 3 } };
    const std::vector<QPointF> path = dr::splinePath(fit, 10);
    // Ten steps over two spans give 11 points, five steps to a span, which puts the second fit
    // point at index 5 and t = 0.4 at index 2.
    QCOMPARE(path.size(), std::size_t(11));
    QCOMPARE(path.front(), QPointF(0, 0));
    QCOMPARE(path[5], QPointF(1, 2));
    QCOMPARE(path.back(), QPointF(3, 3));
    // Not the chords: halfway along the first, the curve bulges out to the left of it.
    const QPointF middle = path[2]; // t = 0.4 of the first span
    // On the chord from (0, 0) to (1, 2), 2x - y is 0, and it is negative to its left. The margin
    // of 0.05 rules out a straight line with rounding errors.
    QVERIFY(middle.x() * 2.0 - middle.y() < -0.05);
}

void tst_DrawingLook::mtextCodesBecomeRuns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("runs"); // "|" before a run that starts a paragraph

    QTest::newRow("plain") << "Plain text" << QStringList { "Plain text" };
    QTest::newRow("paragraphs") << "One\\PTwo" << QStringList { "One", "|Two" };
    QTest::newRow("an empty paragraph") << "One\\P\\PThree" << QStringList { "One", "|", "|Three" };
    QTest::newRow("non-breaking space") << "a\\~b" << QStringList { QStringLiteral("a\u00A0b") };
    QTest::newRow("escaped braces and backslash") << "\\{x\\}\\\\" << QStringList { "{x}\\" };
    // A run ends where the format changes. The colour set inside the braces splits b from its
    // neighbours, while braces without a code, as in the next row, leave one run.
    QTest::newRow("group ends its format") << "a{\\C1;b}c" << QStringList { "a", "b", "c" };
    QTest::newRow("same format joins") << "a{b}c" << QStringList { "abc" };
    QTest::newRow("font") << "{\\fArial|b1|i0;Bold}" << QStringList { "Bold" };
    // The stacks 1/2, 3^4 and 5#8 are all written with a slash and follow the leading 1 without a
    // space, hence 1, 1/2, 3/4 and 5/8 run together.
    QTest::newRow("stacked") << "1\\S1/2;\\S3^4;\\S5#8;" << QStringList { "11/23/45/8" };
    QTest::newRow("lines on and off") << "\\Lu\\lx\\Oo\\oy" << QStringList { "u", "x", "o", "y" };
    QTest::newRow("codes with arguments") << "\\A1;\\W0.8;\\Q15;\\T1.2;x" << QStringList { "x" };
    QTest::newRow("specials") << "%%c10 %%d %%p0.1 100%%%"
                              << QStringList { QStringLiteral("\u230010 \u00B0 \u00B10.1 100%") };
    // Three digits name a character, here 176, the degree sign. The line switches vanish without
    // changing the format, so the text stays one run.
    QTest::newRow("character codes, line switches")
        << "%%176 %%uunder%%u %%o" << QStringList { QStringLiteral("\u00B0 under ") };
    QTest::newRow("too short for a code") << "%%17" << QStringList { "%%17" };
    QTest::newRow("unknown code dropped") << "a\\Xb" << QStringList { "ab" };
    // An argument without its semicolon takes the rest of the text with it.
    QTest::newRow("unclosed argument") << "a\\H2" << QStringList { "a" };
    QTest::newRow("unbalanced brace") << "a}b{c" << QStringList { "abc" };
}

void tst_DrawingLook::mtextCodesBecomeRuns()
{
    QFETCH(QString, text);
    QFETCH(QStringList, runs);
    QStringList got;
    for (const dr::MTextRun& run : dr::mtextRuns(text, 2.5))
        got << (run.paragraph ? "|" : "") + run.text;
    QCOMPARE(got, runs);
}

// Three runs come out: big with the codes of its group, abs after the closing brace restored the
// format, and u once strike-out is on. The relative height 2x multiplies the 2.5 passed in, giving
// 5; H3 without the x replaces it.
void tst_DrawingLook::mtextFormatsFollowTheirCodes()
{
    const std::vector<dr::MTextRun> runs
        = dr::mtextRuns("{\\H2x;\\C1;\\fTimes|b1|i1;\\L\\W0.5;\\Q10;big}\\H3;\\c255;abs\\Ku", 2.5);
    QCOMPARE(runs.size(), std::size_t(3));
    const dr::MTextFormat& big = runs[0].format;
    QCOMPARE(big.height, 5.0);
    QCOMPARE(big.colour, std::optional<dr::Colour>(dr::Colour::indexed(1)));
    QCOMPARE(big.font, QString("Times"));
    QVERIFY(big.bold && big.italic && big.underline);
    QCOMPARE(big.widthFactor, 0.5);
    QCOMPARE(big.oblique, 10.0);
    const dr::MTextFormat& abs = runs[1].format;
    QCOMPARE(abs.height, 3.0); // absolute, after the group gave back 2.5
    // The number after the lower-case c holds blue in its low byte, the top of the stored colour's
    // red, so 255 is pure blue.
    QVERIFY(abs.colour && abs.colour->isTrue && qBlue(abs.colour->rgb) == 255
        && qRed(abs.colour->rgb) == 0);
    QVERIFY(!abs.underline);
    QVERIFY(runs[2].format.strikeOut);
}

// The guiless main makes a core application only, so no display is needed. The moc file is
// included below because the class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(tst_DrawingLook)
#include "tst_drawinglook.moc"
