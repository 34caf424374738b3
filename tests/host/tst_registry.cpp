/*
 * Checks the registry calls that the host offers through CRegKey: opening, creating, reading,
 * writing and deleting keys and values. The tests work below one product root, and those that need
 * a host start their own, so nothing carries over from one test to the next. Writes here are made
 * outside a command and are therefore saved, or refused, within the call. Much of the checking is
 * about what a failed call leaves alone: the open key, the caller's buffer and the stored values.
 */
#include <TestHost.h>

#include <winapi.h>
#include <zudbapi.h>

#include <QtTest>

#include <string>

namespace {

// The first test compares this with the root the host reports. The other tests build their paths
// on it, so a change of the host's root has to be made here too.
const std::wstring kRoot = L"Software\\Zu\\Drafting\\R1";

// Returns a temporary string. Calling c_str() on it within the same statement is fine, but the
// pointer must not be kept beyond that statement.
std::wstring path(const wchar_t* below)
{
    return kRoot + L"\\" + below;
}

} // namespace

class tst_Registry : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression("QObject::connect")); }

    void firstStartMakesTheProfilesKey();
    void openFailsForAMissingKeyAndKeepsTheOpenOne();
    void createMakesEveryMissingKey();
    void keyAndValueNamesIgnoreCase();
    void queryStringHonoursTheBufferSize_data();
    void queryStringHonoursTheBufferSize();
    void valuesAreTyped();
    void deletingValuesAndKeys();
    void writesSurviveARestart();
    void badHandlesAndArgumentsAreRefused();
    void aKeyOpenedForReadingRefusesWrites();
    void aFailedFileWriteChangesNothing();
};

// A new host has to create Profiles, with its default value naming the current profile, and the
// key of that profile, and it has to write them to registry.json without being asked.
void tst_Registry::firstStartMakesTheProfilesKey()
{
    zutest::TestHost host;
    QCOMPARE(QString::fromWCharArray(zudbHostApplicationServices()->productRegistryRoot()),
        QString::fromStdWString(kRoot));
    CRegKey key;
    QCOMPARE(key.Open(HKEY_CURRENT_USER, path(L"Profiles").c_str(), 0x2001F), ERROR_SUCCESS);
    wchar_t name[1024] = {};
    // Goes in as the room in the buffer, counted in characters and not bytes, and comes out as the
    // length used. "Default" has 7 characters, and with the terminator that makes 8.
    ULONG size = 1024;
    // A null name asks for the default value of the key.
    QCOMPARE(key.QueryStringValue(nullptr, name, &size), ERROR_SUCCESS);
    QCOMPARE(QString::fromWCharArray(name), QString("Default"));
    QCOMPARE(size, ULONG(8));
    QCOMPARE(key.Open(HKEY_CURRENT_USER, path(L"Profiles\\Default").c_str()), ERROR_SUCCESS);
    QVERIFY(QFile::exists(host.profileDir() + "/registry.json"));
}

void tst_Registry::openFailsForAMissingKeyAndKeepsTheOpenOne()
{
    zutest::TestHost host;
    CRegKey key;
    QCOMPARE(key.Open(HKEY_CURRENT_USER, path(L"Profiles\\Nobody").c_str()), ERROR_FILE_NOT_FOUND);
    // A failed Open on a fresh object leaves it without a handle.
    QVERIFY(!key.m_hKey);
    QCOMPARE(key.Open(HKEY_CURRENT_USER, path(L"Profiles").c_str()), ERROR_SUCCESS);
    // The object is open on Profiles by now, and a failed Open must not close or replace that key.
    QCOMPARE(key.Open(HKEY_CURRENT_USER, L"Software\\Nothing"), ERROR_FILE_NOT_FOUND);
    DWORD ignored = 0;
    // The answer is that the value is missing. A closed key would give ERROR_INVALID_HANDLE
    // instead, so this tells the two states apart.
    QCOMPARE(key.QueryDWORDValue(L"none", ignored), ERROR_FILE_NOT_FOUND);
    wchar_t name[16] = {};
    ULONG size = 16;
    QCOMPARE(key.QueryStringValue(L"", name, &size), ERROR_SUCCESS);
}

