/*
 * Drives the status bar's drafting aids against a TestHost, whose variables can be planted, made
 * to fail and read back. Each test builds a StatusAids on the host's variables, then acts through
 * a button, a toggle action or a popup menu. The results are read from three places: the button's
 * checked state, the signals changed, failed and settingsRequested, and the host's record of
 * writes. The host is declared before the StatusAids in every test, so it is destroyed after it.
 */
#include "StatusAids.h"

#include <TestHost.h>

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <cmath>

class tst_StatusAids : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. A warning pattern holds only for the test
    // then running, so it is set again here; it turns Qt's message about a failed connection into
    // a test failure.
    void init() { QTest::failOnWarning(QRegularExpression("QObject::connect")); }
    void eachAidFollowsItsVariable_data();
    void eachAidFollowsItsVariable();
    void aClickWritesOnlyTheAidsPart_data();
    void aClickWritesOnlyTheAidsPart();
    void aVariableThatCannotBeReadIsLeftAlone();
    void aRefusedWriteIsSaidAndTheButtonShowsTheTruth();
    void theMenuOpensTheAidsPage_data();
    void theMenuOpensTheAidsPage();
    void polarsMenuWritesTheIncrementAngle();
    void eachToggleNamesItsKey_data();
    void eachToggleNamesItsKey();
    void osnapsMenuSwitchesOneRunningMode_data();
    void osnapsMenuSwitchesOneRunningMode();
};

// Each row plants one variable and names the aid that reads it. Three encodings occur: plain 0 or
// 1, one bit among others (AUTOSNAP, OSMODE), and a sign (DYNMODE).
void tst_StatusAids::eachAidFollowsItsVariable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("aid");
    QTest::addColumn<bool>("on");

    QTest::newRow("snap on") << "SNAPMODE" << 1 << "SNAP" << true;
    QTest::newRow("snap off") << "SNAPMODE" << 0 << "SNAP" << false;
    QTest::newRow("grid on") << "GRIDMODE" << 1 << "GRID" << true;
    QTest::newRow("grid off") << "GRIDMODE" << 0 << "GRID" << false;
    QTest::newRow("ortho on") << "ORTHOMODE" << 1 << "ORTHO" << true;
    QTest::newRow("ortho off") << "ORTHOMODE" << 0 << "ORTHO" << false;
    QTest::newRow("polar: bit 8") << "AUTOSNAP" << 8 << "POLAR" << true;
    // 63 - 8 = 55 sets the five other low bits. An aid that tested the variable for nonzero
    // instead of testing bit 8 would wrongly show as on.
    QTest::newRow("polar: other bits") << "AUTOSNAP" << 63 - 8 << "POLAR" << false;
    QTest::newRow("tracking: bit 16") << "AUTOSNAP" << 16 << "OTRACK" << true;
    QTest::newRow("tracking: other bits") << "AUTOSNAP" << 63 - 16 << "OTRACK" << false;
    // 0x4000 is the switch that suppresses the running modes.
    QTest::newRow("osnap: modes, switch clear") << "OSMODE" << 4133 << "OSNAP" << true;
    QTest::newRow("osnap: switch set") << "OSMODE" << (4133 | 0x4000) << "OSNAP" << false;
    // The variable is a signed 16-bit value, so 0x8000 arrives as -32768. The row catches code
    // that takes a negative OSMODE for off, as is right for DYNMODE.
    QTest::newRow("osnap: top bit alone") << "OSMODE" << int(short(0x8000)) << "OSNAP" << true;
    QTest::newRow("osnap: top bit and switch")
        << "OSMODE" << int(short(0xC000)) << "OSNAP" << false;
    QTest::newRow("dyn: positive") << "DYNMODE" << 1 << "DYN" << true;
    // Off, keeping which inputs come back when it is switched on.
    QTest::newRow("dyn: negative") << "DYNMODE" << -3 << "DYN" << false;
    QTest::newRow("dyn: zero") << "DYNMODE" << 0 << "DYN" << false;
}

