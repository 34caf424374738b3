/*
 * Exercises the system variable helpers, the warning box and the launch of the preferences module
 * against a test host. The host supplies planted values and refused reads or writes and records
 * what was written or loaded, while the modal watcher collects the boxes shown. writeAs and readAs
 * choose a helper from the type held in a QVariant, so one data-driven test covers the short,
 * real, point and string kinds.
 */
#include "RerAvurApp.h"
#include "RerAvurUtils.h"

#include "../support/TestHost.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>

#include <ZuxUiWidget.h>
#include <zurxapi.h>

namespace {

// Ends in a space because the variable name is put straight after it.
const QString kPrefix = QStringLiteral("Error: Unable to set system variable: ");

// The write* helper for the value's kind.
bool writeAs(ZuxUiWidget* page, const std::wstring& name, const QVariant& value)
{
    // The type held in the variant decides the helper: QVariant(7) goes to writeShort,
    // QVariant(2.5) to writeReal. Types without a case are written as strings, so a new kind of
    // test value needs its own case here and in readAs.
    switch (value.typeId()) {
    case QMetaType::Int:
        return RerAvurUtils::writeShort(page, name.c_str(), short(value.toInt()), kPrefix);
    case QMetaType::Double:
        return RerAvurUtils::writeReal(page, name.c_str(), value.toDouble(), kPrefix);
    case QMetaType::QPointF:
        return RerAvurUtils::writePoint(
            page, name.c_str(), value.toPointF().x(), value.toPointF().y(), kPrefix);
    default:
        return RerAvurUtils::writeString(
            page, name.c_str(), value.toString().toStdWString(), kPrefix);
    }
}

// The get* helper for the kind of `like`; invalid when the read fails.
QVariant readAs(const std::wstring& name, const QVariant& like)
{
    short shortValue = 0;
    double x = 0;
    double y = 0;
    QString text;
    // Only the type of `like` matters; its value is not looked at.
    switch (like.typeId()) {
    case QMetaType::Int:
        // Widened back to int, the type the test data holds. The invalid QVariant of a failed read
        // cannot equal any of the expected values.
        return RerAvurUtils::getShort(name.c_str(), shortValue) ? QVariant(int(shortValue))
                                                                : QVariant();
    case QMetaType::Double:
        return RerAvurUtils::getReal(name.c_str(), x) ? QVariant(x) : QVariant();
    case QMetaType::QPointF:
        return RerAvurUtils::getPoint(name.c_str(), x, y) ? QVariant(QPointF(x, y)) : QVariant();
    default:
        return RerAvurUtils::getString(name.c_str(), text) ? QVariant(text) : QVariant();
    }
}

} // namespace

class tst_RerAvurUtils : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void messageBoxAddsAFullStopOnlyAfterADetail_data();
    void messageBoxAddsAFullStopOnlyAfterADetail();
    void writeHelpersStoreTheValue_data();
    void writeHelpersStoreTheValue();
    void refusedWriteNamesTheVariableInTheBox();
    void failedReadLeavesTheValueUntouched();
    void launchOptionsLoadsNothingWhenThePreferencesServiceIsRegistered();
    void launchOptionsRunsThePreferencesModuleWhenItIsThere();
    void launchOptionsRunsAnAlreadyLoadedPreferencesModuleAtOnce();

private:
    std::unique_ptr<zutest::TestHost> m_host;
    std::unique_ptr<zutest::ModalWatcher> m_watcher;
};

void tst_RerAvurUtils::init()
{
    QTest::failOnWarning(QRegularExpression("QObject::connect"));
    m_host = std::make_unique<zutest::TestHost>();
    m_watcher = std::make_unique<zutest::ModalWatcher>();
}

void tst_RerAvurUtils::cleanup()
{
    // Reverse order of init, so the watcher does not outlive the host.
    m_watcher.reset();
    m_host.reset();
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_RerAvurUtils::messageBoxAddsAFullStopOnlyAfterADetail_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("text");
    QTest::newRow("lone message") << "Please enter an integer from 1 to 100."
                                  << ""
                                  << "Please enter an integer from 1 to 100.";
    // With an empty detail the message is shown as it is, even when it has no stop of its own.
    QTest::newRow("lone message without stop") << "No stop"
                                               << ""
                                               << "No stop";
    QTest::newRow("variable name") << kPrefix << "OSMODE" << kPrefix + "OSMODE.";
    // The stop is added without looking at how the detail ends, so "done." is shown as "done..".
    QTest::newRow("detail ending in a stop") << "Note: "
                                             << "done."
                                             << "Note: done..";
}

void tst_RerAvurUtils::messageBoxAddsAFullStopOnlyAfterADetail()
{
    QFETCH(QString, message);
    QFETCH(QString, detail);
    QFETCH(QString, text);
    ZuxUiWidget page;
    RerAvurUtils::RerAvurMesssageBox(&page, message, detail);
    // Checked before first() below, which needs a list that is not empty.
    QCOMPARE(m_watcher->boxes().size(), 1);
    const zutest::ModalWatcher::Box box = m_watcher->boxes().first();
    QCOMPARE(box.title, QStringLiteral("Drafting Settings"));
    QCOMPARE(box.text, text);
    QCOMPARE(box.icon, int(QMessageBox::Warning));
}

