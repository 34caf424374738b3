/*
 * Checks how the pointer input dialog shows and stores DYNPIFORMAT, DYNPICOORDS and DYNPIVIS. The
 * tests plant values in a TestHost first and build the dialog afterwards, since it takes what it
 * shows from the host while it is built. Buttons are then found by their text and clicked, the
 * dialog is confirmed, and the host's record of writes is compared with the expected list. The
 * later tests make the host refuse a read or a write and check what is still stored and what is
 * reported.
 */
#include "PointerInputDialog.h"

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

// checkedButtons() reports in this order, so the expected lists in the data rows have to follow it
// too. The first two texts belong to DYNPIFORMAT, the next two to DYNPICOORDS and the last three
// to DYNPIVIS.
const char* const kButtons[] = { "Polar format", "Cartesian format", "Relative coordinates",
    "Absolute coordinates", "As soon as I type coordinate data", "When a command asks for a point",
    "Always - even when not in a command" };

// Walks kButtons rather than the dialog's children, so the result does not depend on layout or on
// the order of clicks. Each text must match a button of the dialog, because the found button is
// used at once.
QStringList checkedButtons(QWidget* dialog)
{
    QStringList checked;
    for (const char* text : kButtons) {
        if (button(dialog, text)->isChecked())
            checked << text;
    }
    return checked;
}

// Sets all three variables, so no test row leans on a default of the host. Call it before the
// dialog is constructed; a value planted later would not be what the dialog read.
void plant(zutest::TestHost& host, int format, int coords, int visibility)
{
    host.plant("DYNPIFORMAT", format);
    host.plant("DYNPICOORDS", coords);
    host.plant("DYNPIVIS", visibility);
}

} // namespace

// Qt Test runs the private slots as tests, and a slot with the suffix _data supplies the rows for
// the slot of the same name. Renaming one of a pair without the other leaves the test without its
// rows.
class tst_PointerInputDialog : public QObject {
    Q_OBJECT

private slots:
    void init();

    void declaresOnlyItsHelpSlot();
    void showsTheStoredSettings_data();
    void showsTheStoredSettings();
    void okWritesOnlyWhatChanged_data();
    void okWritesOnlyWhatChanged();
    void aFailureIsLoggedAndTheNextVariableStillHandled_data();
    void aFailureIsLoggedAndTheNextVariableStillHandled();
    void untouchedOkThroughTheCommandKeepsTheSettingsAsStored_data();
    void untouchedOkThroughTheCommandKeepsTheSettingsAsStored();
    void aVariableUnreadWhileBuiltIsLeftAsStored_data();
    void aVariableUnreadWhileBuiltIsLeftAsStored();
    void aFailedReadAndAFailedWriteAreReportedApart_data();
    void aFailedReadAndAFailedWriteAreReportedApart();
};

void tst_PointerInputDialog::init()
{
    // Set in init() because Qt drops the pattern when a test function ends. A string-based connect
    // to a slot that does not exist compiles and only warns at run time; this turns the warning
    // into a failure.
    QTest::failOnWarning(QRegularExpression("QObject::connect"));
}

void tst_PointerInputDialog::declaresOnlyItsHelpSlot()
{
    // The kit's three operations stay the base's slots, overridden, not declared again.
    QCOMPARE(ownMethods(PointerInputDialog::staticMetaObject), QStringList { "doHelp()" });
}

void tst_PointerInputDialog::showsTheStoredSettings_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("coords");
    QTest::addColumn<int>("visibility");
    QTest::addColumn<QStringList>("checked");

    // The expected lists show where each value falls: formats -1 and 0 are polar, 1 and 5
    // Cartesian; coordinates -2 and 0 are relative, 1 and 7 absolute.
    QTest::newRow("defaults") << 0 << 0 << 1
                              << QStringList { "Polar format", "Relative coordinates",
                                     "When a command asks for a point" };
    QTest::newRow("negative format") << -1 << 1 << 2
                                     << QStringList { "Polar format", "Absolute coordinates",
                                            "Always - even when not in a command" };
    QTest::newRow("format 5") << 5 << -2 << 0
                              << QStringList { "Cartesian format", "Relative coordinates",
                                     "As soon as I type coordinate data" };
    // Visibility 3 matches none of the three buttons, so the list has two entries instead of
    // three.
    QTest::newRow("visibility 3") << 1 << 7 << 3
                                  << QStringList { "Cartesian format", "Absolute coordinates" };
}

