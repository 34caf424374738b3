/*
 * Drives a real main window with key presses, menu actions and dialogs, and checks what reaches
 * the host, the transcript, the drawing view and the help window. init() makes a fresh host and
 * window for each test, and cleanup() closes the window and waits until no top-level widget is
 * left. A command that asks for a value waits in a nested event loop, so a test that acts during a
 * prompt arms a timer before it enters the line. After type() the tests poll for the first result
 * with a QTRY macro, and only then compare the rest directly.
 */
#include "MainWindow.h"

#include "CommandInterpreter.h"
#include "CommandLine.h"
#include "DrawingView.h"
#include "HelpWindow.h"
#include "MainWindowTesting.h"
#include "StatusAids.h"

#include <TestHost.h>

#include <zuedapi.h>

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

// True when the picture is one colour: no grid drawn on it.
bool isPlain(const QImage& image)
{
    // The copy takes the image's size and format because QImage's comparison also fails when those
    // differ. One pixel unlike the top left one is enough for false.
    QImage plain(image.size(), image.format());
    plain.fill(image.pixelColor(0, 0));
    return image == plain;
}

} // namespace

class tst_MainWindow : public QObject, zutest::MainWindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void itIsTheHostsMainWindow();
    void aLineEnteredRunsAndTheDrawingAndStatusBarFollow();
    void upAndDownRecallTheLinesEnteredBefore();
    void escapeCancelsAnOpenPrompt();
    void spaceEndsAnInputButNotAText();
    void thePreferencesEntryRunsTheCommand();
    void helpShowsTheTopicInItsOwnWindow();
    void theHelpMenuOpensItsPages_data();
    void theHelpMenuOpensItsPages();
    void f1OpensTheHelpOfTheRunningCommand();
    void aboutGivesTheVersionAndTheLicence();
    void theEmptyTranscriptSaysWhatToType();
    void eachToggleNamesItsKey();
    void helpAskedFromAModalDialogStaysAboveIt();
    void itSaysOnceWhenItIsFirstOnScreen();
};

void tst_MainWindow::init()
{
    // A connect that fails at run time only prints a warning; this makes it fail the test. It
    // comes before the window is opened so that the connections made there count too, and Qt Test
    // forgets it after each test function.
    QTest::failOnWarning(QRegularExpression("QObject::connect"));
    newHost();
    // When this fails, Qt Test skips the test function, so the tests use m_window without checking
    // it.
    QVERIFY(openWindow());
}

