#pragma once

// The state of the running host, shared by the host calls of this library.

#include "Host.h"
#include "ModuleLoader.h"
#include "ProfileFile.h"
#include "RegistryStore.h"
#include "Runtime.h"
#include "SysVarStore.h"

#include <QPointer>
#include <QWidget>

namespace zu {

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
    bool save();

    HostOptions options; // with every folder resolved
    SysVarStore vars;
    ProfileFile varsFile;
    RegistryStore registry;
    Runtime runtime;
    ModuleLoader modules;
    int commandDepth = 0;
    bool saveFailureReported = false;

    std::function<void(const QString&)> messageSink;
    QStringList heldMessages;
    std::function<int(const QString&, QString&)> promptProvider;
    std::function<void(const QString&, const QString&)> helpHandler;
    std::function<void(const QString&, const QString&, int, const QString&)> assertHandler;
    QPointer<QWidget> mainWindow;
};

} // namespace zu
