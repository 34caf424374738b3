/*
 * Provides the objects that modules reach through the runtime: a registry dictionary holding the
 * linker, the command stack and the service dictionary. Class descriptors linked to their parents
 * give these objects run-time type checks, on which the cast() functions rest. The exported
 * functions at the end find the host through HostCore::current() and, where they need it, answer
 * null, false or RTERROR when there is none. Names given to them are measured by readWide() before
 * use, and loading and unloading are passed on to the host's module loader.
 */
#include "Runtime.h"

#include "HostCore.h"
#include "zuedapi.h"

#include <QCoreApplication>

#include <dlfcn.h>

#include <algorithm>
#include <cwchar>
#include <map>

namespace {

// Longest name the runtime takes from a module: commands, groups, services.
constexpr std::size_t kNameLimit = 1024;

// The static_cast is reached only when the object's class chain contains T's descriptor; null and
// objects of other classes give null.
template <typename T> T* castTo(ZuRxObject* object)
{
    return object && object->isKindOf(T::desc()) ? static_cast<T*>(object) : nullptr;
}

zu::HostCore* core()
{
    return zu::HostCore::current();
}

} // namespace

ZuRxClass::ZuRxClass(const wchar_t* name, const ZuRxClass* parent)
    : m_name(name)
    , m_parent(parent)
{
}

bool ZuRxClass::isDerivedFrom(const ZuRxClass* other) const
{
    // A class counts as derived from itself, and a null `other` matches nothing. Asking whether a
    // ZuRxService is a ZuRxDictionary climbs to ZuRxObject, runs out of parents and gives false.
    for (const ZuRxClass* c = this; c && other; c = c->parent()) {
        if (c == other)
            return true;
    }
    return false;
}

ZuRxObject::~ZuRxObject() = default;

ZuRxClass* ZuRxObject::desc()
{
    // Classes are compared by address, so there must be one descriptor per class: this static is
    // built on the first call and stays. Derived classes call their parent's desc() while building
    // their own, so the parent exists first.
    static ZuRxClass cls(L"ZuRxObject", nullptr);
    return &cls;
}

ZuRxClass* ZuRxObject::isA() const
{
    return desc();
}

bool ZuRxObject::isKindOf(const ZuRxClass* cls) const
{
    return isA()->isDerivedFrom(cls);
}

struct ZuRxDictionary::Impl {
    // Keys are compared exactly, case included, unlike command names.
    std::map<std::wstring, ZuRxObject*> entries;
};

ZuRxDictionary::ZuRxDictionary()
    : d(new Impl)
{
}

ZuRxDictionary::~ZuRxDictionary()
{
    // The dictionary owns what it holds and deletes once per entry, so an object may stand under
    // one key only.
    for (auto& entry : d->entries)
        delete entry.second;
    delete d;
}

ZuRxClass* ZuRxDictionary::desc()
{
    static ZuRxClass cls(L"ZuRxDictionary", ZuRxObject::desc());
    return &cls;
}

ZuRxClass* ZuRxDictionary::isA() const
{
    return desc();
}

ZuRxDictionary* ZuRxDictionary::cast(ZuRxObject* object)
{
    return castTo<ZuRxDictionary>(object);
}

ZuRxObject* ZuRxDictionary::at(const wchar_t* key) const
{
    if (!key)
        return nullptr;
    const auto it = d->entries.find(key);
    return it == d->entries.end() ? nullptr : it->second;
}

ZuRxObject* ZuRxDictionary::atPut(const wchar_t* key, ZuRxObject* object)
{
    // Not stored: the object stays the caller's.
    if (!key || !object)
        return object;
    ZuRxObject*& slot = d->entries[key];
    // A replaced object goes back to the caller, who then owns it. Putting the same object again
    // returns null, so that the caller does not delete what the dictionary still holds.
    ZuRxObject* previous = slot == object ? nullptr : slot;
    slot = object;
    return previous;
}

// Ownership passes to the caller: the entry goes, the object is not deleted.
ZuRxObject* ZuRxDictionary::remove(const wchar_t* key)
{
    if (!key)
        return nullptr;
    const auto it = d->entries.find(key);
    if (it == d->entries.end())
        return nullptr;
    ZuRxObject* object = it->second;
    d->entries.erase(it);
    return object;
}

bool ZuRxDictionary::has(const wchar_t* key) const
{
    // atPut() stores no null objects, so null from at() means that the key is absent.
    return at(key) != nullptr;
}

int ZuRxDictionary::count() const
{
    return int(d->entries.size());
}

ZuRxClass* ZuRxDynamicLinker::desc()
{
    static ZuRxClass cls(L"ZuRxDynamicLinker", ZuRxObject::desc());
    return &cls;
}

ZuRxClass* ZuRxDynamicLinker::isA() const
{
    return desc();
}

