/*
 * Checks the settings page that shows two variables at once, OSMODE for the object snap modes and
 * AUTOSNAP for tracking. Each test plants stored values in a test host, builds the page alone or
 * inside the drafting settings dialog, clicks boxes by their text and compares what is stored
 * after OK. In OSMODE the bit 0x4000 means off, so the On box shows its inverse, and 0x0400 has no
 * box; in AUTOSNAP the page shows only 0x0010. OK handles OSMODE first and AUTOSNAP second and
 * stops at the first failure. Bits that are not shown, or that were never read, must keep their
 * stored state.
 */
#include "ObjectSnapTab.h"
#include "RerAvurDialog.h"
#include "SettingsTesting.h"
#include "SnapPageTesting.h"

#include <ZuxUiCueTip.h>

#include <QApplication>
#include <QGroupBox>
#include <QRegularExpression>

#include <algorithm>

using namespace snaptest;

namespace {

// Text, OSMODE bit and marker kind of each mode, in screen order: the first seven fill the left
// column, the other six the right one. Extension, with 0x1000, therefore stands before Insertion,
// with 0x0040. The bits add up to 0x3BFF, which is everything below 0x4000 except 0x0400.
const Mode kModes[] = {
    { "&Endpoint", 0x0001, 0 },
    { "&Midpoint", 0x0002, 1 },
    { "&Center", 0x0004, 2 },
    { "No&de", 0x0008, 3 },
    { "&Quadrant", 0x0010, 4 },
    { "&Intersection", 0x0020, 5 },
    { "E&xtension", 0x1000, 6 },
    { "In&sertion", 0x0040, 7 },
    { "&Perpendicular", 0x0080, 8 },
    { "Tan&gent", 0x0100, 9 },
    { "Nea&rest", 0x0200, 10 },
    { "&Apparent intersection", 0x0800, 11 },
    { "Para&llel", 0x2000, 12 },
};

// Checked means that 0x4000 is clear in OSMODE. The tracking box is not inverted: it is checked
// when 0x0010 is set in AUTOSNAP.
const char kOn[] = "Object Snap &On";
const char kTracking[] = "Object Snap Trac&king On";

struct Page : ShownPage<ObjectSnapTab> {
    Page(int osmode, int autosnap)
        : ShownPage({ { "OSMODE", osmode }, { "AUTOSNAP", autosnap } })
    {
    }
};

} // namespace

class tst_ObjectSnapTab : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsTheStoredSettings_data();
    void showsTheStoredSettings();
    void showsClearedBoxesWhenTheVariablesCannotBeRead();
    void placesEachModeBesideItsGlyph_data();
    void placesEachModeBesideItsGlyph();
    void framesTheModesWithTheButtonsAndHint();
    void declaresClearAllThenSelectAllAsItsSlots();
    void okWritesOnlyTheBitsThePageShows_data();
    void okWritesOnlyTheBitsThePageShows();
    void aFailedStepStopsTheWriteAndNamesTheVariable_data();
    void aFailedStepStopsTheWriteAndNamesTheVariable();
    void okInTheDraftingSettingsDialogKeepsTheTopBit();
    void untouchedOkThroughTheCommandKeepsBothVariablesAsStored_data();
    void untouchedOkThroughTheCommandKeepsBothVariablesAsStored();
    void aVariableUnreadWhileBuildingIsLeftAsStored_data();
    void aVariableUnreadWhileBuildingIsLeftAsStored();
    void anUnreadModeTheUserChangesKeepsTheBitsTheUserLeftAlone_data();
    void anUnreadModeTheUserChangesKeepsTheBitsTheUserLeftAlone();
};

void tst_ObjectSnapTab::init()
{
    // Failed string-based connects would otherwise only show up as text in the log.
    QTest::failOnWarning(QRegularExpression("QObject::connect"));
}