// One call has to create the whole chain, here Dialogs and DrawingSettingsDialog below the
// existing Default key. The disposition refers to the last key of the path: new on the first call,
// existing on the second, with the value stored in between still there.
void tst_Registry::createMakesEveryMissingKey()
{
    zutest::TestHost host;
    CRegKey key;
    DWORD disposition = 0;
    const std::wstring dialogs = path(L"Profiles\\Default\\Dialogs\\DrawingSettingsDialog");
    QCOMPARE(key.Create(HKEY_CURRENT_USER, dialogs.c_str(), nullptr, REG_OPTION_NON_VOLATILE,
                 0x2001F, nullptr, &disposition),
        ERROR_SUCCESS);
    QCOMPARE(disposition, REG_CREATED_NEW_KEY);
    QCOMPARE(key.SetDWORDValue(L"ActiveTab", 3), ERROR_SUCCESS);

    CRegKey again;
    QCOMPARE(again.Create(HKEY_CURRENT_USER, dialogs.c_str(), nullptr, REG_OPTION_NON_VOLATILE,
                 0x2001F, nullptr, &disposition),
        ERROR_SUCCESS);
    QCOMPARE(disposition, REG_OPENED_EXISTING_KEY);
    DWORD tab = 0;
    QCOMPARE(again.QueryDWORDValue(L"ActiveTab", tab), ERROR_SUCCESS);
    QCOMPARE(tab, DWORD(3));

    // Relative to an open key.
    CRegKey child;
    QCOMPARE(child.Create(key.m_hKey, L"Sub\\Leaf"), ERROR_SUCCESS);
    // Opens the same key by its full path, which proves that the relative path was resolved below
    // the parent key and not below the root.
    QCOMPARE(child.Open(HKEY_CURRENT_USER, (dialogs + L"\\Sub\\Leaf").c_str()), ERROR_SUCCESS);
}

// Writing under a second spelling has to replace the value, and reading under a third has to find
// it. Had the spellings been kept apart, the query could have given 2 or found nothing.
void tst_Registry::keyAndValueNamesIgnoreCase()
{
    zutest::TestHost host;
    CRegKey key;
    QCOMPARE(key.Open(HKEY_CURRENT_USER, L"software\\ZU\\drafting\\r1\\PROFILES\\default"),
        ERROR_SUCCESS);
    QCOMPARE(key.SetDWORDValue(L"ActiveTab", 2), ERROR_SUCCESS);
    QCOMPARE(key.SetDWORDValue(L"ACTIVETAB", 4), ERROR_SUCCESS);
    DWORD tab = 0;
    QCOMPARE(key.QueryDWORDValue(L"activetab", tab), ERROR_SUCCESS);
    QCOMPARE(tab, DWORD(4));
}

// The value is "Drawn", 5 characters plus the terminator, so 6 is the smallest size that works and
// 5 the largest that fails.
void tst_Registry::queryStringHonoursTheBufferSize_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("status");
    QTest::newRow("room to spare") << 64 << int(ERROR_SUCCESS);
    QTest::newRow("exactly enough") << 6 << int(ERROR_SUCCESS);
    QTest::newRow("no room for the terminator") << 5 << int(ERROR_MORE_DATA);
    QTest::newRow("one character") << 1 << int(ERROR_MORE_DATA);
    QTest::newRow("zero") << 0 << int(ERROR_MORE_DATA);
}

void tst_Registry::queryStringHonoursTheBufferSize()
{
    QFETCH(int, size);
    QFETCH(int, status);
    zutest::TestHost host;
    CRegKey key;
    QCOMPARE(key.Open(HKEY_CURRENT_USER, path(L"Profiles").c_str()), ERROR_SUCCESS);
    QCOMPARE(key.SetStringValue(L"Name", L"Drawn"), ERROR_SUCCESS);

    wchar_t buffer[64];
    // The buffer really has 64 characters whatever size is passed on. A write past the stated size
    // thus lands inside the array, where the '#' marks reveal it.
    std::fill(std::begin(buffer), std::end(buffer), L'#');
    ULONG chars = ULONG(size);
    QCOMPARE(key.QueryStringValue(L"Name", buffer, &chars), LONG(status));
    // The size needed is reported on failure as well as on success, so a caller can allocate that
    // much and ask again.
    QCOMPARE(chars, ULONG(6));
    if (status == ERROR_SUCCESS) {
        QCOMPARE(QString::fromWCharArray(buffer), QString("Drawn"));
        // Index 6 is the first place behind the terminator. It has to be untouched even when 64
        // was passed, so the rest of the buffer is not filled up.
        QCOMPARE(buffer[6], L'#');
    } else {
        // When the room is too small nothing is written at all, not even a shortened text.
        QVERIFY(
            std::all_of(std::begin(buffer), std::end(buffer), [](wchar_t c) { return c == L'#'; }));
    }
    // Without a buffer the call tells the size needed.
    chars = 0;
    QCOMPARE(key.QueryStringValue(L"Name", nullptr, &chars), ERROR_SUCCESS);
    QCOMPARE(chars, ULONG(6));
}

