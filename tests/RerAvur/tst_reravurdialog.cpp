/*
 * Builds the drafting settings dialog directly, runs it modally and plays a user's clicks and keys
 * on it. runModal takes a function that acts on the open dialog; what depends on the dialog being
 * open is recorded there and compared after it has ended. Results are read from the host, the
 * watcher and the stored page number. Several tests plant a starting value that differs from the
 * expected one, so that a write which did not happen cannot pass.
 */
#include "RerAvurDialog.h"

#include "../support/TestHost.h"
#include "FrameTesting.h"

#include <QApplication>
#include <QMetaMethod>
#include <QPointF>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QWhatsThis>

#include <algorithm>
#include <stdexcept>

using namespace frametest;

namespace {

const QString kDefaultProfile = QStringLiteral("Default");
const QString kFrameTopic = QStringLiteral("DrawingSettingsDialog");
// A doubled ampersand is a literal one, and tabText returns it undecoded, so it stays in these
// strings. The two lists run in parallel: one index stands for one page in both.
const QStringList kFullLabels
    = { "Snap && Grid", "Polar Tracking", "Object Snap", "3D Object Snap", "Dynamic Input" };
const QStringList kFullTopics = { "DraftingSettingsDialog_SnapAndGridTab",
    "DraftingSettingsDialog_PolarTrackingTab", "DraftingSettingsDialog_ObjectSnapTab",
    "DraftingSettingsDialog_3DObjectSnapTab", "DraftingSettingsDialog_DynamicInputTab" };

const QString kSnapXLabel = QStringLiteral("Sna&p X spacing:");
const QString kInvalidWithNote = QStringLiteral(
    "Error: Invalid value. Please try again.\n\nValue must be positive and nonzero.");

// Leaves the dialog without OK: "cancel" clicks Cancel, "escape" presses Escape where
// the focus is, "close" uses the window's close control.
void leave(QDialog* shown, const QString& how)
{
    if (how == "cancel") {
        QTest::mouseClick(buttonOf(shown, QDialogButtonBox::Cancel), Qt::LeftButton);
    } else if (how == "escape") {
        // The key goes to the focused widget, as a real key press would, since a field may handle
        // it before the dialog does. Without a focus the dialog gets it.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : shown, Qt::Key_Escape);
    } else {
        shown->close();
    }
}

// Types into the field as a user does, replacing its text; the focus stays there.
void typeInto(QWidget* field, const QString& text)
{
    // Ctrl+A selects the old text, so the first character typed replaces it. No Return or focus
    // change follows, so the field's editing has not ended yet.
    field->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

bool whatsThisShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* window) {
        // Qt keeps the class of its What's This popup private, so the window is recognised by
        // class name.
        return window->isVisible() && window->inherits("QWhatsThat");
    });
}

QString describe(const QWidget* control)
{
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    return QString::fromLatin1(control->metaObject()->className())
        + (button ? " \"" + button->text() + '"' : QString());
}

// Presses Shift+F1, then F1, on every control of `window` that the keyboard reaches,
// and names each that popped up a What's This text, or whose F1 did not ask once
// for `topic`.
QStringList helpKeyFaults(QWidget* window, zutest::TestHost& host, const QString& topic)
{
    QStringList faults;
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        // Tests the Tab bit of the policy: StrongFocus contains it and passes, ClickFocus does
        // not. Hidden controls, disabled ones and those of another window are passed over.
        if (control->window() != window || !control->isVisible() || !control->isEnabled()
            || !(control->focusPolicy() & Qt::TabFocus))
            continue;
        host.clearRecords();
        QTest::keyClick(control, Qt::Key_F1, Qt::ShiftModifier);
        if (whatsThisShown()) {
            faults << describe(control) + ": What's This";
            // Taken down at once, otherwise the same popup would be counted against the next
            // control too.
            QWhatsThis::hideText();
        }
        QTest::keyClick(control, Qt::Key_F1);
        // Comparing whole lists faults a control that asked for nothing, asked twice or asked for
        // another topic.
        if (host.helpTopics() != QStringList { topic })
            faults << describe(control) + ": F1 asked for " + host.helpTopics().join(',');
    }
    return faults;
}

