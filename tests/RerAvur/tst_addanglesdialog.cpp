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
    QTest::failOnWarning(QRegularExpression("QObject::connect"));
}

void tst_AddAnglesDialog::cleanup()
{
    ZuxUiDialog::setCreateControlsFails(false);
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_AddAnglesDialog::opensEmptyWithOkDisabled()
{
    zutest::TestHost host;
    AddAnglesDialog dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QString("Add New Angle"));
    QVERIFY(dialog.isModal());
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

    const auto row = [](const char* name, const char* keys, const char* text) {
        QTest::newRow(name) << QString(keys) << QString(text);
    };
    row("359", "359", "359");
    row("a fourth digit is refused", "1000", "100");
    row("signs, letters and points refused", "-a.5", "5");
    row("a leading zero stays as typed", "045", "045");
    // Out of range but not yet refused while typing: OK takes them, the page decides.
    row("zero can stand", "0", "0");
    row("360 can stand", "360", "360");
}

void tst_AddAnglesDialog::fieldTakesWholeAnglesFrom1To359()
{
    QFETCH(QString, keys);
    QFETCH(QString, text);

    zutest::TestHost host;
    AddAnglesDialog dialog(nullptr);
    QTest::keyClicks(field(&dialog), keys);
    QCOMPARE(dialog.getAngleValue(), text);
    QVERIFY(button(&dialog, QDialogButtonBox::Ok)->isEnabled());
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
    QCOMPARE(watcher.pendingActions(), 0);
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
    QVERIFY(host.helpTopics().first().isNull());
    QVERIFY(dialog.isVisible());
}

void tst_AddAnglesDialog::aFailingKitEndsConstructionWithAnException()
{
    zutest::TestHost host;
    ZuxUiDialog::setCreateControlsFails(true);
    QVERIFY_THROWS_EXCEPTION(std::exception, AddAnglesDialog dialog(nullptr));
}

QTEST_MAIN(tst_AddAnglesDialog)
#include "tst_addanglesdialog.moc"