void tst_StatusAids::eachAidFollowsItsVariable()
{
    QFETCH(QString, name);
    QFETCH(int, value);
    QFETCH(QString, aid);
    QFETCH(bool, on);
    zutest::TestHost host;
    StatusAids aids(host.host().vars());
    // The buttons are found by object name, so "SNAP", "GRID" and the others must stay as object
    // names.
    auto* button = aids.findChild<QToolButton*>(aid);
    QVERIFY(button);

    // Planted after the aids are built, so the button can be right only if refresh() reads the
    // variable again.
    host.plant(name, value);
    aids.refresh();

    QVERIFY(button->isEnabled()); // an aid that is off is not a control that is off
    QCOMPARE(button->isChecked(), on);
}

// The before and after values differ only in what the aid owns. Rows with other bits set would
// fail if a click wrote a bare on or off value over the whole variable.
void tst_StatusAids::aClickWritesOnlyTheAidsPart_data()
{
    QTest::addColumn<QString>("aid");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("onAfter");

    QTest::newRow("snap on") << "SNAP"
                             << "SNAPMODE" << 0 << 1 << true;
    QTest::newRow("grid off") << "GRID"
                              << "GRIDMODE" << 1 << 0 << false;
    QTest::newRow("ortho on") << "ORTHO"
                              << "ORTHOMODE" << 0 << 1 << true;
    // 39 is 32 + 4 + 2 + 1, with bit 8 clear; switching polar on adds 8 and gives 47. The next row
    // takes 16 from 63 and also ends at 47.
    QTest::newRow("polar keeps the other bits") << "POLAR"
                                                << "AUTOSNAP" << 39 << 47 << true;
    QTest::newRow("otrack keeps the other bits") << "OTRACK"
                                                 << "AUTOSNAP" << 63 << 47 << false;
    QTest::newRow("osnap off keeps the modes") << "OSNAP"
                                               << "OSMODE" << 4133 << (4133 | 0x4000) << false;
    // Here on means clearing 0x4000: 0xC001 becomes 0x8001, with the top bit and mode 1 kept. As
    // signed 16-bit numbers that is -16383 becoming -32767.
    QTest::newRow("osnap on with the top bit")
        << "OSNAP"
        << "OSMODE" << int(short(0xC001)) << int(short(0x8001)) << true;
    // DYN is switched by changing the sign, so 2 becomes -2 and later 2 again. Zero has no sign to
    // change, hence the separate row in which 0 becomes 3.
    QTest::newRow("dyn off remembers the inputs") << "DYN"
                                                  << "DYNMODE" << 2 << -2 << false;
    QTest::newRow("dyn on brings them back") << "DYN"
                                             << "DYNMODE" << -2 << 2 << true;
    QTest::newRow("dyn on from nothing") << "DYN"
                                         << "DYNMODE" << 0 << 3 << true;
}

// A real mouse click goes through the button to its action. Planting does not count as a write, so
// writtenNames() must hold the one variable, once, and changed must fire once.
void tst_StatusAids::aClickWritesOnlyTheAidsPart()
{
    QFETCH(QString, aid);
    QFETCH(QString, name);
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(bool, onAfter);
    zutest::TestHost host;
    host.plant(name, before);
    StatusAids aids(host.host().vars());
    QSignalSpy changed(&aids, &StatusAids::changed);
    auto* button = aids.findChild<QToolButton*>(aid);

    QTest::mouseClick(button, Qt::LeftButton);

    // shortValue() gives a 16-bit number; it is widened to int because QCOMPARE wants both sides
    // of one type. Negative values such as -32767 survive this.
    QCOMPARE(int(host.shortValue(name)), after);
    QCOMPARE(host.writtenNames(), QStringList { name });
    QCOMPARE(changed.count(), 1);
    QCOMPARE(button->isChecked(), onAfter);
}

// Switching one bit needs the old value. If that cannot be read, writing anyway would lose the
// other modes, so the toggle must write nothing and report the variable's name once.
void tst_StatusAids::aVariableThatCannotBeReadIsLeftAlone()
{
    zutest::TestHost host;
    StatusAids aids(host.host().vars());
    QSignalSpy failed(&aids, &StatusAids::failed);
    // Set after the aids and the spy exist, so the one failure counted belongs to the trigger
    // below.
    host.failRead("OSMODE");

    aids.toggle(StatusAids::Osnap)->trigger();

    QVERIFY(host.writes().isEmpty());
    QCOMPARE(failed.count(), 1);
    QVERIFY(failed.at(0).at(0).toString().contains("OSMODE"));
}