ZuRxDynamicLinker* ZuRxDynamicLinker::cast(ZuRxObject* object)
{
    return castTo<ZuRxDynamicLinker>(object);
}

ZuRxClass* ZuEdCommandStack::desc()
{
    static ZuRxClass cls(L"ZuEdCommandStack", ZuRxObject::desc());
    return &cls;
}

ZuRxClass* ZuEdCommandStack::isA() const
{
    return desc();
}

ZuEdCommandStack* ZuEdCommandStack::cast(ZuRxObject* object)
{
    return castTo<ZuEdCommandStack>(object);
}

namespace zu {

bool readWide(const wchar_t* text, std::size_t limit, QString* out)
{
    if (!text)
        return false;
    // Looking one character past the limit tells a text that just fits from a longer one: with a
    // limit of 4, "abcd" measures 4 and passes, "abcde" measures 5 and is refused. `out` is left
    // alone on refusal.
    const std::size_t length = wcsnlen(text, limit + 1);
    if (length > limit)
        return false;
    *out = QString::fromWCharArray(text, qsizetype(length));
    return true;
}

std::size_t wideLength(const QString& text)
{
    // A wchar_t holds a whole code point here, so a character outside the 16-bit range counts
    // once, where QString::size() counts two.
    return std::size_t(text.toUcs4().size());
}

void writeWide(const QString& text, wchar_t* out, std::size_t capacity)
{
    const QList<uint> chars = text.toUcs4();
    // The subtraction is unsigned and would wrap at a capacity of 0. With a capacity of 4,
    // "abcdef" becomes "abc" and the terminator.
    const std::size_t count = std::min(std::size_t(chars.size()), capacity - 1);
    for (std::size_t i = 0; i < count; ++i)
        out[i] = wchar_t(chars[qsizetype(i)]);
    out[count] = L'\0';
}

ZuRxClass* ServiceObject::desc()
{
    static ZuRxClass cls(L"ZuRxService", ZuRxObject::desc());
    return &cls;
}

ZuRxClass* ServiceObject::isA() const
{
    return desc();
}

int HostCommandStack::addCommand(const wchar_t* group, const wchar_t* globalName,
    const wchar_t* localName, int flags, ZuRxFunctionPtr handler, void* uiContext, int helpId,
    void* resourceHandle, void* command)
{
    QString g, global, local;
    // Arguments are checked before the list is touched, so a refused call changes nothing. An
    // empty local name is accepted and replaced by the global one; a null one is refused.
    if (!handler || !readWide(group, kNameLimit, &g) || !readWide(globalName, kNameLimit, &global)
        || !readWide(localName, kNameLimit, &local) || g.isEmpty() || global.isEmpty())
        return RTERROR;
    if (local.isEmpty())
        local = global;
    for (auto it = m_commands.begin(); it != m_commands.end(); ++it) {
        if (it->global.compare(global, Qt::CaseInsensitive) != 0)
            continue;
        // Command names ignore case but groups must match exactly, so one group cannot take over a
        // global name that another has registered.
        if (it->group != g.toStdWString())
            return RTERROR;
        // The same group registers it again: the new registration replaces the old.
        m_commands.erase(it);
        break;
    }
    m_commands.push_back(Command { g.toStdWString(), global.toStdWString(), local.toStdWString(),
        global, local, flags, handler, uiContext, helpId, resourceHandle, command });
    return RTNORM;
}

int HostCommandStack::removeGroup(const wchar_t* group)
{
    QString g;
    if (!readWide(group, kNameLimit, &g))
        return RTERROR;
    const std::wstring name = g.toStdWString();
    const auto end = std::remove_if(
        m_commands.begin(), m_commands.end(), [&](const Command& c) { return c.group == name; });
    // Must be read before the erase, which invalidates `end`.
    const bool existed = end != m_commands.end();
    m_commands.erase(end, m_commands.end());
    return existed ? RTNORM : RTERROR;
}

const HostCommandStack::Command* HostCommandStack::find(const QString& name) const
{
    // Global names first: a local name never hides another command's global one.
    for (const Command& c : m_commands) {
        if (c.global.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    }
    for (const Command& c : m_commands) {
        if (c.local.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    }
    return nullptr;
}

bool HostCommandStack::lookupCmd(const wchar_t* name, ZuEdCommandInfo* info) const
{
    QString text;
    const Command* c = readWide(name, kNameLimit, &text) ? find(text) : nullptr;
    if (!c)
        return false;
    // These pointers lead into the stored record, so they hold only until the command list next
    // changes.
    if (info)
        *info = { c->group.c_str(), c->globalName.c_str(), c->localName.c_str(), c->flags,
            c->handler };
    return true;
}

ZuRxFunctionPtr HostCommandStack::handler(const QString& name) const
{
    const Command* c = find(name);
    return c ? c->handler : nullptr;
}

QStringList HostCommandStack::globalNames() const
{
    QStringList names;
    for (const Command& c : m_commands)
        names << c.global;
    names.sort(Qt::CaseInsensitive);
    return names;
}

QStringList HostCommandStack::removeCommandsIn(const void* imageBase)
{
    QStringList removed;
    // dladdr() finds the loaded image that contains the handler's address, and its base tells
    // whether that is the given one. std::remove_if runs this test once per command, so each
    // removed name is listed once.
    const auto inImage = [&](const Command& c) {
        Dl_info info {};
        const bool inside
            = dladdr(reinterpret_cast<void*>(c.handler), &info) && info.dli_fbase == imageBase;
        if (inside)
            removed << c.global;
        return inside;
    };
    m_commands.erase(
        std::remove_if(m_commands.begin(), m_commands.end(), inImage), m_commands.end());
    return removed;
}

HostLinker::HostLinker(HostCore& core)
    : m_core(core)
{
}

bool HostLinker::allowUnload(void* appId)
{
    LoadedModule* module = m_core.modules.byAppId(appId);
    if (module)
        module->unloadAllowed = true;
    return module != nullptr;
}

bool HostLinker::loadModule(const wchar_t* fileName, bool printIt, bool asCommand)
{
    // Passing through the exported function gives this route the same name check and messages as a
    // direct call; unloadModule() does likewise.
    return zurxLoadModule(fileName, printIt, asCommand);
}

bool HostLinker::unloadModule(const wchar_t* fileName)
{
    return zurxUnloadModule(fileName);
}

Runtime::Runtime(HostCore& core)
    : registry(new ZuRxDictionary)
    , linker(new HostLinker(core))
    , commands(new HostCommandStack)
    , services(new ZuRxDictionary)
{
    // The registry takes ownership here. The raw members are typed shortcuts to the same objects
    // and hold only while the entries stay in the registry; they must not be deleted separately.
    registry->atPut(L"DynamicLinker", linker);
    registry->atPut(L"MIRL_REGISTERED_COMMANDS", commands);
    registry->atPut(L"ServiceDictionary", services);
}

} // namespace zu

ZuRxDictionary* zurxSysRegistry() noexcept
{
    return core() ? core()->runtime.registry.get() : nullptr;
}

bool zurxServiceIsRegistered(const wchar_t* serviceName) noexcept
{
    QString name;
    // `name` serves only to check for null and length; the lookup uses the caller's own text.
    return core() && zu::readWide(serviceName, kNameLimit, &name)
        && core()->runtime.services->has(serviceName);
}

ZuRxObject* zurxRegisterService(const wchar_t* serviceName) noexcept
{
    QString name;
    if (!core() || !zu::readWide(serviceName, kNameLimit, &name) || name.isEmpty())
        return nullptr;
    ZuRxDictionary* services = core()->runtime.services;
    // Registering a name twice gives the object already there, which stays owned by the
    // dictionary.
    if (ZuRxObject* existing = services->at(serviceName))
        return existing;
    auto* service = new zu::ServiceObject;
    services->atPut(serviceName, service);
    return service;
}

namespace {

// A module name from a host call; a refusal is said on the command line.
bool moduleName(const wchar_t* fileName, QString* name)
{
    if (zu::readWide(fileName, kNameLimit, name))
        return true;
    // Relies on the callers having tested core() first, as both do.
    core()->message(QCoreApplication::translate("zu::ModuleLoader", "No module name was given."));
    return false;
}

} // namespace

bool zurxLoadModule(const wchar_t* fileName, bool printIt, bool asCommand) noexcept
{
    QString name;
    if (!core() || !moduleName(fileName, &name) || !core()->modules.load(name, nullptr))
        return false;
    if (printIt)
        core()->message(QCoreApplication::translate("zu::ModuleLoader", "Module %1 loaded.")
                            .arg(zu::ModuleLoader::shownName(name)));
    return true;
}

bool zurxUnloadModule(const wchar_t* fileName) noexcept
{
    QString name;
    return core() && moduleName(fileName, &name) && core()->modules.unload(name);
}

int zurxRegisterAppMDIAware(void* appId) noexcept
{
    // Success means only that the id belongs to a module the loader knows; nothing is recorded.
    return core() && core()->modules.byAppId(appId) ? RTNORM : RTERROR;
}

// Run-time classes are linked to their parents when they are built: nothing to do.
void zurxBuildClassHierarchy() noexcept { }

// Has an answer only while an entry point runs, and for nested loads it is the innermost module's
// handle. Afterwards it gives null, so a module that needs the handle later must keep it.
void* zuedGetMirlResourceInstance() noexcept
{
    const zu::LoadedModule* module = core() ? core()->modules.entering() : nullptr;
    return module ? module->handle : nullptr;
}
