/*
 * Drives the help window the way its users reach it: through zuedHelp(), HELP on the command line,
 * and the Help buttons of dialogs. init() joins a host, an interpreter and a main window, and sets
 * the handler that passes the host's help requests on to the main window. The tests then read back
 * the page shown, the notice, and the place and size of the window. Dialogs are modal, so what is
 * to happen in them is handed to a ModalWatcher before the command that opens them, and the
 * results are compared once that command has returned.
 */
#include "CommandInterpreter.h"
#include "CommandLine.h"
#include "HelpLibrary.h"
#include "HelpWindow.h"
#include "MainWindow.h"
#include "StatusAids.h"
#include "SysVarText.h"

#include <TestHost.h>

#include <zuedapi.h>

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResult>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include <ZuxUiAssistance.h>

#include <memory>

class tst_HelpWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theHelpFileFollowsTheUiLanguage_data();
    void theHelpFileFollowsTheUiLanguage();
    void eachTopicOpensItsOwnPage_data();
    void eachTopicOpensItsOwnPage();
    void aTopicWithNoPageOpensTheStartPageAndSaysWhichWasAsked();
    void backAndForwardRetraceThePagesRead();
    void searchFindsAWordOfThePages_data();
    void searchFindsAWordOfThePages();
    void everyVariableOfTheStoreHasAnEntryThatMatchesIt();
    void helpOnTheCommandLineOpensTheEntryNamedAfterIt_data();
    void helpOnTheCommandLineOpensTheEntryNamedAfterIt();
    void everyHelpButtonOfTheModuleOpensItsOwnPage();
    void theHelpWindowHidesNothingOfTheDialogThatAsked();
    void hoveringADialogPageShowsItsSummary();
    void oneClickOpensAContentsOrIndexEntry();
    void returnInTheIndexFilterOpensTheBestMatch();
    void theContentsShowEveryTitleWhole_data();
    void theContentsShowEveryTitleWhole();
    void helpFromTheCommandLineIsPlacedAfreshAfterADialogAsked();
    void itStaysWhereTheUserPutItUnlessItHidesTheCommandLine();
    void escapeClosesItAndAKeyGivesItTheKeyboard();

private:
    // Asks the main window at each call, so no pointer is kept here that could outlast it.
    HelpWindow* help() const { return m_window->helpWindow(); }
    QString shownPage() const;
    QHelpContentWidget* contents() const;
    QModelIndex contentsEntry(const QString& title) const;

    // Declared in order of dependence: the interpreter refers to the host, and the window to both.
    std::unique_ptr<zutest::TestHost> m_host;
    std::unique_ptr<CommandInterpreter> m_interpreter;
    std::unique_ptr<MainWindow> m_window;
};