void tst_ObjectSnapTab::cleanup()
{
    // The marker views start without a parent: none may be left behind.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_ObjectSnapTab::showsTheStoredSettings_data()
{
    QTest::addColumn<int>("osmode");
    QTest::addColumn<int>("autosnap");
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("modes");
    QTest::addColumn<bool>("tracking");

    // 16383 is 0x3FFF. Without 0x0400, which has no box, 0x3BFF is left for the modes.
    QTest::newRow("every bit below 0x4000") << 16383 << 0 << true << 0x3BFF << false;
    QTest::newRow("snap off, no mode") << 16384 << 0 << false << 0 << false;
    QTest::newRow("top bit with endpoint and parallel")
        << -32768 + 0x2001 << 0x0010 << true << 0x2001 << true;
    // 63 contains 0x0010, so tracking is on. 0x0400 alone checks no mode and leaves the snap on,
    // as 0x4000 is clear.
    QTest::newRow("tracking among other bits") << 0x0400 << 63 << true << 0 << true;
    // 47 is 63 without 0x0010: every other low bit is set and tracking still shows cleared.
    QTest::newRow("other autosnap bits only") << 0x1000 << 47 << true << 0x1000 << false;
}

void tst_ObjectSnapTab::showsTheStoredSettings()
{
    QFETCH(int, osmode);
    QFETCH(int, autosnap);
    QFETCH(bool, on);
    QFETCH(int, modes);
    QFETCH(bool, tracking);

    Page p(osmode, autosnap);

    QCOMPARE(button(p.page, kOn)->isChecked(), on);
    QCOMPARE(checkedModeBits(p.page, kModes), modes);
    QCOMPARE(button(p.page, kTracking)->isChecked(), tracking);
}

void tst_ObjectSnapTab::showsClearedBoxesWhenTheVariablesCannotBeRead()
{
    zutest::TestHost host;
    // These values would check all the boxes if they were read, so a cleared box can only come
    // from the fallback. That also holds for On, although an OSMODE of 0 would show it checked.
    host.plant("OSMODE", 16383);
    host.plant("AUTOSNAP", 63);
    host.failRead("OSMODE");
    host.failRead("AUTOSNAP");
    ZuxUiDialog dialog;
    // The page is declared after its parent dialog and so destroyed before it. In the other order
    // the dialog would delete a child that lives on the stack.
    ObjectSnapTab page(&dialog);

    QCOMPARE(button(&page, kOn)->isChecked(), false);
    QCOMPARE(checkedModeBits(&page, kModes), 0);
    QCOMPARE(button(&page, kTracking)->isChecked(), false);
}

void tst_ObjectSnapTab::placesEachModeBesideItsGlyph_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("marker");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");

    for (int i = 0; i < int(std::size(kModes)); ++i) {
        // Splits the table index into column and row: Tangent, at index 9, gets column 1 and row 9
        // - 7 = 2, while Quadrant, at index 4, stays in column 0 at row 4.
        const int column = i < 7 ? 0 : 1;
        QTest::newRow(kModes[i].text)
            << QString(kModes[i].text) << kModes[i].marker << column << i - 7 * column;
    }
}

void tst_ObjectSnapTab::placesEachModeBesideItsGlyph()
{
    QFETCH(QString, text);
    QFETCH(int, marker);
    QFETCH(int, column);
    QFETCH(int, row);

    Page p(0, 0);
    // The positions below mean something only once the window is shown and its layout has been
    // applied.
    QVERIFY(QTest::qWaitForWindowExposed(&p.dialog));
    QAbstractButton* box = button(p.page, text);
    auto* frame = qobject_cast<QGroupBox*>(box->parentWidget());
    QVERIFY(frame);
    QCOMPARE(frame->title(), QString("Object Snap modes"));

    // Column and row among the mode boxes, by position.
    QList<int> columns;
    // Holds only the heights of boxes that share this box's left edge, so the row is counted
    // within its own column.
    QList<int> rowsOfColumn;
    for (const Mode& mode : kModes) {
        QAbstractButton* other = button(p.page, mode.text);
        // Each left edge is entered once, so the size of the list is the number of columns. A
        // single box out of line would add a third entry and fail the check below.
        if (!columns.contains(other->x()))
            columns << other->x();
        if (other->x() == box->x())
            rowsOfColumn << other->y();
    }
    std::sort(columns.begin(), columns.end());
    std::sort(rowsOfColumn.begin(), rowsOfColumn.end());
    QCOMPARE(columns.size(), 2);
    QCOMPARE(columns.indexOf(box->x()), column);
    QCOMPARE(rowsOfColumn.indexOf(box->y()), row);

    // One glyph for each mode and no more: a surplus view inside the frame would fail here even if
    // each box had the right neighbour.
    QCOMPARE(frame->findChildren<MarkerView*>().size(), 13);
    MarkerView* beside = glyphBeside(box);
    QVERIFY(beside);
    const int side = newCheckBoxHeight();
    QCOMPARE(beside->size(), QSize(side, side));
    QVERIFY(drawsKind(beside, marker));
}

