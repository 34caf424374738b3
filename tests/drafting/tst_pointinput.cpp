/*
 * Checks how parsePoint turns typed text into a point or into an error. The table runs absolute,
 * relative, polar and direct-distance entries against a context that may hold a last point and a
 * shown direction. The last test puts its own distance and angle conversions into the context and
 * watches which pieces of text reach them.
 */
#include "PointInput.h"

#include <QtTest>

#include <cmath>

using namespace zu::drafting;

// Lets the error enum travel through the test table as a QVariant.
Q_DECLARE_METATYPE(PointInputError)

class tst_PointInput : public QObject {
    Q_OBJECT

private slots:
    void typedPoints_data();
    void typedPoints();
    void partsGoThroughTheCallersConversions();
};

void tst_PointInput::typedPoints_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hasLast");
    QTest::addColumn<QVariant>("direction"); // radians shown by the cursor
    QTest::addColumn<PointInputError>("error");
    QTest::addColumn<QPointF>("point");
    const QVariant none;
    // A filler for rows that expect an error. It is not compared, since typedPoints() first
    // demands that such a row gives no point.
    const QPointF nowhere;

    QTest::newRow("absolute") << "3,4" << false << none << PointInputError::None << QPointF(3, 4);
    QTest::newRow("absolute with blanks") << "  -3 , 4.5 " << true << none << PointInputError::None << QPointF(-3, 4.5);
    // The last point is (10,20) wherever hasLast is true, so @0,5 gives (10,25) and @2<90 gives
    // (10,22).
    QTest::newRow("relative") << "@0,5" << true << none << PointInputError::None << QPointF(10, 25);
    QTest::newRow("relative polar") << "@2<90" << true << none << PointInputError::None << QPointF(10, 22);
    // Without the @ a polar entry is measured from the origin, even where a last point exists to
    // measure from.
    QTest::newRow("absolute polar") << "2<180" << false << none << PointInputError::None << QPointF(-2, 0);
    QTest::newRow("the last point") << "@" << true << none << PointInputError::None << QPointF(10, 20);
    // A bare number is a distance from the last point along the shown direction: 5 at 90 degrees
    // leads from (10,20) to (10,25).
    QTest::newRow("direct distance") << "5" << true << QVariant(M_PI / 2) << PointInputError::None << QPointF(10, 25);
    QTest::newRow("relative without a last point") << "@1,1" << false << none << PointInputError::NoLastPoint << nowhere;
    QTest::newRow("direct distance without a last point") << "5" << false << QVariant(0.0) << PointInputError::NoLastPoint << nowhere;
    QTest::newRow("direct distance without a direction") << "5" << true << none << PointInputError::NoDirection << nowhere;
    QTest::newRow("three coordinates") << "1,2,3" << true << none << PointInputError::Unreadable << nowhere;
    QTest::newRow("empty coordinate") << "1," << true << none << PointInputError::Unreadable << nowhere;
    QTest::newRow("two angles") << "@1<2<3" << true << none << PointInputError::Unreadable << nowhere;
    QTest::newRow("polar and a comma") << "1,2<3" << true << none << PointInputError::Unreadable << nowhere;
    // Last point and direction are both there, so the refusal is about the form: after @ a lone
    // number is not a direct distance.
    QTest::newRow("relative bare number") << "@5" << true << QVariant(0.0) << PointInputError::Unreadable << nowhere;
    QTest::newRow("words") << "here" << true << QVariant(0.0) << PointInputError::Unreadable << nowhere;
    QTest::newRow("not a number") << "nan,1" << true << none << PointInputError::Unreadable << nowhere;
    // The largest double is about 1.8e308; this must not become an infinite coordinate.
    QTest::newRow("beyond the largest number") << "1e309,0" << true << none << PointInputError::Unreadable << nowhere;
    QTest::newRow("empty") << "" << true << QVariant(0.0) << PointInputError::Unreadable << nowhere;
}

void tst_PointInput::typedPoints()
{
    QFETCH(QString, text);
    QFETCH(bool, hasLast);
    QFETCH(QVariant, direction);
    QFETCH(PointInputError, error);
    QFETCH(QPointF, point);

    PointInputContext context;
    // An absent value stays an empty optional, which is how the parser can tell a missing last
    // point from one at the origin.
    if (hasLast)
        context.lastPoint = QPointF(10, 20);
    if (direction.isValid())
        context.shownDirection = direction.toDouble();
    const PointInput input = parsePoint(text, context);
    QCOMPARE(input.error, error);
    // The point is present exactly when there is no error, so a caller may test either of them.
    QCOMPARE(input.point.has_value(), error == PointInputError::None);
    if (input.point)
        QCOMPARE(*input.point, point);
}

// The conversions note each text they get, which shows that the parser hands over the bare parts,
// without @ and <, the distance before the angle.
void tst_PointInput::partsGoThroughTheCallersConversions()
{
    QStringList seen;
    PointInputContext context;
    context.lastPoint = QPointF(1, 1);
    // Feet for distances; angles in grads from a base of 90 degrees, clockwise.
    context.distance = [&](const QString& t) -> std::optional<double> {
        seen << t;
        // No foot mark means no distance; the empty result is how a conversion refuses a text.
        if (!t.endsWith(QLatin1Char('\'')))
            return std::nullopt;
        return t.chopped(1).toDouble() * 12.0;
    };
    context.angle = [&](const QString& t) -> std::optional<double> {
        seen << t;
        // 100 grads are a quarter turn, so clockwise from 90 degrees the result is direction 0.
        // One foot is 12 units, and the point is (1 + 12, 1).
        return M_PI / 2 - t.toDouble() * M_PI / 200.0;
    };
    PointInput input = parsePoint(QStringLiteral("@1'<100"), context);
    QCOMPARE(seen, (QStringList{QStringLiteral("1'"), QStringLiteral("100")}));
    QVERIFY(input.point);
    QCOMPARE(*input.point, QPointF(13, 1));

    // The 2 has no foot mark, so its conversion refuses it. One refused part makes the whole entry
    // unreadable, although 3' alone could be converted.
    input = parsePoint(QStringLiteral("2,3'"), context);
    QCOMPARE(input.error, PointInputError::Unreadable);
}

QTEST_GUILESS_MAIN(tst_PointInput)
#include "tst_pointinput.moc"
