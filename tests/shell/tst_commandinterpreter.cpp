#include "CommandInterpreter.h"

#include <TestHost.h>

#include <zuedapi.h>
#include <zurxapi.h>

#include <QDialogButtonBox>
#include <QPointF>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

const double kPi = std::acos(-1.0);

// Angle variables hold radians, while the command line reads and shows degrees, so the rows
// convert: 45 becomes about 0.785.
double degrees(double value)
{
    return value * kPi / 180.0;
}

// A command registered by the tests: it asks once and keeps the answer. Its handler is a
// plain function, so what it saw lives here.
struct Probe {
    int runs = 0;
    // What the prompt returned: RTNORM for an answer, also an empty one, and RTCAN when the input
    // ran out.
    int status = 0;
    QString reply;
};
Probe probe;

void probeCommand()
{
    ++probe.runs;
    wchar_t reply[256] = {};
    probe.status = zuedGetString(0, L"Probe value: ", reply);
    probe.reply = QString::fromWCharArray(reply);
}

// The type of the expected value picks the comparison. Doubles and points get a fuzzy one, as
// parsing and the degree conversion round. qFuzzyCompare() is relative and unfit for zero, so the
// rows expect nonzero numbers there.
bool sameValue(const QVariant& actual, const QVariant& expected)
{
    if (expected.typeId() == QMetaType::Double)
        return qFuzzyCompare(actual.toDouble(), expected.toDouble());
    if (expected.typeId() == QMetaType::QPointF) {
        const QPointF a = actual.toPointF();
        const QPointF e = expected.toPointF();
        return qFuzzyCompare(a.x(), e.x()) && qFuzzyCompare(a.y(), e.y());
    }
    return actual == expected;
}

// True when a line holds no control character, no format character such as the direction override
// U+202E, and no half of a surrogate pair. Line ends are control characters, so one transcript
// entry is also one line.
bool isShownSafely(const QString& line)
{
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return false;
        // A whole pair is one character and is stepped over. The bound keeps a high surrogate at
        // the very end from reading past the line; it is then refused below.
        if (c.isHighSurrogate() && i + 1 < line.size() && line.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return false;
    }
    return true;
}

} // namespace

class tst_CommandInterpreter : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aVariableShowsItsValueAndTakesTheNextInput_data();
    void aVariableShowsItsValueAndTakesTheNextInput();
    void aRefusedValueSaysWhyAndKeepsTheValue_data();
    void aRefusedValueSaysWhyAndKeepsTheValue();
    void commandsRunByEitherNameInAnyCase_data();
    void commandsRunByEitherNameInAnyCase();
    void aCommandPromptTakesTheNextInput_data();
    void aCommandPromptTakesTheNextInput();
    void aModuleCommandTakesItsAnswerFromTheSameLine();
    void anUnknownNameIsReportedAndTheNextLineRuns();
    void garbageInputIsRefusedAndShownSafely_data();
    void garbageInputIsRefusedAndShownSafely();
    void anInteractivePromptWaitsForTheNextLine_data();
    void anInteractivePromptWaitsForTheNextLine();
    void loadModuleTakesPlainFileNamesOnly_data();
    void loadModuleTakesPlainFileNamesOnly();
    void preferencesLoadsItsModuleAndOpensTheDialog();

private:
    void start(CommandInterpreter::Mode mode);
    void registerProbe();

    std::unique_ptr<zutest::TestHost> m_host;
    std::unique_ptr<CommandInterpreter> m_interpreter;
    QStringList m_transcript;
};

void tst_CommandInterpreter::init()
{
    QTest::failOnWarning(QRegularExpression("QObject::connect"));
    m_host = std::make_unique<zutest::TestHost>();
    m_transcript.clear();
    // The handler writes to a global, which would otherwise carry the last row's run into this
    // one.
    probe = Probe();
    start(CommandInterpreter::Mode::Script);
}