void tst_ObjectSnapTab::framesTheModesWithTheButtonsAndHint()
{
    Page p(0, 0);
    QVERIFY(QTest::qWaitForWindowExposed(&p.dialog));

    QCOMPARE(p.page->whatsThis(), QString("DraftingSettingsDialog_ObjectSnapTab"));
    QAbstractButton* selectAll = button(p.page, "Select All");
    QAbstractButton* clearAll = button(p.page, "Clear All");
    QVERIFY(selectAll && clearAll);
    // Positions are relative to the parent, so the two comparisons that follow hold only if both
    // buttons have the same one.
    QCOMPARE(selectAll->parentWidget(), clearAll->parentWidget());
    QVERIFY(selectAll->y() < clearAll->y());
    QCOMPARE(selectAll->x(), clearAll->x());
    auto* frame = p.page->findChild<QGroupBox*>();
    // Apparent intersection stands in the right column, so a button beyond its right edge is clear
    // of the left column too.
    QVERIFY(selectAll->mapTo(frame, QPoint()).x()
        > button(p.page, "&Apparent intersection")->geometry().right());

    QAbstractButton* on = button(p.page, kOn);
    QAbstractButton* tracking = button(p.page, kTracking);
    QCOMPARE(on->parentWidget(), p.page);
    QCOMPARE(tracking->parentWidget(), p.page);
    QVERIFY(on->x() < tracking->x());

    auto* hint = p.page->findChild<ZuxUiCueTip*>();
    QVERIFY(hint);
    const QString text = hint->hint();
    // The three sentences are searched for one by one, which leaves open what separates them. The
    // first must start the text, the others must follow in order, and the length check below
    // allows nothing after the third.
    const int first
        = text.indexOf("To track from an OSnap point, pause over a point while in a command.");
    const int second = text.indexOf("A tracking vector appears when you move the cursor.");
    const int third = text.indexOf("To stop tracking, pause over the point again.");
    QCOMPARE(first, 0);
    QVERIFY(second > first);
    QVERIFY(third > second);
    // qstrlen() counts bytes and QString::size() counts UTF-16 units; the two agree here because
    // the sentence is plain ASCII.
    QCOMPARE(text.size(), third + int(qstrlen("To stop tracking, pause over the point again.")));
    QVERIFY(hint->y() > frame->geometry().bottom());
}

void tst_ObjectSnapTab::declaresClearAllThenSelectAllAsItsSlots()
{
    // The comparison depends on the order, so clearAll() must be listed first.
    QCOMPARE(
        ownSlots(ObjectSnapTab::staticMetaObject), QStringList({ "clearAll()", "selectAll()" }));
}

