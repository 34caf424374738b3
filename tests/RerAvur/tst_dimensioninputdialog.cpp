/*
 * Checks the dimension input settings dialog against a test host: DYNDIVIS and DYNDIGRIP are
 * planted, the dialog is built over them, its radio buttons and check boxes are read or clicked,
 * and what OK writes is compared. The dialog reads the host while it is constructed, so planting
 * and read failures come before that, and the host must outlive the dialog. Functions ending in
 * _data fill the rows that Qt Test feeds one by one to the test of the same name. Two tests go the
 * longer way, through the command and the page's button, to see stored values survive an untouched
 * OK.
 */
#include "DimensionInputDialog.h"

#include "DynamicInputTesting.h"
#include "SettingsTesting.h"

#include <TestHost.h>
#include <ZuxUiWidget.h>

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace dyntest;

namespace {

// These texts serve both to find the radio buttons and as the expected values in the rows. The
// ampersand belongs to them, since Qt keeps the mnemonic mark in a button's text.
const char kOne[] = "Show only &1 dimension input field at a time";
const char kTwo[] = "Show &2 dimension input fields at a time";
const char kAll[] = "Show the &following dimension input fields simultaneously:";
// In the order of their DYNDIGRIP bits, 0x01 to 0x10.
const char* const kGrips[] = { "&Resulting Dimension", "&Length Change", "&Absolute Angle",
    "Angle &Change", "Arc Ra&dius" };

// Joins the texts of all checked radio buttons, so no choice gives an empty string and two at once
// give both texts with a bar between; neither can equal the single text a row expects.
QString checkedRadio(QWidget* dialog)
{
    QStringList checked;
    for (const char* text : { kOne, kTwo, kAll }) {
        if (button(dialog, text)->isChecked())
            checked << text;
    }
    return checked.join(QLatin1Char('|'));
}

// Box i counts as bit i of the result, so the order of kGrips matters: the first and third boxes
// checked give 1 + 4 = 5.
int checkedGrips(QWidget* dialog)
{
    int bits = 0;
    for (int i = 0; i < 5; ++i) {
        if (button(dialog, kGrips[i])->isChecked())
            bits |= 1 << i;
    }
    return bits;
}

// Enabled, disabled, or a mix ("mixed") of the five boxes.
QString gripsEnabled(QWidget* dialog)
{
    int enabled = 0;
    for (const char* text : kGrips)
        enabled += button(dialog, text)->isEnabled() ? 1 : 0;
    // "mixed" is expected nowhere, so boxes that are not switched together fail the comparison.
    return enabled == 5 ? "enabled" : enabled == 0 ? "disabled" : "mixed";
}

} // namespace

// No host or dialog is kept as a member, so no stored value passes from one test or row to the
// next.
class tst_DimensionInputDialog : public QObject {
    Q_OBJECT

private slots:
    void init();

    void declaresItsSlotsInOrder();
    void showsTheStoredSettings_data();
    void showsTheStoredSettings();
    void onlyTheThirdChoiceEnablesTheFieldBoxes();
    void okWritesOnlyWhatChanged_data();
    void okWritesOnlyWhatChanged();
    void aFailureIsLoggedAndTheOtherVariableStillHandled_data();
    void aFailureIsLoggedAndTheOtherVariableStillHandled();
    void untouchedOkThroughTheCommandKeepsTheSettingsAsStored_data();
    void untouchedOkThroughTheCommandKeepsTheSettingsAsStored();
    void aVariableUnreadWhileBuiltIsLeftAsStored_data();
    void aVariableUnreadWhileBuiltIsLeftAsStored();
    void aFailedReadAndAFailedWriteAreReportedApart_data();
    void aFailedReadAndAFailedWriteAreReportedApart();
};

// A string-based connect that finds no matching signal or slot only prints a warning at run time;
// this turns it into a failure. Qt drops the pattern when a test function ends, hence init and not
// initTestCase.
void tst_DimensionInputDialog::init()
{
    QTest::failOnWarning(QRegularExpression("QObject::connect"));
}

void tst_DimensionInputDialog::declaresItsSlotsInOrder()
{
    // The whole list is compared, so an added, renamed or reordered slot fails as well as a
    // missing one.
    QCOMPARE(ownMethods(DimensionInputDialog::staticMetaObject),
        QStringList({ "onDim1()", "onDim2()", "onAllDims()", "doHelp()" }));
}