// Keyboard focus needs an active window. The result is false if the window does not become active
// in time.
bool activate(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Takes its list by value and returns the shortened copy, so the shared constants are untouched.
// Used on labels and topics alike, it keeps them in step: Dynamic Input moves from index 4 to 3.
QStringList withoutThe3DPage(QStringList list)
{
    list.removeAt(3);
    return list;
}

} // namespace

class tst_RerAvurDialog : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensOnTheStartTab_data();
    void opensOnTheStartTab();
    void tabsFollowTheEditionsOrder_data();
    void tabsFollowTheEditionsOrder();
    void frameHasItsButtonsTitleAndFixedSize();
    void metaObjectDeclaresTheFivePrivateSlotsInOrder();
    void helpAsksForTheCurrentPagesTopic();
    void helpKeysOnEveryPageAskForItsTopic();
    void helpKeysInSecondaryDialogsAskForTheirTopic_data();
    void helpKeysInSecondaryDialogsAskForTheirTopic();
    void okSetsDiastatAndStoresTheCurrentTab();
    void closingWithoutOkWritesNothing_data();
    void closingWithoutOkWritesNothing();
    void leavingWithARejectedEntryClosesAtOnce_data();
    void leavingWithARejectedEntryClosesAtOnce();
    void aRejectedEntryIsCheckedWhenCancelIsNotUsed_data();
    void aRejectedEntryIsCheckedWhenCancelIsNotUsed();
    void aTypedEntryHeldBackByCancelIsStoredOnOk();
    void returnInARejectedFieldKeepsTheDialogOpen_data();
    void returnInARejectedFieldKeepsTheDialogOpen();
    void preferencesKeepsTheDialogOpen();
    void failedCreateControlsThrows();

private:
    void startHost(bool reduced);

    std::unique_ptr<zutest::TestHost> m_host;
    std::unique_ptr<zutest::ModalWatcher> m_watcher;
};

void tst_RerAvurDialog::init()
{
    QTest::failOnWarning(QRegularExpression("QObject::connect"));
    startHost(false);
    m_watcher = std::make_unique<zutest::ModalWatcher>();
}

void tst_RerAvurDialog::cleanup()
{
    m_watcher.reset();
    m_host.reset();
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_RerAvurDialog::startHost(bool reduced)
{
    m_host.reset();
    m_host = std::make_unique<zutest::TestHost>(reduced);
}

void tst_RerAvurDialog::opensOnTheStartTab_data()
{
    QTest::addColumn<bool>("reduced");
    QTest::addColumn<int>("startTab");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("topic");
    // Page 0 opens with the topic of the whole frame, not that of its page; a start on another
    // page takes the page's topic. Out-of-range numbers fall back to page 0.
    QTest::newRow("negative") << false << -1 << 0 << kFrameTopic;
    QTest::newRow("first") << false << 0 << 0 << kFrameTopic;
    QTest::newRow("object snap") << false << 2 << 2 << kFullTopics[2];
    QTest::newRow("last") << false << 4 << 4 << kFullTopics[4];
    QTest::newRow("too large") << false << 5 << 0 << kFrameTopic;
    // Page 3 of the reduced edition is Dynamic Input, which stands at index 4 in the full list.
    // For the same reason 4 is already too large there.
    QTest::newRow("reduced 3") << true << 3 << 3 << kFullTopics[4];
    QTest::newRow("reduced 4") << true << 4 << 0 << kFrameTopic;
}

void tst_RerAvurDialog::opensOnTheStartTab()
{
    QFETCH(bool, reduced);
    QFETCH(int, startTab);
    QFETCH(int, page);
    QFETCH(QString, topic);
    startHost(reduced);
    RerAvurDialog dialog(startTab, nullptr);
    QCOMPARE(tabsOf(&dialog)->currentIndex(), page);
    QCOMPARE(dialog.whatsThis(), topic);
}

void tst_RerAvurDialog::tabsFollowTheEditionsOrder_data()
{
    QTest::addColumn<bool>("reduced");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("topics");
    QTest::newRow("full") << false << kFullLabels << kFullTopics;
    QTest::newRow("reduced") << true << withoutThe3DPage(kFullLabels)
                             << withoutThe3DPage(kFullTopics);
}

void tst_RerAvurDialog::tabsFollowTheEditionsOrder()
{
    QFETCH(bool, reduced);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, topics);
    startHost(reduced);
    RerAvurDialog dialog(0, nullptr);
    QTabWidget* tabs = tabsOf(&dialog);
    QStringList shownLabels;
    QStringList pageTopics;
    for (int i = 0; i < tabs->count(); ++i) {
        shownLabels << tabs->tabText(i);
        pageTopics << tabs->widget(i)->whatsThis();
    }
    QCOMPARE(shownLabels, labels);
    QCOMPARE(pageTopics, topics);
}

