#include "MainWindow.h"

#include "CommandInterpreter.h"
#include "CommandLine.h"
#include "DrawingView.h"
#include "HelpWindow.h"
#include "Host.h"
#include "StatusAids.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QWindow>

MainWindow::MainWindow(zu::Host& host, CommandInterpreter& interpreter, QWidget* parent)
    : QMainWindow(parent)
    , m_host(host)
    , m_interpreter(interpreter)
    , m_drawing(new DrawingView(host.vars()))
    , m_commandLine(new CommandLine)
    , m_aids(new StatusAids(host.vars()))
    , m_help(new HelpWindow(this))
{
    setWindowTitle(tr("zuhost"));
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(m_drawing);
    splitter->addWidget(m_commandLine);
    splitter->setStretchFactor(0, 4);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    splitter->setSizes({ 520, 160 });
    setCentralWidget(splitter);
    statusBar()->addPermanentWidget(m_aids);
    createMenus();
    m_commandLine->setFocus();
    winId(); // a native handle, so that QWidget::find turns pokw_mirlMainWnd into this window
    windowHandle()->installEventFilter(this);
    m_host.setMainWindow(this);
    resize(1000, 720);

    // Queued, so that a line runs from the event loop and not inside the key press that
    // entered it; an open prompt's nested loop delivers it all the same.
    connect(m_commandLine, &CommandLine::lineEntered, &m_interpreter, &CommandInterpreter::enter,
        Qt::QueuedConnection);
    connect(
        m_commandLine, &CommandLine::cancelRequested, &m_interpreter, &CommandInterpreter::cancel);
    connect(&m_interpreter, &CommandInterpreter::transcriptLine, m_commandLine,
        &CommandLine::appendLine);
    connect(&m_interpreter, &CommandInterpreter::promptChanged, this, &MainWindow::onPromptChanged);
    connect(&m_interpreter, &CommandInterpreter::busyChanged, this, &MainWindow::onBusyChanged);
    connect(&m_interpreter, &CommandInterpreter::commandEnded, this, &MainWindow::onCommandEnded);
}

MainWindow::~MainWindow()
{
    m_host.setMainWindow(nullptr);
}

void MainWindow::createMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    QAction* exit = file->addAction(tr("E&xit"));
    exit->setShortcut(QKeySequence::Quit);
    connect(exit, &QAction::triggered, this, &QWidget::close);

    QMenu* tools = menuBar()->addMenu(tr("&Tools"));
    m_preferences = tools->addAction(tr("Preferences"));
    connect(m_preferences, &QAction::triggered, this, &MainWindow::onPreferences);
}

void MainWindow::appendTranscript(const QString& line)
{
    m_commandLine->appendLine(line);
}

void MainWindow::showHelp(const QString& helpFile, const QString& topic)
{
    m_help->showTopic(helpFile, topic);
}

CommandLine* MainWindow::commandLine() const
{
    return m_commandLine;
}

DrawingView* MainWindow::drawingView() const
{
    return m_drawing;
}

StatusAids* MainWindow::statusAids() const
{
    return m_aids;
}

HelpWindow* MainWindow::helpWindow() const
{
    return m_help;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    m_interpreter.close(); // an open prompt is cancelled, so that its command can end
    m_help->close();
    event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_exposed && watched == windowHandle() && event->type() == QEvent::Expose
        && windowHandle()->isExposed()) {
        m_exposed = true;
        emit firstExposed();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::onCommandEnded()
{
    m_drawing->refresh();
    m_aids->refresh();
}

void MainWindow::onPromptChanged(const QString& prompt)
{
    m_commandLine->setPrompt(prompt);
}

void MainWindow::onBusyChanged(bool busy)
{
    // The menu's command would become the answer of an open prompt.
    m_preferences->setEnabled(!busy);
}

void MainWindow::onPreferences()
{
    if (!m_interpreter.isBusy())
        m_interpreter.enter(QStringLiteral("PREFERENCES"));
}
