#include "CommandInterpreter.h"

#include "Host.h"
#include "TranscriptText.h"

#include <winapi.h>
#include <zuedapi.h>
#include <zurxapi.h>

#include <QEventLoop>

#include <algorithm>

namespace {

const wchar_t kPreferencesService[] = L"PREFERENCESUI";
const wchar_t kPreferencesModule[] = L"ZuPreferencesUi.bundle";

// An unknown name is shown this long at most, so that its message stays whole.
constexpr qsizetype kNameShown = 256;

// Past this many taken characters the pending text drops them, so that a long input
// costs linear time.
constexpr qsizetype kCompactAfter = 1 << 16;

// A tab does not end an input. Carriage returns never get here, since enter() has turned them into
// line ends.
bool endsInput(QChar c)
{
    return c == u' ' || c == u'\n';
}

// A transcript line as a terminal log shows it: the prompt, then what answered it.
QString echo(const QString& prompt, const QString& input)
{
    const QString shown = prompt.trimmed();
    return input.isEmpty() ? shown : shown + u' ' + input;
}

} // namespace

CommandInterpreter::CommandInterpreter(zu::Host& host, Mode mode, QObject* parent)
    : QObject(parent)
    , m_host(host)
    , m_mode(mode)
    , m_text(host.vars())
    , m_prompt(commandPrompt())
    , m_drawing(prompter(), host.vars())
    , m_editing(m_drawing)
    , m_files(prompter(), m_drawing, host.vars())
{
    m_host.setPromptProvider([this](const QString& prompt, QString& reply) {
        return ask(prompt, reply) ? int(RTNORM) : int(RTCAN);
    });
}

// The provider set in the constructor captures this, and the host is only referenced here, so it
// gets one that cancels every prompt instead of calling a destroyed object.
CommandInterpreter::~CommandInterpreter()
{
    close();
    m_host.setPromptProvider([](const QString&, QString&) { return int(RTCAN); });
}

// Static, so that CommandLine can show it without an interpreter at hand.
QString CommandInterpreter::commandPrompt()
{
    return tr("Command:");
}

DrawingCommands& CommandInterpreter::drawingCommands()
{
    return m_drawing;
}

FileCommands& CommandInterpreter::fileCommands()
{
    return m_files;
}

DrawingCommands::Prompter CommandInterpreter::prompter()
{
    return { [this](const QString& prompt, QString& reply) { return ask(prompt, reply); },
        [this](const QString& line) { say(line); }, [this](const QString& line) { fail(line); },
        [this](const QString& prompt, QString& reply) { return askText(prompt, reply); } };
}

// The host can prompt while no input runs, so an open prompt counts as busy by itself.
bool CommandInterpreter::isBusy() const
{
    return m_running || m_waiter;
}

bool CommandInterpreter::takesTransparent() const
{
    return m_asking && !m_transparent && m_mode == Mode::Interactive;
}

QString CommandInterpreter::prompt() const
{
    return m_prompt;
}

QString CommandInterpreter::runningCommand() const
{
    return m_command;
}

bool CommandInterpreter::hadErrors() const
{
    return m_errors;
}

// A line end is added to what is passed, so text that already ends in one yields an extra empty
// input, which an open prompt takes as Enter.
void CommandInterpreter::enter(const QString& lines)
{
    if (m_closed)
        return;
    QString text = lines;
    // The pair goes first: replacing lone carriage returns before it would make two line ends, and
    // so an empty input, of each "\r\n".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    m_pending += text;
    m_pending += u'\n';
    // While a command runs without an open prompt nothing is started here: its next prompt or the
    // loop in runPending() takes the new input.
    if (m_waiter)
        m_waiter->quit(); // the open prompt takes it
    else if (!m_running)
        runPending();
}

void CommandInterpreter::enterPicked(const QString& exact, const QString& shown)
{
    m_echoAs.insert(exact, shown);
    enter(exact);
}

