/*
 * Checks the run-time system that modules rely on: run-time classes, the system registry, the
 * command stack and the services. Most tests start a host and reach its objects through
 * zurxSysRegistry(), whose entries come back as plain ZuRxObject pointers and are cast by their
 * run-time class. Two points matter throughout: who owns an object once it enters or leaves a
 * dictionary, and that null arguments or a missing host give an error or null instead of a crash.
 */
#include <TestHost.h>

#include <winapi.h>
#include <zuedapi.h>
#include <zurxapi.h>

#include <QtTest>

#include <stdexcept>

namespace {

// Counts the runs across tests, so a test that uses it has to set it to 0 first.
int g_runs = 0;
void countRun()
{
    ++g_runs;
}
// Does nothing when run. It serves as a second function pointer that can be told apart from
// countRun.
void otherHandler() { }
void throwingHandler()
{
    throw std::runtime_error("handler failed");
}

// Needs a living host: without one zurxSysRegistry() is null and the call through it would crash.
ZuEdCommandStack* commandStack()
{
    return ZuEdCommandStack::cast(zurxSysRegistry()->at(L"MIRL_REGISTERED_COMMANDS"));
}

// A run-time class of the test's own, below the dictionary.
class SpecialDictionary : public ZuRxDictionary {
public:
    // The static local gives the class one descriptor, made on first use, whose address can
    // identify the class. The parent is named here, and this link is what isKindOf and
    // isDerivedFrom have to follow.
    static ZuRxClass* desc()
    {
        static ZuRxClass cls(L"SpecialDictionary", ZuRxDictionary::desc());
        return &cls;
    }
    // Without this override the object would report itself as a plain ZuRxDictionary.
    ZuRxClass* isA() const override { return desc(); }
};

} // namespace

class tst_Runtime : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression("QObject::connect")); }

    void systemRegistryHoldsItsThreeEntries();
    void castsFollowTheRunTimeClass();
    void dictionaryOwnsWhatItHolds();
    void commandsAreFoundByEitherNameIgnoringCase();
    void addingACommandChecksItsArguments();
    void removingAGroupRemovesAllItsCommands();
    void aThrowingCommandDoesNotEndTheHost();
    void servicesAreRegisteredOnce();
    void withoutHostTheRuntimeAnswersSafely();
};

void tst_Runtime::systemRegistryHoldsItsThreeEntries()
{
    zutest::TestHost host;
    ZuRxDictionary* registry = zurxSysRegistry();
    QVERIFY(registry);
    QCOMPARE(registry->count(), 3);
    QVERIFY(ZuRxDynamicLinker::cast(registry->at(L"DynamicLinker")));
    QVERIFY(ZuEdCommandStack::cast(registry->at(L"MIRL_REGISTERED_COMMANDS")));
    QVERIFY(ZuRxDictionary::cast(registry->at(L"ServiceDictionary")));
    // Look-ups are case-sensitive.
    QVERIFY(!registry->at(L"dynamiclinker"));
    QVERIFY(!registry->at(nullptr));
}

// A cast has to fail for an unrelated class and for null, and succeed for a derived object seen as
// its base. Being derived goes one way: the base is not derived from SpecialDictionary.
void tst_Runtime::castsFollowTheRunTimeClass()
{
    zutest::TestHost host;
    ZuRxObject* linker = zurxSysRegistry()->at(L"DynamicLinker");
    QVERIFY(!ZuEdCommandStack::cast(linker));
    QVERIFY(!ZuRxDictionary::cast(linker));
    QVERIFY(!ZuRxDictionary::cast(nullptr));

    SpecialDictionary special;
    QVERIFY(ZuRxDictionary::cast(&special) == &special);
    QVERIFY(special.isKindOf(ZuRxObject::desc()));
    QVERIFY(!ZuRxDictionary::desc()->isDerivedFrom(SpecialDictionary::desc()));
    QVERIFY(!special.isKindOf(nullptr));
    QCOMPARE(QString::fromWCharArray(special.isA()->parent()->name()), QString("ZuRxDictionary"));
}

