#pragma once

// The host's side of the runtime: the system registry and what it holds.

#include "zurxapi.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

namespace zu {

struct HostCore;

// What zurxRegisterService puts into the service dictionary.
class ServiceObject : public ZuRxObject {
public:
    static ZuRxClass* desc();
    ZuRxClass* isA() const override;
};

class HostCommandStack : public ZuEdCommandStack {
public:
    int addCommand(const wchar_t* group, const wchar_t* globalName, const wchar_t* localName,
        int flags, ZuRxFunctionPtr handler, void* uiContext, int helpId, void* resourceHandle,
        void* command) override;
    int removeGroup(const wchar_t* group) override;
    bool lookupCmd(const wchar_t* name, ZuEdCommandInfo* info) const override;

    ZuRxFunctionPtr handler(const QString& name) const;
    QStringList globalNames() const;
    // Takes out the commands whose handlers lie in the given loaded image, so that
    // none can be run once it is unmapped; returns their names.
    QStringList removeCommandsIn(const void* imageBase);

private:
    struct Command {
        std::wstring group, globalName, localName;
        QString global, local;
        int flags;
        ZuRxFunctionPtr handler;
        void* uiContext;
        int helpId;
        void* resourceHandle;
        void* command;
    };
    const Command* find(const QString& name) const;
    std::vector<Command> m_commands;
};

class HostLinker : public ZuRxDynamicLinker {
public:
    explicit HostLinker(HostCore& core);
    bool allowUnload(void* appId) override;
    bool loadModule(const wchar_t* fileName, bool printIt, bool asCommand) override;
    bool unloadModule(const wchar_t* fileName) override;

private:
    HostCore& m_core;
};

// The system registry with its three entries, which it owns.
struct Runtime {
    explicit Runtime(HostCore& core);
    std::unique_ptr<ZuRxDictionary> registry;
    HostLinker* linker;
    HostCommandStack* commands;
    ZuRxDictionary* services;
};

// Host text from a host call's wide text, read no further than `limit` characters;
// false for null or longer text.
bool readWide(const wchar_t* text, std::size_t limit, QString* out);

// The number of wide characters that hold `text`, without a terminator.
std::size_t wideLength(const QString& text);

// Copies `text` into a caller's wide area of `capacity` characters (at least one):
// as much as fits with the terminator, which is always written.
void writeWide(const QString& text, wchar_t* out, std::size_t capacity);

} // namespace zu
