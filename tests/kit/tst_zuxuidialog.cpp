/*
 * Drives the kit's dialog base from outside: its meta-object, its default bodies, its failure
 * switch, and its answers to F1 and What's This requests. DerivedDialog and HelpDialog add what a
 * bare dialog lacks, a subclass that builds on the base call and a filled window with a nested
 * Help row as decoy. Rows with a plain QDialog run beside the kit rows to show that the popup
 * probe can see a popup at all. The failure switch is static and so shared by the tests, which is
 * why cleanup() turns it off after each of them.
 */
#include <ZuxUiDialog.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPushButton>
#include <QVBoxLayout>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QWhatsThis>

#include <algorithm>
#include <memory>

namespace {

// Builds on the base as a dialog that stops when the kit fails.
class DerivedDialog : public ZuxUiDialog {
public:
    bool built = false;
    bool createControls() override
    {
        if (!ZuxUiDialog::createControls())
            return false;
        built = true;
        return true;
    }
};

// A dialog with a field and a button row, its help topic as What's This text, and
// inside it a second row, of a nested dialog, whose Help must not answer.
struct HelpDialog {
    HelpDialog(QDialogButtonBox::StandardButtons standard)
    {
        dialog.setWhatsThis("DrawingSettingsDialog");
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(field = new QLineEdit);
        layout->addWidget(box = new QDialogButtonBox(standard));
        auto* nestedBox = new QDialogButtonBox(QDialogButtonBox::Help, &nested);
        QObject::connect(nestedBox, &QDialogButtonBox::helpRequested, [this] { ++nestedHelps; });
        dialog.show();
    }
    ZuxUiDialog dialog;
    // Declared after dialog because it takes it as parent, and so destroyed before it. In the
    // other order dialog would delete this member as one of its children.
    ZuxUiDialog nested { &dialog };
    QLineEdit* field = nullptr;
    QDialogButtonBox* box = nullptr;
    int nestedHelps = 0;
};

// Qt's popup class is private, so it is recognised by its class name among the top-level windows.
// The visibility test leaves out a popup that is hidden but not yet deleted.
bool whatsThisPopupShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* window) {
        return window->isVisible() && window->inherits("QWhatsThat");
    });
}

} // namespace

class tst_ZuxUiDialog : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void addsItsThreeSlotsInOrderAfterReject();
    void defaultBodiesSucceedAndChangeNothing();
    void testHookMakesCreateControlsFailUntilSwitchedOff();
    void f1DoesWhatTheHelpButtonDoes_data();
    void f1DoesWhatTheHelpButtonDoes();
    void whatsThisRequestsShowNothing_data();
    void whatsThisRequestsShowNothing();
};

void tst_ZuxUiDialog::init()
{
    // A string-based connect that fails only logs a warning; this makes it fail the test. The
    // setting ends with the test function, so init() renews it.
    QTest::failOnWarning(QRegularExpression("QObject::connect"));
}

void tst_ZuxUiDialog::cleanup()
{
    ZuxUiDialog::setCreateControlsFails(false);
}

void tst_ZuxUiDialog::addsItsThreeSlotsInOrderAfterReject()
{
    const QMetaObject& meta = ZuxUiDialog::staticMetaObject;
    // methodCount() includes inherited methods and methodOffset() is where the class's own begin,
    // so the difference counts only its own. The method just before them must be the last of
    // QDialog, reject().
    QCOMPARE(meta.methodCount() - meta.methodOffset(), 3);
    QCOMPARE(meta.method(meta.methodOffset() - 1).methodSignature(), QByteArray("reject()"));

    QStringList kitSlots;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() == QMetaMethod::Slot && method.access() == QMetaMethod::Public)
            kitSlots << method.typeName() + QString(' ') + method.methodSignature();
    }
    QCOMPARE(kitSlots,
        QStringList({ "bool updateDwgState()", "bool createControls()", "void updateDlgState()" }));
}