void tst_CommandInterpreter::cleanup()
{
    // The interpreter was built over the host, so it has to go first.
    m_interpreter.reset();
    m_host.reset();
    // A closed dialog may be deleted only when events are processed, so this waits until none is
    // left for the next row.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_CommandInterpreter::start(CommandInterpreter::Mode mode)
{
    // The new interpreter is made before the old one is destroyed. The old connection goes with
    // its sender, so from then on only the new one writes to m_transcript.
    m_interpreter = std::make_unique<CommandInterpreter>(m_host->host(), mode);
    connect(m_interpreter.get(), &CommandInterpreter::transcriptLine, this,
        [this](const QString& line) { m_transcript << line; });
}

void tst_CommandInterpreter::registerProbe()
{
    // Each row has a new host, so a test that needs the probe calls this itself, after init(). The
    // names are given as group, global and local, and either of the last two runs the command.
    auto* commands = ZuEdCommandStack::cast(zurxSysRegistry()->at(L"MIRL_REGISTERED_COMMANDS"));
    QVERIFY(commands);
    QCOMPARE(commands->addCommand(L"TST_PROBE", L"PROBE", L"SONDE", 1, probeCommand), int(RTNORM));
}

void tst_CommandInterpreter::aVariableShowsItsValueAndTakesTheNextInput_data()
{
    QTest::addColumn<QVariantMap>("planted");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("line");

    const QVariantMap none;
    QTest::newRow("integer") << none << "OSMODE 1025"
                             << "OSMODE" << QVariant(1025)
                             << "Enter new value for OSMODE <4133>: 1025";
    QTest::newRow("any case") << none << "osMode 7"
                              << "OSMODE" << QVariant(7) << "Enter new value for OSMODE <4133>: 7";
    QTest::newRow("top bit shows negative")
        << QVariantMap { { "OSMODE", int(short(4133 | 0x8000)) } } << "OSMODE -1"
        << "OSMODE" << QVariant(-1) << "Enter new value for OSMODE <-28635>: -1";
    QTest::newRow("distance point") << none << "SNAPUNIT 2,0.25"
                                    << "SNAPUNIT" << QVariant(QPointF(2, 0.25))
                                    << "Enter new value for SNAPUNIT <0.5000,0.5000>: 2,0.25";
    QTest::newRow("architectural point")
        << QVariantMap { { "LUNITS", 4 }, { "GRIDUNIT", QPointF(15.5, 0.5) } } << "GRIDUNIT 1'6\",2"
        << "GRIDUNIT" << QVariant(QPointF(18, 2))
        << "Enter new value for GRIDUNIT <1'-3 1/2\",1/2\">: 1'6\",2";
    // The limits are drawing points, typed and shown as LIMITS does.
    QTest::newRow("limits corner")
        << none << "LIMMIN 1,2"
        << "LIMMIN" << QVariant(QPointF(1, 2)) << "Enter new value for LIMMIN <0.0000,0.0000>: 1,2";
    QTest::newRow("architectural limits corner")
        << QVariantMap { { "LUNITS", 4 } } << "LIMMAX 24',18'"
        << "LIMMAX" << QVariant(QPointF(288, 216))
        << "Enter new value for LIMMAX <1'-0\",9\">: 24',18'";
    QTest::newRow("distance") << none << "POLARDIST 1.5"
                              << "POLARDIST" << QVariant(1.5)
                              << "Enter new value for POLARDIST <0.0000>: 1.5";
    QTest::newRow("angle in degrees")
        << none << "POLARANG 45"
        << "POLARANG" << QVariant(degrees(45)) << "Enter new value for POLARANG <90>: 45";
    QTest::newRow("angle in DMS") << QVariantMap { { "AUNITS", 1 }, { "POLARANG", degrees(45.5) } }
                                  << "POLARANG 30d15'"
                                  << "POLARANG" << QVariant(degrees(30.25))
                                  << "Enter new value for POLARANG <45d30'>: 30d15'";
    // Plain settings: ANGBASE and ANGDIR turn directions, not these values.
    QTest::newRow("angle not turned")
        << QVariantMap { { "ANGBASE", degrees(90) }, { "ANGDIR", 1 }, { "POLARANG", degrees(30) } }
        << "POLARANG 45"
        << "POLARANG" << QVariant(degrees(45)) << "Enter new value for POLARANG <30>: 45";
    QTest::newRow("base angle not turned")
        << QVariantMap { { "ANGBASE", degrees(90) }, { "ANGDIR", 1 } } << "ANGBASE 180"
        << "ANGBASE" << QVariant(degrees(180)) << "Enter new value for ANGBASE <90>: 180";
    QTest::newRow("string") << none << "POLARADDANG 10;20"
                            << "POLARADDANG" << QVariant(QString("10;20"))
                            << "Enter new value for POLARADDANG <>: 10;20";
    QTest::newRow("dot empties a string")
        << QVariantMap { { "POLARADDANG", QString("10") } } << "POLARADDANG ."
        << "POLARADDANG" << QVariant(QString()) << "Enter new value for POLARADDANG <10>: .";
    QTest::newRow("empty reply keeps")
        << none << "OSMODE "
        << "OSMODE" << QVariant(4133) << "Enter new value for OSMODE <4133>:";
    QTest::newRow("end of input keeps")
        << none << "OSMODE"
        << "OSMODE" << QVariant(4133) << "Enter new value for OSMODE <4133>: *Cancel*";
    QTest::newRow("read only") << QVariantMap { { "DIASTAT", 1 } } << "diastat"
                               << "DIASTAT" << QVariant(1) << "DIASTAT <1> (read only)";
}

void tst_CommandInterpreter::aVariableShowsItsValueAndTakesTheNextInput()
{
    QFETCH(QVariantMap, planted);
    QFETCH(QString, input);
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    QFETCH(QString, line);
    for (auto it = planted.cbegin(); it != planted.cend(); ++it)
        m_host->plant(it.key(), it.value());

    QSignalSpy ended(m_interpreter.get(), &CommandInterpreter::commandEnded);
    m_interpreter->enter(input);

    // The transcript also holds other lines, such as the echoed command, so the test looks for the
    // line and prints them all when it is not there.
    QVERIFY2(m_transcript.contains(line), qPrintable(m_transcript.join('\n')));
    QVERIFY2(sameValue(m_host->value(name), value), qPrintable(m_host->value(name).toString()));
    QVERIFY(!m_interpreter->hadErrors());
    // Answered, cancelled or only shown, the command ends once and the prompt goes back to waiting
    // for a command.
    QCOMPARE(ended.count(), 1);
    QCOMPARE(m_interpreter->prompt(), CommandInterpreter::commandPrompt());
}

void tst_CommandInterpreter::aRefusedValueSaysWhyAndKeepsTheValue_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason"); // %1: the range the host gives

    const QString notInteger = "Requires an integer between -32768 and 32767.";
    QTest::newRow("out of range") << "GRIDMAJOR 0"
                                  << "GRIDMAJOR"
                                  << "Value must be between 1 and 100.";
    QTest::newRow("not an integer") << "GRIDMAJOR 5.5"
                                    << "GRIDMAJOR" << notInteger;
    // 40000 is above 32767, so the reply names the limits of the type, not the variable's own
    // range as GRIDMAJOR 0 gets.
    QTest::newRow("past 16 bits") << "OSMODE 40000"
                                  << "OSMODE" << notInteger;
    QTest::newRow("one number for a point") << "SNAPUNIT 2"
                                            << "SNAPUNIT"
                                            << "Requires a point x,y.";
    QTest::newRow("zero spacing") << "SNAPUNIT 0,1"
                                  << "SNAPUNIT"
                                  << "Value out of range: %1.";
    QTest::newRow("zero denominator") << "POLARDIST 1/0"
                                      << "POLARDIST"
                                      << "Requires a distance.";
    // Number parsers commonly read nan as a number; it must not get through as a distance, since
    // it compares false with any limit.
    QTest::newRow("not a number") << "POLARDIST nan"
                                  << "POLARDIST"
                                  << "Requires a distance.";
    QTest::newRow("not an angle") << "POLARANG north"
                                  << "POLARANG"
                                  << "Requires an angle.";
    QTest::newRow("string too long") << "POLARADDANG " + QString(1024, '1') << "POLARADDANG"
                                     << "Value out of range: %1.";
}

