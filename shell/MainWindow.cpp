#include "MainWindow.h"

#include "CommandInterpreter.h"
#include "CommandLine.h"
#include "DrawingView.h"
#include "FileMenu.h"
#include "HelpWindow.h"
#include "Host.h"
#include "StatusAids.h"
#include "TypedPoint.h"
#include "UnitText.h"

#include <zuedapi.h>

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QWindow>

#include <utility>

namespace {

constexpr int kFrameAllowance = 40; // pixels a window frame may take on each side

} // namespace

MainWindow::MainWindow(zu::Host& host, CommandInterpreter& interpreter, QWidget* parent)
    : QMainWindow(parent)
    , m_host(host)
    , m_interpreter(interpreter)
    , m_drawing(new DrawingView(host.vars()))
    , m_commandLine(new CommandLine)
    , m_aids(new StatusAids(host.vars()))
    , m_help(new HelpWindow(this))
    , m_coordinates(new QLabel)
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
    m_drawing->setAccessibleName(tr("Drawing"));
    m_coordinates->setObjectName(QStringLiteral("coordinates"));
    statusBar()->addWidget(m_coordinates);
    statusBar()->addPermanentWidget(m_aids);
    m_drawing->setKeyTarget(m_commandLine->input());
    m_drawing->setCommands(&m_interpreter.drawingCommands());
    createMenus();
    m_commandLine->setFocus();
    winId(); // a native handle, so that QWidget::find turns pokw_mirlMainWnd into this window
    windowHandle()->installEventFilter(this);
    // Before the line edit's own undo, which would take back typing only.
    m_commandLine->input()->installEventFilter(this);
    m_host.setMainWindow(this);
    fitToScreen();

    // Queued, so that a line runs from the event loop and not inside the key press that
    // entered it; an open prompt's nested loop delivers it all the same.
    connect(m_commandLine, &CommandLine::lineEntered, this, &MainWindow::onLineEntered,
        Qt::QueuedConnection);
    connect(
        m_commandLine, &CommandLine::cancelRequested, &m_interpreter, &CommandInterpreter::cancel);
    connect(&m_interpreter, &CommandInterpreter::transcriptLine, m_commandLine,
        &CommandLine::appendLine);
    connect(&m_interpreter, &CommandInterpreter::promptChanged, this, &MainWindow::onPromptChanged);
    connect(&m_interpreter, &CommandInterpreter::busyChanged, this, &MainWindow::onBusyChanged);
    connect(&m_interpreter, &CommandInterpreter::commandEnded, this, &MainWindow::onCommandEnded);
    connect(m_drawing, &DrawingView::cursorMoved, this, &MainWindow::onCursorMoved);
    connect(m_drawing, &DrawingView::pointClicked, this, &MainWindow::onPointClicked,
        Qt::QueuedConnection);
    connect(m_drawing, &DrawingView::enterRequested, this, &MainWindow::onEnterRequested,
        Qt::QueuedConnection);
    connect(m_drawing, &DrawingView::entered, &m_interpreter, &CommandInterpreter::enterPicked,
        Qt::QueuedConnection);
    connect(m_drawing, &DrawingView::windowChosen, this, &MainWindow::onWindowChosen,
        Qt::QueuedConnection);
    connect(m_commandLine, &CommandLine::cancelRequested, this, &MainWindow::onCancelRequested);
    connect(&m_interpreter, &CommandInterpreter::promptChanged, this,
        &MainWindow::updateCommandEntries);
    connect(m_drawing, &DrawingView::snapRequested, &m_interpreter, &CommandInterpreter::enter,
        Qt::QueuedConnection);
    connect(m_commandLine->input(), &QLineEdit::textChanged, m_drawing, &DrawingView::setTypedText);
    connect(m_aids, &StatusAids::changed, this, &MainWindow::onAidChanged);
    connect(m_aids, &StatusAids::failed, this, &MainWindow::appendTranscript);
    connect(m_aids, &StatusAids::said, this, &MainWindow::appendTranscript);
    connect(m_aids, &StatusAids::settingsRequested, this, &MainWindow::onAidSettings);
}