// Without an open prompt this does nothing, so an early Escape does not cancel a later prompt.
void CommandInterpreter::cancel()
{
    if (!m_waiter)
        return;
    m_cancelled = true;
    m_waiter->quit();
}

void CommandInterpreter::close()
{
    m_closed = true;
    m_pending.clear();
    m_echoAs.clear();
    m_taken = 0;
    if (m_waiter)
        m_waiter->quit();
}

// m_running keeps an enter() that arrives during a command from starting a second loop. The loop
// sees only the inputs that the commands' own prompts left over.
void CommandInterpreter::runPending()
{
    m_running = true;
    emit busyChanged(true);
    QString input;
    while (takeInput(input))
        runInput(input);
    m_running = false;
    setPrompt(commandPrompt());
    emit busyChanged(false);
}

const std::vector<CommandInterpreter::Builtin>& CommandInterpreter::builtins()
{
    static const std::vector<Builtin> table = {
        { "LOADMODULE", &CommandInterpreter::loadModuleCommand, false },
        { "PREFERENCES", &CommandInterpreter::preferencesCommand, true },
        { "HELP", &CommandInterpreter::helpCommand, true },
        { "?", &CommandInterpreter::helpCommand, true },
        { "LINE", &CommandInterpreter::lineCommand, false },
        { "CIRCLE", &CommandInterpreter::circleCommand, false },
        { "ERASE", &CommandInterpreter::eraseCommand, false },
        { "U", &CommandInterpreter::undoCommand, false },
        { "ZOOM", &CommandInterpreter::zoomCommand, true },
        { "LIMITS", &CommandInterpreter::limitsCommand, true },
        { "OPEN", &CommandInterpreter::openCommand, false },
        { "SAVE", &CommandInterpreter::saveCommand, false },
        { "SAVEAS", &CommandInterpreter::saveAsCommand, false },
        { "NEW", &CommandInterpreter::newCommand, false },
        { "QUIT", &CommandInterpreter::quitCommand, false },
    };
    return table;
}

QStringList CommandInterpreter::builtinCommands()
{
    QStringList names;
    for (const Builtin& builtin : builtins())
        names << QLatin1String(builtin.name);
    return names + EditingCommands::names();
}

const CommandInterpreter::Builtin* CommandInterpreter::findBuiltin(const QString& name)
{
    for (const Builtin& builtin : builtins()) {
        if (name.compare(QLatin1String(builtin.name), Qt::CaseInsensitive) == 0)
            return &builtin;
    }
    return nullptr;
}

void CommandInterpreter::runInput(const QString& input)
{
    // Enter at an empty prompt repeats the last command, as a person at the keyboard
    // expects; a script's blank stays a blank.
    const QString name = input.isEmpty() && m_mode == Mode::Interactive ? m_lastCommand : input;
    if (name.isEmpty())
        return;
    setPrompt(commandPrompt()); // not the last answered prompt while the command runs
    say(echo(commandPrompt(), name));
    m_command = name;
    if (runNamed(name))
        m_lastCommand = name;
    else
        fail(tr("Unknown command \"%1\".").arg(transcriptText(name, kNameShown)));
    m_command.clear();
    emit commandEnded();
}

bool CommandInterpreter::runNamed(const QString& name)
{
    if (const Builtin* builtin = findBuiltin(name)) {
        (this->*builtin->run)();
        m_host.saveSoon();
    } else if (m_editing.run(name)) {
        m_host.saveSoon();
    } else if (m_host.hasCommand(name)) {
        m_host.runCommand(name);
    } else if (m_host.vars().contains(name)) {
        runVariable(m_host.vars().info(name).name);
    } else {
        return false;
    }
    return true;
}