void tst_CommandInterpreter::aRefusedValueSaysWhyAndKeepsTheValue()
{
    QFETCH(QString, input);
    QFETCH(QString, name);
    QFETCH(QString, reason);
    const QVariant before = m_host->value(name);
    if (reason.contains("%1"))
        reason = reason.arg(m_host->host().vars().info(name).range);

    m_interpreter->enter(input);

    QVERIFY2(m_transcript.contains(reason), qPrintable(m_transcript.join('\n')));
    QCOMPARE(m_host->value(name), before);
    // Not even a write that is taken back is allowed: the refusal has to come before the host is
    // written to.
    QVERIFY(m_host->writes().isEmpty());
    QVERIFY(m_interpreter->hadErrors());
}

void tst_CommandInterpreter::commandsRunByEitherNameInAnyCase_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("global") << "PROBE";
    QTest::newRow("global, lower case") << "probe";
    QTest::newRow("local") << "SONDE";
    QTest::newRow("local, mixed case") << "sOnDe";
}

void tst_CommandInterpreter::commandsRunByEitherNameInAnyCase()
{
    QFETCH(QString, input);
    registerProbe();

    m_interpreter->enter(input + " 1");

    QCOMPARE(probe.runs, 1);
    QVERIFY(!m_interpreter->hadErrors());
}