MainWindow::~MainWindow()
{
    // Withdraws the pointer the constructor registered, before the child widgets are destroyed, so
    // that the host does not keep a dangling window.
    m_host.setMainWindow(nullptr);
}

// The size the window asks for, or less: at a large scale factor it would leave the
// screen, and with it the command line and the status bar.
void MainWindow::fitToScreen()
{
    const QRect available = screen()->availableGeometry();
    // What the window manager's frame takes, before there is a frame to measure.
    const QSize frame(kFrameAllowance, 2 * kFrameAllowance);
    const QSize wanted(1000, 720);
    resize(wanted.boundedTo(available.size() - frame).expandedTo(minimumSizeHint()));
    move(available.center() - QPoint(width() / 2, height() / 2 + kFrameAllowance / 2));
}

void MainWindow::createMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    m_fileMenu = new FileMenu(this, m_interpreter, file);
    QAction* exit = file->addAction(tr("E&xit"));
    exit->setShortcut(QKeySequence::Quit);
    connect(exit, &QAction::triggered, this, &QWidget::close);

    QMenu* tools = menuBar()->addMenu(tr("&Tools"));
    m_preferences = tools->addAction(tr("Preferences"));
    connect(m_preferences, &QAction::triggered, this, &MainWindow::onPreferences);
    m_draftingSettings = tools->addAction(tr("Drafting Settings..."));
    connect(m_draftingSettings, &QAction::triggered, this, &MainWindow::onDraftingSettings);

    // Help asks for no input: it opens beside a running command without answering it.
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    QAction* contextHelp = help->addAction(tr("&Help"), this, &MainWindow::onContextHelp);
    contextHelp->setShortcut(QKeySequence::HelpContents);
    help->addAction(
        tr("&System Variables"), this, [] { zuedHelp(nullptr, L"SystemVariables", 0); });
    help->addAction(tr("&Keys"), this, [] { zuedHelp(nullptr, L"Keys", 0); });
    help->addSeparator();
    help->addAction(tr("&About zuhost"), this, &MainWindow::onAbout);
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
    // Asked first: a refusal leaves the window, the open prompt and the help as they were.
    if (!m_fileMenu->mayClose()) {
        event->ignore();
        return;
    }
    m_interpreter.close(); // an open prompt is cancelled, so that its command can end
    m_help->close();
    event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_commandLine->input() && event->type() == QEvent::KeyPress)
        return undoKey(*static_cast<QKeyEvent*>(event));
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
    m_commandLine->setBlanksTyped(m_interpreter.wantsText());
    m_commandLine->setPrompt(prompt);
    m_drawing->setPrompt(prompt);
    // Between two prompts the command line shows "Command:"; the next one tells whether
    // W or C was taken (the corners are asked) or refused (the same prompt again).
    if (m_corners && prompt != CommandInterpreter::commandPrompt()) {
        const PendingCorners pending = *std::exchange(m_corners, std::nullopt);
        if (prompt != pending.prompt)
            QMetaObject::invokeMethod(
                &m_interpreter, [this, pending] { m_interpreter.enter(pending.corners); },
                Qt::QueuedConnection);
    }
}

void MainWindow::onBusyChanged(bool busy)
{
    updateCommandEntries();
    if (!busy)
        m_corners.reset();
}

// The menus' commands run at Command:, or transparently at an open prompt; not while a
// dialog or a transparent command has the input.
void MainWindow::updateCommandEntries()
{
    const bool enabled = !m_interpreter.isBusy() || m_interpreter.takesTransparent();
    m_preferences->setEnabled(enabled);
    m_draftingSettings->setEnabled(enabled);
    m_aids->setSettingsEnabled(enabled);
}

void MainWindow::runFromMenu(const QString& input)
{
    if (!m_interpreter.isBusy())
        m_interpreter.enter(input);
    else if (m_interpreter.takesTransparent())
        m_interpreter.enter(u'\'' + input);
}