void tst_RerAvurDialog::frameHasItsButtonsTitleAndFixedSize()
{
    RerAvurDialog dialog(0, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Drafting Settings"));
    QVERIFY(dialog.isModal());
    QVERIFY(!dialog.isSizeGripEnabled());
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());

    QDialogButtonBox* box = buttonBoxOf(&dialog);
    QCOMPARE(buttonOf(&dialog, QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));
    QCOMPARE(buttonOf(&dialog, QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
    QCOMPARE(buttonOf(&dialog, QDialogButtonBox::Help)->text(), QStringLiteral("Help"));
    QStringList actions;
    // Only buttons with the action role are gathered, which leaves out OK, Cancel and Help.
    for (QAbstractButton* button : box->buttons()) {
        if (box->buttonRole(button) == QDialogButtonBox::ActionRole)
            actions << button->text();
    }
    QCOMPARE(actions, QStringList { "Preferences..." });
}

void tst_RerAvurDialog::metaObjectDeclaresTheFivePrivateSlotsInOrder()
{
    const QMetaObject& meta = RerAvurDialog::staticMetaObject;
    QStringList declared;
    // methodOffset skips the inherited methods, so just those declared by the class itself are
    // listed. A signal, another slot or a changed order would break the comparison.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        QCOMPARE(method.methodType(), QMetaMethod::Slot);
        QCOMPARE(method.access(), QMetaMethod::Private);
        declared << QString::fromLatin1(method.methodSignature());
    }
    QCOMPARE(declared,
        QStringList(
            { "doHelp()", "doReject()", "doOptions()", "validateTabs()", "tabChanged(int)" }));
    const QMetaMethod tabChanged = meta.method(meta.indexOfSlot("tabChanged(int)"));
    QCOMPARE(tabChanged.parameterNames(), QList<QByteArray> { "newIndex" });
}

void tst_RerAvurDialog::helpAsksForTheCurrentPagesTopic()
{
    RerAvurDialog dialog(0, nullptr);
    bool open = false;
    // The first request is made before any tab change and gets the frame's topic. After going to
    // page 1 and back, page 0 asks for its own topic, so three requests give three different
    // topics.
    runModal(*m_watcher, dialog, [&open](QDialog* shown) {
        QPushButton* help = buttonOf(shown, QDialogButtonBox::Help);
        help->click();
        clickTab(shown, 1);
        help->click();
        clickTab(shown, 0);
        help->click();
        open = shown->isVisible();
    });
    QCOMPARE(m_host->helpTopics(), QStringList({ kFrameTopic, kFullTopics[1], kFullTopics[0] }));
    QVERIFY(open);
}

void tst_RerAvurDialog::helpKeysOnEveryPageAskForItsTopic()
{
    // Starts on the last page so that the first click, on page 0, is a real tab change. Opened on
    // page 0 the dialog would answer with the frame's topic there.
    RerAvurDialog dialog(4, nullptr);
    QStringList faults;
    runModal(*m_watcher, dialog, [&](QDialog* shown) {
        QVERIFY(activate(shown));
        for (int page = 0; page < kFullTopics.size(); ++page) {
            clickTab(shown, page);
            for (const QString& fault : helpKeyFaults(shown, *m_host, kFullTopics[page]))
                faults << kFullLabels[page] + ", " + fault;
        }
        QVERIFY(shown->isVisible());
    });
    QCOMPARE(faults, QStringList());
}

void tst_RerAvurDialog::helpKeysInSecondaryDialogsAskForTheirTopic_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("topic");
    // The empty string is an expected topic: F1 in this dialog has to make one request without a
    // topic name.
    QTest::newRow("Add New Angle") << 1 << "New" << QString();
    // The two settings buttons differ only in the place of the ampersand, and that is how the test
    // tells them apart.
    QTest::newRow("Pointer Input Settings") << 4 << "&Settings..."
                                            << "PointerInputSettingsDialog";
    QTest::newRow("Dimension Input Settings") << 4 << "S&ettings..."
                                              << "DimensionInputSettingsDialog";
    QTest::newRow("Tooltip Appearance") << 4 << "Drafting Tooltip &Appearance..."
                                        << "TooltipAppearanceDialog";
}