// atPut returns the object that was pushed out, and from then on the caller has to delete it. This
// works without a host, as the dictionary is an ordinary object.
void tst_Runtime::dictionaryOwnsWhatItHolds()
{
    ZuRxDictionary dictionary;
    auto* first = new ZuRxDictionary;
    auto* second = new ZuRxDictionary;
    QVERIFY(!dictionary.atPut(L"key", first));
    // Putting the same object under its key again returns null. If it returned the object, a
    // caller would delete something the dictionary still holds.
    QCOMPARE(dictionary.atPut(L"key", first), nullptr);
    QCOMPARE(dictionary.atPut(L"key", second), first);
    delete first;
    QVERIFY(dictionary.has(L"key"));
    // Removing hands the object back undeleted, which is why it can be stored again further down.
    QCOMPARE(dictionary.remove(L"key"), second);
    QVERIFY(!dictionary.remove(L"key"));
    dictionary.atPut(L"kept", second); // destroyed with the dictionary
    auto* notStored = new ZuRxDictionary;
    // A null key stores nothing, so the new object itself comes back and still belongs to the
    // caller.
    QCOMPARE(dictionary.atPut(nullptr, notStored), notStored);
    delete notStored;
    QCOMPARE(dictionary.count(), 1);
}

void tst_Runtime::commandsAreFoundByEitherNameIgnoringCase()
{
    zutest::TestHost host;
    int uiContext = 0;
    QCOMPARE(commandStack()->addCommand(
                 L"GROUP", L"GLOBALNAME", L"LOKAL", 1, countRun, &uiContext, -1, nullptr, nullptr),
        int(RTNORM));
    ZuEdCommandInfo info {};
    QVERIFY(commandStack()->lookupCmd(L"globalname", &info));
    QCOMPARE(QString::fromWCharArray(info.group), QString("GROUP"));
    QCOMPARE(QString::fromWCharArray(info.localName), QString("LOKAL"));
    QCOMPARE(info.flags, 1);
    QVERIFY(info.handler == countRun);
    QVERIFY(commandStack()->lookupCmd(L"Lokal", &info));
    // A part of a name must not match, as the look-up compares whole names.
    QVERIFY(!commandStack()->lookupCmd(L"GLOBAL", &info));

    g_runs = 0;
    QVERIFY(host.host().runCommand("lokal"));
    QVERIFY(host.host().runCommand("GlobalName"));
    // One run by the local name and one by the global name, both in another case, give 2.
    QCOMPARE(g_runs, 2);
    QVERIFY(!host.host().runCommand("NOSUCHCOMMAND"));
    // The list shows a command once, by its global name, although it answers to two names.
    QCOMPARE(host.host().commandNames(), QStringList { "GLOBALNAME" });
}

void tst_Runtime::addingACommandChecksItsArguments()
{
    zutest::TestHost host;
    ZuEdCommandStack* stack = commandStack();
    QCOMPARE(stack->addCommand(nullptr, L"A", L"A", 0, countRun), int(RTERROR));
    QCOMPARE(stack->addCommand(L"G", nullptr, L"A", 0, countRun), int(RTERROR));
    QCOMPARE(stack->addCommand(L"G", L"A", nullptr, 0, countRun), int(RTERROR));
    QCOMPARE(stack->addCommand(L"G", L"A", L"A", 0, nullptr), int(RTERROR));
    QCOMPARE(stack->addCommand(L"G", L"A", L"A", 0, countRun), int(RTNORM));
    // Another group cannot take the name; the same group registers it anew.
    QCOMPARE(stack->addCommand(L"OTHER", L"a", L"B", 0, otherHandler), int(RTERROR));
    QCOMPARE(stack->addCommand(L"G", L"A", L"A2", 0, otherHandler), int(RTNORM));
    ZuEdCommandInfo info {};
    QVERIFY(stack->lookupCmd(L"A", &info));
    QVERIFY(info.handler == otherHandler);
    // Registering again has replaced the handler and local name and not added a second entry.
    QCOMPARE(host.host().commandNames().size(), 1);
}