void tst_PointerInputDialog::showsTheStoredSettings()
{
    QFETCH(int, format);
    QFETCH(int, coords);
    QFETCH(int, visibility);
    QFETCH(QStringList, checked);
    zutest::TestHost host;
    plant(host, format, coords, visibility);
    ZuxUiWidget page;
    PointerInputDialog dialog(&page);

    QCOMPARE(dialog.windowTitle(), QString("Pointer Input Settings"));
    QCOMPARE(checkedButtons(&dialog), checked);
    // A stored value outside the buttons' range must be displayed without being reported as a
    // failure.
    QVERIFY(host.assertions().isEmpty());
}

void tst_PointerInputDialog::okWritesOnlyWhatChanged_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("coords");
    QTest::addColumn<int>("visibility");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("written");

    QTest::newRow("nothing changed") << 1 << 1 << 2 << QStringList() << QStringList();
    // Values the buttons cannot show stay as stored until the user changes them.
    QTest::newRow("format 5 shown as Cartesian, kept")
        << 5 << 0 << 1 << QStringList() << QStringList();
    QTest::newRow("visibility 3 shown as none, kept")
        << 0 << 0 << 3 << QStringList() << QStringList();
    // Only the format differs from what was planted, so the other two variables must be missing
    // from the written list.
    QTest::newRow("format 5, polar chosen")
        << 5 << 0 << 1 << QStringList { "Polar format" } << QStringList { "DYNPIFORMAT=0" };
    // The coordinates pair is independent of the format pair.
    QTest::newRow("absolute alone")
        << 0 << 0 << 1 << QStringList { "Absolute coordinates" } << QStringList { "DYNPICOORDS=1" };
    // The clicks run from visibility to format, yet the writes are expected from format to
    // visibility: the order of writing belongs to the dialog, not to the user.
    QTest::newRow("each in order")
        << 1 << 1 << 0
        << QStringList { "When a command asks for a point", "Relative coordinates", "Polar format" }
        << QStringList { "DYNPIFORMAT=0", "DYNPICOORDS=0", "DYNPIVIS=1" };
}

void tst_PointerInputDialog::okWritesOnlyWhatChanged()
{
    QFETCH(int, format);
    QFETCH(int, coords);
    QFETCH(int, visibility);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, written);
    zutest::TestHost host;
    plant(host, format, coords, visibility);
    ZuxUiWidget page;
    PointerInputDialog dialog(&page);

    clickAll(&dialog, clicks);
    confirm(dialog);
    // The whole list is compared, so an extra write, a missing one and a changed order all fail.
    QCOMPARE(writes(host), written);
    QVERIFY(host.assertions().isEmpty());
}

void tst_PointerInputDialog::aFailureIsLoggedAndTheNextVariableStillHandled_data()
{
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("written");

    // The refused DYNPIFORMAT is missing from the list, and the two variables after it are still
    // written.
    QTest::newRow("write of the first")
        << false << "DYNPIFORMAT" << QStringList { "DYNPICOORDS=1", "DYNPIVIS=2" };
    // A variable that cannot be read on OK is not written either, while the ones before and after
    // it are.
    QTest::newRow("read of the second")
        << true << "DYNPICOORDS" << QStringList { "DYNPIFORMAT=1", "DYNPIVIS=2" };
}