bool CommandInterpreter::runTransparent(const QString& reply)
{
    if (m_transparent || !reply.startsWith(u'\''))
        return false;
    const QString name = reply.mid(1);
    const Builtin* builtin = findBuiltin(name);
    // The editing commands change the drawing the open command is working on.
    const QStringList editing = EditingCommands::names();
    const auto edit = std::find_if(editing.begin(), editing.end(),
        [&](const QString& e) { return e.compare(name, Qt::CaseInsensitive) == 0; });
    if ((builtin && !builtin->transparent) || edit != editing.end()) {
        fail(tr("%1 cannot run inside another command.")
                 .arg(builtin ? QLatin1String(builtin->name) : *edit));
        return true;
    }
    // The point prompt waits: clicks and the aids belong to the transparent command.
    m_transparent = true;
    const QString outer = m_command;
    m_command = name;
    m_drawing.pauseInput();
    const bool known = runNamed(name);
    m_drawing.resumeInput();
    m_command = outer;
    m_transparent = false;
    if (!known)
        fail(tr("Unknown command \"%1\".").arg(transcriptText(name, kNameShown)));
    emit commandEnded(); // the views show what it changed
    return true;
}

// Enter or a cancel keeps the current value. A new one can be refused twice, by the parser for its
// text and by setValue() for the value itself; only an accepted one is saved.
void CommandInterpreter::runVariable(const QString& name)
{
    zu::SysVars& vars = m_host.vars();
    const zu::VarInfo info = vars.info(name);
    const QString current = m_text.format(info, vars.value(name));
    if (info.readOnly) {
        say(tr("%1 <%2> (read only)").arg(name, current));
        return;
    }
    QString reply;
    if (!ask(tr("Enter new value for %1 <%2>:").arg(name, current), reply) || reply.isEmpty())
        return;
    QVariant value;
    QString why;
    if (!m_text.parse(info, reply, value, why)) {
        fail(why);
        return;
    }
    const int status = vars.setValue(name, value);
    if (status != RTNORM) {
        fail(SysVarText::refusal(info, status));
        return;
    }
    m_host.saveSoon();
}

// The name is a single input, so it ends at the first space.
void CommandInterpreter::loadModuleCommand()
{
    QString name;
    if (!ask(tr("Module file name:"), name) || name.isEmpty())
        return;
    if (m_host.loadModule(name))
        say(tr("Module %1 loaded.").arg(transcriptText(name, kNameShown)));
    else
        m_errors = true; // the host has said why
}

// The preferences live in a module of their own, loaded the first time they are asked for.
void CommandInterpreter::preferencesCommand()
{
    // The registered service shows that the module is loaded already, so a second PREFERENCES does
    // not load it again.
    if (!zurxServiceIsRegistered(kPreferencesService))
        zurxLoadModule(kPreferencesModule, false, true);
    using Command = int (*)();
    // A failed load shows up here as a null module, and a missing entry point as a null command;
    // both give the same message.
    const HMODULE module = GetModuleHandle(kPreferencesModule);
    const auto command
        = module ? reinterpret_cast<Command>(GetProcAddress(module, "zurxCommand")) : nullptr;
    if (!command) {
        fail(tr("The preferences are not available."));
        return;
    }
    command();
}

// The name after HELP on the same line is the entry to open; at the end of a line HELP
// opens the start page, without a prompt to answer first.
void CommandInterpreter::helpCommand()
{
    QString name;
    // m_lineEnded still tells of the HELP input itself. For "HELP LINE" it is false and LINE
    // becomes the entry; without the test, a script with LINE on the next line would lose that
    // command to HELP.
    if (!m_lineEnded)
        takeInput(name);
    if (name.isEmpty()) {
        zuedHelp(nullptr, nullptr, 0);
        return;
    }
    zuedHelp(nullptr, name.toStdWString().c_str(), 0);
}

// The built-in table holds pointers to members of this class, so the drawing and file commands are
// reached through forwarders like this one.
void CommandInterpreter::lineCommand()
{
    m_drawing.line();
}

void CommandInterpreter::circleCommand()
{
    m_drawing.circle();
}

