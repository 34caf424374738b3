#include "MainWindow.h"

#include "CommandInterpreter.h"
#include "CommandLine.h"
#include "DrawingView.h"
#include "HelpWindow.h"
#include "MainWindowTesting.h"

#include <TestHost.h>

#include <zuedapi.h>

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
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
    void thePreferencesEntryRunsTheCommand();
    void helpShowsTheTopicInItsOwnWindow();
    void helpAskedFromAModalDialogStaysAboveIt();
    void itSaysOnceWhenItIsFirstOnScreen();
};

void tst_MainWindow::init()
{
    QTest::failOnWarning(QRegularExpression("QObject::connect"));
    newHost();
    QVERIFY(openWindow());
}

void tst_MainWindow::cleanup()
{
    closeWindow();
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_MainWindow::itIsTheHostsMainWindow()
{
    QCOMPARE(QWidget::find(WId(pokw_mirlMainWnd())), m_window.get());
    QCOMPARE(m_window->windowTitle(), QString("Untitled[*] - zuhost")); // a new drawing

    m_window.reset();

    QCOMPARE(pokw_mirlMainWnd(), std::uintptr_t(0));
}

void tst_MainWindow::aLineEnteredRunsAndTheDrawingAndStatusBarFollow()
{
    auto* grid = m_window->findChild<QToolButton*>("GRID");
    QVERIFY(grid && grid->isChecked());
    QVERIFY(!isPlain(m_window->drawingView()->grab().toImage()));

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
    for (Qt::Key key : { Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down }) {
        QTest::keyClick(input, key);
        seen << input->text();
    }

    QCOMPARE(seen, QStringList({ "SNAPMODE 1", "GRIDMODE 0", "GRIDMODE 0", "SNAPMODE 1", "" }));
}

void tst_MainWindow::escapeCancelsAnOpenPrompt()
{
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
    QCOMPARE(m_host->shortValue("OSMODE"), short(4133));
}

void tst_MainWindow::thePreferencesEntryRunsTheCommand()
{
    zutest::ModalWatcher watcher;
    QWidget* parent = nullptr;
    watcher.onNextDialog([&](QWidget* dialog) {
        parent = dialog->parentWidget();
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    });

    action("Preferences")->trigger();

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
    QVERIFY(help->frameGeometry().right() >= m_window->frameGeometry().right() - 64);
}

void tst_MainWindow::helpAskedFromAModalDialogStaysAboveIt()
{
    QDialog dialog(m_window.get());
    dialog.setModal(true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    m_window->showHelp(QString(), "DraftingSettingsDialog_DynamicInputTab");

    QCOMPARE(m_window->helpWindow()->windowHandle()->transientParent(), dialog.windowHandle());
}

// The start input waits for this, so that the dialog it opens is centred over the window
// where the window manager put it.
void tst_MainWindow::itSaysOnceWhenItIsFirstOnScreen()
{
    m_window = std::make_unique<MainWindow>(m_host->host(), *m_interpreter);
    QSignalSpy exposed(m_window.get(), &MainWindow::firstExposed);
    QCoreApplication::processEvents();
    QCOMPARE(exposed.count(), 0);

    m_window->show();
    QTRY_COMPARE(exposed.count(), 1);
    m_window->hide();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QCoreApplication::processEvents();
    QCOMPARE(exposed.count(), 1);
}

QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