void tst_CommandInterpreter::aCommandPromptTakesTheNextInput_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("line");
    QTest::addColumn<short>("gridMajor"); // what follows the answer runs as the next command

    QTest::newRow("same line") << "PROBE 2 GRIDMAJOR 7" << int(RTNORM) << "2"
                               << "Probe value: 2" << short(7);
    QTest::newRow("next line") << "PROBE\n2\nGRIDMAJOR 7" << int(RTNORM) << "2"
                               << "Probe value: 2" << short(7);
    // The first blank ends the name and the second is an empty reply, so GRIDMAJOR is read as a
    // command and not as the answer.
    QTest::newRow("empty reply") << "PROBE  GRIDMAJOR 7" << int(RTNORM) << ""
                                 << "Probe value:" << short(7);
    QTest::newRow("end of input") << "PROBE" << int(RTCAN) << ""
                                  << "Probe value: *Cancel*" << short(5);
}

void tst_CommandInterpreter::aCommandPromptTakesTheNextInput()
{
    QFETCH(QString, input);
    QFETCH(int, status);
    QFETCH(QString, reply);
    QFETCH(QString, line);
    QFETCH(short, gridMajor);
    registerProbe();

    m_interpreter->enter(input);

    QCOMPARE(probe.status, status);
    QCOMPARE(probe.reply, reply);
    QVERIFY2(m_transcript.contains(line), qPrintable(m_transcript.join('\n')));
    QCOMPARE(m_host->shortValue("GRIDMAJOR"), gridMajor);
}

void tst_CommandInterpreter::aModuleCommandTakesItsAnswerFromTheSameLine()
{
    QVERIFY(m_host->host().loadModule("RerAvur.bundle"));
    zutest::ModalWatcher watcher;
    int page = -1;
    QString promptWhileOpen;
    // Set up before enter(), which does not return while the modal dialog is open. The callback
    // reads the dialog and has to close it for the rest of the line to run.
    watcher.onNextDialog([&](QWidget* dialog) {
        page = dialog->findChild<QTabWidget*>()->currentIndex();
        promptWhileOpen = m_interpreter->prompt();
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    });

    m_interpreter->enter("+dsettings 2 GRIDMAJOR 7");

    QCOMPARE(page, 2);
    QCOMPARE(promptWhileOpen, QString("Command:")); // not the answered "Tab Index <0>:"
    QVERIFY2(m_transcript.contains("Tab Index <0>: 2"), qPrintable(m_transcript.join('\n')));
    QCOMPARE(m_host->shortValue("GRIDMAJOR"), short(7));
}

void tst_CommandInterpreter::anUnknownNameIsReportedAndTheNextLineRuns()
{
    QSignalSpy ended(m_interpreter.get(), &CommandInterpreter::commandEnded);

    m_interpreter->enter("FOO\nOSMODE 5");

    QCOMPARE(m_transcript.mid(0, 2), QStringList({ "Command: FOO", "Unknown command \"FOO\"." }));
    QCOMPARE(m_host->shortValue("OSMODE"), short(5));
    QVERIFY(m_interpreter->hadErrors());
    QCOMPARE(ended.count(), 2);
}

void tst_CommandInterpreter::garbageInputIsRefusedAndShownSafely_data()
{
    QTest::addColumn<QString>("input");

    // A fixed seed gives the same characters in each run, so a failure can be repeated.
    QRandomGenerator random(20240601);
    QString noise(1 << 20, Qt::Uninitialized);
    // The bound is exclusive, so this draws from 0 to 0xFFFF, lone surrogates and control
    // characters among them.
    for (QChar& c : noise)
        c = QChar(char16_t(random.bounded(0x10000)));
    QTest::newRow("a megabyte of any characters") << noise;

    // Blanks and line ends among letters and digits make many short names and replies, which
    // characters drawn from the full range would seldom form.
    const QString alphabet = " \nABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789;.,'\"-/";
    QString words(1 << 20, Qt::Uninitialized);
    for (QChar& c : words)
        c = alphabet.at(random.bounded(int(alphabet.size())));
    QTest::newRow("a megabyte of short words") << words;

    QString controls;
    for (int i = 0; i < 0x10000; ++i)
        controls += QChar(char16_t(i % 0x21)); // NUL to blank, line ends among them
    QTest::newRow("control characters") << controls;
    QTest::newRow("one long name") << QString(1 << 20, 'X');
    QTest::newRow("terminal escapes") << QString("\x1b]0;owned\x07\x1b[2J\u202eFOO");
}

