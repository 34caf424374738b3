/*
 * Runs the real dialog modally against a test host and checks which system variables OK writes and
 * in what order, how a refused write ends the apply, and how an invalid field holds back a tab
 * change. A fresh host and modal watcher are made before each test, and the dialog is built on top
 * of them. The lambda handed to runModal works the shown dialog and copies what it sees into
 * locals, which are compared once the modal run is over.
 */
#include "RerAvurDialog.h"

#include "../support/TestHost.h"
#include "FrameTesting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

using namespace frametest;

namespace {

const QString kDefaultProfile = QStringLiteral("Default");

// Searches all descendants for an exact match, so the text must include the mnemonic ampersand, as
// in "Enable &Pointer Input". Gives null when nothing matches, which the caller has to check.
QAbstractButton* buttonWithText(QWidget* root, const QString& text)
{
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// Unchecking pointer input (on by default) gives the Dynamic Input page a write to do.
void changeDynamicInput(QDialog* dialog)
{
    QAbstractButton* pointerInput = buttonWithText(dialog, QStringLiteral("Enable &Pointer Input"));
    // On failure this returns from the helper only; the calling lambda carries on.
    QVERIFY(pointerInput);
    pointerInput->click();
}

} // namespace

// The frame's apply sequence and veto, seen through the real pages.
class tst_RerAvurDialogApply : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pagesApplyInTheFixedOrder_data();
    void pagesApplyInTheFixedOrder();
    void failingObjectSnapWriteStopsTheApplyAndKeepsTheDialogOpen();
    void invalidSnapEntryVetoesLeavingTheFirstPageOnce();

private:
    std::unique_ptr<zutest::TestHost> m_host;
    std::unique_ptr<zutest::ModalWatcher> m_watcher;
};

void tst_RerAvurDialogApply::init()
{
    // Qt reports a connect with a missing signal or slot only as a warning; this turns it into a
    // test failure.
    QTest::failOnWarning(QRegularExpression("QObject::connect"));
    m_host = std::make_unique<zutest::TestHost>();
    m_watcher = std::make_unique<zutest::ModalWatcher>();
}