void tst_HelpWindow::init()
{
    // Qt reports a connection that could not be made only as a warning and carries on. This turns
    // it into a failure; it holds for one test, so it is set here for each.
    QTest::failOnWarning(QRegularExpression("QObject::connect"));
    m_host = std::make_unique<zutest::TestHost>();
    m_interpreter = std::make_unique<CommandInterpreter>(
        m_host->host(), CommandInterpreter::Mode::Interactive);
    m_window = std::make_unique<MainWindow>(m_host->host(), *m_interpreter);
    MainWindow* window = m_window.get();
    // The handler keeps a plain pointer to the window, which lives until cleanup(). zuedHelp() in
    // the tests arrives at showHelp() by this route.
    m_host->host().setHelpHandler(
        [window](const QString& file, const QString& topic) { window->showHelp(file, topic); });
    // A known position to start from, as several tests compare window rectangles.
    m_window->move(0, 0);
    m_window->show();
    // Frame geometry can be relied on only once the window is on screen. If this fails, QtTest
    // does not run the test itself.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_HelpWindow::cleanup()
{
    // The setting is static and would otherwise carry over into the next test from one that had
    // switched the tooltips on.
    ZuxUiAssistance::setEnabled(false);
    // The reverse of the order in init(), so that nothing is destroyed while another object still
    // refers to it.
    m_window.reset();
    m_interpreter.reset();
    m_host.reset();
    // Retried, because deferred deletions need the event loop to run. A dialog or help window left
    // open by one test would disturb the next.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// The page's file and section, as "snap-grid.html" or "variables.html#OSMODE".
QString tst_HelpWindow::shownPage() const
{
    const QUrl page = help()->currentPage();
    return page.fragment().isEmpty() ? page.fileName() : page.fileName() + u'#' + page.fragment();
}

// The contents as the window shows them, once the engine has read them.
QHelpContentWidget* tst_HelpWindow::contents() const
{
    QHelpContentWidget* tree = help()->library()->engine()->contentWidget();
    // The engine fills the tree in the background. If nothing arrives in time the result is null,
    // which callers can verify.
    if (!QTest::qWaitFor([tree] { return tree->model()->rowCount() > 0; }))
        return nullptr;
    QCoreApplication::processEvents(); // the window unfolds them when they arrive
    return tree;
}

// Finds an entry at any depth by its exact title. An unknown title gives an invalid index.
QModelIndex tst_HelpWindow::contentsEntry(const QString& title) const
{
    const QAbstractItemModel* model = contents()->model();
    const QModelIndexList found = model->match(
        model->index(0, 0), Qt::DisplayRole, title, 1, Qt::MatchExactly | Qt::MatchRecursive);
    return found.value(0);
}

void tst_HelpWindow::theHelpFileFollowsTheUiLanguage_data()
{
    // The languages stand in order of preference, with a hyphen or an underscore before the
    // region. In the second row there is no French help, and de_AT then leads to the German file.
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("file");
    QTest::newRow("german") << QStringList { "de-DE", "de", "en-US" } << "zuhost_de.qch";
    QTest::newRow("the first with a help") << QStringList { "fr-FR", "de_AT" } << "zuhost_de.qch";
    // English is the fallback, both when no listed language has a help and when the list is empty.
    QTest::newRow("none with a help") << QStringList { "fr-FR", "fr" } << "zuhost_en.qch";
    QTest::newRow("no language") << QStringList {} << "zuhost_en.qch";
}

void tst_HelpWindow::theHelpFileFollowsTheUiLanguage()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, file);

    const QString chosen = HelpLibrary::helpFile(ZU_BIN_DIR, languages);

    QCOMPARE(QFileInfo(chosen).fileName(), file);
    // The right name alone is not enough: the file must have been built into the directory as
    // well.
    QVERIFY(QFileInfo::exists(chosen));
}

void tst_HelpWindow::eachTopicOpensItsOwnPage_data()
{
    // The topics are the identifiers by which dialogs ask for help. The heading proves that the
    // page has its content, not just the right file name.
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("heading");
    QTest::newRow("dialog") << "DrawingSettingsDialog"
                            << "drafting-settings.html"
                            << "Drafting Settings";
    QTest::newRow("snap and grid") << "DraftingSettingsDialog_SnapAndGridTab"
                                   << "snap-grid.html"
                                   << "Snap and Grid";
    QTest::newRow("polar") << "DraftingSettingsDialog_PolarTrackingTab"
                           << "polar-tracking.html"
                           << "Polar Tracking";
    QTest::newRow("object snap") << "DraftingSettingsDialog_ObjectSnapTab"
                                 << "object-snap.html"
                                 << "Object Snap";
    QTest::newRow("3d object snap") << "DraftingSettingsDialog_3DObjectSnapTab"
                                    << "object-snap-3d.html"
                                    << "3D Object Snap";
    QTest::newRow("dynamic input") << "DraftingSettingsDialog_DynamicInputTab"
                                   << "dynamic-input.html"
                                   << "Dynamic Input";
    QTest::newRow("pointer input") << "PointerInputSettingsDialog"
                                   << "pointer-input.html"
                                   << "Pointer Input Settings";
    QTest::newRow("dimension input") << "DimensionInputSettingsDialog"
                                     << "dimension-input.html"
                                     << "Dimension Input Settings";
    QTest::newRow("tooltips") << "TooltipAppearanceDialog"
                              << "tooltip-appearance.html"
                              << "Tooltip Appearance";
    // The empty text stands for a request without a topic: the test passes a null pointer in its
    // place.
    QTest::newRow("start") << ""
                           << "index.html"
                           << "Drafting help";
}

