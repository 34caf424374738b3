#include "ModuleLoader.h"

#include "HostCore.h"
#include "zurxapi.h"

#include <QCoreApplication>
#include <QDir>

#include <dlfcn.h>

#include <algorithm>
#include <exception>

namespace zu {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("zu::ModuleLoader", text);
}

// A loader's reason holds a whole path, so it is cut later than a name.
constexpr int kDlErrorLimit = 1024;

// The loader's reason holds the path, and with it the name as it was given.
QString lastDlError()
{
    const char* text = dlerror();
    return text ? ModuleLoader::shownName(QString::fromLocal8Bit(text), kDlErrorLimit) : QString();
}

} // namespace

QString ModuleLoader::shownName(const QString& name, int limit)
{
    QString text = name.left(limit);
    for (QChar& c : text) {
        if (!c.isPrint())
            c = QLatin1Char('?');
    }
    return text.size() < name.size() ? text + QStringLiteral("...") : text;
}

ModuleLoader::ModuleLoader(HostCore& core)
    : m_core(core)
{
}

ModuleLoader::~ModuleLoader()
{
    unloadAll();
    closeDeferred();
}

bool ModuleLoader::isPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QChar(0));
}

bool ModuleLoader::load(const QString& fileName, QString* error)
{
    const auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        m_core.message(why);
        return false;
    };
    if (!isPlainFileName(fileName))
        return fail(tr("Module names are plain file names: \"%1\" was not loaded.")
                        .arg(shownName(fileName)));
    if (find(fileName))
        return true;

    const QString path = QDir(m_core.options.moduleDir).absoluteFilePath(fileName);
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return fail(tr("Cannot load module %1: %2").arg(shownName(fileName), lastDlError()));
    auto entry = reinterpret_cast<int (*)(int, void*)>(dlsym(handle, "zurxEntryPoint"));
    if (!entry) {
        dlclose(handle);
        return fail(tr("Cannot load module %1: it has no entry point.").arg(shownName(fileName)));
    }

    m_modules.push_back(std::make_unique<LoadedModule>(LoadedModule { fileName, handle, entry }));
    if (!callEntry(*m_modules.back(), kZuLoadModuleMsg)) {
        // The unload message lets it take back what it registered before it failed.
        unload(fileName);
        return fail(tr("Cannot load module %1: its entry point failed.").arg(shownName(fileName)));
    }
    // Its entry point, or one it called, may have unloaded it again; its record is
    // then gone, and another may have taken its memory.
    if (!find(fileName))
        return fail(
            tr("Cannot load module %1: it was unloaded while it loaded.").arg(shownName(fileName)));
    return true;
}

bool ModuleLoader::callEntry(LoadedModule& module, int message)
{
    // The record may be gone when the call returns: the module can unload itself.
    const QString name = module.fileName;
    m_entering.push_back(&module);
    bool ok = true;
    try {
        module.entry(message, &module);
    } catch (const std::exception& e) {
        m_core.reportException(shownName(name), QString::fromLocal8Bit(e.what()));
        ok = false;
    } catch (...) {
        m_core.reportException(shownName(name), QString());
        ok = false;
    }
    m_entering.pop_back();
    closeDeferred();
    return ok;
}

bool ModuleLoader::unload(const QString& fileName)
{
    for (auto it = m_modules.begin(); it != m_modules.end(); ++it) {
        if ((*it)->fileName != fileName)
            continue;
        // Asked again from its own unload message: it is on its way out already.
        if ((*it)->unloading)
            return true;
        (*it)->unloading = true;
        callEntry(**it, kZuUnloadModuleMsg);
        // Found again: the entry point may have loaded or unloaded others.
        for (auto again = m_modules.begin(); again != m_modules.end(); ++again) {
            if ((*again)->fileName == fileName) {
                std::unique_ptr<LoadedModule> module = std::move(*again);
                m_modules.erase(again);
                close(std::move(module));
                break;
            }
        }
        return true;
    }
    return false;
}

void ModuleLoader::close(std::unique_ptr<LoadedModule> module)
{
    std::replace(
        m_entering.begin(), m_entering.end(), module.get(), static_cast<LoadedModule*>(nullptr));
    Dl_info info {};
    if (dladdr(reinterpret_cast<void*>(module->entry), &info) && info.dli_fbase) {
        const QStringList stale = m_core.runtime.commands->removeCommandsIn(info.dli_fbase);
        if (!stale.isEmpty())
            m_core.message(tr("Module %1 left commands behind; they were removed: %2")
                               .arg(shownName(module->fileName), stale.join(QStringLiteral(", "))));
    }
    // A command or an entry point may still be running its code: it stays mapped
    // until then.
    if (m_core.commandDepth > 0 || !m_entering.empty())
        m_deferred.push_back(module->handle);
    else
        dlclose(module->handle);
}

void ModuleLoader::closeDeferred()
{
    if (m_core.commandDepth > 0 || !m_entering.empty())
        return;
    for (void* handle : m_deferred)
        dlclose(handle);
    m_deferred.clear();
}

void ModuleLoader::unloadAll()
{
    while (!m_modules.empty())
        unload(m_modules.back()->fileName);
}

QStringList ModuleLoader::names() const
{
    QStringList list;
    for (const auto& module : m_modules)
        list << module->fileName;
    return list;
}

LoadedModule* ModuleLoader::find(const QString& fileName) const
{
    for (const auto& module : m_modules) {
        if (module->fileName == fileName)
            return module.get();
    }
    return nullptr;
}

LoadedModule* ModuleLoader::byAppId(const void* appId) const
{
    for (const auto& module : m_modules) {
        if (module.get() == appId)
            return module.get();
    }
    return nullptr;
}

} // namespace zu
