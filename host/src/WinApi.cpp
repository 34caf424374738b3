/*
 * Serves registry keys and module lookups in the style of the Windows API from the current
 * HostCore. An open key is a heap-allocated handle with a path and access rights, listed in
 * liveHandles until Close. Calls on it check the handle and its rights, then look the path up
 * again in the registry tree; changes to the tree go through RegistryStore::change. Without a
 * current host, key operations give ERROR_INVALID_HANDLE and module lookups give null.
 */
#include "winapi.h"
#include "HostCore.h"

#include <dlfcn.h>

#include <cstring>
#include <unordered_set>

// What an HKEY of this host points at: the absolute path of an open key.
struct ZuRegKeyHandle {
    // A path and not a node pointer, since nodes can move or vanish when the tree changes. It is
    // counted from HKEY_CURRENT_USER, whose own path is empty.
    QStringList path;
    REGSAM access;
};

namespace {

constexpr REGSAM kQueryValue = 0x1;
constexpr REGSAM kSetValue = 0x2;
// Longest texts taken from a caller; longer ones are refused, not read to their end.
constexpr int kKeyNameLimit = 255;
constexpr std::size_t kFileNameLimit = 255;
constexpr std::size_t kPathLimit = 4096;
constexpr std::size_t kValueNameLimit = 16383;
constexpr std::size_t kValueLimit = 1 << 20;
constexpr std::size_t kProcNameLimit = 1023;

// The handles that CRegKey objects hold, so that a stray HKEY is never taken for one.
std::unordered_set<const ZuRegKeyHandle*>& liveHandles()
{
    static std::unordered_set<const ZuRegKeyHandle*> handles;
    return handles;
}

zu::RegistryStore* registry()
{
    zu::HostCore* core = zu::HostCore::current();
    return core ? &core->registry : nullptr;
}

// The absolute path of a parent key: HKEY_CURRENT_USER or an open key.
bool parentPath(HKEY parent, QStringList* path)
{
    if (parent == HKEY_CURRENT_USER) {
        path->clear();
        return true;
    }
    // Membership is tested by pointer value before the handle is dereferenced, so a closed handle
    // is refused without touching freed memory.
    if (!liveHandles().count(parent))
        return false;
    *path = parent->path;
    return true;
}

// Resolves parent and sub-key path to an absolute path; a Windows error otherwise.
LONG keyPath(HKEY parent, const wchar_t* subKey, QStringList* path)
{
    QString sub;
    // Fills path with the parent's names, to which the sub-key's are added below: {Software, App}
    // and {Prefs} give {Software, App, Prefs}. After an error the content of path is not to be
    // used.
    if (!registry() || !parentPath(parent, path))
        return ERROR_INVALID_HANDLE;
    if (!zu::readWide(subKey, kPathLimit, &sub))
        return ERROR_INVALID_PARAMETER;
    const QStringList names = zu::splitRegistryPath(sub);
    for (const QString& name : names) {
        // The limit holds for one name, apart from the limit on the whole path: 255 characters
        // pass and 256 are refused.
        if (name.size() > kKeyNameLimit)
            return ERROR_INVALID_PARAMETER;
    }
    *path += names;
    return ERROR_SUCCESS;
}

// A value name: null or empty names the key's default value.
bool valueName(const wchar_t* name, QString* out)
{
    out->clear();
    // A null name succeeds with an empty text; a name that readWide refuses is an error.
    return !name || zu::readWide(name, kValueNameLimit, out);
}

// The open key of a handle, if it may be used with the given rights.
LONG openKey(HKEY key, REGSAM rights, const zu::RegKeyNode** node)
{
    if (!registry() || !liveHandles().count(key))
        return ERROR_INVALID_HANDLE;
    // Every requested bit must be present: a key opened with 0x1 gives 0 for a request of 0x2 and
    // is denied.
    if ((key->access & rights) != rights)
        return ERROR_ACCESS_DENIED;
    *node = registry()->find(key->path);
    // A handle can outlive its key, for instance after RecurseDeleteKey through another one; the
    // lookup then finds nothing.
    return *node ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
}

// A value of the open key for reading.
LONG readValue(HKEY key, const wchar_t* name, bool dword, const zu::RegValue** value)
{
    const zu::RegKeyNode* node = nullptr;
    QString valueText;
    // Comes before the handle check, so a bad name on a closed key gives ERROR_INVALID_PARAMETER.
    if (!valueName(name, &valueText))
        return ERROR_INVALID_PARAMETER;
    const LONG opened = openKey(key, kQueryValue, &node);
    if (opened != ERROR_SUCCESS)
        return opened;
    *value = const_cast<zu::RegKeyNode*>(node)->value(valueText);
    if (!*value)
        return ERROR_FILE_NOT_FOUND;
    // *value is set even when the kind does not match, so callers use it only after ERROR_SUCCESS.
    // It points into the registry tree and must be used before the next change.
    return (*value)->isDword == dword ? ERROR_SUCCESS : ERROR_INVALID_PARAMETER;
}

// Stores a value in the open key; reaches the registry file before it returns.
LONG writeValue(HKEY key, const wchar_t* name, const zu::RegValue& newValue)
{
    const zu::RegKeyNode* node = nullptr;
    // A copy, because the callers fill in only the data and the name is added here.
    zu::RegValue value = newValue;
    if (!valueName(name, &value.name))
        return ERROR_INVALID_PARAMETER;
    const LONG opened = openKey(key, kSetValue, &node);
    if (opened != ERROR_SUCCESS)
        return opened;
    return registry()->change([&](zu::RegKeyNode& root) {
        // Looked up again from the root that change hands over, as the node from openKey is const.
        // That openKey just found this path is why target is used without a null test.
        zu::RegKeyNode* target = root.find(key->path);
        // The whole value is replaced, so writing a DWORD over a string also changes the kind.
        if (zu::RegValue* existing = target->value(value.name))
            *existing = value;
        else
            target->values.push_back(value);
        return ERROR_SUCCESS;
    });
}

} // namespace

