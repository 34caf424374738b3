#include "ShellSession.h"

#include "CommandInterpreter.h"
#include "HelpLibrary.h"
#include "HelpWindow.h"
#include "FileCommands.h"
#include "Host.h"
#include "MainWindow.h"
#include "TranscriptText.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <ZuxUiAssistance.h>

#include <cstdio>

namespace {

const QString kStartModule = QStringLiteral("RerAvur.bundle");

void printLine(const QString& line)
{
    const QByteArray text = line.toUtf8() + '\n';
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    std::fflush(stdout); // a transcript read while the host waits on a dialog is whole
}

// A batch run on a platform without a display: nobody can close a modal dialog, so it is
// cancelled as soon as it shows, and said so. With a display it waits, as a test that
// sends it keys needs.
class UnclosableDialogs : public QObject {
public:
    explicit UnclosableDialogs(std::function<void(const QString& title)> cancelled)
        : m_cancelled(std::move(cancelled))
    {
    }

    static bool needed()
    {
        const QString platform = QGuiApplication::platformName();
        return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget && widget->isWindow() && widget->isModal()) {
            m_cancelled(widget->windowTitle());
            // Once its own event loop runs, which it only starts after showing.
            QTimer::singleShot(0, widget, [widget] {
                if (auto* dialog = qobject_cast<QDialog*>(widget))
                    dialog->reject();
                else
                    widget->close();
            });
        }
        return false;
    }

private:
    std::function<void(const QString&)> m_cancelled;
};

} // namespace

ShellSession::ShellSession(const ShellOptions& options)
    : m_options(options)
{
}

// The members then go in the reverse order of their declaration: window, interpreter, host.
ShellSession::~ShellSession()
{
    ZuxUiAssistance::setEnabled(false);
    if (!m_host)
        return;
    // The host may still speak while it unloads the modules and saves, with the window gone.
    m_host->setMessageSink([](const QString& line) { printLine(transcriptText(line)); });
    m_host->setHelpHandler(nullptr);
}

int ShellSession::run()
{
    m_host = std::make_unique<zu::Host>(m_options.hostOptions());
    const auto mode = m_options.batch ? CommandInterpreter::Mode::Script
                                      : CommandInterpreter::Mode::Interactive;
    m_interpreter = std::make_unique<CommandInterpreter>(*m_host, mode);
    return m_options.batch ? runBatch() : runWindow();
}

int ShellSession::runBatch()
{
    m_transcript = [](const QString& line) { printLine(transcriptText(line)); };
    QObject::connect(m_interpreter.get(), &CommandInterpreter::transcriptLine, printLine);
    // Set now, the sink also gets what the host said while it started (a damaged profile).
    m_host->setMessageSink(m_transcript);
    m_host->setHelpHandler([this](const QString&, const QString& topic) {
        if (!m_help)
            m_help = std::make_unique<HelpLibrary>();
        noteHelp(topic, *m_help);
    });
    bool dialogCancelled = false;
    UnclosableDialogs guard([this, &dialogCancelled](const QString& title) {
        dialogCancelled = true;
        m_transcript(tr("No display to show the dialog \"%1\" on: it was cancelled.").arg(title));
    });
    if (UnclosableDialogs::needed())
        qApp->installEventFilter(&guard);
    loadStartModule();
    // QUIT ends the input: what follows it is not run.
    QObject::connect(&m_interpreter->fileCommands(), &FileCommands::quitRequested,
        m_interpreter.get(), &CommandInterpreter::close);
    openStartDrawing();
    m_interpreter->enter(m_options.input());
    qApp->removeEventFilter(&guard);
    return m_interpreter->hadErrors() || dialogCancelled ? 1 : 0;
}

int ShellSession::runWindow()
{
    m_window = std::make_unique<MainWindow>(*m_host, *m_interpreter);
    MainWindow* window = m_window.get();
    m_transcript = [window](const QString& line) { window->appendTranscript(line); };
    m_host->setMessageSink(m_transcript);
    window->helpWindow()->library()->enableTooltips();
    m_host->setHelpHandler([this, window](const QString& file, const QString& topic) {
        noteHelp(topic, *window->helpWindow()->library());
        window->showHelp(file, topic);
    });
    if (!m_options.runLines.isEmpty()) {
        // Once the window is on screen, and from the event loop, so that a dialog the
        // input opens sits over the window.
        QObject::connect(
            window, &MainWindow::firstExposed, m_interpreter.get(),
            [this] { m_interpreter->enter(m_options.input()); }, Qt::QueuedConnection);
    }
    window->show();
    loadStartModule();
    openStartDrawing();
    return QApplication::exec();
}

// The Drafting Settings module loads at start where it exists. A failure is only the
// host's transcript line, not an exit.
void ShellSession::loadStartModule()
{
    if (QFileInfo::exists(QDir(m_host->moduleDir()).filePath(kStartModule)))
        m_host->loadModule(kStartModule);
}

// A drawing that cannot be read is said like any failed command: the host starts with a
// new drawing, and a batch run ends with a failure status.
void ShellSession::openStartDrawing()
{
    if (!m_options.drawing.isEmpty())
        m_interpreter->fileCommands().openFile(m_options.drawing);
}

// Named as the help names the page, not by the topic the request carried.
void ShellSession::noteHelp(const QString& topic, const HelpLibrary& help)
{
    if (!help.isValid()) {
        m_transcript(topic.isEmpty() ? tr("Help: start page") : tr("Help: %1").arg(topic));
        return;
    }
    const QWidget* modal = QApplication::activeModalWidget();
    bool found = false;
    const QUrl page = help.pageForRequest(topic, modal ? modal->windowTitle() : QString(), &found);
    if (found)
        m_transcript(tr("Help: %1").arg(help.title(page)));
    else
        m_transcript(tr("Help: %1 (there is no page for \"%2\")").arg(help.title(page), topic));
}