// A click flips a checkable button before the write is known to have failed. The button must go
// back to the variable's value, still 0, and changed must stay silent because nothing changed.
void tst_StatusAids::aRefusedWriteIsSaidAndTheButtonShowsTheTruth()
{
    zutest::TestHost host;
    StatusAids aids(host.host().vars());
    QSignalSpy failed(&aids, &StatusAids::failed);
    QSignalSpy changed(&aids, &StatusAids::changed);
    host.failWrite("SNAPMODE");

    QTest::mouseClick(aids.button(StatusAids::Snap), Qt::LeftButton);

    QCOMPARE(host.shortValue("SNAPMODE"), short(0));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(changed.count(), 0);
    QVERIFY(!aids.button(StatusAids::Snap)->isChecked());
}

// The page is the index sent with settingsRequested. Aids can share a page: snap, grid and ortho
// use 0, osnap and otrack use 2.
void tst_StatusAids::theMenuOpensTheAidsPage_data()
{
    QTest::addColumn<int>("aid");
    QTest::addColumn<bool>("reduced");
    QTest::addColumn<int>("page");

    QTest::newRow("snap") << int(StatusAids::Snap) << false << 0;
    QTest::newRow("grid") << int(StatusAids::Grid) << false << 0;
    QTest::newRow("ortho") << int(StatusAids::Ortho) << false << 0;
    QTest::newRow("polar") << int(StatusAids::Polar) << false << 1;
    QTest::newRow("osnap") << int(StatusAids::Osnap) << false << 2;
    QTest::newRow("otrack") << int(StatusAids::Otrack) << false << 2;
    QTest::newRow("dyn") << int(StatusAids::Dyn) << false << 4;
    // No 3D Object Snap page before it.
    QTest::newRow("dyn, reduced edition") << int(StatusAids::Dyn) << true << 3;
}

// Opening the menu and asking for settings must write no variable; only the signal carries the
// request.
void tst_StatusAids::theMenuOpensTheAidsPage()
{
    QFETCH(int, aid);
    QFETCH(bool, reduced);
    QFETCH(int, page);
    zutest::TestHost host(reduced);
    StatusAids aids(host.host().vars());
    QSignalSpy requested(&aids, &StatusAids::settingsRequested);

    // showMenu() has to return while the menu is open. One that waited for the user's choice would
    // hang the test here.
    QMenu* menu = aids.showMenu(StatusAids::Aid(aid), QPoint(10, 10));
    // The same action object, not a copy: menu entry and button then share one checked state and
    // one shortcut.
    QCOMPARE(menu->actions().constFirst(), aids.toggle(StatusAids::Aid(aid)));
    QAction* settings = menu->actions().constLast();
    QCOMPARE(settings->text(), QString("Settings..."));
    settings->trigger();
    menu->close();

    QCOMPARE(requested.count(), 1);
    QCOMPARE(requested.at(0).at(0).toInt(), page);
    QVERIFY(host.writes().isEmpty());
}

// Choosing an angle writes POLARANG in radians, 45 degrees as pi / 4, and does not switch polar
// tracking on.
void tst_StatusAids::polarsMenuWritesTheIncrementAngle()
{
    zutest::TestHost host;
    host.plant("AUTOSNAP", 0);
    StatusAids aids(host.host().vars());
    QMenu* menu = aids.showMenu(StatusAids::Polar, QPoint(10, 10));
    QStringList shown;
    QAction* fortyFive = nullptr;
    for (QAction* action : menu->actions()) {
        // The aid's own toggle is checkable too and is left out, so what remains is the list of
        // angles.
        if (action->isCheckable() && action != aids.toggle(StatusAids::Polar))
            shown << action->text();
        if (action->text() == "45")
            fortyFive = action;
    }
    QCOMPARE(shown, QStringList({ "90", "45", "30", "22.5", "18", "15", "10", "5" }));
    // The pointer is tested before it is used; the angle must not be the current one, or the
    // trigger would prove no change.
    QVERIFY(fortyFive && !fortyFive->isChecked());

    fortyFive->trigger();
    menu->close();

    QCOMPARE(host.writtenNames(), QStringList { "POLARANG" });
    QCOMPARE(host.realValue("POLARANG"), M_PI / 4);
    QCOMPARE(host.shortValue("AUTOSNAP"), short(0)); // the angle alone, as chosen
}