CRegKey::CRegKey() noexcept
    : m_hKey(nullptr)
{
}

CRegKey::~CRegKey()
{
    Close();
}

LONG CRegKey::Open(HKEY parent, const wchar_t* path, REGSAM access) noexcept
{
    QStringList full;
    const LONG status = keyPath(parent, path, &full);
    if (status != ERROR_SUCCESS)
        return status;
    // keyPath has already made sure that a registry exists. The key must exist too, as Open
    // creates nothing.
    if (!registry()->find(full))
        return ERROR_FILE_NOT_FOUND;
    // Only now is the old key given up: a failed Open leaves it open, and parent may be this
    // object's own handle, because its path was copied into full.
    Close();
    m_hKey = new ZuRegKeyHandle { full, access };
    liveHandles().insert(m_hKey);
    return ERROR_SUCCESS;
}

LONG CRegKey::Create(HKEY parent, const wchar_t* path, wchar_t*, DWORD, REGSAM access, void*,
    DWORD* disposition) noexcept
{
    QStringList full;
    LONG status = keyPath(parent, path, &full);
    if (status != ERROR_SUCCESS)
        return status;
    const bool existed = registry()->find(full) != nullptr;
    // An existing key is opened without a registry change. The unnamed parameters are ignored, and
    // the parent's access rights are not consulted.
    if (!existed) {
        status = registry()->change([&](zu::RegKeyNode& root) {
            root.createPath(full);
            return ERROR_SUCCESS;
        });
        if (status != ERROR_SUCCESS)
            return status;
    }
    // Written only on success, and from existed, because after the creation both cases look alike.
    if (disposition)
        *disposition = existed ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
    Close();
    m_hKey = new ZuRegKeyHandle { full, access };
    liveHandles().insert(m_hKey);
    return ERROR_SUCCESS;
}

LONG CRegKey::Close() noexcept
{
    // Only a handle still in the set is deleted, so a handle value that was already closed is not
    // freed twice. Closing with nothing open also succeeds.
    if (m_hKey && liveHandles().erase(m_hKey))
        delete m_hKey;
    m_hKey = nullptr;
    return ERROR_SUCCESS;
}

LONG CRegKey::QueryStringValue(const wchar_t* name, wchar_t* value, ULONG* chars) noexcept
{
    if (!chars)
        return ERROR_INVALID_PARAMETER;
    const zu::RegValue* stored = nullptr;
    const LONG status = readValue(m_hKey, name, false, &stored);
    if (status != ERROR_SUCCESS)
        return status;
    // Counted with the terminator, as is *chars on the way in and out: "abc" needs 4, so a buffer
    // of 3 gets ERROR_MORE_DATA, *chars becomes 4 and the buffer stays unwritten.
    const ULONG needed = ULONG(zu::wideLength(stored->text)) + 1;
    // Without a buffer the call only tells the size.
    if (value && *chars < needed) {
        *chars = needed;
        return ERROR_MORE_DATA;
    }
    if (value)
        zu::writeWide(stored->text, value, needed);
    *chars = needed;
    return ERROR_SUCCESS;
}