void tst_ObjectSnapTab::okWritesOnlyTheBitsThePageShows_data()
{
    QTest::addColumn<int>("osmode");
    QTest::addColumn<int>("autosnap");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("osmodeWritten");
    QTest::addColumn<int>("autosnapWritten");

    // 1024 is 0x0400, the bit without a box; Endpoint adds 1.
    QTest::newRow("hidden 0x0400 kept beside endpoint")
        << 1024 << 0 << QStringList { "&Endpoint" } << 1025 << 0;
    // OK writes both variables even if no box was touched, so the write has to reproduce each
    // stored bit, the sign included.
    QTest::newRow("unchanged page writes the stored values back")
        << -32768 + 0x4000 + 0x0400 + 0x0005 << 47 << QStringList {}
        << -32768 + 0x4000 + 0x0400 + 0x0005 << 47;
    // Endpoint was set and is cleared, Parallel was clear and is set. Intersection, 0x0020, was
    // not clicked and stays, which gives 0x2020 below the top bit.
    QTest::newRow("top bit kept but for the changed modes")
        << -32768 + 0x0021 << 0 << QStringList { "&Endpoint", "Para&llel" } << -32768 + 0x2020 << 0;
    // 15359 is 0x3BFF, the sum of the thirteen mode bits. Neither 0x0400 nor 0x4000 may come with
    // it.
    QTest::newRow("select all sets the thirteen modes, on kept")
        << 0 << 0 << QStringList { "Select All" } << 15359 << 0;
    // 0x4400 + 0x3BFF is 0x7FFF: the off bit and the hidden bit were there before and stay.
    QTest::newRow("select all keeps snap off and hidden bits")
        << 0x4400 << 0 << QStringList { "Select All" } << 0x4400 + 15359 << 0;
    // All thirteen modes go at once, while the top bit, 0x0400 and the tracking bit in the other
    // variable remain.
    QTest::newRow("clear all keeps on, tracking and hidden bits")
        << -32768 + 0x0400 + 0x3BFF << 0x0010 << QStringList { "Clear All" } << -32768 + 0x0400
        << 0x0010;
    QTest::newRow("clearing on sets 0x4000") << 0x0001 << 0 << QStringList { kOn } << 0x4001 << 0;
    // The snap starts switched off, so this click checks the box and removes 0x4000, leaving only
    // the top bit.
    QTest::newRow("checking on clears 0x4000")
        << -32768 + 0x4000 << 0 << QStringList { kOn } << -32768 << 0;
    // The click takes 16 away from 63; the next row adds it to 47 again.
    QTest::newRow("tracking cleared from 63") << 0 << 63 << QStringList { kTracking } << 0 << 47;
    QTest::newRow("tracking set keeps the other bits")
        << 0 << 47 << QStringList { kTracking } << 0 << 63;
}

void tst_ObjectSnapTab::okWritesOnlyTheBitsThePageShows()
{
    QFETCH(int, osmode);
    QFETCH(int, autosnap);
    QFETCH(QStringList, clicks);
    QFETCH(int, osmodeWritten);
    QFETCH(int, autosnapWritten);

    Page p(osmode, autosnap);
    QVERIFY(QTest::qWaitForWindowExposed(&p.dialog));
    for (const QString& text : clicks)
        click(p.page, text);

    QVERIFY(p.page->updateDwgState());

    // The order matters as well as the names: the failure test relies on OSMODE being written
    // before AUTOSNAP.
    QCOMPARE(p.host.writtenNames(), QStringList({ "OSMODE", "AUTOSNAP" }));
    QCOMPARE(int(p.host.shortValue("OSMODE")), osmodeWritten);
    QCOMPARE(int(p.host.shortValue("AUTOSNAP")), autosnapWritten);
    QVERIFY(p.watcher.texts().isEmpty());
}

void tst_ObjectSnapTab::aFailedStepStopsTheWriteAndNamesTheVariable_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<bool>("readFails");
    QTest::addColumn<QStringList>("written");

    // A stored value that cannot be read again is not overwritten: its hidden bits
    // would be lost.
    QTest::newRow("OSMODE refused") << "OSMODE" << false << QStringList {};
    QTest::newRow("OSMODE unreadable") << "OSMODE" << true << QStringList {};
    // OSMODE has already been written when AUTOSNAP fails, and it is not rolled back.
    QTest::newRow("AUTOSNAP refused") << "AUTOSNAP" << false << QStringList { "OSMODE" };
    QTest::newRow("AUTOSNAP unreadable") << "AUTOSNAP" << true << QStringList { "OSMODE" };
}