void tst_RerAvurDialog::helpKeysInSecondaryDialogsAskForTheirTopic()
{
    QFETCH(int, page);
    QFETCH(QString, opener);
    QFETCH(QString, topic);
    RerAvurDialog dialog(page, nullptr);
    QStringList faults;
    bool opened = false;
    runModal(*m_watcher, dialog, [&](QDialog* shown) {
        // Queued before the click, because the click does not return until the secondary dialog
        // has closed.
        m_watcher->onNextDialog([&](QWidget* secondary) {
            opened = activate(secondary);
            faults = helpKeyFaults(secondary, *m_host, topic);
        });
        QAbstractButton* button = nullptr;
        for (QAbstractButton* candidate : shown->findChildren<QAbstractButton*>()) {
            if (candidate->text() == opener)
                button = candidate;
        }
        QVERIFY(button);
        button->click();
    });
    QVERIFY(opened);
    QCOMPARE(faults, QStringList());
}

void tst_RerAvurDialog::okSetsDiastatAndStoresTheCurrentTab()
{
    QVERIFY(setActiveTab(kDefaultProfile, 1));
    // Starts from DIASTAT 0 and page 1, so the 1 and the 4 expected after OK both have to be
    // written.
    m_host->plant("DIASTAT", 0);
    RerAvurDialog dialog(0, nullptr);
    const int result = runModal(*m_watcher, dialog, [](QDialog* shown) {
        clickTab(shown, 4);
        buttonOf(shown, QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(m_host->shortValue("DIASTAT"), short(1));
    QCOMPARE(activeTab(kDefaultProfile), std::optional<DWORD>(4));
}

void tst_RerAvurDialog::closingWithoutOkWritesNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("diastat");
    QTest::newRow("Cancel") << "cancel" << 0;
    QTest::newRow("Escape") << "escape" << 0;
    QTest::newRow("close control") << "close" << 0;
}

void tst_RerAvurDialog::closingWithoutOkWritesNothing()
{
    QFETCH(QString, how);
    QFETCH(int, diastat);
    QVERIFY(setActiveTab(kDefaultProfile, 1));
    m_host->plant("DIASTAT", 1); // an earlier OK

    RerAvurDialog dialog(0, nullptr);
    m_host->clearRecords(); // the Polar Tracking page's reading bracket writes
    const int result = runModal(*m_watcher, dialog, [how](QDialog* shown) {
        // Page 2 is current when the dialog is left, yet the stored 1 has to remain.
        clickTab(shown, 2);
        leave(shown, how);
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(m_host->shortValue("DIASTAT"), short(diastat));
    // DIASTAT falls from 1 to 0 while this list stays empty, so that change is not among the
    // recorded writes.
    QCOMPARE(m_host->writtenNames(), QStringList());
    QCOMPARE(activeTab(kDefaultProfile), std::optional<DWORD>(1));
}

void tst_RerAvurDialog::leavingWithARejectedEntryClosesAtOnce_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("label");
    for (const QString& label : { kSnapXLabel, QStringLiteral("Ma&jor line every:") }) {
        for (const char* how : { "cancel", "escape", "close" })
            QTest::addRow("%s, %s", how, qPrintable(label)) << how << label;
    }
}

void tst_RerAvurDialog::leavingWithARejectedEntryClosesAtOnce()
{
    QFETCH(QString, how);
    QFETCH(QString, label);
    m_host->plant("DIASTAT", 1);
    RerAvurDialog dialog(0, nullptr);
    m_host->clearRecords(); // the Polar Tracking page's reading bracket writes
    bool closed = false;
    const int result = runModal(*m_watcher, dialog, [&](QDialog* shown) {
        QVERIFY(activate(shown));
        // 0 is refused by both fields: the spacing has to be above zero and the line count from 1
        // to 100. The field is taken as a QWidget, since nothing of its own type is needed.
        typeInto(fieldOfLabel<QWidget>(shown, label), "0");
        leave(shown, how);
        // Read straight after leaving, with no wait, so a close held up by a message would be
        // noticed.
        closed = !shown->isVisible();
    });
    QVERIFY(closed);
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(m_watcher->texts(), QStringList());
    QCOMPARE(m_host->shortValue("DIASTAT"), short(0));
    QCOMPARE(m_host->writtenNames(), QStringList());
}

// The focus reaches Cancel but the dialog stays open: the check the focus change
// skipped runs once the user goes on.
void tst_RerAvurDialog::aRejectedEntryIsCheckedWhenCancelIsNotUsed_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("shownAfter");
    const QStringList reported { kInvalidWithNote };
    // Where the check runs, one message appears and the field returns to 0.5000, its value before
    // the 0 was typed.
    QTest::newRow("pressed on Cancel, released beside it, then another tab")
        << "release" << reported << "0.5000";
    QTest::newRow("tabbed onto Cancel, then on") << "tab" << reported << "0.5000";
    // Back in the field its editing goes on: checked when it ends, not now.
    QTest::newRow("pressed on Cancel, released beside it, then back in the field")
        << "back" << QStringList() << "0";
}

void tst_RerAvurDialog::aRejectedEntryIsCheckedWhenCancelIsNotUsed()
{
    QFETCH(QString, how);
    QFETCH(QStringList, messages);
    QFETCH(QString, shownAfter);
    RerAvurDialog dialog(0, nullptr);
    QLineEdit* field = fieldOfLabel(&dialog, kSnapXLabel);
    QVERIFY(field);
    m_host->clearRecords();
    bool open = false;
    int tab = -1;
    QString text;
    runModal(*m_watcher, dialog, [&](QDialog* shown) {
        QVERIFY(activate(shown));
        typeInto(field, "0");
        QPushButton* cancel = buttonOf(shown, QDialogButtonBox::Cancel);
        if (how == "tab") {
            // The focus arrives at Cancel from the keyboard, and Tab then moves it on without
            // pressing the button.
            cancel->setFocus(Qt::TabFocusReason);
            QTest::keyClick(cancel, Qt::Key_Tab);
        } else {
            // The press gives Cancel the focus, but a release at (-20, -20) lies outside the
            // button, so no click results and the dialog stays open.
            QTest::mousePress(cancel, Qt::LeftButton, {}, cancel->rect().center());
            QTest::mouseMove(cancel, QPoint(-20, -20));
            QTest::mouseRelease(cancel, Qt::LeftButton, {}, QPoint(-20, -20));
            QVERIFY(shown->isVisible());
            if (how == "back")
                QTest::mouseClick(field, Qt::LeftButton);
            else
                clickTab(shown, 1);
        }
        // Waits for the expected message, then a little longer and compares again: a second
        // message, or one in the row that expects none, would be caught there.
        if (!messages.isEmpty())
            QTRY_COMPARE(m_watcher->texts(), messages);
        QTest::qWait(20);
        QCOMPARE(m_watcher->texts(), messages);
        open = shown->isVisible();
        tab = tabsOf(shown)->currentIndex();
        text = field->text();
    });
    QVERIFY(open);
    // In the release row the click went to tab 1; the refused entry keeps page 0 in front.
    QCOMPARE(tab, 0);
    QCOMPARE(text, shownAfter);
    QCOMPARE(m_host->writtenNames(), QStringList());
}

// Equal spacing copies the typed X into Y only once the field's editing has ended.
void tst_RerAvurDialog::aTypedEntryHeldBackByCancelIsStoredOnOk()
{
    m_host->plant("SNAPUNIT", QPointF(0.5, 0.5));
    m_host->plant("GRIDUNIT", QPointF(0.5, 0.5));
    RerAvurDialog dialog(0, nullptr);
    QLineEdit* field = fieldOfLabel(&dialog, kSnapXLabel);
    QVERIFY(field);
    const int result = runModal(*m_watcher, dialog, [&](QDialog* shown) {
        QVERIFY(activate(shown));
        typeInto(field, "2");
        QPushButton* cancel = buttonOf(shown, QDialogButtonBox::Cancel);
        // Moves the focus through Cancel without clicking it, so the typed 2 has not been taken
        // over when OK is pressed.
        QTest::mousePress(cancel, Qt::LeftButton, {}, cancel->rect().center());
        QTest::mouseMove(cancel, QPoint(-20, -20));
        QTest::mouseRelease(cancel, Qt::LeftButton, {}, QPoint(-20, -20));
        QTest::mouseClick(buttonOf(shown, QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(m_watcher->texts(), QStringList());
    // Both start at 0.5 and only X was typed; Y being 2 as well proves that the editing was ended
    // before the values were stored.
    QCOMPARE(m_host->value("SNAPUNIT").toPointF(), QPointF(2.0, 2.0));
}

void tst_RerAvurDialog::returnInARejectedFieldKeepsTheDialogOpen_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shownAfter");
    // After the message the spacing goes back to its former value, while the line count keeps the
    // refused 0.
    QTest::newRow("snap X spacing") << kSnapXLabel << kInvalidWithNote << "0.5000";
    QTest::newRow("major line") << "Ma&jor line every:"
                                << "Please enter an integer from 1 to 100."
                                << "0";
}

void tst_RerAvurDialog::returnInARejectedFieldKeepsTheDialogOpen()
{
    QFETCH(QString, label);
    QFETCH(QString, message);
    QFETCH(QString, shownAfter);
    // 5 is neither the 0 nor the 1 that leaving writes, so the closing check shows which of them
    // was written.
    m_host->plant("DIASTAT", 5);
    RerAvurDialog dialog(0, nullptr);
    m_host->clearRecords();
    QWidget* field = fieldOfLabel<QWidget>(&dialog, label);
    QVERIFY(field);
    bool open = false;
    bool focused = false;
    runModal(*m_watcher, dialog, [&](QDialog* shown) {
        QVERIFY(activate(shown));
        typeInto(field, "0");
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_COMPARE(m_watcher->texts(), QStringList { message });
        // Gives a second message or a late close time to happen before the state is read.
        QTest::qWait(50);
        open = shown->isVisible();
        // A composite field can hand its focus to a proxy, so either widget counts.
        focused = shown->focusWidget() == field || shown->focusWidget() == field->focusProxy();
    });
    QVERIFY(open);
    QVERIFY(focused);
    // Read as a property because the field is known only as a QWidget; QLineEdit and the spin
    // boxes both offer one named text.
    QCOMPARE(field->property("text").toString(), shownAfter);
    QCOMPARE(m_watcher->texts().size(), 1);
    QCOMPARE(m_host->writtenNames(), QStringList());
    QCOMPARE(m_host->shortValue("DIASTAT"), short(0)); // left with Cancel afterwards
}

void tst_RerAvurDialog::preferencesKeepsTheDialogOpen()
{
    RerAvurDialog dialog(2, nullptr);
    bool open = false;
    int page = -1;
    runModal(*m_watcher, dialog, [&](QDialog* shown) {
        QPushButton* preferences = nullptr;
        for (QAbstractButton* button : buttonBoxOf(shown)->buttons()) {
            if (button->text() == QStringLiteral("Preferences..."))
                preferences = static_cast<QPushButton*>(button);
        }
        QVERIFY(preferences);
        preferences->click();
        // result() is 0 both before closing and after a rejection, so visibility has to be checked
        // with it.
        open = shown->isVisible() && shown->result() == 0;
        page = tabsOf(shown)->currentIndex();
    });
    QVERIFY(open);
    QCOMPARE(page, 2);
}

void tst_RerAvurDialog::failedCreateControlsThrows()
{
    // The failure leaves the constructor as an exception, so no dialog exists afterwards. The
    // guard turns the static switch off for the tests that follow.
    ZuxUiDialog::setCreateControlsFails(true);
    auto restore = qScopeGuard([] { ZuxUiDialog::setCreateControlsFails(false); });
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, RerAvurDialog(0, nullptr));
}

QTEST_MAIN(tst_RerAvurDialog)
#include "tst_reravurdialog.moc"