void tst_HelpWindow::eachTopicOpensItsOwnPage()
{
    QFETCH(QString, topic);
    QFETCH(QString, page);
    QFETCH(QString, heading);

    // The wide string is a temporary that lives to the end of this statement, and so for the whole
    // call.
    zuedHelp(nullptr, topic.isEmpty() ? nullptr : topic.toStdWString().c_str(), 0);

    QVERIFY(help()->isVisible());
    QCOMPARE(shownPage(), page);
    QVERIFY(help()->notice().isEmpty());
    // The page's text has to begin with its title. On failure the first 80 characters show what
    // stood there instead.
    QVERIFY2(help()->browser()->toPlainText().startsWith(heading),
        qPrintable(help()->browser()->toPlainText().left(80)));
}

void tst_HelpWindow::aTopicWithNoPageOpensTheStartPageAndSaysWhichWasAsked()
{
    zuedHelp(nullptr, L"NoSuchDialog_Tab", 0);

    QCOMPARE(shownPage(), QString("index.html"));
    // The notice has to quote the topic, so that a reader who lands on the start page learns what
    // was missing.
    QVERIFY2(help()->notice().contains("\"NoSuchDialog_Tab\""), qPrintable(help()->notice()));

    zuedHelp(nullptr, L"DraftingSettingsDialog_ObjectSnapTab", 0);

    QCOMPARE(shownPage(), QString("object-snap.html"));
    QVERIFY(help()->notice().isEmpty()); // said of the topic asked for, not of the next
}

void tst_HelpWindow::backAndForwardRetraceThePagesRead()
{
    // Two requests make two steps of history, which is what enables the back button.
    zuedHelp(nullptr, L"DraftingSettingsDialog_SnapAndGridTab", 0);
    zuedHelp(nullptr, L"OSMODE", 0);
    auto* back = help()->findChild<QToolButton*>("back");
    QVERIFY(back && back->isEnabled());

    back->click();
    QCOMPARE(shownPage(), QString("snap-grid.html"));
    // Goes forward through the browser itself, and so also shows that the button moved within the
    // browser's own history.
    help()->browser()->forward();
    QCOMPARE(shownPage(), QString("variables.html#OSMODE"));
}

void tst_HelpWindow::searchFindsAWordOfThePages_data()
{
    QTest::addColumn<bool>("tooltipsFirst");
    QTest::newRow("help opened first") << false;
    // As the host starts: the page tooltips read the help before any window asks for it.
    QTest::newRow("tooltips read the help first") << true;
}

void tst_HelpWindow::searchFindsAWordOfThePages()
{
    QFETCH(bool, tooltipsFirst);
    // Enabling the tooltips reads the help file early. The search must work just as well when the
    // engine is already in use by then.
    if (tooltipsFirst)
        help()->library()->enableTooltips();
    zuedHelp(nullptr, nullptr, 0);
    QHelpSearchEngine* search = help()->library()->engine()->searchEngine();
    QSignalSpy finished(search, &QHelpSearchEngine::searchingFinished);
    // Qt's query widget does not offer its input field, so the field is found by its type.
    auto* query = search->queryWidget()->findChild<QLineEdit*>();
    QVERIFY(query);

    query->setText("isometric");
    QTest::keyClick(query, Qt::Key_Return);

    // The long limit leaves time for the index to be built before the first search can answer.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    QStringList pages;
    for (const QHelpSearchResult& result : search->searchResults(0, search->searchResultCount()))
        pages << result.url().fileName();
    QVERIFY2(pages.contains("snap-grid.html"),
        qPrintable(QString::number(search->searchResultCount()) + pages.join(' ')));
    // A page without the word must stay out, or a search that returned every page would pass too.
    QVERIFY(!pages.contains("object-snap.html"));
}