void tst_MainWindow::cleanup()
{
    closeWindow();
    // Hidden widgets are in this list as well, so a dialog or help window left behind fails here
    // instead of reaching into the next test. Polling runs the event loop, which gives deferred
    // deletions their turn.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_MainWindow::itIsTheHostsMainWindow()
{
    QCOMPARE(QWidget::find(WId(pokw_mirlMainWnd())), m_window.get());
    QCOMPARE(m_window->windowTitle(), QString("Untitled[*] - zuhost")); // a new drawing

    // Destroying the window must take its handle back from the host, or callers would go on using
    // a dead one.
    m_window.reset();

    QCOMPARE(pokw_mirlMainWnd(), std::uintptr_t(0));
}

void tst_MainWindow::aLineEnteredRunsAndTheDrawingAndStatusBarFollow()
{
    // The grid has to be on and visible at first, otherwise the plain picture further down would
    // prove nothing.
    auto* grid = m_window->findChild<QToolButton*>("GRID");
    QVERIFY(grid && grid->isChecked());
    QVERIFY(!isPlain(m_window->drawingView()->grab().toImage()));

    // The blank ends the command's name, and the 0 answers the prompt that follows. That is why
    // the transcript shows two lines for one typed line, with the old value 1 in the angle
    // brackets.
    type("GRIDMODE 0");

    QTRY_COMPARE(m_host->shortValue("GRIDMODE"), short(0));
    QVERIFY(!grid->isChecked());
    QVERIFY(isPlain(m_window->drawingView()->grab().toImage())); // the grid is gone
    QVERIFY(m_window->commandLine()->transcript().contains(
        "Command: GRIDMODE\nEnter new value for GRIDMODE <1>: 0"));
}

void tst_MainWindow::upAndDownRecallTheLinesEnteredBefore()
{
    QLineEdit* input = m_window->commandLine()->input();
    type("GRIDMODE 0");
    type("SNAPMODE 1");
    type("SNAPMODE 1"); // a repeat is kept once
    QTRY_COMPARE(m_host->shortValue("SNAPMODE"), short(1));

    QStringList seen;
    // Two lines are remembered, GRIDMODE 0 and SNAPMODE 1. The third Up is already at the oldest
    // and stays there; the second Down goes past the newest and empties the input.
    for (Qt::Key key : { Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down }) {
        QTest::keyClick(input, key);
        seen << input->text();
    }

    QCOMPARE(seen, QStringList({ "SNAPMODE 1", "GRIDMODE 0", "GRIDMODE 0", "SNAPMODE 1", "" }));
}

void tst_MainWindow::spaceEndsAnInputButNotAText()
{
    QLineEdit* input = m_window->commandLine()->input();
    // Runs inside the text prompt's nested event loop: the blank is the text's.
    QTimer::singleShot(50, m_window.get(), [&] {
        QTest::keyClicks(input, "Room 101");
        QTest::keyClick(input, Qt::Key_Return);
    });
    // The blanks in this line end the name and the first answers, so the prompt left open when the
    // timer fires is the one for the text itself.
    type("TEXT 1,1 1 0");
    const zu::drafting::Drawing& drawing = m_interpreter->drawingCommands().drawing();
    QTRY_COMPARE(drawing.size(), std::size_t(1));
    QCOMPARE(
        zu::drafting::shapeAs<zu::drafting::Text>(drawing.entities().begin()->second.shape)->text,
        QStringLiteral("Room 101"));
    // At the next prompt a blank ends the input again.
    QTest::keyClicks(input, "GRIDMODE");
    // Had the blank been typed into the field, the input would now read "GRIDMODE " instead of
    // being empty.
    QTest::keyClick(input, Qt::Key_Space);
    QCOMPARE(input->text(), QString());
}

void tst_MainWindow::escapeCancelsAnOpenPrompt()
{
    // The timer's lambda only records what it sees. A failing QCOMPARE inside it would return from
    // the lambda alone, and the test would go on.
    QString prompt;
    bool preferencesEnabled = false;
    // Runs inside the prompt's nested event loop.
    QTimer::singleShot(50, m_window.get(), [&] {
        prompt = m_window->commandLine()->findChild<QLabel*>("prompt")->text();
        preferencesEnabled = action("Preferences")->isEnabled();
        QTest::keyClick(m_window->commandLine()->input(), Qt::Key_Escape);
    });

    type("OSMODE");

    QTRY_VERIFY(m_window->commandLine()->transcript().endsWith(
        "Enter new value for OSMODE <4133>: *Cancel*"));
    QCOMPARE(prompt, QString("Enter new value for OSMODE <4133>:"));
    QVERIFY(preferencesEnabled); // it would run inside the prompt
    QVERIFY(action("Preferences")->isEnabled());
    // The value offered in the prompt is still the one in force: cancelling changes nothing.
    QCOMPARE(m_host->shortValue("OSMODE"), short(4133));
}

void tst_MainWindow::thePreferencesEntryRunsTheCommand()
{
    zutest::ModalWatcher watcher;
    QWidget* parent = nullptr;
    // Set up before the trigger, because the dialog is answered while trigger() is still running.
    watcher.onNextDialog([&](QWidget* dialog) {
        parent = dialog->parentWidget();
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    });

    action("Preferences")->trigger();

    // Zero shows that the dialog came up and the callback ran; without this, the null parent below
    // would be the only hint.
    QCOMPARE(watcher.pendingActions(), 0);
    QCOMPARE(parent, m_window.get());
    QVERIFY(m_window->commandLine()->transcript().contains("Command: PREFERENCES"));
}

void tst_MainWindow::helpShowsTheTopicInItsOwnWindow()
{
    m_window->showHelp(QString(), "DrawingSettingsDialog");

    HelpWindow* help = m_window->helpWindow();
    QVERIFY(help->isVisible() && help->isWindow() && !help->isModal());
    QCOMPARE(help->currentPage().fileName(), QString("drafting-settings.html"));
    // Kept above the main window by the window manager, also while a modal dialog is open.
    QCOMPARE(help->windowHandle()->transientParent(), m_window->windowHandle());
    // Beside the window or over the drawing's right side, never over the command line,
    // where it would stay above its owner.
    const QRect commandLine(
        m_window->commandLine()->mapToGlobal(QPoint(0, 0)), m_window->commandLine()->size());
    QVERIFY(!help->frameGeometry().intersects(commandLine));
    // The help window may end at most 64 pixels short of the main window's right edge: with that
    // edge at 1200, its own must be at 1136 or beyond.
    QVERIFY(help->frameGeometry().right() >= m_window->frameGeometry().right() - 64);
}

void tst_MainWindow::theHelpMenuOpensItsPages_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("topic"); // null: the start page
    QTest::newRow("help") << "&Help" << QString();
    QTest::newRow("variables") << "&System Variables"
                               << "SystemVariables";
    QTest::newRow("keys") << "&Keys"
                          << "Keys";
}

void tst_MainWindow::theHelpMenuOpensItsPages()
{
    QFETCH(QString, entry);
    QFETCH(QString, topic);
    QMenu* menu = nullptr;
    // Entries are matched by their whole text, ampersand included, so a changed mnemonic has to be
    // changed in the rows above too.
    for (QAction* top : m_window->menuBar()->actions()) {
        if (top->text() == "&Help")
            menu = top->menu();
    }
    QVERIFY(menu);
    QAction* found = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text() == entry)
            found = action;
    }
    QVERIFY2(found, qPrintable(entry));

    found->trigger();

    QCOMPARE(m_host->helpTopics(), QStringList { topic });
    // QString treats a null and an empty text as equal, so the comparison above can't tell them
    // apart. Only the null one stands for the start page.
    QCOMPARE(m_host->helpTopics().first().isNull(), topic.isNull());
}

