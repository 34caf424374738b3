#pragma once

// The Windows-style compatibility layer offered with the host: a per-user registry
// through CRegKey, module look-up, and wide-text numbers.

#include "ZuExport.h"

#include <cstdint>

using DWORD = std::uint32_t;
using ULONG = std::uint32_t;
using LONG = std::int32_t;
using REGSAM = std::uint32_t;
using HKEY = struct ZuRegKeyHandle*;
using HMODULE = struct ZuModuleHandle*;
using FARPROC = void (*)();

#define HKEY_CURRENT_USER (reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000001u)))

constexpr REGSAM KEY_READ = 0x20019;
constexpr REGSAM KEY_WRITE = 0x20006;
constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_ACCESS_DENIED = 5;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_MORE_DATA = 234;
constexpr LONG ERROR_CANTWRITE = 1013;

// A key of the per-user registry. Paths are separated by '\'. Values are typed:
// reading a value as another type fails with ERROR_INVALID_PARAMETER. Writes reach
// the registry file at once (atomically).
class ZUHOST_EXPORT CRegKey {
public:
    CRegKey() noexcept;
    ~CRegKey();
    CRegKey(const CRegKey&) = delete;
    CRegKey& operator=(const CRegKey&) = delete;

    LONG Open(HKEY parent, const wchar_t* path, REGSAM access = KEY_READ | KEY_WRITE) noexcept;
    LONG Create(HKEY parent, const wchar_t* path, wchar_t* keyClass = nullptr,
                DWORD options = REG_OPTION_NON_VOLATILE, REGSAM access = KEY_READ | KEY_WRITE,
                void* security = nullptr, DWORD* disposition = nullptr) noexcept;
    LONG Close() noexcept;

    // name null or empty: the key's default value. *chars is the buffer size in
    // characters including the terminator; on ERROR_MORE_DATA it holds the size
    // needed and nothing is written.
    LONG QueryStringValue(const wchar_t* name, wchar_t* value, ULONG* chars) noexcept;
    LONG QueryDWORDValue(const wchar_t* name, DWORD& value) noexcept;
    LONG SetStringValue(const wchar_t* name, const wchar_t* value) noexcept;
    LONG SetDWORDValue(const wchar_t* name, DWORD value) noexcept;
    LONG DeleteValue(const wchar_t* name) noexcept;
    // Deletes a direct sub-key and everything below it.
    LONG RecurseDeleteKey(const wchar_t* subKey) noexcept;

    HKEY m_hKey;
};

// A loaded bundle, by its file name ("ZuPreferencesUi.bundle"); null when not loaded.
ZUHOST_EXPORT HMODULE GetModuleHandle(const wchar_t* moduleName) noexcept;
ZUHOST_EXPORT FARPROC GetProcAddress(HMODULE module, const char* procName) noexcept;

// Leading decimal number of a wide text, read as in the "C" locale; 0 when none.
// ms_wtoi saturates at the int range.
ZUHOST_EXPORT int ms_wtoi(const wchar_t* text) noexcept;
ZUHOST_EXPORT double ms_wtof(const wchar_t* text) noexcept;