// The reference states each variable's kind, range and default as the host keeps them.
void tst_HelpWindow::everyVariableOfTheStoreHasAnEntryThatMatchesIt()
{
    HelpLibrary* library = help()->library();
    QVERIFY(library->isValid());
    // The page with all variables is read once, and each entry is then picked out of this text.
    const QString html
        = QString::fromUtf8(library->engine()->fileData(library->pageFor("SystemVariables")));
    const zu::SysVars& vars = m_host->host().vars();
    // Translates the host's type codes into the words the reference uses. A code without a word
    // here gives an empty string, which does not match an entry's kind.
    const QMap<short, QString> kinds { { 5001, "real" }, { 5002, "point" }, { 5003, "integer" },
        { 5005, "string" } };
    const QMap<zu::VarHome, QString> homes { { zu::VarHome::User, "the user" },
        { zu::VarHome::Drawing, "the drawing" }, { zu::VarHome::Session, "the session" } };
    static const QRegularExpression number("-?\\d+(\\.\\d+)?");
    for (const QString& name : vars.names()) {
        const zu::VarInfo info = vars.info(name);
        QCOMPARE(library->pageFor(name).fragment(), name);
        // Starts at the heading with the variable's name and takes its cells in the order kind,
        // range, default, home. The dot has to match line ends too, as an entry runs over several
        // lines.
        const QRegularExpression entry("<h2 id=\"" + QRegularExpression::escape(name)
                + "\">.*?<td class=\"kind\">(.*?)</td>.*?<td class=\"range\">(.*?)</td>"
                  ".*?<td class=\"default\">(.*?)</td>.*?<td class=\"home\">(.*?)</td>",
            QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch found = entry.match(html);
        QVERIFY2(found.hasMatch(), qPrintable(name));
        QCOMPARE(found.captured(1), kinds.value(info.type));
        // Turned into plain text first, because signs such as "<" are written as entities in HTML.
        QCOMPARE(QTextDocumentFragment::fromHtml(found.captured(2)).toPlainText(), info.range);
        QCOMPARE(found.captured(4), homes.value(info.home));
        // The numbers in the default cell, in order; for a point such as 10,5 these are 10 and 5.
        QList<double> shown;
        for (auto it = number.globalMatch(found.captured(3)); it.hasNext();)
            shown << it.next().captured().toDouble();
        QList<double> stored;
        // A point is compared by two numbers, a real or an integer by one. A string leaves the
        // list empty, so its default is not compared.
        if (info.type == 5002)
            stored = { info.defaultValue.toPointF().x(), info.defaultValue.toPointF().y() };
        else if (info.type != 5005)
            stored = { info.defaultValue.toDouble() };
        // The cell may hold more numbers than the value has, for instance in an explanation; the
        // first ones are those compared.
        QVERIFY2(shown.size() >= stored.size(), qPrintable(name));
        // The tolerance lets the page round: 0.2618 for a stored 0.26179939 is off by less than
        // 0.000001 and passes.
        for (int i = 0; i < stored.size(); ++i)
            QVERIFY2(qAbs(shown.at(i) - stored.at(i)) < 1e-4, qPrintable(name));
    }
}

void tst_HelpWindow::helpOnTheCommandLineOpensTheEntryNamedAfterIt_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("page");
    QTest::newRow("variable") << "HELP OSMODE"
                              << "variables.html#OSMODE";
    QTest::newRow("any case") << "help gridunit"
                              << "variables.html#GRIDUNIT";
    // A plus sign in a command's name is spelled PLUS in the anchor.
    QTest::newRow("question mark") << "? +DSETTINGS"
                                   << "commands.html#PLUSDSETTINGS";
    QTest::newRow("command") << "HELP DSETTINGS"
                             << "commands.html#DSETTINGS";
    // The test puts another command on the line after this one. HELP must open the start page and
    // not take that command's name for a topic.
    QTest::newRow("alone") << "HELP"
                           << "index.html";
}

