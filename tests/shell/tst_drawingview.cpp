#include "DrawingView.h"

#include <TestHost.h>

#include <QImage>
#include <QPainter>
#include <QtTest>

Q_DECLARE_METATYPE(GridSettings)

namespace {

GridSettings grid(double spacing, bool dots = false, bool on = true)
{
    GridSettings settings;
    settings.on = on;
    settings.spacing = QPointF(spacing, spacing);
    settings.major = 5;
    settings.dots = dots;
    return settings;
}

} // namespace

class tst_DrawingView : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression("QObject::connect")); }
    void theGridIsDrawnAsItsSettingsSay_data();
    void theGridIsDrawnAsItsSettingsSay();
    void theSettingsComeFromTheVariables();
};

void tst_DrawingView::theGridIsDrawnAsItsSettingsSay_data()
{
    QTest::addColumn<GridSettings>("settings");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QString>("expected"); // background, minor or major

    // 0.5 units are 20 pixels; a major line every 5 lines, every 100 pixels. The origin is
    // the bottom left pixel (0, 200), so rows lie at y = 200, 180, ...
    QTest::newRow("minor column") << grid(0.5) << QPoint(20, 50) << "minor";
    QTest::newRow("major column") << grid(0.5) << QPoint(100, 50) << "major";
    QTest::newRow("minor row") << grid(0.5) << QPoint(50, 180) << "minor";
    QTest::newRow("major row") << grid(0.5) << QPoint(50, 100) << "major";
    QTest::newRow("between lines") << grid(0.5) << QPoint(10, 50) << "background";
    QTest::newRow("dot at a crossing") << grid(0.5, true) << QPoint(20, 180) << "major";
    QTest::newRow("no line between dots") << grid(0.5, true) << QPoint(20, 50) << "background";
    QTest::newRow("grid off") << grid(0.5, false, false) << QPoint(100, 50) << "background";
    // 2-pixel minor lines are left out; the 10-pixel major lines stay.
    QTest::newRow("dense: major kept") << grid(0.05) << QPoint(10, 55) << "major";
    QTest::newRow("dense: minor left out") << grid(0.05) << QPoint(2, 55) << "background";
    QTest::newRow("too dense: nothing") << grid(0.01) << QPoint(0, 50) << "background";
    QTest::newRow("zero spacing") << grid(0.0) << QPoint(0, 50) << "background";
    QTest::newRow("negative spacing") << grid(-0.5) << QPoint(0, 50) << "background";
}

void tst_DrawingView::theGridIsDrawnAsItsSettingsSay()
{
    QFETCH(GridSettings, settings);
    QFETCH(QPoint, pixel);
    QFETCH(QString, expected);
    const QColor background(Qt::black);
    QImage image(201, 201, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        DrawingView::paintGrid(&painter, image.rect(), settings, background);
    }

    const QColor colour = expected == "minor" ? DrawingView::minorColor(background)
        : expected == "major"                 ? DrawingView::majorColor(background)
                                              : background;
    QCOMPARE(image.pixelColor(pixel).rgb(), colour.rgb());
}

void tst_DrawingView::theSettingsComeFromTheVariables()
{
    zutest::TestHost host;
    host.plant("GRIDMODE", 1);
    host.plant("GRIDUNIT", QPointF(0.25, 2));
    host.plant("GRIDMAJOR", 10);
    host.plant("GRIDSTYLE", 1 | 4);

    const GridSettings settings = GridSettings::fromVars(host.host().vars());

    QVERIFY(settings.on);
    QCOMPARE(settings.spacing, QPointF(0.25, 2));
    QCOMPARE(settings.major, 10);
    QVERIFY(settings.dots);
    host.plant("GRIDSTYLE", 4); // a dot grid in paper space only
    QVERIFY(!GridSettings::fromVars(host.host().vars()).dots);
}

QTEST_MAIN(tst_DrawingView)
#include "tst_drawingview.moc"