void tst_RerAvurUtils::writeHelpersStoreTheValue_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("short") << "GRIDMAJOR" << QVariant(7);
    QTest::newRow("real") << "POLARDIST" << QVariant(2.5);
    QTest::newRow("point") << "SNAPUNIT" << QVariant(QPointF(2.0, 3.0));
    // A list of angles is one string to the helper; the semicolon must come back unchanged.
    QTest::newRow("string") << "POLARADDANG" << QVariant(QStringLiteral("10;20"));
}

void tst_RerAvurUtils::writeHelpersStoreTheValue()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    ZuxUiWidget page;
    QVERIFY(writeAs(&page, name.toStdWString(), value));
    // The name is left in the global after a successful write too, so a filled gszErroneousSysvar
    // does not by itself mean that a write failed.
    QCOMPARE(QString::fromStdWString(gszErroneousSysvar), name);
    // Exactly one write, under the requested name and no other.
    QCOMPARE(m_host->writtenNames(), QStringList { name });
    // Read back through the matching get helper, so the row covers both directions for its kind.
    QCOMPARE(readAs(name.toStdWString(), value), value);
    QVERIFY(m_watcher->boxes().isEmpty());
}

void tst_RerAvurUtils::refusedWriteNamesTheVariableInTheBox()
{
    // The 37 differs from the 1 written below, so the last check can tell a kept value from a
    // stored one.
    m_host->plant("OSMODE", 37);
    m_host->failWrite("OSMODE");
    ZuxUiWidget page;
    QVERIFY(!RerAvurUtils::writeShort(&page, L"OSMODE", 1, kPrefix));
    QCOMPARE(QString::fromStdWString(gszErroneousSysvar), QStringLiteral("OSMODE"));
    // The prefix is the message and the variable name the detail, hence the closing stop.
    // Comparing the whole list also rules out a second box.
    QCOMPARE(m_watcher->texts(), QStringList { kPrefix + "OSMODE." });
    QCOMPARE(m_host->shortValue("OSMODE"), short(37));
}

void tst_RerAvurUtils::failedReadLeavesTheValueUntouched()
{
    m_host->failRead("POLARADDANG");
    // A marker rather than an empty string, so that clearing the output on failure would be
    // noticed.
    QString text = QStringLiteral("kept");
    QVERIFY(!RerAvurUtils::getString(L"POLARADDANG", text));
    QCOMPARE(text, QStringLiteral("kept"));
    m_host->failRead("SNAPUNIT");
    // Distinct values, so overwriting or swapping either coordinate would show.
    double x = 4;
    double y = 5;
    QVERIFY(!RerAvurUtils::getPoint(L"SNAPUNIT", x, y));
    QCOMPARE(QPointF(x, y), QPointF(4, 5));
}

void tst_RerAvurUtils::launchOptionsLoadsNothingWhenThePreferencesServiceIsRegistered()
{
    // Only the name is registered here, with no module loaded. LaunchOptions must then return
    // false and must not try to load the module itself.
    zurxRegisterService(L"PREFERENCESUI");
    QVERIFY(!RerAvurUtils::LaunchOptions());
    QVERIFY(m_host->host().loadedModules().isEmpty());
    QVERIFY(m_host->assertions().isEmpty());
}

void tst_RerAvurUtils::launchOptionsRunsThePreferencesModuleWhenItIsThere()
{
    // Whether the module has been built decides the expected outcome: present means a true result
    // and a loaded module, absent means false and none. Neither case may raise an assertion.
    const bool present = QFile::exists(ZU_BIN_DIR "/ZuPreferencesUi.bundle");
    QCOMPARE(RerAvurUtils::LaunchOptions(), present);
    QCOMPARE(m_host->host().loadedModules().contains("ZuPreferencesUi.bundle"), present);
    QVERIFY(m_host->assertions().isEmpty());
}

void tst_RerAvurUtils::launchOptionsRunsAnAlreadyLoadedPreferencesModuleAtOnce()
{
    // Skips rather than fails, since the module is an optional part of the build for this test.
    if (!QFile::exists(ZU_BIN_DIR "/ZuPreferencesUi.bundle"))
        QSKIP("the preferences module is not built");
    QString error;
    QVERIFY2(m_host->host().loadModule("ZuPreferencesUi.bundle", &error), qPrintable(error));
    // Loading the module registers the service. Unlike the test that registers the bare name,
    // there is now something behind it to run.
    QVERIFY(zurxServiceIsRegistered(L"PREFERENCESUI"));
    // Snapshot for the comparison at the end, which shows that launching loaded nothing more.
    const QStringList loaded = m_host->host().loadedModules();
    bool shown = false;
    // Has to be set up before the launch: the dialog is expected while LaunchOptions is still
    // running, and rejecting it lets the call return. The cast relies on the widget passed in
    // being a QDialog.
    m_watcher->onNextDialog([&shown](QWidget* dialog) {
        shown = true;
        static_cast<QDialog*>(dialog)->reject();
    });

    QVERIFY(RerAvurUtils::LaunchOptions());
    // Already true when LaunchOptions returns, so the dialog was shown during the call and not
    // queued for later.
    QVERIFY(shown);
    QCOMPARE(m_host->host().loadedModules(), loaded);
    QVERIFY(m_host->assertions().isEmpty());
}

QTEST_MAIN(tst_RerAvurUtils)
#include "tst_reravurutils.moc"