void tst_HelpWindow::helpOnTheCommandLineOpensTheEntryNamedAfterIt()
{
    QFETCH(QString, line);
    QFETCH(QString, page);

    // Both lines go in as one entry. HELP may use up its own line only, and GRIDMODE must then
    // still be run as a command.
    m_interpreter->enter(line + "\nGRIDMODE 0");

    QCOMPARE(shownPage(), page);
    QVERIFY(help()->notice().isEmpty());
    QCOMPARE(m_host->shortValue("GRIDMODE"), short(0)); // the next line is a command again
}

// Each dialog is opened as a user does, and its Help button pressed.
void tst_HelpWindow::everyHelpButtonOfTheModuleOpensItsOwnPage()
{
    QVERIFY(m_host->host().loadModule("RerAvur.bundle"));
    zutest::ModalWatcher watcher;
    QStringList pages;
    // The page is noted straight after the click, while the dialog is still open: help has to
    // respond during a modal dialog, not after it.
    const auto pressHelp = [&](QWidget* dialog) {
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Help)->click();
        pages << shownPage();
    };
    // Opens a second dialog from a page of the first. Its handler is set before the click, because
    // the click does not return until that dialog has closed.
    const auto secondary = [&](QWidget* page, const QString& button) {
        watcher.onNextDialog([&](QWidget* dialog) {
            pressHelp(dialog);
            dialog->close();
        });
        for (QPushButton* push : page->findChildren<QPushButton*>()) {
            // The button's text is compared as stored, so the "&" that marks its access key is
            // part of it.
            if (push->text() == button)
                push->click();
        }
    };
    watcher.onNextDialog([&](QWidget* dialog) {
        auto* tabs = dialog->findChild<QTabWidget*>();
        // The loop starts at the second page. Tabs 1 to 4 give the first four entries of the
        // expected list, "New" gives the fifth, and the three buttons on tab 4 give the rest.
        for (int i = 1; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            pressHelp(dialog);
        }
        tabs->setCurrentIndex(1);
        secondary(tabs->widget(1), "New");
        tabs->setCurrentIndex(4);
        secondary(tabs->widget(4), "&Settings...");
        secondary(tabs->widget(4), "S&ettings...");
        secondary(tabs->widget(4), "Drafting Tooltip &Appearance...");
        dialog->close();
    });

    // Returns once the dialog has been closed by the handler above, so the list of pages is
    // complete by the next statement.
    m_interpreter->enter("DSETTINGS");

    QCOMPARE(pages,
        QStringList({ "polar-tracking.html", "object-snap.html", "object-snap-3d.html",
            "dynamic-input.html", "polar-tracking.html#additional-angles", "pointer-input.html",
            "dimension-input.html", "tooltip-appearance.html" }));
}