void tst_DimensionInputDialog::showsTheStoredSettings_data()
{
    QTest::addColumn<int>("divis");
    QTest::addColumn<int>("digrip");
    // Names the variable whose read fails while the dialog is built; empty when both can be read.
    QTest::addColumn<QString>("unreadable");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<int>("grips");
    QTest::addColumn<QString>("enabled");

    QTest::newRow("all fields") << 2 << 31 << "" << kAll << 31 << "enabled";
    QTest::newRow("one field") << 0 << 5 << "" << kOne << 5 << "disabled";
    // 35 is 32 + 2 + 1. No box stands for 32, so the boxes show 3.
    QTest::newRow("two fields, a foreign bit") << 1 << 35 << "" << kTwo << 3 << "disabled";
    // An unknown 3 checks the third choice but leaves the boxes disabled; only a stored 2 is
    // expected to enable them at the start.
    QTest::newRow("unknown 3") << 3 << 31 << "" << kAll << 31 << "disabled";
    // The stored 0 would check the first choice; unread, the dialog falls back to two fields,
    // while the grips still show 12 = 4 + 8.
    QTest::newRow("unreadable visibility") << 0 << 12 << "DYNDIVIS" << kTwo << 12 << "disabled";
    QTest::newRow("unreadable grips") << 2 << 31 << "DYNDIGRIP" << kAll << 0 << "enabled";
}

void tst_DimensionInputDialog::showsTheStoredSettings()
{
    QFETCH(int, divis);
    QFETCH(int, digrip);
    QFETCH(QString, unreadable);
    QFETCH(QString, radio);
    QFETCH(int, grips);
    QFETCH(QString, enabled);
    zutest::TestHost host;
    host.plant("DYNDIVIS", divis);
    host.plant("DYNDIGRIP", digrip);
    if (!unreadable.isEmpty())
        host.failRead(unreadable);
    ZuxUiWidget page;
    DimensionInputDialog dialog(&page);

    QCOMPARE(dialog.windowTitle(), QString("Dimension Input Settings"));
    // The page is passed to the constructor, yet the dialog must not become its child.
    QVERIFY(!dialog.parentWidget());
    QCOMPARE(checkedRadio(&dialog), radio);
    QCOMPARE(checkedGrips(&dialog), grips);
    QCOMPARE(gripsEnabled(&dialog), enabled);
    QCOMPARE(host.assertions().size(), unreadable.isEmpty() ? 0 : 1);
}

void tst_DimensionInputDialog::onlyTheThirdChoiceEnablesTheFieldBoxes()
{
    zutest::TestHost host;
    host.plant("DYNDIVIS", 2);
    host.plant("DYNDIGRIP", 9);
    ZuxUiWidget page;
    DimensionInputDialog dialog(&page);

    // The second box adds 2 to the planted 9, giving 11. It is clicked first, while the third
    // choice still enables it; the later switches may disable the boxes but must not clear them.
    button(&dialog, kGrips[1])->click();
    button(&dialog, kTwo)->click();
    QCOMPARE(gripsEnabled(&dialog), QString("disabled"));
    QCOMPARE(checkedGrips(&dialog), 11);
    button(&dialog, kAll)->click();
    QCOMPARE(gripsEnabled(&dialog), QString("enabled"));
    button(&dialog, kOne)->click();
    QCOMPARE(gripsEnabled(&dialog), QString("disabled"));
    QCOMPARE(checkedRadio(&dialog), QString(kOne));
    QCOMPARE(checkedGrips(&dialog), 11);
}

void tst_DimensionInputDialog::okWritesOnlyWhatChanged_data()
{
    QTest::addColumn<int>("divis");
    QTest::addColumn<int>("digrip");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("written");

    QTest::newRow("all fields unchanged") << 2 << 31 << QStringList() << QStringList();
    QTest::newRow("one field, boxes disabled") << 0 << 5 << QStringList() << QStringList();
    // Values the controls cannot show stay as stored until the user changes them.
    QTest::newRow("foreign bit kept") << 1 << 35 << QStringList() << QStringList();
    // The boxes show 3 for the stored 35. Clearing the first leaves 2, and the 32 is lost because
    // the new value is made from the boxes alone.
    QTest::newRow("foreign bit dropped by a change")
        << 2 << 35 << QStringList { kGrips[0] } << QStringList { "DYNDIGRIP=2" };
    QTest::newRow("unknown 3 kept") << 3 << 31 << QStringList() << QStringList();
    QTest::newRow("unknown 3, two fields chosen")
        << 3 << 31 << QStringList { kTwo } << QStringList { "DYNDIVIS=1" };
    QTest::newRow("two fields") << 2 << 31 << QStringList { kTwo } << QStringList { "DYNDIVIS=1" };
    // Clearing the first and last boxes takes 1 and 16 from 31, which leaves 14.
    QTest::newRow("boxes changed")
        << 2 << 31 << QStringList { kGrips[0], kGrips[4] } << QStringList { "DYNDIGRIP=14" };
    // The box is changed before the first choice disables it, and its value is still written.
    // DYNDIVIS comes first in the writes although it was clicked last.
    QTest::newRow("boxes, then one field")
        << 2 << 0 << QStringList { kGrips[2], kOne } << QStringList { "DYNDIVIS=0", "DYNDIGRIP=4" };
}