void tst_RerAvurDialogApply::cleanup()
{
    // The watcher goes before the host, the reverse of the order in init.
    m_watcher.reset();
    m_host.reset();
    // Keeps the event loop turning until the last top-level widget is gone, so a leaked window
    // fails the test that left it.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_RerAvurDialogApply::pagesApplyInTheFixedOrder_data()
{
    QTest::addColumn<bool>("reduced");
    QTest::addColumn<QStringList>("order");
    // First and last write of Snap and Grid, Polar Tracking's own variables, then one
    // variable each of Object Snap, Dynamic Input and 3D Object Snap.
    const QStringList order
        = { "SNAPSTYL", "GRIDSTYLE", "POLARMODE", "POLARADDANG", "OSMODE", "DYNMODE" };
    // Appends to a copy, so the reduced row below still gets the list without 3DOSMODE.
    QTest::newRow("full") << false << (QStringList(order) << "3DOSMODE");
    QTest::newRow("reduced") << true << order;
}

void tst_RerAvurDialogApply::pagesApplyInTheFixedOrder()
{
    QFETCH(bool, reduced);
    QFETCH(QStringList, order);
    // The old host must be gone first: a plain assignment would build the new one while the old
    // one still exists.
    m_host.reset();
    m_host = std::make_unique<zutest::TestHost>(reduced);
    RerAvurDialog dialog(0, nullptr);
    // Drops whatever building the dialog recorded, so that only the modal run counts.
    m_host->clearRecords();
    const int result = runModal(*m_watcher, dialog, [](QDialog* shown) {
        changeDynamicInput(shown);
        buttonOf(shown, QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QStringList written = m_host->writtenNames();
    // Leaves the listed names in the order they were written. SNAPSTYL, SNAPMODE, GRIDSTYLE
    // becomes SNAPSTYL, GRIDSTYLE, while a listed name written twice stays twice and fails the
    // comparison.
    written.removeIf([&order](const QString& name) { return !order.contains(name); });
    QCOMPARE(written, order);
}

void tst_RerAvurDialogApply::failingObjectSnapWriteStopsTheApplyAndKeepsTheDialogOpen()
{
    // Tab 1 is stored first and tab 2 is clicked later, so finding 1 at the end shows that the
    // failed apply did not save the tab.
    QVERIFY(setActiveTab(kDefaultProfile, 1));
    m_host->plant("DIASTAT", 5);
    m_host->failWrite("OSMODE");
    RerAvurDialog dialog(0, nullptr);
    m_host->clearRecords();
    bool open = false;
    short diastat = -1; // read before the dialog is left, which sets it to 0
    runModal(*m_watcher, dialog, [&](QDialog* shown) {
        changeDynamicInput(shown);
        clickTab(shown, 2);
        buttonOf(shown, QDialogButtonBox::Ok)->click();
        // Sampled while the dialog is still up: a finished dialog would be hidden, and an accepted
        // one would have a result of 1.
        open = shown->isVisible() && shown->result() == 0;
        diastat = m_host->shortValue("DIASTAT");
    });
    QVERIFY(open);
    QCOMPARE(m_watcher->texts(), QStringList { "Error: Unable to set system variable: OSMODE." });
    const QStringList written = m_host->writtenNames();
    for (const char* name : { "SNAPMODE", "GRIDSTYLE", "POLARMODE", "POLARANG", "POLARADDANG" })
        QVERIFY2(written.contains(name), name);
    // The pointer input change gave DYNMODE a write to do, so its absence shows that the pages
    // after the refused OSMODE were not applied.
    for (const char* name : { "OSMODE", "DYNMODE", "3DOSMODE" })
        QVERIFY2(!written.contains(name), name);
    QCOMPARE(activeTab(kDefaultProfile), std::optional<DWORD>(1));
    QCOMPARE(diastat, short(5));
}

void tst_RerAvurDialogApply::invalidSnapEntryVetoesLeavingTheFirstPageOnce()
{
    RerAvurDialog dialog(0, nullptr);
    // Matches neither expected index, so a check that leaves the lambda early cannot pass the
    // comparisons below.
    int afterVeto = -1;
    QString topicAfterVeto;
    int afterRetry = -1;
    QString topicAfterRetry;
    runModal(*m_watcher, dialog, [&](QDialog* shown) {
        // Without an active window the field would not get real keyboard focus, and the focus loss
        // this test depends on would not happen.
        QVERIFY(shown->isActiveWindow());
        QLineEdit* snapX = fieldOfLabel(shown, QStringLiteral("Sna&p X spacing:"));
        QVERIFY(snapX);
        snapX->setFocus();
        // Typing then replaces the current value instead of adding to it.
        snapX->selectAll();
        QTest::keyClicks(snapX, QStringLiteral("abc"));
        // Leaving the page takes the focus from the field: its check fails first.
        clickTab(shown, 1);
        afterVeto = tabsOf(shown)->currentIndex();
        topicAfterVeto = shown->whatsThis();
        // Nothing is typed between the two clicks: the first must leave the index at 0, the second
        // must reach 1.
        clickTab(shown, 1);
        afterRetry = tabsOf(shown)->currentIndex();
        topicAfterRetry = shown->whatsThis();
    });
    // One box for both clicks together, so the retry must not complain again.
    QCOMPARE(m_watcher->boxes().size(), 1);
    QCOMPARE(afterVeto, 0);
    QCOMPARE(topicAfterVeto, QStringLiteral("DrawingSettingsDialog"));
    QCOMPARE(afterRetry, 1);
    QCOMPARE(topicAfterRetry, QStringLiteral("DraftingSettingsDialog_PolarTrackingTab"));
}

QTEST_MAIN(tst_RerAvurDialogApply)
#include "tst_reravurdialog_apply.moc"