// The main window fills the screen, as it mostly does; the dialog sits in its middle.
void tst_HelpWindow::theHelpWindowHidesNothingOfTheDialogThatAsked()
{
    const QRect screen = m_window->screen()->availableGeometry();
    // resize() sets the size without the frame, so the frame's share is taken off first. With 8
    // pixels of frame across and 30 down, a screen of 1920 by 1080 leaves 1912 by 1050.
    m_window->resize(screen.size() - (m_window->frameGeometry().size() - m_window->size()));
    m_window->move(screen.topLeft());
    QVERIFY(m_host->host().loadModule("RerAvur.bundle"));
    zutest::ModalWatcher watcher;
    QRect dialogFrame;
    QRect helpFrame;
    watcher.onNextDialog([&](QWidget* dialog) {
        dialog->findChild<QTabWidget*>()->setCurrentIndex(4);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Help)->click();
        QVERIFY(QTest::qWaitForWindowExposed(help()));
        // Both rectangles are taken while the two windows are open together, as that is the moment
        // the reader needs to see both.
        dialogFrame = dialog->frameGeometry();
        helpFrame = help()->frameGeometry();
        dialog->close();
    });

    m_interpreter->enter("DSETTINGS");

    // If the dialog never came up, both rectangles would still be empty, and empty rectangles do
    // not intersect. This keeps the next check from passing for that reason.
    QVERIFY(dialogFrame.isValid() && helpFrame.isValid());
    QVERIFY2(!helpFrame.intersects(dialogFrame),
        qPrintable(QString("help %1,%2 %3x%4 over the dialog %5,%6 %7x%8")
                       .arg(helpFrame.x())
                       .arg(helpFrame.y())
                       .arg(helpFrame.width())
                       .arg(helpFrame.height())
                       .arg(dialogFrame.x())
                       .arg(dialogFrame.y())
                       .arg(dialogFrame.width())
                       .arg(dialogFrame.height())));
    // Without this, a window pushed off the edge of the screen would count as not hiding the
    // dialog.
    QVERIFY2(help()->screen()->availableGeometry().contains(helpFrame),
        qPrintable(QString("%1,%2 %3x%4")
                       .arg(helpFrame.x())
                       .arg(helpFrame.y())
                       .arg(helpFrame.width())
                       .arg(helpFrame.height())));
}

// The tooltip says what the page's help page opens with, in the kit's form: the title
// in capitals, the sentence, the hint.
void tst_HelpWindow::hoveringADialogPageShowsItsSummary()
{
    // Switched on before the dialog opens; cleanup() switches them off again.
    help()->library()->enableTooltips();
    QVERIFY(m_host->host().loadModule("RerAvur.bundle"));
    zutest::ModalWatcher watcher;
    QStringList shown;
    watcher.onNextDialog([&](QWidget* dialog) {
        auto* tabs = dialog->findChild<QTabWidget*>();
        for (int i : { 0, 4 }) {
            tabs->setCurrentIndex(i);
            // The mouse is put on a button within the page and not on the page itself, since that
            // is where it mostly rests. The control has to lead to the summary of the page around
            // it.
            auto* control = tabs->widget(i)->findChild<QAbstractButton*>();
            // The event is made by hand and sent directly, so the test does not wait for the delay
            // before a tooltip. It needs the position both within the control and on the screen.
            QHelpEvent hover(QEvent::ToolTip, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(control, &hover);
            // The tooltip's text is markup; as plain text its parts stand on lines of their own.
            shown << QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText();
            QToolTip::hideText();
        }
        dialog->close();
    });

    m_interpreter->enter("DSETTINGS");

    // Also guards the at() calls below, which need both entries to be there.
    QCOMPARE(shown.size(), 2);
    QVERIFY2(shown.at(0).startsWith("SNAP AND GRID\nMakes the cursor jump by a fixed spacing"),
        qPrintable(shown.at(0)));
    QVERIFY2(shown.at(0).contains("\nSet the snap spacing to the smallest step"),
        qPrintable(shown.at(0)));
    QVERIFY2(shown.at(1).startsWith("DYNAMIC INPUT\n"), qPrintable(shown.at(1)));
}

void tst_HelpWindow::oneClickOpensAContentsOrIndexEntry()
{
    zuedHelp(nullptr, nullptr, 0);
    QVERIFY(contents());
    const QModelIndex entry = contentsEntry("Object Snap");
    QVERIFY(entry.isValid());
    // An entry outside the visible part has no rectangle to click in.
    contents()->scrollTo(entry);

    // Item views receive the mouse on their viewport, and visualRect() is given in its
    // coordinates.
    QTest::mouseClick(
        contents()->viewport(), Qt::LeftButton, {}, contents()->visualRect(entry).center());

    QCOMPARE(shownPage(), QString("object-snap.html"));

    // The same by keyboard: making an entry current does not have to open it, but Return does.
    contents()->setCurrentIndex(contentsEntry("Dynamic Input"));
    QTest::keyClick(contents(), Qt::Key_Return);

    QCOMPARE(shownPage(), QString("dynamic-input.html"));

    auto* tabs = help()->findChild<QTabWidget*>();
    tabs->setCurrentIndex(1);
    QHelpIndexWidget* index = help()->library()->engine()->indexWidget();
    // The index is read in the background, so its rows may arrive after the tab is shown.
    QTRY_VERIFY(index->model()->rowCount() > 0);
    const QModelIndexList grid = index->model()->match(
        index->model()->index(0, 0), Qt::DisplayRole, "Increment angle", 1, Qt::MatchExactly);
    QVERIFY(!grid.isEmpty());
    index->scrollTo(grid.first());
    QTest::mouseClick(
        index->viewport(), Qt::LeftButton, {}, index->visualRect(grid.first()).center());

    QCOMPARE(shownPage(), QString("polar-tracking.html"));
}

// The reader types a word and presses Return without choosing an entry from the list.
void tst_HelpWindow::returnInTheIndexFilterOpensTheBestMatch()
{
    zuedHelp(nullptr, nullptr, 0);
    help()->findChild<QTabWidget*>()->setCurrentIndex(1);
    auto* filter = help()->findChild<QLineEdit*>("indexFilter");
    QVERIFY(filter);
    // Typing before the keywords have arrived would filter an empty list, and Return would have
    // nothing to open.
    QTRY_VERIFY(help()->library()->engine()->indexWidget()->model()->rowCount() > 0);

    QTest::keyClicks(filter, "isometric");
    QTest::keyClick(filter, Qt::Key_Return);

    QCOMPARE(shownPage(), QString("snap-grid.html"));
}

void tst_HelpWindow::theContentsShowEveryTitleWhole_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
}