void tst_Registry::valuesAreTyped()
{
    zutest::TestHost host;
    CRegKey key;
    QCOMPARE(key.Open(HKEY_CURRENT_USER, path(L"Profiles").c_str()), ERROR_SUCCESS);
    // The largest DWORD. It would come back as -1 or fail if the value passed through a signed
    // 32-bit number on its way.
    QCOMPARE(key.SetDWORDValue(L"Big", 4294967295u), ERROR_SUCCESS);
    DWORD value = 0;
    QCOMPARE(key.QueryDWORDValue(L"Big", value), ERROR_SUCCESS);
    QCOMPARE(value, DWORD(4294967295u));

    wchar_t text[16];
    ULONG chars = 16;
    // The value exists but has the other type, so the answer differs from the one for a missing
    // value, and no conversion to text takes place.
    QCOMPARE(key.QueryStringValue(L"Big", text, &chars), ERROR_INVALID_PARAMETER);
    value = 7;
    // The default value of Profiles is a string, so asking for it as a number is refused. The
    // variable keeps its 7, because a failed query must not write to the output.
    QCOMPARE(key.QueryDWORDValue(nullptr, value), ERROR_INVALID_PARAMETER);
    QCOMPARE(value, DWORD(7));
    QCOMPARE(key.QueryDWORDValue(L"Missing", value), ERROR_FILE_NOT_FOUND);
    QCOMPARE(key.QueryStringValue(L"Big", text, nullptr), ERROR_INVALID_PARAMETER);
}

// Deletes a value and then a key that still has a key below it, each under another spelling and
// each twice, since the second try has to report that nothing was found.
void tst_Registry::deletingValuesAndKeys()
{
    zutest::TestHost host;
    CRegKey key;
    QCOMPARE(key.Create(HKEY_CURRENT_USER, path(L"Scratch\\A\\B").c_str()), ERROR_SUCCESS);
    QCOMPARE(key.SetDWORDValue(L"X", 1), ERROR_SUCCESS);
    QCOMPARE(key.DeleteValue(L"x"), ERROR_SUCCESS);
    QCOMPARE(key.DeleteValue(L"x"), ERROR_FILE_NOT_FOUND);

    CRegKey scratch;
    QCOMPARE(scratch.Open(HKEY_CURRENT_USER, path(L"Scratch").c_str()), ERROR_SUCCESS);
    QCOMPARE(scratch.RecurseDeleteKey(L"a"), ERROR_SUCCESS);
    QCOMPARE(scratch.RecurseDeleteKey(L"a"), ERROR_FILE_NOT_FOUND);
    // A key still open on what was deleted finds nothing there.
    DWORD value = 0;
    QCOMPARE(key.QueryDWORDValue(L"X", value), ERROR_FILE_NOT_FOUND);
    // Writing through the stale key must not bring the deleted branch back, which the Open at the
    // end confirms.
    QCOMPARE(key.SetDWORDValue(L"X", 1), ERROR_FILE_NOT_FOUND);
    CRegKey gone;
    QCOMPARE(gone.Open(HKEY_CURRENT_USER, path(L"Scratch\\A").c_str()), ERROR_FILE_NOT_FOUND);
}

void tst_Registry::writesSurviveARestart()
{
    QTemporaryDir profile;
    {
        zutest::TestHost host(profile.path(), false);
        CRegKey key;
        QCOMPARE(key.Create(HKEY_CURRENT_USER, path(L"Profiles\\Default\\Dialogs\\D").c_str()),
            ERROR_SUCCESS);
        QCOMPARE(key.SetDWORDValue(L"ActiveTab", 2), ERROR_SUCCESS);
        QCOMPARE(key.SetStringValue(L"Note", L"kept \u00e4"), ERROR_SUCCESS);
    }
    zutest::TestHost host(profile.path(), false);
    QVERIFY(host.messages().isEmpty());
    CRegKey key;
    QCOMPARE(
        key.Open(HKEY_CURRENT_USER, path(L"Profiles\\Default\\Dialogs\\D").c_str()), ERROR_SUCCESS);
    DWORD tab = 0;
    QCOMPARE(key.QueryDWORDValue(L"ActiveTab", tab), ERROR_SUCCESS);
    QCOMPARE(tab, DWORD(2));
    wchar_t text[16];
    ULONG chars = 16;
    QCOMPARE(key.QueryStringValue(L"Note", text, &chars), ERROR_SUCCESS);
    QCOMPARE(QString::fromWCharArray(text), QString("kept \u00e4"));
}

