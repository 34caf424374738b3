#include "RerAvurApp.h"

#include "RerAvurDialog.h"
#include "RerAvurResourceHelper.h"

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include <Zux.h>
#include <ZuxTranslatorRegisterer.h>
#include <winapi.h>
#include <zudbapi.h>
#include <zuedapi.h>
#include <zurxapi.h>

#include <exception>
#include <memory>
#include <optional>

std::wstring gszErroneousSysvar;

namespace {

const wchar_t kSource[] = L"RerAvur/Source/RerAvurApp";
const wchar_t kCommandGroup[] = L"MIRL_RERAVUR";
const wchar_t kServiceName[] = L"MirlRerAvur";
const wchar_t kActiveTab[] = L"ActiveTab";
constexpr REGSAM kKeyAccess = KEY_READ | KEY_WRITE;
constexpr int kLocalNameId = 100;
constexpr int kLocalTabNameId = 101;
constexpr int kTabPromptId = 102;
constexpr std::size_t kProfileNameSize = 1024;
constexpr std::size_t kReplySize = 256;

// The module's translations are in force while this holds a registerer.
std::unique_ptr<ZuxTranslatorRegisterer> translator;

void reportAssertion(const std::wstring& condition, int line)
{
    zuutAssertMessage(condition.c_str(), kSource, line, nullptr);
}

// The host calls in through C functions: an exception has to end here, as a report,
// instead of unwinding into the host and ending the process.
template <class Body> void runGuarded(Body body, int line) noexcept
{
    try {
        body();
    } catch (const std::exception& e) {
        reportAssertion(Zux::StrConvert(QString::fromUtf8(e.what())), line);
    } catch (...) {
        reportAssertion(L"unknown exception", line);
    }
}

// A system registry entry of the expected class. The host is meant to provide all
// three; a missing one is reported and the caller skips its step.
template <class Entry> Entry* registryEntry(const wchar_t* name, int line)
{
    ZuRxDictionary* registry = zurxSysRegistry();
    Entry* entry = registry ? Entry::cast(registry->at(name)) : nullptr;
    if (!entry)
        reportAssertion(std::wstring(name) + L" != NULL", line);
    return entry;
}

std::wstring localCommandName(int id)
{
    return Zux::StrConvert(RerAvurResourceHelper().loadString(id));
}

void addCommand(const wchar_t* globalName, const std::wstring& localName, ZuRxFunctionPtr handler)
{
    if (auto* commands = registryEntry<ZuEdCommandStack>(L"MIRL_REGISTERED_COMMANDS", __LINE__))
        commands->addCommand(kCommandGroup, globalName, localName.c_str(), 1, handler, nullptr, -1,
            nullptr, nullptr);
}

void loadModule(void* appId)
{
    if (auto* linker = registryEntry<ZuRxDynamicLinker>(L"DynamicLinker", __LINE__))
        linker->allowUnload(appId);
    if (!zuedGetMirlResourceInstance())
        reportAssertion(L"zuedGetMirlResourceInstance() != NULL", __LINE__);
    zurxRegisterAppMDIAware(appId);
    // Before the names are loaded, so that the local names are the translated ones.
    translator = std::make_unique<ZuxTranslatorRegisterer>(QStringLiteral("RerAvur"));
    const std::wstring localName = localCommandName(kLocalNameId);
    const std::wstring localTabName = localCommandName(kLocalTabNameId);
    addCommand(L"DSETTINGS", localName, launchRerAvurCmd);
    addCommand(L"+DSETTINGS", localTabName, launchRerAvurTabCmd);
    if (!zurxServiceIsRegistered(kServiceName))
        zurxRegisterService(kServiceName);
    zurxBuildClassHierarchy();
}

void unloadModule()
{
    if (auto* services = registryEntry<ZuRxDictionary>(L"ServiceDictionary", __LINE__))
        delete services->remove(kServiceName);
    if (auto* commands = registryEntry<ZuEdCommandStack>(L"MIRL_REGISTERED_COMMANDS", __LINE__))
        commands->removeGroup(kCommandGroup);
    translator.reset();
}

// A dialog that cannot be built is said where the user gave the command; the
// exception goes on to the assertion report. `commandId` names the command.
void sayNotOpened(int commandId)
{
    const QString line = QCoreApplication::translate("RerAvurApp",
        "%1: the Drafting Settings dialog could not be opened.")
                             .arg(RerAvurResourceHelper().loadString(commandId));
    zuedPrompt(Zux::StrConvert(line).c_str());
}

// The handlers ignore the result; OK has already stored the page and DIASTAT.
void runDialog(int tab, int commandId)
{
    std::optional<RerAvurDialog> dialog;
    try {
        dialog.emplace(tab, QWidget::find(pokw_mirlMainWnd()));
    } catch (...) {
        sayNotOpened(commandId);
        throw;
    }
    dialog->exec();
}

// The helper's callers number the pages their own way: 4, 5 and 6 move, every
// other value passes unchanged.
int remappedTab(int parsed)
{
    switch (parsed) {
    case 4:
        return 5;
    case 5:
        return 3;
    case 6:
        return 4;
    default:
        return parsed;
    }
}

// The default value of the Profiles key names the current profile. A name that
// would step into another key (empty, or holding a separator) is not used.
bool currentProfileKeyPath(std::wstring& path)
{
    ZuDbHostApplicationServices* services = zudbHostApplicationServices();
    const wchar_t* root = services ? services->productRegistryRoot() : nullptr;
    if (!root)
        return false;
    path = root;
    path += L"\\Profiles";

    CRegKey profiles;
    if (profiles.Open(HKEY_CURRENT_USER, path.c_str(), kKeyAccess) != ERROR_SUCCESS)
        return false;
    wchar_t profile[kProfileNameSize] = {};
    ULONG chars = kProfileNameSize;
    const bool named = profiles.QueryStringValue(nullptr, profile, &chars) == ERROR_SUCCESS;
    profiles.Close();
    if (!named)
        return false;
    profile[kProfileNameSize - 1] = L'\0';
    const std::wstring name = profile;
    if (name.empty() || name.find(L'\\') != std::wstring::npos)
        return false;

    path += L'\\';
    path += name;
    path += L"\\Dialogs\\DrawingSettingsDialog";
    return true;
}

} // namespace