// No title is cut off: each fits in the pane as the window first opens.
void tst_HelpWindow::theContentsShowEveryTitleWhole()
{
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale); // the help file follows the UI language
    // Puts the C locale back even when a check below leaves the function early, so that later
    // tests get the help they expect.
    auto reset = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });

    m_interpreter->enter("HELP"); // the help file is opened now
    QVERIFY(QTest::qWaitForWindowExposed(help()));

    QHelpContentWidget* tree = contents();
    QVERIFY(tree);
    // Measuring during the build would miss the titles still to come.
    QCOMPARE(help()->library()->engine()->contentModel()->isCreatingContents(), false);
    QStringList cut;
    QStringList titles;
    // Goes through the tree from parent to children. It is a std::function because a lambda cannot
    // call itself by a name declared with auto.
    const std::function<void(const QModelIndex&)> check = [&](const QModelIndex& parent) {
        for (int row = 0; row < tree->model()->rowCount(parent); ++row) {
            const QModelIndex index = tree->model()->index(row, 0, parent);
            const QString title = index.data().toString();
            titles << title;
            // A title counts as cut when its row reaches past the pane or is narrower than its
            // text. In a pane 200 wide the last pixel is 199, so a right edge of 200 is too far.
            // An entry in a folded branch has an empty rectangle and counts as cut too, so the
            // tree must be fully unfolded.
            const QRect shown = tree->visualRect(index);
            if (shown.right() >= tree->viewport()->width()
                || shown.width() < tree->fontMetrics().horizontalAdvance(title))
                cut << title;
            check(index);
        }
    };
    // The empty index stands for the root, above the top-level entries.
    check({});

    QVERIFY(titles.size() > 10);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
}

