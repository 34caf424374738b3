#pragma once

// Bundles loaded with the platform's dynamic loader from the host's module folder.

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace zu {

struct HostCore;

struct LoadedModule {
    QString fileName;
    void* handle = nullptr; // from dlopen
    int (*entry)(int, void*) = nullptr; // zurxEntryPoint
    bool unloadAllowed = false;
    bool unloading = false; // its unload message is being sent
};

class ModuleLoader {
public:
    explicit ModuleLoader(HostCore& core);
    ~ModuleLoader();

    // Only a plain file name is taken, so that no outside text can make the host
    // open a file outside its module folder.
    static bool isPlainFileName(const QString& name);
    // A name from outside as the command line may show it: no control characters, cut
    // after `limit` characters.
    static QString shownName(const QString& name, int limit = 255);

    bool load(const QString& fileName, QString* error);
    bool unload(const QString& fileName);
    // Unloads every module, the last loaded first.
    void unloadAll();
    // Images unloaded while a command or an entry point ran are closed once none runs.
    void closeDeferred();

    QStringList names() const;
    LoadedModule* find(const QString& fileName) const;
    LoadedModule* byAppId(const void* appId) const;
    // The module whose entry point runs now, or null (also when it has been unloaded
    // from inside that call).
    LoadedModule* entering() const { return m_entering.empty() ? nullptr : m_entering.back(); }

private:
    bool callEntry(LoadedModule& module, int message);
    void close(std::unique_ptr<LoadedModule> module);

    HostCore& m_core;
    std::vector<std::unique_ptr<LoadedModule>> m_modules;
    std::vector<void*> m_deferred;
    // Entry-point calls under way, innermost last; a record that is closed meanwhile
    // is nulled here, so that nothing reads it once it is freed.
    std::vector<LoadedModule*> m_entering;
};

} // namespace zu