void tst_CommandInterpreter::garbageInputIsRefusedAndShownSafely()
{
    QFETCH(QString, input);

    // The line end closes what the garbage began, and OSMODE must then run as usual: the
    // interpreter has to come out of it ready for a command.
    m_interpreter->enter(input + "\nOSMODE 5");

    QCOMPARE(m_host->shortValue("OSMODE"), short(5));
    QVERIFY(m_interpreter->hadErrors());
    for (const QString& line : std::as_const(m_transcript)) {
        QVERIFY2(isShownSafely(line), qPrintable(line.left(80)));
        // Bounds a transcript line however long the input was; the row with one name of 1048576
        // characters depends on a cut.
        QVERIFY(line.size() <= 4097);
    }
    // An unknown name is cut short, but its message stays whole.
    for (const QString& line : std::as_const(m_transcript)) {
        // The closing quote and full stop show that the cut fell on the name.
        if (line.startsWith("Unknown command"))
            QVERIFY(line.endsWith("\"."));
    }
}

void tst_CommandInterpreter::anInteractivePromptWaitsForTheNextLine_data()
{
    QTest::addColumn<QString>("answer"); // a line, or "<cancel>" / "<close>"
    QTest::addColumn<short>("value");
    QTest::addColumn<QString>("line");

    QTest::newRow("a line answers")
        << "1025" << short(1025) << "Enter new value for OSMODE <4133>: 1025";
    QTest::newRow("escape cancels")
        << "<cancel>" << short(4133) << "Enter new value for OSMODE <4133>: *Cancel*";
    QTest::newRow("closing cancels")
        << "<close>" << short(4133) << "Enter new value for OSMODE <4133>: *Cancel*";
}

void tst_CommandInterpreter::anInteractivePromptWaitsForTheNextLine()
{
    QFETCH(QString, answer);
    QFETCH(short, value);
    QFETCH(QString, line);
    // Replaces the Script interpreter that init() made. It has to come before the timer, which
    // uses the interpreter as its context object.
    start(CommandInterpreter::Mode::Interactive);
    QString promptWhileWaiting;
    bool busyWhileWaiting = false;
    // enter() below blocks at the prompt while events still run, so the answer has to be queued
    // first and is given from inside that wait.
    QTimer::singleShot(0, m_interpreter.get(), [&] {
        promptWhileWaiting = m_interpreter->prompt();
        busyWhileWaiting = m_interpreter->isBusy();
        if (answer == "<cancel>")
            m_interpreter->cancel();
        else if (answer == "<close>")
            m_interpreter->close();
        else
            m_interpreter->enter(answer);
    });

    m_interpreter->enter("OSMODE");

    QCOMPARE(promptWhileWaiting, QString("Enter new value for OSMODE <4133>:"));
    QVERIFY(busyWhileWaiting);
    QCOMPARE(m_host->shortValue("OSMODE"), value);
    // The answer, or *Cancel*, is joined to the prompt in one line, and no line may follow it.
    QCOMPARE(m_transcript.last(), line);
    QVERIFY(!m_interpreter->isBusy());
}

void tst_CommandInterpreter::loadModuleTakesPlainFileNamesOnly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("bundle in the module folder") << "ZuPreferencesUi.bundle" << true;
    // The same file name as in the row above with a folder in front: a path is refused.
    QTest::newRow("path") << "../bin/ZuPreferencesUi.bundle" << false;
    QTest::newRow("missing") << "NoSuch.bundle" << false;
}

void tst_CommandInterpreter::loadModuleTakesPlainFileNamesOnly()
{
    QFETCH(QString, name);
    QFETCH(bool, loaded);

    m_interpreter->enter("loadmodule " + name);

    QCOMPARE(m_host->host().loadedModules().contains(name), loaded);
    QCOMPARE(m_interpreter->hadErrors(), !loaded);
    QCOMPARE(m_transcript.contains("Module " + name + " loaded."), loaded);
}

void tst_CommandInterpreter::preferencesLoadsItsModuleAndOpensTheDialog()
{
    zutest::ModalWatcher watcher;
    QString title;
    watcher.onNextDialog([&](QWidget* dialog) {
        title = dialog->windowTitle();
        // Ok and not Cancel, since the last check wants the dialog's values written to the host,
        // though nothing was changed in it.
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    QSignalSpy ended(m_interpreter.get(), &CommandInterpreter::commandEnded);

    // The module is not loaded beforehand; the command has to do it, and the registered service is
    // checked below as proof.
    m_interpreter->enter("PREFERENCES");

    QCOMPARE(title, QString("Preferences"));
    QVERIFY(zurxServiceIsRegistered(L"PREFERENCESUI"));
    QVERIFY(!m_interpreter->hadErrors());
    QCOMPARE(ended.count(), 1);
    QVERIFY(m_host->writtenNames().contains("LUNITS"));
}

QTEST_MAIN(tst_CommandInterpreter)
#include "tst_commandinterpreter.moc"