// A dialog's request placed it beside the dialog, maybe narrow; HELP from the command line
// then places it anew: clear of the command line, at full width, with its contents.
void tst_HelpWindow::helpFromTheCommandLineIsPlacedAfreshAfterADialogAsked()
{
    const QRect screen = m_window->screen()->availableGeometry();
    m_window->resize(screen.size() - (m_window->frameGeometry().size() - m_window->size()));
    m_window->move(screen.topLeft());
    QVERIFY(m_host->host().loadModule("RerAvur.bundle"));
    zutest::ModalWatcher watcher;
    QRect besideDialog;
    watcher.onNextDialog([&](QWidget* dialog) {
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Help)->click();
        QVERIFY(QTest::qWaitForWindowExposed(help()));
        // Kept to show later that the window has really been moved.
        besideDialog = help()->frameGeometry();
        dialog->close();
    });
    m_interpreter->enter("DSETTINGS");
    auto* splitter = help()->findChild<QSplitter*>();
    QVERIFY(splitter && besideDialog.isValid());
    // Secures the premise of the test: if the window were wide already, the width check after HELP
    // would prove nothing.
    QVERIFY2(help()->width() < 520, "the dialog should leave a narrow room beside it");

    m_interpreter->enter("HELP");

    // A child widget knows its place only within its parent. Mapping its corner gives a rectangle
    // that can be held against the window's frame on the screen.
    const auto onScreen = [](const QWidget* widget) {
        return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    };
    QVERIFY(help()->frameGeometry() != besideDialog);
    QVERIFY(!help()->frameGeometry().intersects(onScreen(m_window->commandLine())));
    QVERIFY(!help()->frameGeometry().intersects(onScreen(m_window->statusAids())));
    QVERIFY2(help()->width() >= 520, qPrintable(QString::number(help()->width())));
    // A folded pane has the size 0, and so does a missing one through value().
    QVERIFY(splitter->sizes().value(0) > 0); // the contents unfolded again
    QVERIFY(contents()->isVisible());
}

void tst_HelpWindow::itStaysWhereTheUserPutItUnlessItHidesTheCommandLine()
{
    m_interpreter->enter("HELP");
    QVERIFY(QTest::qWaitForWindowExposed(help()));
    // A spot near the main window's top left corner, chosen so that it leaves the command line
    // free.
    const QPoint clear = m_window->frameGeometry().topLeft() + QPoint(10, 10);
    help()->move(clear);
    // The window system may carry out a move with a delay, so the position is awaited before the
    // next request.
    QTRY_COMPARE(help()->frameGeometry().topLeft(), clear);

    // A second request while the window is open must change the page but not the place.
    m_interpreter->enter("HELP OSMODE");

    QCOMPARE(help()->frameGeometry().topLeft(), clear);

    const QRect commandLine(
        m_window->commandLine()->mapToGlobal(QPoint(0, 0)), m_window->commandLine()->size());
    // Now the user's place is one that covers the command line, the single case here in which HELP
    // may move the window.
    help()->move(commandLine.topLeft());
    QTRY_VERIFY(help()->frameGeometry().intersects(commandLine));

    m_interpreter->enter("HELP");

    QVERIFY(!help()->frameGeometry().intersects(commandLine));
}

void tst_HelpWindow::escapeClosesItAndAKeyGivesItTheKeyboard()
{
    m_interpreter->enter("HELP");
    QVERIFY(QTest::qWaitForWindowExposed(help()));
    m_window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), m_window.get()); // it opened without the keyboard

    // Sent to the input field, as the key has to work from the place where the user is typing.
    QTest::keySequence(m_window->commandLine()->input(), HelpWindow::reachKey());

    QTRY_COMPARE(QApplication::activeWindow(), help());

    // Sent to the page view and not to the window, since the view has to let the key through for
    // the window to close.
    QTest::keyClick(help()->browser(), Qt::Key_Escape);

    QVERIFY(!help()->isVisible());
}

QTEST_MAIN(tst_HelpWindow)
#include "tst_helpwindow.moc"
