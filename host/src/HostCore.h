#pragma once

// The state of the running host, shared by the host calls of this library.

#include "Host.h"
#include "ModuleLoader.h"
#include "ProfileFile.h"
#include "RegistryStore.h"
#include "Runtime.h"
#include "SysVarStore.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace zu {

// At most this long between the end of a command and its changes on disk.
constexpr int kSyncInterval = 500; // milliseconds

// The product key under HKEY_CURRENT_USER.
extern const wchar_t kProductRegistryRoot[];

// One line on the host's log (standard error) for a failed assertion.
void logAssertion(const QString& condition, const QString& source, int line, const QString& text);

struct HostCore {
    explicit HostCore(const HostOptions& options);

    // The current host's state, or null when no host is alive.
    static HostCore* current();

    void message(const QString& line);
    void reportAssert(
        const QString& condition, const QString& source, int line, const QString& text);
    // A module threw: the host goes on and says so.
    void reportException(const QString& where, const QString& what);
    // Writes what changed: the variables when a value changed since the last save, the
    // registry when a command left changes pending. Each file with one atomic write.
    bool save();
    // What a command ends with: a save now, unless the last one was less than
    // kSyncInterval ago; then one when the interval has passed (on the next call, from
    // the event loop, or when the host ends), so that a run of commands shares a write.
    void saveSoon();
    bool hasUnsaved() const;
    void beginCommand();
    void endCommand();

    HostOptions options; // with every folder resolved
    SysVarStore vars;
    ProfileFile varsFile;
    RegistryStore registry;
    Runtime runtime;
    ModuleLoader modules;
    int commandDepth = 0;
    bool varsFailureReported = false;
    bool registryFailureReported = false;
    quint64 savedGeneration = 0;
    QElapsedTimer lastSync; // invalid until a command's save has written
    QTimer syncTimer;

    std::function<void(const QString&)> messageSink;
    QStringList heldMessages;
    std::function<int(const QString&, QString&)> promptProvider;
    std::function<void(const QString&, const QString&)> helpHandler;
    std::function<void(const QString&, const QString&, int, const QString&)> assertHandler;
    QPointer<QWidget> mainWindow;
};

} // namespace zu