void tst_Registry::badHandlesAndArgumentsAreRefused()
{
    DWORD value = 0;
    {
        CRegKey key;
        // This block must stay ahead of the TestHost below. Without a host even the predefined
        // root key is not a valid handle.
        QCOMPARE(key.Open(HKEY_CURRENT_USER, L"Software"), ERROR_INVALID_HANDLE); // no host
    }
    zutest::TestHost host;
    CRegKey key;
    QCOMPARE(key.QueryDWORDValue(L"X", value), ERROR_INVALID_HANDLE);
    QCOMPARE(key.SetDWORDValue(L"X", 1), ERROR_INVALID_HANDLE);
    // The address of a local variable stands for a handle the host did not hand out. It has to be
    // recognised as unknown and not followed as a pointer.
    QCOMPARE(key.Open(reinterpret_cast<HKEY>(&value), L"Software"), ERROR_INVALID_HANDLE);
    QCOMPARE(key.Open(HKEY_CURRENT_USER, nullptr), ERROR_INVALID_PARAMETER);
    // A key name of 300 characters is refused as a bad argument, before anything is created.
    QCOMPARE(
        key.Create(HKEY_CURRENT_USER, std::wstring(300, L'k').c_str()), ERROR_INVALID_PARAMETER);
    QCOMPARE(key.Open(HKEY_CURRENT_USER, kRoot.c_str()), ERROR_SUCCESS);
    QCOMPARE(key.SetStringValue(L"X", nullptr), ERROR_INVALID_PARAMETER);
    QCOMPARE(key.Close(), ERROR_SUCCESS);
    // Closing a key that is already closed succeeds, so callers need not keep track of it.
    QCOMPARE(key.Close(), ERROR_SUCCESS);
    QCOMPARE(key.QueryDWORDValue(L"X", value), ERROR_INVALID_HANDLE);
}

// The access asked for at Open is remembered with the handle. The query afterwards shows that the
// refused write left nothing behind.
void tst_Registry::aKeyOpenedForReadingRefusesWrites()
{
    zutest::TestHost host;
    CRegKey key;
    QCOMPARE(key.Open(HKEY_CURRENT_USER, path(L"Profiles").c_str(), KEY_READ), ERROR_SUCCESS);
    QCOMPARE(key.SetDWORDValue(L"X", 1), ERROR_ACCESS_DENIED);
    DWORD value = 0;
    QCOMPARE(key.QueryDWORDValue(L"X", value), ERROR_FILE_NOT_FOUND);
}

// Outside a command each write is saved at once, and if that fails the change is taken back in
// memory. X therefore stays 1 and the key New does not exist. Memory and file thus agree, so a
// caller can trust the returned status.
void tst_Registry::aFailedFileWriteChangesNothing()
{
    zutest::TestHost host;
    CRegKey key;
    QCOMPARE(key.Open(HKEY_CURRENT_USER, path(L"Profiles").c_str()), ERROR_SUCCESS);
    QCOMPARE(key.SetDWORDValue(L"X", 1), ERROR_SUCCESS);
    // A folder where the file belongs: no write can succeed.
    const QString file = host.profileDir() + "/registry.json";
    QVERIFY(QFile::remove(file));
    QVERIFY(QDir().mkpath(file));

    QCOMPARE(key.SetDWORDValue(L"X", 2), ERROR_CANTWRITE);
    QCOMPARE(key.Create(HKEY_CURRENT_USER, path(L"New").c_str()), ERROR_CANTWRITE);
    DWORD value = 0;
    QCOMPARE(key.QueryDWORDValue(L"X", value), ERROR_SUCCESS);
    QCOMPARE(value, DWORD(1));
    CRegKey missing;
    QCOMPARE(missing.Open(HKEY_CURRENT_USER, path(L"New").c_str()), ERROR_FILE_NOT_FOUND);
}

// The tests need no window system, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(tst_Registry)
#include "tst_registry.moc"