LONG CRegKey::QueryDWORDValue(const wchar_t* name, DWORD& value) noexcept
{
    const zu::RegValue* stored = nullptr;
    const LONG status = readValue(m_hKey, name, true, &stored);
    // On failure value keeps what the caller had in it. A string stored under the name gives
    // ERROR_INVALID_PARAMETER.
    if (status == ERROR_SUCCESS)
        value = stored->dword;
    return status;
}

LONG CRegKey::SetStringValue(const wchar_t* name, const wchar_t* value) noexcept
{
    zu::RegValue newValue;
    // A text past kValueLimit, 1048576 characters, is refused before the key is looked at.
    if (!zu::readWide(value, kValueLimit, &newValue.text))
        return ERROR_INVALID_PARAMETER;
    return writeValue(m_hKey, name, newValue);
}

LONG CRegKey::SetDWORDValue(const wchar_t* name, DWORD value) noexcept
{
    zu::RegValue newValue;
    newValue.isDword = true;
    newValue.dword = value;
    return writeValue(m_hKey, name, newValue);
}

LONG CRegKey::DeleteValue(const wchar_t* name) noexcept
{
    const zu::RegKeyNode* node = nullptr;
    QString valueText;
    if (!valueName(name, &valueText))
        return ERROR_INVALID_PARAMETER;
    // Called for its checks alone: the node is not used, and the lambda finds the key again in the
    // root it may modify.
    const LONG opened = openKey(m_hKey, kSetValue, &node);
    if (opened != ERROR_SUCCESS)
        return opened;
    return registry()->change([&](zu::RegKeyNode& root) {
        std::vector<zu::RegValue>& values = root.find(m_hKey->path)->values;
        for (auto it = values.begin(); it != values.end(); ++it) {
            if (it->name.compare(valueText, Qt::CaseInsensitive) == 0) {
                // Erasing invalidates the iterator, so the loop has to end here.
                values.erase(it);
                return ERROR_SUCCESS;
            }
        }
        return ERROR_FILE_NOT_FOUND;
    });
}

LONG CRegKey::RecurseDeleteKey(const wchar_t* subKey) noexcept
{
    const zu::RegKeyNode* node = nullptr;
    // The right to set values on this key covers the deletion; the sub-key's own rights are not
    // asked for.
    const LONG opened = openKey(m_hKey, kSetValue, &node);
    if (opened != ERROR_SUCCESS)
        return opened;
    QStringList path;
    const LONG status = keyPath(m_hKey, subKey, &path);
    if (status != ERROR_SUCCESS)
        return status;
    // Equal lengths mean that subKey named nothing below this key. Without this test takeLast
    // would cut the key's own name and the key would delete itself.
    if (path.size() == m_hKey->path.size())
        return ERROR_INVALID_PARAMETER;
    const QString last = path.takeLast();
    return registry()->change([&](zu::RegKeyNode& root) {
        // For key {Software, App} and sub-key {Prefs}, path is now {Software, App} and last is
        // Prefs. A longer sub-path may have no such parent, hence the null test.
        zu::RegKeyNode* parent = root.find(path);
        if (!parent)
            return ERROR_FILE_NOT_FOUND;
        std::vector<zu::RegKeyNode>& children = parent->children;
        for (auto it = children.begin(); it != children.end(); ++it) {
            if (it->name.compare(last, Qt::CaseInsensitive) == 0) {
                // Nodes hold their children by value, so this one erase removes the whole subtree.
                // Handles open on it stay in liveHandles, but their lookups find no key from then
                // on.
                children.erase(it);
                return ERROR_SUCCESS;
            }
        }
        return ERROR_FILE_NOT_FOUND;
    });
}

HMODULE GetModuleHandle(const wchar_t* moduleName) noexcept
{
    zu::HostCore* core = zu::HostCore::current();
    QString name;
    if (!core || !zu::readWide(moduleName, kFileNameLimit, &name))
        return nullptr;
    // The result is an id that GetProcAddress gives to byAppId, not a dlopen handle, so it must
    // not be passed to dlsym directly.
    return reinterpret_cast<HMODULE>(core->modules.find(name));
}

FARPROC GetProcAddress(HMODULE module, const char* procName) noexcept
{
    zu::HostCore* core = zu::HostCore::current();
    const zu::LoadedModule* loaded = core ? core->modules.byAppId(module) : nullptr;
    // strnlen reads at most 1024 bytes, one past the limit, which is enough to tell a name of 1023
    // characters from a longer one.
    if (!loaded || !procName || strnlen(procName, kProcNameLimit + 1) > kProcNameLimit)
        return nullptr;
    // A symbol that is not found comes back as null. dlsym also searches the libraries the module
    // depends on, so a hit need not be defined in the module itself.
    return reinterpret_cast<FARPROC>(dlsym(loaded->handle, procName));
}