void CommandInterpreter::eraseCommand()
{
    m_drawing.erase();
}

void CommandInterpreter::undoCommand()
{
    m_drawing.undo();
}

void CommandInterpreter::zoomCommand()
{
    m_drawing.zoom();
}

void CommandInterpreter::limitsCommand()
{
    m_drawing.limits();
}

void CommandInterpreter::openCommand()
{
    m_files.open();
}

void CommandInterpreter::saveCommand()
{
    m_files.save();
}

void CommandInterpreter::saveAsCommand()
{
    m_files.saveAs();
}

void CommandInterpreter::newCommand()
{
    m_files.newDrawing();
}

void CommandInterpreter::quitCommand()
{
    m_files.quit();
}

bool CommandInterpreter::takeInput(QString& input)
{
    qsizetype end = m_taken;
    while (end < m_pending.size()
        && !(m_pending.at(end) == u'\n' || (!m_wholeLine && endsInput(m_pending.at(end)))))
        ++end;
    if (end == m_pending.size())
        return false; // nothing pending, or a line not yet ended
    input = m_pending.mid(m_taken, end - m_taken);
    m_lineEnded = m_pending.at(end) == u'\n';
    m_taken = end + 1;
    if (m_taken == m_pending.size()) {
        m_pending.clear();
        m_taken = 0;
    } else if (m_taken > kCompactAfter && m_taken > m_pending.size() / 2) {
        m_pending.remove(0, m_taken);
        m_taken = 0;
    }
    return true;
}

// Input already pending is taken first, so lines entered ahead answer prompts without a wait.
bool CommandInterpreter::awaitInput(QString& input)
{
    if (takeInput(input))
        return true;
    // m_waiter can hold one loop only, so a prompt asked while another waits is cancelled.
    if (m_mode == Mode::Script || m_closed || m_waiter)
        return false;
    QEventLoop loop;
    // Set before exec(), so that enter(), cancel() and close() can end the loop, and cleared right
    // after it, since the loop is local.
    m_waiter = &loop;
    m_cancelled = false;
    loop.exec();
    m_waiter = nullptr;
    // A loop that ends without input (cancelled, closed, the application quitting) is a
    // cancel: a new loop would return at once while the application quits.
    const bool cancelled = m_cancelled || m_closed;
    m_cancelled = false;
    return !cancelled && takeInput(input);
}

bool CommandInterpreter::ask(const QString& prompt, QString& reply)
{
    for (;;) {
        m_asking = true; // before the prompt shows, so that the menus see it open
        setPrompt(prompt);
        const bool answered = awaitInput(reply);
        m_asking = false;
        // A text is taken as typed, an apostrophe too; the prompts after it end at blanks.
        const bool text = m_wholeLine;
        m_wholeLine = false;
        const QString shown = answered ? m_echoAs.value(reply, reply) : tr("*Cancel*");
        m_echoAs.remove(reply);
        say(echo(prompt, shown));
        // An answered prompt is not shown while its command goes on (a dialog it opens).
        setPrompt(commandPrompt());
        if (!answered || text || !runTransparent(reply))
            return answered;
    }
}

bool CommandInterpreter::askText(const QString& prompt, QString& reply)
{
    // Blanks belong to the text: only the line's end ends it.
    m_wholeLine = true;
    return ask(prompt, reply);
}

bool CommandInterpreter::wantsText() const
{
    return m_wholeLine;
}

void CommandInterpreter::setPrompt(const QString& prompt)
{
    if (prompt == m_prompt)
        return;
    m_prompt = prompt;
    emit promptChanged(prompt);
}

void CommandInterpreter::say(const QString& line)
{
    emit transcriptLine(transcriptText(line));
}

// m_errors is not reset by later commands, so hadErrors() speaks for the whole run.
void CommandInterpreter::fail(const QString& line)
{
    m_errors = true;
    say(line);
}
