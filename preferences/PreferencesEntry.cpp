// The bundle's entry points. No exception leaves them: the host calls them through C.

#include "PreferencesDialog.h"

#include <ZuxTranslatorRegisterer.h>
#include <zuedapi.h>
#include <zurxapi.h>

#include <QApplication>

#include <memory>

#define ZUPREFERENCES_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

const wchar_t kServiceName[] = L"PREFERENCESUI";

// The bundle's texts in the UI language while it is loaded.
std::unique_ptr<ZuxTranslatorRegisterer> translations;

void registerService()
{
    if (!zurxServiceIsRegistered(kServiceName))
        zurxRegisterService(kServiceName);
}

void removeService()
{
    ZuRxDictionary* registry = zurxSysRegistry();
    ZuRxDictionary* services
        = registry ? ZuRxDictionary::cast(registry->at(L"ServiceDictionary")) : nullptr;
    if (services)
        delete services->remove(kServiceName);
}

} // namespace

ZUPREFERENCES_EXPORT int zurxEntryPoint(int message, void* /*appId*/)
{
    try {
        if (message == kZuLoadModuleMsg) {
            translations
                = std::make_unique<ZuxTranslatorRegisterer>(QStringLiteral("ZuPreferencesUi"));
            registerService();
        } else if (message == kZuUnloadModuleMsg) {
            removeService();
            translations.reset();
        }
    } catch (...) {
    }
    return 0;
}

// Opens the modal Preferences dialog on the host's main window.
ZUPREFERENCES_EXPORT int zurxCommand()
{
    try {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return 0; // no widgets without a widget application
        QWidget* parent = QWidget::find(WId(pokw_mirlMainWnd()));
        PreferencesDialog dialog(parent);
        dialog.exec();
    } catch (...) {
    }
    return 0;
}
