/*
 * Keeps the current host and its profile: construction settles the folders and loads the stored
 * variables and registry, destruction unloads the modules and saves. Commands run between
 * beginCommand and endCommand, which count their nesting; registry changes wait until the
 * outermost command ends, and saveSoon then saves at once or starts a timer. A generation number
 * tells whether the variables have changed since they were last written. Most public Host methods
 * pass straight on to the HostCore behind them, the same object the C calls reach through
 * HostCore::current().
 */
#include "HostCore.h"
#include "ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QStandardPaths>

#include <cstdio>
#include <exception>
#include <utility>

namespace zu {

namespace {

// Set and restored together, so that g_core belongs to g_host; both are null while no host exists.
Host* g_host = nullptr;
HostCore* g_core = nullptr;

QString tr(const char* text)
{
    return QCoreApplication::translate("zu::Host", text);
}

// The order matters: the translation folder is looked for beneath moduleDir, which must be filled
// in and absolute by then. With moduleDir /opt/m, an existing /opt/m/translations is taken;
// otherwise the program's own folder is.
HostOptions resolved(HostOptions options)
{
    if (options.profileDir.isEmpty())
        options.profileDir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    options.profileDir = QDir(options.profileDir).absolutePath();
    const ProgramFolders program = ProgramFolders::ofThisProgram();
    if (options.moduleDir.isEmpty())
        options.moduleDir = program.modules;
    options.moduleDir = QDir(options.moduleDir).absolutePath();
    // A module folder of one's own may bring its modules' translations.
    if (options.translationDir.isEmpty()) {
        const QString beside = options.moduleDir + QStringLiteral("/translations");
        options.translationDir = QFileInfo(beside).isDir() ? beside : program.translations;
    }
    if (options.helpDir.isEmpty())
        options.helpDir = program.help;
    // The folder is created before the profile files in it are used.
    QDir().mkpath(options.profileDir);
    return options;
}

} // namespace

// The file paths are built from options.profileDir, so options must stay declared ahead of
// varsFile and registry: members are initialised in the order of declaration.
HostCore::HostCore(const HostOptions& hostOptions)
    : options(resolved(hostOptions))
    , varsFile(options.profileDir + QStringLiteral("/variables.json"))
    , registry(options.profileDir + QStringLiteral("/registry.json"))
    , runtime(*this)
    , modules(*this)
{
    QJsonObject stored;
    QString problem;
    if (varsFile.load(&stored, &problem) == ProfileFile::State::Loaded) {
        QStringList unusable;
        vars.loadJson(stored, &unusable);
        if (!unusable.isEmpty())
            message(tr("Stored values of the wrong kind were kept in %1 but not used: %2")
                        .arg(QDir::toNativeSeparators(varsFile.path()),
                            unusable.join(QStringLiteral(", "))));
    }
    if (!problem.isEmpty())
        message(problem);

    // Taken after loading, so that the loaded values do not count as unsaved changes.
    savedGeneration = vars.generation();

    problem.clear();
    registry.load(QString::fromWCharArray(kProductRegistryRoot), &problem);
    if (!problem.isEmpty())
        message(problem);

    // Runs the save that saveSoon put off. lastSync restarts afterwards, so the next interval is
    // measured from this write.
    syncTimer.setSingleShot(true);
    syncTimer.callOnTimeout([this] {
        save();
        lastSync.start();
    });
}

HostCore* HostCore::current()
{
    return g_core;
}

void HostCore::message(const QString& line)
{
    if (messageSink)
        messageSink(line);
    else
        heldMessages << line;
}

void logAssertion(const QString& condition, const QString& source, int line, const QString& text)
{
    QString report = QStringLiteral("zuhost: assertion \"%1\" failed at %2:%3")
                         .arg(condition, source)
                         .arg(line);
    if (!text.isEmpty())
        report += QStringLiteral(": ") + text;
    // One line whatever the texts hold: a line break from a caller cannot forge a
    // second report.
    for (QChar& c : report) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    std::fprintf(stderr, "%s\n", report.toLocal8Bit().constData());
    std::fflush(stderr);
}

// Logged first, so the line is on stderr even if the handler throws or does not return.
void HostCore::reportAssert(
    const QString& condition, const QString& source, int line, const QString& text)
{
    logAssertion(condition, source, line, text);
    if (assertHandler)
        assertHandler(condition, source, line, text);
}

// The user gets a message and the assert handler a report. Its line is 0, since an exception
// carries no source line.
void HostCore::reportException(const QString& where, const QString& what)
{
    message(tr("%1 failed with an exception: %2")
                .arg(where, what.isEmpty() ? tr("unknown exception") : what));
    reportAssert(QStringLiteral("no exception"), where, 0, what);
}

namespace {

// The host saves after every command: one report a session for each file is enough.
bool reported(bool saved, const QString& path, const QString& error, bool& alreadyReported,
    const std::function<void(const QString&)>& say)
{
    // The flag only silences further messages; the return value still reports each failure.
    if (!saved && !alreadyReported) {
        say(QCoreApplication::translate("zu::Host", "The settings could not be saved to %1: %2")
                .arg(QDir::toNativeSeparators(path), error));
        alreadyReported = true;
    }
    return saved;
}

} // namespace

bool HostCore::save()
{
    // This save covers whatever a waiting timer was meant to write.
    syncTimer.stop();
    const auto say = [this](const QString& line) { message(line); };
    const quint64 generation = vars.generation();
    QString error;
    bool saved = true;
    if (generation != savedGeneration) {
        // The error text is passed by reference, so reported() sees what save() put there,
        // whatever order the arguments are evaluated in. After a failure savedGeneration keeps its
        // old value, and the next save tries the variables again.
        saved = reported(varsFile.save(vars.toJson(), &error), varsFile.path(), error,
            varsFailureReported, say);
        if (saved)
            savedGeneration = generation;
    }
    // A running command's registry changes go together when it ends, even when the
    // sync interval passes inside it (in a dialog's event loop).
    error.clear();
    if (commandDepth > 0)
        return saved;
    // The flush stands left of the && so that the registry is still written when saving the
    // variables failed.
    return reported(registry.flush(&error), registry.path(), error, registryFailureReported, say)
        && saved;
}

bool HostCore::hasUnsaved() const
{
    return vars.generation() != savedGeneration || registry.hasPending();
}

// Before the first timed save lastSync is invalid and counts as a full interval, so that save
// happens at once. With an interval of 500 and the last save 200 ms ago, the timer gets 300. A
// running timer is not restarted, or a steady stream of commands could put the write off without
// end.
void HostCore::saveSoon()
{
    if (!hasUnsaved())
        return;
    const qint64 waited = lastSync.isValid() ? lastSync.elapsed() : kSyncInterval;
    if (waited >= kSyncInterval) {
        save();
        lastSync.start();
    } else if (!syncTimer.isActive() && QCoreApplication::instance()) {
        syncTimer.start(int(kSyncInterval - waited));
    }
}

// Only the outermost command turns deferral on; nested ones just raise the count.
void HostCore::beginCommand()
{
    if (commandDepth++ == 0)
        registry.setDeferred(true);
}

// Nested commands end inside the outer one: one save when the outer one ends.
void HostCore::endCommand()
{
    if (--commandDepth != 0)
        return;
    // By now the depth is zero, which lets save() get past its commandDepth test and flush the
    // registry.
    registry.setDeferred(false);
    modules.closeDeferred();
    saveSoon();
}

struct Host::Impl : HostCore {
    using HostCore::HostCore;
    Host* previousHost = nullptr;
    HostCore* previousCore = nullptr;
};

Host::Host(const HostOptions& options)
    : d(std::make_unique<Impl>(options))
{
    // One host at a time; a second one stands in until it is destroyed.
    d->previousHost = g_host;
    d->previousCore = g_core;
    // Set only once the Impl is complete: while it is being built, HostCore::current() still gives
    // the previous host, or null.
    g_host = this;
    g_core = d.get();
}

// Modules are unloaded while this host is still the current one, so calls they make on the way out
// reach it, and the save comes after, to include what they changed. Stacked hosts must be
// destroyed newest first; the pointers are put back only if this one is current.
Host::~Host()
{
    d->modules.unloadAll();
    d->modules.closeDeferred();
    d->save();
    if (g_host == this) {
        g_host = d->previousHost;
        g_core = d->previousCore;
    }
}

Host* Host::instance()
{
    return g_host;
}

const HostOptions& Host::options() const
{
    return d->options;
}

QString Host::profileDir() const
{
    return d->options.profileDir;
}

QString Host::moduleDir() const
{
    return d->options.moduleDir;
}

SysVars& Host::vars()
{
    return d->vars;
}

// The held lines are moved out before delivery, so a message sent from inside the sink does not
// alter the list being walked. An empty sink makes later lines wait again.
void Host::setMessageSink(std::function<void(const QString&)> sink)
{
    d->messageSink = std::move(sink);
    if (!d->messageSink)
        return;
    const QStringList held = std::exchange(d->heldMessages, {});
    for (const QString& line : held)
        d->messageSink(line);
}

void Host::message(const QString& line)
{
    d->message(line);
}

void Host::setPromptProvider(std::function<int(const QString& prompt, QString& reply)> provider)
{
    d->promptProvider = std::move(provider);
}

void Host::setHelpHandler(
    std::function<void(const QString& helpFile, const QString& topic)> handler)
{
    d->helpHandler = std::move(handler);
}

void Host::setAssertHandler(std::function<void(
        const QString& condition, const QString& source, int line, const QString& message)>
        handler)
{
    d->assertHandler = std::move(handler);
}

void Host::setMainWindow(QWidget* window)
{
    d->mainWindow = window;
}

QWidget* Host::mainWindow() const
{
    return d->mainWindow;
}

// True means the command was found, even if it threw. Its exceptions are caught here so that
// endCommand still runs and the nesting count stays balanced.
bool Host::runCommand(const QString& name)
{
    const ZuRxFunctionPtr handler = d->runtime.commands->handler(name);
    if (!handler)
        return false;
    d->beginCommand();
    try {
        handler();
    } catch (const std::exception& e) {
        d->reportException(name, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        d->reportException(name, QString());
    }
    d->endCommand();
    return true;
}

bool Host::hasCommand(const QString& name) const
{
    return d->runtime.commands->handler(name) != nullptr;
}

QStringList Host::commandNames() const
{
    return d->runtime.commands->globalNames();
}

bool Host::loadModule(const QString& fileName, QString* error)
{
    return d->modules.load(fileName, error);
}

bool Host::unloadModule(const QString& fileName)
{
    return d->modules.unload(fileName);
}

QStringList Host::loadedModules() const
{
    return d->modules.names();
}

bool Host::save()
{
    return d->save();
}

void Host::saveSoon()
{
    d->saveSoon();
}

} // namespace zu