void tst_Runtime::removingAGroupRemovesAllItsCommands()
{
    zutest::TestHost host;
    ZuEdCommandStack* stack = commandStack();
    stack->addCommand(L"G1", L"ONE", L"ONE", 0, countRun);
    stack->addCommand(L"G1", L"TWO", L"TWO", 0, countRun);
    stack->addCommand(L"G2", L"THREE", L"THREE", 0, countRun);
    QCOMPARE(stack->removeGroup(L"G1"), int(RTNORM));
    // Once its commands are gone the group no longer exists, so removing it again is an error.
    QCOMPARE(stack->removeGroup(L"G1"), int(RTERROR));
    QCOMPARE(stack->removeGroup(nullptr), int(RTERROR));
    QCOMPARE(host.host().commandNames(), QStringList { "THREE" });
    QVERIFY(!host.host().hasCommand("ONE"));
}

void tst_Runtime::aThrowingCommandDoesNotEndTheHost()
{
    zutest::TestHost host;
    commandStack()->addCommand(L"G", L"BOOM", L"BOOM", 0, throwingHandler);
    // Still true, as the command was found and started. That the handler threw is recorded as an
    // assertion and shown as a message, both with the text of the exception.
    QVERIFY(host.host().runCommand("BOOM"));
    QCOMPARE(host.assertions().size(), 1);
    QCOMPARE(host.assertions().first().message, QString("handler failed"));
    QCOMPARE(host.messages().size(), 1);
    QVERIFY(host.messages().first().contains("handler failed"));
}

void tst_Runtime::servicesAreRegisteredOnce()
{
    zutest::TestHost host;
    QVERIFY(!zurxServiceIsRegistered(L"MirlTest"));
    ZuRxObject* service = zurxRegisterService(L"MirlTest");
    QVERIFY(service);
    QVERIFY(zurxServiceIsRegistered(L"MirlTest"));
    // A second registration returns the object that exists already, so the caller must not treat
    // it as a new one of its own.
    QCOMPARE(zurxRegisterService(L"MirlTest"), service);
    ZuRxDictionary* services = ZuRxDictionary::cast(zurxSysRegistry()->at(L"ServiceDictionary"));
    QCOMPARE(services->at(L"MirlTest"), service);
    QVERIFY(!zurxRegisterService(nullptr));
    QVERIFY(!zurxRegisterService(L""));
    QVERIFY(!zurxServiceIsRegistered(nullptr));
    // Taking the service out of the dictionary passes ownership to the test, which deletes it. The
    // registration is nothing more than this entry, so the service counts as unregistered
    // afterwards.
    delete services->remove(L"MirlTest");
    QVERIFY(!zurxServiceIsRegistered(L"MirlTest"));
}

void tst_Runtime::withoutHostTheRuntimeAnswersSafely()
{
    // The condition for everything below: hosts of earlier tests have to be gone, because each was
    // a local variable of its test.
    QVERIFY(!zu::Host::instance());
    QVERIFY(!zurxSysRegistry());
    QVERIFY(!zurxServiceIsRegistered(L"MirlTest"));
    QVERIFY(!zurxRegisterService(L"MirlTest"));
    QVERIFY(!zurxLoadModule(L"RerAvur.bundle", false, true));
    QVERIFY(!zurxUnloadModule(L"RerAvur.bundle"));
    QCOMPARE(zurxRegisterAppMDIAware(nullptr), int(RTERROR));
    QVERIFY(!zuedGetMirlResourceInstance());
    QVERIFY(!GetModuleHandle(L"RerAvur.bundle"));
    // Returns nothing that could be compared. The check is that the call comes back without a
    // host.
    zurxBuildClassHierarchy();
}

QTEST_GUILESS_MAIN(tst_Runtime)
#include "tst_runtime.moc"