// At the command prompt it is the start page; while a command asks, the command's page,
// and the prompt stays open for the answer.
void tst_MainWindow::f1OpensTheHelpOfTheRunningCommand()
{
    QLineEdit* input = m_window->commandLine()->input();
    QTest::keyClick(input, Qt::Key_F1);
    QString prompt;
    QTimer::singleShot(50, m_window.get(), [&] {
        QTest::keyClick(input, Qt::Key_F1);
        prompt = m_interpreter->prompt();
        // The answer is put in after F1 was pressed, so the value 7 can only arrive if asking for
        // help left the prompt open.
        input->setText("7");
        QTest::keyClick(input, Qt::Key_Return);
    });

    type("gridmajor");

    QTRY_COMPARE(m_host->shortValue("GRIDMAJOR"), short(7));
    QCOMPARE(prompt, QString("Enter new value for GRIDMAJOR <5>:"));
    QTest::keyClick(input, Qt::Key_F1);
    // The three presses in order: before the command, during it, and after it. The middle topic is
    // the name as it was typed, in lower case.
    QCOMPARE(m_host->helpTopics(), QStringList({ QString(), "gridmajor", QString() }));
    QVERIFY(m_host->helpTopics().first().isNull());
}

void tst_MainWindow::aboutGivesTheVersionAndTheLicence()
{
    // An unlikely number shows that the box reads the application's version and holds no fixed
    // text.
    QCoreApplication::setApplicationVersion("9.8.7");
    zutest::ModalWatcher watcher;

    action("&About zuhost")->trigger();

    QCOMPARE(watcher.boxes().size(), 1);
    QCOMPARE(watcher.boxes().first().title, QString("About zuhost"));
    const QString text = watcher.boxes().first().text;
    QVERIFY2(
        text.startsWith("zuhost 9.8.7") && text.contains("GPL-2.0-or-later"), qPrintable(text));
}

// Shown while the transcript is empty, and never part of it.
void tst_MainWindow::theEmptyTranscriptSaysWhatToType()
{
    auto* history = m_window->commandLine()->findChild<QPlainTextEdit*>();
    QVERIFY(history);
    QVERIFY(m_window->commandLine()->transcript().isEmpty());
    // A placeholder is painted by the widget only while its document is empty and never enters the
    // document, so the transcript below starts with the command.
    const QString hint = history->placeholderText();
    for (const char* command : { "LINE", "DSETTINGS", "HELP" })
        QVERIFY2(hint.contains(command), qPrintable(hint));

    type("GRIDMODE 0");

    QTRY_VERIFY(m_window->commandLine()->transcript().startsWith("Command: GRIDMODE"));
}

// The key a tooltip names is the one that switches the aid.
void tst_MainWindow::eachToggleNamesItsKey()
{
    // Relies on the aids being numbered from 0 without gaps, with AidCount after the last.
    for (int aid = 0; aid < StatusAids::AidCount; ++aid) {
        QAction* toggle = m_window->statusAids()->toggle(StatusAids::Aid(aid));
        const QString key = toggle->shortcut().toString(QKeySequence::NativeText);
        QVERIFY(!key.isEmpty());
        QVERIFY2(toggle->toolTip().endsWith(" (" + key + ")"), qPrintable(toggle->toolTip()));
        const bool was = toggle->isChecked();
        // The key goes to the command line's input, where the user types, so the shortcut must
        // work from there. Only the key is sent, without modifiers.
        QTest::keyClick(m_window->commandLine()->input(), Qt::Key(toggle->shortcut()[0].key()));
        QVERIFY2(toggle->isChecked() != was, qPrintable(key));
    }
}

void tst_MainWindow::helpAskedFromAModalDialogStaysAboveIt()
{
    QDialog dialog(m_window.get());
    dialog.setModal(true);
    dialog.show();
    // The native window compared below has to exist before help is asked for.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    m_window->showHelp(QString(), "DraftingSettingsDialog_DynamicInputTab");

    // Without a modal dialog the owner is the main window; with one open it must be the dialog.
    QCOMPARE(m_window->helpWindow()->windowHandle()->transientParent(), dialog.windowHandle());
}

// The start input waits for this, so that the dialog it opens is centred over the window
// where the window manager put it.
void tst_MainWindow::itSaysOnceWhenItIsFirstOnScreen()
{
    // Replaces the window init() has shown by one not shown yet, so that the spy is listening
    // before the first exposure.
    m_window = std::make_unique<MainWindow>(m_host->host(), *m_interpreter);
    QSignalSpy exposed(m_window.get(), &MainWindow::firstExposed);
    QCoreApplication::processEvents();
    QCOMPARE(exposed.count(), 0);

    m_window->show();
    QTRY_COMPARE(exposed.count(), 1);
    m_window->hide();
    m_window->show();
    // Waits for the second exposure to have happened; counting earlier could miss a second signal.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QCoreApplication::processEvents();
    QCOMPARE(exposed.count(), 1);
}

QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