void tst_ObjectSnapTab::aFailedStepStopsTheWriteAndNamesTheVariable()
{
    QFETCH(QString, variable);
    QFETCH(bool, readFails);
    QFETCH(QStringList, written);

    // Both variables get a pending change: Endpoint would make OSMODE 0x0401, and clearing
    // tracking would make AUTOSNAP 47.
    Page p(0x0400, 63);
    QVERIFY(QTest::qWaitForWindowExposed(&p.dialog));
    click(p.page, "&Endpoint");
    click(p.page, kTracking);
    // Set only now, so that the page was built from values it could read and the failure falls
    // into the update.
    if (readFails)
        p.host.failRead(variable);
    else
        p.host.failWrite(variable);

    QVERIFY(!p.page->updateDwgState());

    // Exactly one message is expected. A failure on OSMODE ends the update, so AUTOSNAP adds none.
    QCOMPARE(p.watcher.texts(),
        QStringList { "Error: Unable to set system variable: " + variable + "." });
    QCOMPARE(p.host.writtenNames(), written);
    if (written.contains("OSMODE"))
        QCOMPARE(int(p.host.shortValue("OSMODE")), 0x0401);
    p.host.failRead(variable, false);
    // 63 holds in all four rows: AUTOSNAP is either not reached or is the variable that fails.
    QCOMPARE(int(p.host.shortValue("AUTOSNAP")), 63);
}

void tst_ObjectSnapTab::okInTheDraftingSettingsDialogKeepsTheTopBit()
{
    zutest::TestHost host;
    zutest::ModalWatcher watcher;
    host.plant("OSMODE", -32768 + 0x0400 + 0x0001);
    RerAvurDialog dialog(2, nullptr);
    // Has to be set up before exec(), which does not return until the dialog is closed; the clicks
    // run while it is open.
    watcher.onNextDialog([](QWidget* shown) {
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        click(shown, "&Endpoint");
        click(shown, "Para&llel");
        button(shown, "OK")->click();
    });

    QCOMPARE(dialog.exec(), int(QDialog::Accepted));

    QVERIFY(watcher.texts().isEmpty());
    // Endpoint is gone and Parallel has come, while the top bit and 0x0400 have passed through the
    // whole dialog unchanged.
    QCOMPARE(int(host.shortValue("OSMODE")), -32768 + 0x0400 + 0x2000);
}

void tst_ObjectSnapTab::untouchedOkThroughTheCommandKeepsBothVariablesAsStored_data()
{
    QTest::addColumn<int>("osmode");
    QTest::addColumn<int>("autosnap");

    // 4133 is 0x1025: Extension, Intersection, Center and Endpoint, with the snap on.
    QTest::newRow("defaults") << 4133 << 63;
    // 0x7fff also holds 0x0400, which no box shows, so this row fails if OK rebuilds the value
    // from the boxes alone.
    QTest::newRow("every mode, snap off, no tracking") << 0x7fff << 0;
    QTest::newRow("top bit and a bit without a box") << -32768 + 0x0400 + 0x0001 << 16;
    // -1 has all sixteen bits set; 47 leaves only the tracking bit out of the low six.
    QTest::newRow("every bit") << -1 << 47;
    QTest::newRow("nothing") << 0 << 0;
}

void tst_ObjectSnapTab::untouchedOkThroughTheCommandKeepsBothVariablesAsStored()
{
    QFETCH(int, osmode);
    QFETCH(int, autosnap);

    zutest::TestHost host;
    zutest::ModalWatcher watcher;
    host.plant("OSMODE", osmode);
    host.plant("AUTOSNAP", autosnap);

    QCOMPARE(settingstest::runDraftingSettings(host, watcher), int(QDialog::Accepted));

    QCOMPARE(int(host.shortValue("OSMODE")), osmode);
    QCOMPARE(int(host.shortValue("AUTOSNAP")), autosnap);
}