void tst_DimensionInputDialog::okWritesOnlyWhatChanged()
{
    QFETCH(int, divis);
    QFETCH(int, digrip);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, written);
    zutest::TestHost host;
    host.plant("DYNDIVIS", divis);
    host.plant("DYNDIGRIP", digrip);
    ZuxUiWidget page;
    DimensionInputDialog dialog(&page);

    clickAll(&dialog, clicks);
    confirm(dialog);
    // An empty list means that OK must not write at all, not even the same value again.
    QCOMPARE(writes(host), written);
    QVERIFY(host.assertions().isEmpty());
}

void tst_DimensionInputDialog::aFailureIsLoggedAndTheOtherVariableStillHandled_data()
{
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("written");

    // The dialog is already built when the read is refused, so the read that fails here is one OK
    // makes itself. The visibility is then skipped, and the grips are still written.
    QTest::newRow("read of the visibility") << true << "DYNDIVIS" << QStringList { "DYNDIGRIP=1" };
    QTest::newRow("write of the visibility")
        << false << "DYNDIVIS" << QStringList { "DYNDIGRIP=1" };
    QTest::newRow("write of the grips") << false << "DYNDIGRIP" << QStringList { "DYNDIVIS=0" };
}

void tst_DimensionInputDialog::aFailureIsLoggedAndTheOtherVariableStillHandled()
{
    QFETCH(bool, read);
    QFETCH(QString, name);
    QFETCH(QStringList, written);
    zutest::TestHost host;
    host.plant("DYNDIVIS", 2);
    host.plant("DYNDIGRIP", 0);
    ZuxUiWidget page;
    DimensionInputDialog dialog(&page);
    // Both variables get a pending change, the grips from 0 to 1 and the visibility from 2 to 0,
    // so the one that is not refused has something to write.
    button(&dialog, kGrips[0])->click();
    button(&dialog, kOne)->click();
    refuse(host, read, name);

    zutest::ModalWatcher watcher;
    confirm(dialog);
    QCOMPARE(writes(host), written);
    verifyLoggedOnce(host, "FALSE", "RerAvur/Source/DimensionInputDialog");
    // The failure goes to the log alone; no message box may reach the user.
    QVERIFY(watcher.boxes().isEmpty());
}

void tst_DimensionInputDialog::untouchedOkThroughTheCommandKeepsTheSettingsAsStored_data()
{
    QTest::addColumn<int>("visibility");
    QTest::addColumn<int>("grips");
    QTest::newRow("one field, no grips") << 0 << 0;
    QTest::newRow("two fields, every grip") << 1 << 31;
    QTest::newRow("all fields, some grips") << 2 << 0b10110;
    QTest::newRow("one field, one grip") << 0 << 16;
}

void tst_DimensionInputDialog::untouchedOkThroughTheCommandKeepsTheSettingsAsStored()
{
    QFETCH(int, visibility);
    QFETCH(int, grips);
    zutest::TestHost host;
    verifyUntouchedOkKeepsAsStored(
        host, { { "DYNDIVIS", visibility }, { "DYNDIGRIP", grips } }, "S&ettings...");
}

void tst_DimensionInputDialog::aVariableUnreadWhileBuiltIsLeftAsStored_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("DYNDIVIS") << "DYNDIVIS";
    QTest::newRow("DYNDIGRIP") << "DYNDIGRIP";
}

// The planted 0 and 13 (1 + 4 + 8) differ from what the dialog shows when it cannot read them, so
// an OK that wrote back its controls would change them. The single report covers building and OK
// together.
void tst_DimensionInputDialog::aVariableUnreadWhileBuiltIsLeftAsStored()
{
    QFETCH(QString, name);
    zutest::TestHost host;
    // Unread, the visibility shows two fields and the grips no box.
    verifyUntouchedOkKeepsAsStored(
        host, { { "DYNDIVIS", 0 }, { "DYNDIGRIP", 0b01101 } }, "S&ettings...", name);
    QCOMPARE(settingstest::reportsFrom(host, "RerAvur/Source/DimensionInputDialog"), 1);
}

void tst_DimensionInputDialog::aFailedReadAndAFailedWriteAreReportedApart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("click");
    // Each click changes the variable of its own row, 2 to 0 or 0 to 1, so that OK has a write to
    // attempt.
    QTest::newRow("DYNDIVIS") << "DYNDIVIS" << kOne;
    QTest::newRow("DYNDIGRIP") << "DYNDIGRIP" << kGrips[0];
}

void tst_DimensionInputDialog::aFailedReadAndAFailedWriteAreReportedApart()
{
    QFETCH(QString, name);
    QFETCH(QString, click);
    verifyReadAndWriteReportedApart<DimensionInputDialog>({ { "DYNDIVIS", 2 }, { "DYNDIGRIP", 0 } }, click, name);
}

QTEST_MAIN(tst_DimensionInputDialog)
#include "tst_dimensioninputdialog.moc"
