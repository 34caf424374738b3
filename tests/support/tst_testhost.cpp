/*
 * Checks the test support itself: that TestHost records the writes that succeed, in order, and
 * that ModalWatcher ends the modal loops opened under it. The modal tests call blocking functions
 * directly and get past them because the watcher's timer runs inside those loops, so the watcher
 * has to exist before the first one is opened.
 */
#include "TestHost.h"

#include <zuedapi.h>

#include <QtTest>

#include <QDialog>
#include <QMessageBox>

namespace {

// Goes through the C interface, so that the host's write observer sees the write. The result is
// not looked at; a refused value shows by its absence from the records.
void setShort(const wchar_t* name, short value)
{
    ResultBuffer buffer;
    buffer.restype = RTSHORT;
    buffer.resval.rint = value;
    zuedSetVar(name, &buffer);
}

QDialog* asDialog(QWidget* widget)
{
    return qobject_cast<QDialog*>(widget);
}

} // namespace

class tst_TestHost : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression("QObject::connect")); }

    void writesAreRecordedInOrder();
    void messageBoxesAreRecordedAndClosed();
    void dialogsGoToQueuedActionsElseAreRejected();
    void nestedModalLoopsAreHandled();
};

void tst_TestHost::writesAreRecordedInOrder()
{
    zutest::TestHost host;
    setShort(L"SNAPMODE", 1);
    setShort(L"GRIDMAJOR", 0); // refused
    setShort(L"GRIDMODE", 0);
    QCOMPARE(host.writtenNames(), QStringList({ "SNAPMODE", "GRIDMODE" }));
    QCOMPARE(host.writes().first().value, QVariant(1));
    host.clearRecords();
    QVERIFY(host.writes().isEmpty());
    // Clearing the records does not undo the writes.
    QCOMPARE(host.shortValue("SNAPMODE"), short(1));
}

void tst_TestHost::messageBoxesAreRecordedAndClosed()
{
    zutest::ModalWatcher watcher;
    QCOMPARE(QMessageBox::warning(nullptr, "Drafting Settings", "Careful.", QMessageBox::Ok),
        QMessageBox::Ok);
    // A question is closed with its escape button.
    QCOMPARE(QMessageBox::question(nullptr, "Title", "Sure?", QMessageBox::Yes | QMessageBox::No),
        QMessageBox::No);
    QCOMPARE(watcher.boxes().size(), 2);
    QCOMPARE(watcher.boxes().first().title, QString("Drafting Settings"));
    QCOMPARE(watcher.boxes().first().icon, int(QMessageBox::Warning));
    QCOMPARE(watcher.texts(), QStringList({ "Careful.", "Sure?" }));
    watcher.clear();
    QVERIFY(watcher.boxes().isEmpty());
}

void tst_TestHost::dialogsGoToQueuedActionsElseAreRejected()
{
    zutest::ModalWatcher watcher;
    QDialog dialog;
    watcher.onNextDialog([](QWidget* widget) { asDialog(widget)->accept(); });
    QCOMPARE(watcher.pendingActions(), 1);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(watcher.pendingActions(), 0);
    // The one queued action is used up, so the same dialog is now rejected.
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
}

void tst_TestHost::nestedModalLoopsAreHandled()
{
    zutest::ModalWatcher watcher;
    QDialog outer;
    int innerResult = -1;
    // Runs while the outer dialog is open: the watcher closes the box, the inner dialog takes the
    // second action, and then this one accepts the outer. That works because the watcher's timer
    // goes on firing while this action is running.
    watcher.onNextDialog([&](QWidget* widget) {
        QMessageBox::information(widget, "Inside", "A box over the dialog.");
        QDialog inner(widget);
        innerResult = inner.exec();
        asDialog(widget)->accept();
    });
    watcher.onNextDialog([](QWidget* widget) { asDialog(widget)->accept(); });
    QCOMPARE(outer.exec(), int(QDialog::Accepted));
    QCOMPARE(innerResult, int(QDialog::Accepted));
    QCOMPARE(watcher.texts(), QStringList { "A box over the dialog." });
}

QTEST_MAIN(tst_TestHost)
#include "tst_testhost.moc"