void tst_ZuxUiDialog::defaultBodiesSucceedAndChangeNothing()
{
    QWidget parent;
    ZuxUiDialog dialog(&parent);
    QCOMPARE(dialog.parentWidget(), &parent);

    QVERIFY(dialog.updateDwgState());
    QVERIFY(dialog.createControls());
    dialog.updateDlgState();
    QVERIFY(dialog.children().isEmpty());
    QVERIFY(!dialog.isVisible());
}

void tst_ZuxUiDialog::testHookMakesCreateControlsFailUntilSwitchedOff()
{
    DerivedDialog dialog;
    ZuxUiDialog::setCreateControlsFails(true);
    QVERIFY(!dialog.createControls());
    QVERIFY(!dialog.createControls());
    QVERIFY(!dialog.built);
    QVERIFY(dialog.updateDwgState());

    ZuxUiDialog::setCreateControlsFails(false);
    QVERIFY(dialog.createControls());
    QVERIFY(dialog.built);
}

void tst_ZuxUiDialog::f1DoesWhatTheHelpButtonDoes_data()
{
    QTest::addColumn<bool>("withHelp");
    QTest::addColumn<bool>("helpEnabled");
    QTest::addColumn<int>("requests");
    QTest::newRow("Help") << true << true << 1;
    // The button is there but disabled, so F1 must ask for nothing; a handler that emitted the
    // signal itself would count 1 here.
    QTest::newRow("Help disabled") << true << false << 0;
    QTest::newRow("no Help button") << false << true << 0;
}

void tst_ZuxUiDialog::f1DoesWhatTheHelpButtonDoes()
{
    QFETCH(bool, withHelp);
    QFETCH(bool, helpEnabled);
    QFETCH(int, requests);
    HelpDialog fixture(QDialogButtonBox::Ok
        | (withHelp ? QDialogButtonBox::Help : QDialogButtonBox::NoButton));
    // button() returns null for a button the box does not have, so the row without Help must not
    // touch it.
    if (withHelp)
        fixture.box->button(QDialogButtonBox::Help)->setEnabled(helpEnabled);
    QSignalSpy help(fixture.box, &QDialogButtonBox::helpRequested);

    // The key goes to the field, which has no use for F1, so the dialog gets it only as it passes
    // up the parents.
    QTest::keyClick(fixture.field, Qt::Key_F1);
    QCOMPARE(help.count(), requests);
    QCOMPARE(fixture.nestedHelps, 0);
    QVERIFY(fixture.dialog.isVisible());
}

void tst_ZuxUiDialog::whatsThisRequestsShowNothing_data()
{
    QTest::addColumn<bool>("kit");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<bool>("popup");
    QTest::newRow("plain dialog, Shift+F1 on a button") << false << true << true;
    QTest::newRow("kit dialog, Shift+F1 on a button") << true << true << false;
    QTest::newRow("plain dialog, What's This event") << false << false << true;
    QTest::newRow("kit dialog, What's This event") << true << false << false;
}

void tst_ZuxUiDialog::whatsThisRequestsShowNothing()
{
    QFETCH(bool, kit);
    QFETCH(bool, byKey);
    QFETCH(bool, popup);
    const std::unique_ptr<QDialog> dialog
        = kit ? std::make_unique<ZuxUiDialog>() : std::make_unique<QDialog>();
    dialog->setWhatsThis("DrawingSettingsDialog");
    // The button has no What's This text of its own, so Shift+F1 on it has to reach the dialog,
    // whose text it is.
    auto* button = new QPushButton("OK", dialog.get());
    dialog->show();

    if (byKey) {
        QTest::keyClick(button, Qt::Key_F1, Qt::ShiftModifier);
    } else {
        QHelpEvent request(QEvent::WhatsThis, QPoint(5, 5), dialog->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(dialog.get(), &request);
    }
    QCOMPARE(whatsThisPopupShown(), popup);
    QCOMPARE(dialog->whatsThis(), QString("DrawingSettingsDialog"));
    // The popup is a window of its own and would still be up for the next row's probe.
    QWhatsThis::hideText();
}

QTEST_MAIN(tst_ZuxUiDialog)
#include "tst_zuxuidialog.moc"