bool tabInRegistry(int& tab, bool write)
{
    if (!write)
        tab = 0;
    std::wstring path;
    if (!currentProfileKeyPath(path))
        return false;

    CRegKey key;
    if (key.Open(HKEY_CURRENT_USER, path.c_str(), kKeyAccess) == ERROR_SUCCESS) {
        if (write) {
            key.SetDWORDValue(kActiveTab, static_cast<DWORD>(tab));
        } else {
            DWORD value = 0;
            if (key.QueryDWORDValue(kActiveTab, value) == ERROR_SUCCESS)
                tab = static_cast<int>(value);
        }
        key.Close();
        return true;
    }
    key.Close();
    if (!write)
        return false;
    if (key.Create(HKEY_CURRENT_USER, path.c_str(), nullptr, REG_OPTION_NON_VOLATILE, kKeyAccess)
        == ERROR_SUCCESS) {
        key.SetDWORDValue(kActiveTab, static_cast<DWORD>(tab));
        key.Close();
        return true;
    }
    tab = 0;
    return false;
}

void launchRerAvurCmdTab(int tab)
{
    runGuarded([tab] { runDialog(tab, kLocalNameId); }, __LINE__);
}

void launchRerAvurCmd()
{
    runGuarded(
        [] {
            int tab = 0;
            tabInRegistry(tab, false);
            runDialog(tab, kLocalNameId);
        },
        __LINE__);
}

void launchRerAvurTabCmd()
{
    runGuarded(
        [] {
            const std::wstring prompt
                = Zux::StrConvert(RerAvurResourceHelper().loadString(kTabPromptId));
            wchar_t reply[kReplySize] = {};
            if (zuedGetString(0, prompt.c_str(), reply) == RTCAN)
                return;
            reply[kReplySize - 1] = L'\0';
            // toInt reads 0 for an empty reply and for any text that is not an integer.
            runDialog(Zux::StrConvert(reply).toInt(nullptr, 10), kLocalTabNameId);
        },
        __LINE__);
}

extern "C" {

int zurxEntryPoint(int message, void* appId)
{
    runGuarded(
        [message, appId] {
            if (message == kZuLoadModuleMsg)
                loadModule(appId);
            else if (message == kZuUnloadModuleMsg)
                unloadModule();
        },
        __LINE__);
    return 0;
}

int zurxCommand()
{
    launchRerAvurCmd();
    return 0;
}

void RerAvurTabCreateHelper(const wchar_t* arg)
{
    launchRerAvurCmdTab((arg && *arg) ? remappedTab(ms_wtoi(arg)) : 0);
}

} // extern "C"
