#pragma once

// The host's runtime: run-time classes, the system registry, the command stack,
// services and module loading. A module's entry point is
//   extern "C" int zurxEntryPoint(int message, void* appId);
// called with kZuLoadModuleMsg after dlopen and kZuUnloadModuleMsg before dlclose.

#include "ZuExport.h"

enum ZuRxMessage : int { kZuLoadModuleMsg = 1, kZuUnloadModuleMsg = 2 };

using ZuRxFunctionPtr = void (*)();

// Run-time class descriptor: a name and the class it derives from.
class ZUHOST_EXPORT ZuRxClass {
public:
    ZuRxClass(const wchar_t* name, const ZuRxClass* parent);
    const wchar_t* name() const { return m_name; }
    const ZuRxClass* parent() const { return m_parent; }
    bool isDerivedFrom(const ZuRxClass* other) const;

private:
    const wchar_t* m_name;
    const ZuRxClass* m_parent;
};

class ZUHOST_EXPORT ZuRxObject {
public:
    virtual ~ZuRxObject();
    static ZuRxClass* desc();
    virtual ZuRxClass* isA() const;
    bool isKindOf(const ZuRxClass* cls) const;
};

// Looks entries up by name (case-sensitive). Owns what it holds.
class ZUHOST_EXPORT ZuRxDictionary : public ZuRxObject {
public:
    ZuRxDictionary();
    ~ZuRxDictionary() override;
    // It owns its entries: a copy would delete them twice.
    ZuRxDictionary(const ZuRxDictionary&) = delete;
    ZuRxDictionary& operator=(const ZuRxDictionary&) = delete;
    static ZuRxClass* desc();
    ZuRxClass* isA() const override;
    static ZuRxDictionary* cast(ZuRxObject* object);

    ZuRxObject* at(const wchar_t* key) const;
    // Stores `object` under `key`; returns the object it replaces (now the caller's).
    ZuRxObject* atPut(const wchar_t* key, ZuRxObject* object);
    // Takes the entry out; the returned object (or null) is the caller's to destroy.
    ZuRxObject* remove(const wchar_t* key);
    bool has(const wchar_t* key) const;
    int count() const;

private:
    struct Impl;
    Impl* d;
};

class ZUHOST_EXPORT ZuRxDynamicLinker : public ZuRxObject {
public:
    static ZuRxClass* desc();
    ZuRxClass* isA() const override;
    static ZuRxDynamicLinker* cast(ZuRxObject* object);

    // A module passes its application handle to say that the host may unload it.
    virtual bool allowUnload(void* appId) = 0;
    virtual bool loadModule(const wchar_t* fileName, bool printIt, bool asCommand) = 0;
    virtual bool unloadModule(const wchar_t* fileName) = 0;
};

// A registered command.
struct ZuEdCommandInfo {
    const wchar_t* group;
    const wchar_t* globalName;
    const wchar_t* localName;
    int flags;
    ZuRxFunctionPtr handler;
};

class ZUHOST_EXPORT ZuEdCommandStack : public ZuRxObject {
public:
    static ZuRxClass* desc();
    ZuRxClass* isA() const override;
    static ZuEdCommandStack* cast(ZuRxObject* object);

    // RTNORM when added; RTERROR for null names or handler, or a global name that
    // another group already holds. The four trailing arguments are kept, unused.
    virtual int addCommand(const wchar_t* group, const wchar_t* globalName,
                           const wchar_t* localName, int flags, ZuRxFunctionPtr handler,
                           void* uiContext = nullptr, int helpId = -1,
                           void* resourceHandle = nullptr, void* command = nullptr) = 0;
    // Removes every command of the group; RTNORM when the group existed.
    virtual int removeGroup(const wchar_t* group) = 0;
    // Finds a command by global or local name, ignoring case; false when none.
    virtual bool lookupCmd(const wchar_t* name, ZuEdCommandInfo* info) const = 0;
};

// The system registry, holding "DynamicLinker", "MIRL_REGISTERED_COMMANDS" and
// "ServiceDictionary".
ZUHOST_EXPORT ZuRxDictionary* zurxSysRegistry() noexcept;

ZUHOST_EXPORT bool zurxServiceIsRegistered(const wchar_t* serviceName) noexcept;
// Adds a service object under the name; returns it (owned by the service dictionary).
ZUHOST_EXPORT ZuRxObject* zurxRegisterService(const wchar_t* serviceName) noexcept;

// Loads a bundle from the host's module folder; true when it is loaded (also when it
// already was). The flags are the host's: print a message, load as by a command.
ZUHOST_EXPORT bool zurxLoadModule(const wchar_t* fileName, bool printIt, bool asCommand) noexcept;
ZUHOST_EXPORT bool zurxUnloadModule(const wchar_t* fileName) noexcept;

ZUHOST_EXPORT int zurxRegisterAppMDIAware(void* appId) noexcept;
ZUHOST_EXPORT void zurxBuildClassHierarchy() noexcept;
// The resource instance of the module being loaded; null outside a load.
ZUHOST_EXPORT void* zuedGetMirlResourceInstance() noexcept;
