/*
 * Checks the Add New Angle dialog from outside: its controls are found by type through field() and
 * button(), driven with simulated keys and clicks, and judged by the result of exec(), the text
 * left in the field and what the host recorded. Tests that run the dialog modally queue their
 * input on a ModalWatcher before exec(), because exec() does not return until the dialog closes.
 * Qt Test runs init() and cleanup() around every test row, so no row starts with the failure
 * switch of an earlier one.
 */
#include "AddAnglesDialog.h"

#include "../support/TestHost.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <exception>

namespace {

QLineEdit* field(const QWidget* dialog)
{
    return dialog->findChild<QLineEdit*>();
}

QPushButton* button(const QWidget* dialog, QDialogButtonBox::StandardButton which)
{
    return dialog->findChild<QDialogButtonBox*>()->button(which);
}

} // namespace

class tst_AddAnglesDialog : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensEmptyWithOkDisabled();
    void okFollowsTheField();
    void fieldTakesWholeAnglesFrom1To359_data();
    void fieldTakesWholeAnglesFrom1To359();
    void resultFollowsTheButton_data();
    void resultFollowsTheButton();
    void helpAsksWithoutATopicAndKeepsTheDialogOpen();
    void aFailingKitEndsConstructionWithAnException();
};

void tst_AddAnglesDialog::init()
{
    // Qt Test forgets this pattern after each test function, hence the call in init(). A failed
    // string-based connect merely prints a warning with this text; without the line the test could
    // still pass.
    QTest::failOnWarning(QRegularExpression("QObject::connect"));
}

void tst_AddAnglesDialog::cleanup()
{
    // The switch is static and outlives the dialog, so it is reset here, where that also happens
    // after a test that failed half-way.
    ZuxUiDialog::setCreateControlsFails(false);
    // Retries while events are handled, which gives widgets queued for deletion time to go.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_AddAnglesDialog::opensEmptyWithOkDisabled()
{
    // Declared before the dialog, so the host still exists when the dialog is destroyed.
    zutest::TestHost host;
    AddAnglesDialog dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QString("Add New Angle"));
    QVERIFY(dialog.isModal());
    // Equal bounds mean that the user cannot resize the dialog.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    auto* label = dialog.findChild<QLabel*>();
    QCOMPARE(label->text(), QString("Angle:"));
    QCOMPARE(label->buddy(), field(&dialog));
    QCOMPARE(field(&dialog)->text(), QString());
    QVERIFY(!button(&dialog, QDialogButtonBox::Ok)->isEnabled());
    QCOMPARE(button(&dialog, QDialogButtonBox::Ok)->text(), QString("OK"));
    QCOMPARE(button(&dialog, QDialogButtonBox::Cancel)->text(), QString("Cancel"));
    QCOMPARE(button(&dialog, QDialogButtonBox::Help)->text(), QString("Help"));

    // The posted Tab key brings the keyboard into the field once the dialog runs.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTRY_COMPARE(QApplication::focusWidget(), field(&dialog));
}

void tst_AddAnglesDialog::okFollowsTheField()
{
    zutest::TestHost host;
    AddAnglesDialog dialog(nullptr);
    QTest::keyClick(field(&dialog), Qt::Key_7);
    QVERIFY(button(&dialog, QDialogButtonBox::Ok)->isEnabled());
    QTest::keyClick(field(&dialog), Qt::Key_Backspace);
    QVERIFY(!button(&dialog, QDialogButtonBox::Ok)->isEnabled());
}

void tst_AddAnglesDialog::fieldTakesWholeAnglesFrom1To359_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("okEnabled");

    const auto row = [](const char* name, const char* keys, const char* text, bool ok) {
        QTest::newRow(name) << QString(keys) << QString(text) << ok;
    };
    row("1", "1", "1", true);
    row("359", "359", "359", true);
    row("a fourth digit is refused", "1000", "100", true);
    row("signs, letters and points refused", "-a.5", "5", true);
    row("a leading zero stays as typed", "045", "045", true);
    row("no group separator", "1,00", "100", true);
    // Texts the validator lets stand while typing, since more keys could still make
    // them valid: none of them is an angle from 1 to 359.
    row("zero", "0", "0", false);
    row("three zeros", "000", "000", false);
    row("360", "360", "360", false);
    row("999", "999", "999", false);
    row("a lone plus", "+", "+", false);
}

void tst_AddAnglesDialog::fieldTakesWholeAnglesFrom1To359()
{
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(bool, okEnabled);

    zutest::TestHost host;
    zutest::ModalWatcher watcher;
    // Runs inside exec(). Keys go in one at a time, so the validator judges each text on the way:
    // in "1,00" the comma is refused, and the zeros then make 10 and 100.
    watcher.onNextDialog([&keys](QWidget* dialog) {
        QTest::keyClicks(field(dialog), keys);
        QTest::keyClick(field(dialog), Qt::Key_Return);
    });
    AddAnglesDialog dialog(nullptr);
    // Return confirms only what OK would take.
    QCOMPARE(dialog.exec(), okEnabled ? 1 : 0);
    // The dialog object outlives exec(), so its field can still be read.
    QCOMPARE(dialog.getAngleValue(), text);
    QCOMPARE(button(&dialog, QDialogButtonBox::Ok)->isEnabled(), okEnabled);
}

void tst_AddAnglesDialog::resultFollowsTheButton_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << int(QDialogButtonBox::Ok) << 1;
    QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel) << 0;
}

void tst_AddAnglesDialog::resultFollowsTheButton()
{
    QFETCH(int, which);
    QFETCH(int, result);

    zutest::TestHost host;
    zutest::ModalWatcher watcher;
    watcher.onNextDialog([which](QWidget* dialog) {
        QTest::keyClicks(field(dialog), "45");
        QTest::mouseClick(button(dialog, QDialogButtonBox::StandardButton(which)), Qt::LeftButton);
    });
    AddAnglesDialog dialog(nullptr);
    QCOMPARE(dialog.exec(), result);
    // Zero shows that the queued action really ran before exec() ended.
    QCOMPARE(watcher.pendingActions(), 0);
    // Cancel changes the result alone; the typed text stays readable.
    QCOMPARE(dialog.getAngleValue(), QString("45"));
}

void tst_AddAnglesDialog::helpAsksWithoutATopicAndKeepsTheDialogOpen()
{
    zutest::TestHost host;
    AddAnglesDialog dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(button(&dialog, QDialogButtonBox::Help), Qt::LeftButton);
    QCOMPARE(host.helpTopics().size(), 1);
    // Stricter than isEmpty(): the dialog must pass a null string, not just an empty one.
    QVERIFY(host.helpTopics().first().isNull());
    QVERIFY(dialog.isVisible());
}

void tst_AddAnglesDialog::aFailingKitEndsConstructionWithAnException()
{
    zutest::TestHost host;
    // Makes the constructor throw, so the dialog object never comes to exist. The reset is left to
    // cleanup(), which also checks that no half-built window stays behind.
    ZuxUiDialog::setCreateControlsFails(true);
    QVERIFY_THROWS_EXCEPTION(std::exception, AddAnglesDialog dialog(nullptr));
}

QTEST_MAIN(tst_AddAnglesDialog)
#include "tst_addanglesdialog.moc"
