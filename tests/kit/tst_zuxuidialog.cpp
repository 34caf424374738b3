#include <ZuxUiDialog.h>

#include <QMetaMethod>
#include <QRegularExpression>
#include <QTest>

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

} // namespace

class tst_ZuxUiDialog : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void addsItsThreeSlotsInOrderAfterReject();
    void defaultBodiesSucceedAndChangeNothing();
    void testHookMakesCreateControlsFailUntilSwitchedOff();
};

void tst_ZuxUiDialog::init()
{
    QTest::failOnWarning(QRegularExpression("QObject::connect"));
}

void tst_ZuxUiDialog::cleanup()
{
    ZuxUiDialog::setCreateControlsFails(false);
}

void tst_ZuxUiDialog::addsItsThreeSlotsInOrderAfterReject()
{
    const QMetaObject& meta = ZuxUiDialog::staticMetaObject;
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

QTEST_MAIN(tst_ZuxUiDialog)
#include "tst_zuxuidialog.moc"
