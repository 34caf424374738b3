#include "MainWindowTesting.h"

#include <QScreen>
#include <QStatusBar>
#include <QtTest>

// Run at several QT_SCALE_FACTORs on a 1920x1200 screen (see CMakeLists.txt).
class tst_WindowGeometry : public QObject, zutest::MainWindowFixture {
    Q_OBJECT

private slots:
    void theWindowOpensWithinTheScreen();
};

// At scale 2 the window asked for 2000x1440 pixels: the command line and the status
// bar were off the screen.
void tst_WindowGeometry::theWindowOpensWithinTheScreen()
{
    newHost();
    QVERIFY(openWindow());
    const QRect available = m_window->screen()->availableGeometry();
    const QRect frame = m_window->frameGeometry();

    QVERIFY2(available.contains(frame),
        qPrintable(QStringLiteral("%1x%2+%3+%4 in %5x%6")
                       .arg(frame.width())
                       .arg(frame.height())
                       .arg(frame.x())
                       .arg(frame.y())
                       .arg(available.width())
                       .arg(available.height())));
    QVERIFY(m_window->statusBar()->isVisible());
    // Where the screen has room, the window keeps the size it asks for.
    if (available.width() >= 1200 && available.height() >= 900)
        QCOMPARE(m_window->size(), QSize(1000, 720));
    closeWindow();
}

QTEST_MAIN(tst_WindowGeometry)
#include "tst_windowgeometry.moc"