void tst_ObjectSnapTab::aVariableUnreadWhileBuildingIsLeftAsStored_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("OSMODE") << "OSMODE";
    QTest::newRow("AUTOSNAP") << "AUTOSNAP";
}

void tst_ObjectSnapTab::aVariableUnreadWhileBuildingIsLeftAsStored()
{
    QFETCH(QString, name);

    zutest::TestHost host;
    zutest::ModalWatcher watcher;
    // The Polar Tracking page reads and writes AUTOSNAP too: its bit (8) is set, so
    // that both pages are seen to leave the unread variable alone.
    host.plant("OSMODE", 4133);
    host.plant("AUTOSNAP", 47);

    // No clicks are passed, so OK meets a page as it was built. Storing the cleared boxes of an
    // unread OSMODE would turn 4133 into 0x4000.
    QCOMPARE(settingstest::runWithReadFailingWhileBuilt(host, watcher, name), int(QDialog::Accepted));

    QCOMPARE(watcher.texts(), QStringList {});
    // The expected value is cast to short because QCOMPARE wants both sides to have the same type.
    QCOMPARE(host.shortValue("OSMODE"), short(4133));
    QCOMPARE(host.shortValue("AUTOSNAP"), short(47));
    // The count is limited to this page's source, so a report by the other page that reads
    // AUTOSNAP does not disturb it.
    QCOMPARE(settingstest::reportsFrom(host, "RerAvur/Source/ObjectSnapTab"), 1);
}

void tst_ObjectSnapTab::anUnreadModeTheUserChangesKeepsTheBitsTheUserLeftAlone_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QStringList>("clicked");
    QTest::addColumn<int>("written");

    // Center and Intersection were shown cleared, object snap off: they stay as stored,
    // as does the bit without a box.
    QTest::newRow("a mode checked")
        << 0x0400 + 0x0024 << QStringList { "&Endpoint" } << 0x0400 + 0x0025;
    // On was shown cleared, so one click checks it and removes 0x4000. The modes stored as 0x0024
    // stay, although their boxes were shown cleared.
    QTest::newRow("object snap switched on")
        << 0x4000 + 0x0400 + 0x0024 << QStringList { "Object Snap &On" } << 0x0400 + 0x0024;
    // After two clicks the box is back where it was first shown, which counts as no change.
    QTest::newRow("a mode checked and cleared again")
        << 0x0400 + 0x0024 << QStringList { "&Endpoint", "&Endpoint" } << 0x0400 + 0x0024;
    // Midpoint, Center and Parallel add 0x0002, 0x0004 and 0x2000. Endpoint was stored but shown
    // cleared and keeps its 0x0001, so the low bits become 0x0007.
    QTest::newRow("three modes checked, object snap left off")
        << 0x4000 + 0x0400 + 0x0001 << QStringList { "&Midpoint", "&Center", "Para&llel" }
        << 0x4000 + 0x0400 + 0x2000 + 0x0007;
}

void tst_ObjectSnapTab::anUnreadModeTheUserChangesKeepsTheBitsTheUserLeftAlone()
{
    QFETCH(int, stored);
    QFETCH(QStringList, clicked);
    QFETCH(int, written);

    zutest::TestHost host;
    zutest::ModalWatcher watcher;
    host.plant("OSMODE", stored);

    // The failure covers only the building of the dialog. On OK the stored value can be read, and
    // the clicked bits are merged into it.
    const int result
        = settingstest::runWithReadFailingWhileBuilt(host, watcher, "OSMODE", [&](QDialog* dialog) {
              for (const QString& text : clicked)
                  settingstest::buttonOfText(dialog, text)->click();
          });

    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(watcher.texts(), QStringList {});
    QCOMPARE(int(host.shortValue("OSMODE")), written);
}

// moc's output has to follow below, as the class with Q_OBJECT is not declared in a header.
QTEST_MAIN(tst_ObjectSnapTab)
#include "tst_objectsnaptab.moc"