void MainWindow::onPreferences()
{
    runFromMenu(QStringLiteral("PREFERENCES"));
}

void MainWindow::onDraftingSettings()
{
    runFromMenu(QStringLiteral("DSETTINGS"));
}

// The page index answers the command's own prompt.
void MainWindow::onAidSettings(int page)
{
    runFromMenu(QStringLiteral("+DSETTINGS\n%1").arg(page));
}

// A switch is a change the user made: it is saved at once, as a command's would be.
// The running command's page; at the command prompt, the start page.
void MainWindow::onContextHelp()
{
    const std::wstring command = m_interpreter.runningCommand().toStdWString();
    zuedHelp(nullptr, command.empty() ? nullptr : command.c_str(), 0);
}

void MainWindow::onAbout()
{
    QMessageBox::about(this, tr("About zuhost"),
        tr("zuhost %1\n\nA drawing host with a command line, drawing aids and the Drafting "
           "Settings module.\n\nFree software under the GNU General Public License, version 2 "
           "or later (GPL-2.0-or-later).")
            .arg(QCoreApplication::applicationVersion()));
}

// A switch is a change the user made: it is saved at once, as a command's would be.
void MainWindow::onAidChanged()
{
    m_host.save();
    m_drawing->refresh();
}

// A click answers the open point prompt with the point, exactly, as if typed.
void MainWindow::onPointClicked(const QPointF& point)
{
    if (m_interpreter.drawingCommands().input().asking)
        m_interpreter.enterPicked(TypedPoint::text(point), UnitText(m_host.vars()).typed(point));
}

// At Command: too, where Enter repeats the last command.
void MainWindow::onEnterRequested()
{
    m_interpreter.enter(QString());
}

bool MainWindow::undoKey(const QKeyEvent& key)
{
    if (m_interpreter.isBusy() || !m_commandLine->input()->text().isEmpty())
        return false;
    const QKeyCombination pressed = key.keyCombination();
    const QKeyCombination undo(Qt::ControlModifier, Qt::Key_Z);
    const QKeyCombination redo(Qt::ControlModifier, Qt::Key_Y);
    const QKeyCombination shiftRedo(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
    if (pressed == undo)
        m_interpreter.enter(QStringLiteral("U"));
    else if (pressed == redo || pressed == shiftRedo)
        m_interpreter.enter(QStringLiteral("REDO"));
    else
        return false;
    return true;
}

// A drag at a selection prompt answers it as typing W or C and the two corners would.
void MainWindow::onWindowChosen(const QPointF& from, const QPointF& to, bool crossing)
{
    if (!m_interpreter.drawingCommands().input().picking)
        return;
    m_corners = PendingCorners { m_interpreter.prompt(),
        TypedPoint::text(from) + u'\n' + TypedPoint::text(to) };
    m_interpreter.enter(crossing ? QStringLiteral("C") : QStringLiteral("W"));
}

// While a grip is picked up, a point typed puts it down, relative to the grip's place as
// at a point prompt; any other line runs as at "Command:", and the grip goes back.
void MainWindow::onLineEntered(const QString& line)
{
    const std::optional<SelectedGrip>& grip = m_drawing->hotGrip();
    if (grip && !m_interpreter.isBusy()) {
        TypedPoint::Context context;
        context.last = grip->point;
        if (m_drawing->landing() != grip->point)
            context.direction = zu::drafting::angleOf(grip->point, m_drawing->landing());
        QString why;
        if (const auto at = TypedPoint::read(line.trimmed(), context, why)) {
            m_drawing->putGripDown(*at);
            return;
        }
        m_drawing->clearSelection(); // with a grip up, only the grip goes back
    }
    m_interpreter.enter(line);
}

void MainWindow::onCancelRequested()
{
    if (!m_interpreter.isBusy())
        m_drawing->clearSelection();
}

void MainWindow::onCursorMoved(const QPointF& point)
{
    // The formatter is made anew for each move, from the host's variables as they stand then.
    m_coordinates->setText(UnitText(m_host.vars()).point(point));
}