void tst_PointerInputDialog::aFailureIsLoggedAndTheNextVariableStillHandled()
{
    QFETCH(bool, read);
    QFETCH(QString, name);
    QFETCH(QStringList, written);
    zutest::TestHost host;
    // Starting from 0, 0, 0, the three clicks change each variable, to 1, 1 and 2, so each has a
    // write that could go missing.
    plant(host, 0, 0, 0);
    ZuxUiWidget page;
    PointerInputDialog dialog(&page);
    for (const char* text :
        { "Cartesian format", "Absolute coordinates", "Always - even when not in a command" })
        button(&dialog, text)->click();
    // The refusal starts only after the dialog is built and clicked. Set earlier, a refused read
    // would hit the construction and test a different path.
    refuse(host, read, name);

    zutest::ModalWatcher watcher;
    confirm(dialog);
    QCOMPARE(writes(host), written);
    verifyLoggedOnce(host, "FALSE", "RerAvur/Source/PointerInputDialog");
    // The failure goes to the log alone; the user sees no message box.
    QVERIFY(watcher.boxes().isEmpty());
}

void tst_PointerInputDialog::untouchedOkThroughTheCommandKeepsTheSettingsAsStored_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("coords");
    QTest::addColumn<int>("visibility");
    QTest::newRow("polar, relative, when typing") << 0 << 0 << 0;
    QTest::newRow("cartesian, absolute, always") << 1 << 1 << 2;
    QTest::newRow("polar, absolute, when asked") << 0 << 1 << 1;
    QTest::newRow("cartesian, relative, when typing") << 1 << 0 << 0;
}

void tst_PointerInputDialog::untouchedOkThroughTheCommandKeepsTheSettingsAsStored()
{
    QFETCH(int, format);
    QFETCH(int, coords);
    QFETCH(int, visibility);
    zutest::TestHost host;
    verifyUntouchedOkKeepsAsStored(host,
        { { "DYNPIFORMAT", format }, { "DYNPICOORDS", coords }, { "DYNPIVIS", visibility } },
        "&Settings...");
}

void tst_PointerInputDialog::aVariableUnreadWhileBuiltIsLeftAsStored_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("DYNPIFORMAT") << "DYNPIFORMAT";
    QTest::newRow("DYNPICOORDS") << "DYNPICOORDS";
    QTest::newRow("DYNPIVIS") << "DYNPIVIS";
}

// The planted 1, 1 and 2 differ from a plain zero, so a fallback written back for the unread
// variable would change the stored value and be noticed. The last argument of the helper names the
// variable that cannot be read.
void tst_PointerInputDialog::aVariableUnreadWhileBuiltIsLeftAsStored()
{
    QFETCH(QString, name);
    zutest::TestHost host;
    // Each pair then shows nothing selected.
    verifyUntouchedOkKeepsAsStored(host,
        { { "DYNPIFORMAT", 1 }, { "DYNPICOORDS", 1 }, { "DYNPIVIS", 2 } }, "&Settings...", name);
    // One report in total: OK must not add a second one for the read that already failed while
    // building.
    QCOMPARE(settingstest::reportsFrom(host, "RerAvur/Source/PointerInputDialog"), 1);
}

void tst_PointerInputDialog::aFailedReadAndAFailedWriteAreReportedApart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("click");
    QTest::newRow("DYNPIFORMAT") << "DYNPIFORMAT" << "Cartesian format";
    QTest::newRow("DYNPICOORDS") << "DYNPICOORDS" << "Absolute coordinates";
    QTest::newRow("DYNPIVIS") << "DYNPIVIS" << "Always - even when not in a command";
}

// The planted values are chosen so that the click of each row is a real change: 0 to 1 for format
// and coordinates, 1 to 2 for visibility. Without a change there would be no write to fail.
void tst_PointerInputDialog::aFailedReadAndAFailedWriteAreReportedApart()
{
    QFETCH(QString, name);
    QFETCH(QString, click);
    verifyReadAndWriteReportedApart<PointerInputDialog>({ { "DYNPIFORMAT", 0 }, { "DYNPICOORDS", 0 }, { "DYNPIVIS", 1 } }, click, name);
}

// The widgets need the application object that QTEST_MAIN creates. The .moc include has to stay,
// because the Q_OBJECT class is defined in this .cpp file and not in a header.
QTEST_MAIN(tst_PointerInputDialog)
#include "tst_pointerinputdialog.moc"
