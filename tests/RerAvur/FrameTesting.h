#pragma once

// Helpers of the frame tests: the remembered page in the registry, and the dialog's
// tab widget and buttons as a test reaches them from outside.

#include "../support/TestHost.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <winapi.h>
#include <zudbapi.h>

#include <functional>
#include <optional>
#include <string>

namespace frametest {

inline std::wstring profilesPath()
{
    return std::wstring(zudbHostApplicationServices()->productRegistryRoot()) + L"\\Profiles";
}

inline std::wstring dialogKeyPath(const QString& profile)
{
    return profilesPath() + L"\\" + profile.toStdWString() + L"\\Dialogs\\DrawingSettingsDialog";
}

// A null name removes the default value that names the current profile.
inline bool setProfileName(const QString& name)
{
    CRegKey key;
    if (key.Create(HKEY_CURRENT_USER, profilesPath().c_str()) != ERROR_SUCCESS)
        return false;
    if (name.isNull())
        return key.DeleteValue(nullptr) == ERROR_SUCCESS;
    return key.SetStringValue(nullptr, name.toStdWString().c_str()) == ERROR_SUCCESS;
}

inline bool removeProfilesKey()
{
    CRegKey key;
    return key.Open(HKEY_CURRENT_USER, zudbHostApplicationServices()->productRegistryRoot())
        == ERROR_SUCCESS
        && key.RecurseDeleteKey(L"Profiles") == ERROR_SUCCESS;
}

inline bool setActiveTab(const QString& profile, DWORD value)
{
    CRegKey key;
    return key.Create(HKEY_CURRENT_USER, dialogKeyPath(profile).c_str()) == ERROR_SUCCESS
        && key.SetDWORDValue(L"ActiveTab", value) == ERROR_SUCCESS;
}

inline bool removeActiveTab(const QString& profile)
{
    CRegKey key;
    return key.Open(HKEY_CURRENT_USER, dialogKeyPath(profile).c_str()) == ERROR_SUCCESS
        && key.DeleteValue(L"ActiveTab") == ERROR_SUCCESS;
}

// Nothing when the key or the value is missing.
inline std::optional<DWORD> activeTab(const QString& profile)
{
    CRegKey key;
    DWORD value = 0;
    if (key.Open(HKEY_CURRENT_USER, dialogKeyPath(profile).c_str()) != ERROR_SUCCESS
        || key.QueryDWORDValue(L"ActiveTab", value) != ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

inline QTabWidget* tabsOf(QWidget* dialog)
{
    return dialog->findChild<QTabWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

// The dialog's own button row; pages have button boxes of their own further down.
inline QDialogButtonBox* buttonBoxOf(QWidget* dialog)
{
    return dialog->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
}

inline QPushButton* buttonOf(QWidget* dialog, QDialogButtonBox::StandardButton which)
{
    QDialogButtonBox* box = buttonBoxOf(dialog);
    return box ? box->button(which) : nullptr;
}

// A field found by the label that is its buddy.
template <class Field = QLineEdit> Field* fieldOfLabel(QWidget* root, const QString& text)
{
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (label->text() == text)
            return qobject_cast<Field*>(label->buddy());
    }
    return nullptr;
}

inline void clickTab(QWidget* dialog, int index)
{
    QTabBar* bar = tabsOf(dialog)->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

// Runs the dialog modally; `action` drives it once it shows, and the watcher then
// rejects whatever the action left open.
inline int runModal(
    zutest::ModalWatcher& watcher, QDialog& dialog, std::function<void(QDialog*)> action)
{
    watcher.onNextDialog([action](QWidget* widget) { action(static_cast<QDialog*>(widget)); });
    return dialog.exec();
}

} // namespace frametest