void tst_StatusAids::eachToggleNamesItsKey_data()
{
    QTest::addColumn<QString>("aid");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("snap") << QString("SNAP") << QString("Snap mode (F9)");
    QTest::newRow("grid") << QString("GRID") << QString("Grid display (F7)");
    QTest::newRow("ortho") << QString("ORTHO") << QString("Ortho mode (F8)");
    QTest::newRow("polar") << QString("POLAR") << QString("Polar tracking (F10)");
    QTest::newRow("osnap") << QString("OSNAP") << QString("Object snap (F3)");
    QTest::newRow("otrack") << QString("OTRACK") << QString("Object snap tracking (F11)");
    QTest::newRow("dyn") << QString("DYN") << QString("Dynamic input (F12)");
}

void tst_StatusAids::eachToggleNamesItsKey()
{
    QFETCH(QString, aid);
    QFETCH(QString, toolTip);
    zutest::TestHost host;
    StatusAids aids(host.host().vars());
    auto* button = aids.findChild<QToolButton*>(aid);
    QVERIFY(button);
    QCOMPARE(button->toolTip(), toolTip);
    // The key the tooltip names is the one that switches the aid.
    QCOMPARE(button->defaultAction()->shortcut().toString(), toolTip.section('(', 1).chopped(1));
}

// Each row flips one bit of OSMODE through the menu: Midpoint adds 2 (4133 to 4135), Extension
// takes away 4096 (4133 to 37), Node adds 8. The ampersands are the menu's mnemonic marks and
// belong to the text compared.
void tst_StatusAids::osnapsMenuSwitchesOneRunningMode_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("after");

    // 4133: endpoint, centre, intersection and extension.
    QTest::newRow("on") << 4133 << "&Midpoint" << 4135;
    QTest::newRow("off") << 4133 << "E&xtension" << 37;
    QTest::newRow("the off switch stays") << (4133 | 0x4000) << "No&de" << (4141 | 0x4000);
    // Parallel adds 0x2000 to 0x8001 and gives 0xA001, which is -24575 as a signed 16-bit value.
    // The sign must not disturb the other bits.
    QTest::newRow("the top bit stays") << int(short(0x8001)) << "Para&llel" << int(short(0xA001));
    QTest::newRow("from nothing") << 0 << "&Geometric Center" << 1024;
}

void tst_StatusAids::osnapsMenuSwitchesOneRunningMode()
{
    QFETCH(int, before);
    QFETCH(QString, mode);
    QFETCH(int, after);
    zutest::TestHost host;
    host.plant("OSMODE", before);
    StatusAids aids(host.host().vars());
    QMenu* menu = aids.showMenu(StatusAids::Osnap, QPoint(10, 10));
    QStringList checked;
    QAction* chosen = nullptr;
    int modes = 0;
    for (QAction* action : menu->actions()) {
        if (!action->isCheckable() || action == aids.toggle(StatusAids::Osnap))
            continue;
        ++modes;
        if (action->isChecked())
            checked << action->text();
        if (action->text() == mode)
            chosen = action;
    }
    QCOMPARE(modes, 14);
    // Only the first two rows start from exactly 4133 = 1 + 4 + 32 + 4096. The marks are gathered
    // before the trigger, so they show the old value, in menu order.
    if (before == 4133)
        QCOMPARE(checked, QStringList({ "&Endpoint", "&Center", "&Intersection", "E&xtension" }));
    // Stops a row whose text matches no entry before the null pointer is used.
    QVERIFY(chosen);

    chosen->trigger();
    menu->close();

    QCOMPARE(host.writtenNames(), QStringList { "OSMODE" });
    QCOMPARE(int(host.shortValue("OSMODE")), after);
}

QTEST_MAIN(tst_StatusAids)
#include "tst_statusaids.moc"
