/*
 * Checks the calls modules make on the host: prompts, help, command-line text, assertions,
 * colours, the main window handle, DIASTAT, the edition switch and number parsing. Tests that need
 * host state build a zutest::TestHost, make the call, then read back what the host recorded, such
 * as its prompts or messages. The parsing tests need no host and mostly run from rows that pair a
 * text with its value. The process locale and standard error are shared by the whole run, so code
 * that changes either one puts it back before comparing results.
 */
#include <TestHost.h>

#include <Zux.h>
#include <winapi.h>
#include <zuedapi.h>

#include <QtTest>

#include <QProcess>
#include <QWidget>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>

#include <unistd.h>

namespace {

// Runs `call` with standard error sent to a file, and returns what it wrote there.
template <typename Call> QByteArray stderrOf(Call call)
{
    // If the file cannot be opened, `call` is not run and the result is empty, so the comparisons
    // made on it fail.
    QTemporaryFile file;
    if (!file.open())
        return {};
    // Text buffered before this point would otherwise be flushed into the capture file.
    std::fflush(stderr);
    // Keeps a second descriptor on the real standard error, because dup2 closes the old target of
    // descriptor 2 when it points it at the file.
    const int saved = dup(STDERR_FILENO);
    dup2(file.handle(), STDERR_FILENO);
    call();
    // Must come before the descriptor is put back, or text still buffered from `call` would go to
    // the real standard error and be missing from the result.
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    // Both descriptors share one file offset, which stands at the end after the writes.
    file.seek(0);
    return file.readAll();
}

} // namespace

class tst_EditorServices : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs this before each test function and each data row, so a failed string-based
    // connect fails the test instead of only printing a warning.
    void init() { QTest::failOnWarning(QRegularExpression("QObject::connect")); }

    void promptRepliesComeFromTheProvider();
    void promptReplyIsCutToTheArea_data();
    void promptReplyIsCutToTheArea();
    void promptRefusesBadArguments();
    void helpPassesTheTopic();
    void promptTextGoesToTheCommandLine();
    void assertionsAreLoggedAndRecorded();
    void colourSettingsAreFilled();
    void mainWindowHandleFindsTheWindow();
    void diastatIsSetOnlyThroughSetDiastat();
    void reducedEditionIsTheHostOption();
    void wideIntegers_data();
    void wideIntegers();
    void wideReals_data();
    void wideReals();
    void numbersIgnoreTheProcessLocale_data();
    void numbersIgnoreTheProcessLocale();

private:
    // A member, so that a locale compiled in initTestCase stays on disk until the last test has
    // run.
    QTemporaryDir m_locales;
};

// Probes for the locale by setting it. LOCPATH is set only when localedef ends with code 0;
// otherwise the German row of the locale test skips itself.
void tst_EditorServices::initTestCase()
{
    // A machine without the German locale compiles it where this test may use it.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")
        && QProcess::execute(
               "localedef", { "-i", "de_DE", "-f", "UTF-8", m_locales.filePath("de_DE.UTF-8") })
            == 0)
        qputenv("LOCPATH", QFile::encodeName(m_locales.path()));
    // A successful probe leaves the whole process in German, so the neutral locale is set again
    // before the tests start.
    std::setlocale(LC_ALL, "C");
}

// Replies are taken in the order they were queued. An empty queue answers like a cancel, and its
// prompt is still recorded; so does a host with no provider at all.
void tst_EditorServices::promptRepliesComeFromTheProvider()
{
    zutest::TestHost host;
    host.queueReply("2");
    host.queueCancel();
    wchar_t reply[256] = {};
    QCOMPARE(zuedGetString(0, L"Tab Index <0>:", reply), int(RTNORM));
    QCOMPARE(QString::fromWCharArray(reply), QString("2"));
    QCOMPARE(zuedGetString(0, L"Again:", reply), int(RTCAN));
    QCOMPARE(zuedGetString(0, L"Empty queue:", reply), int(RTCAN));
    QCOMPARE(host.prompts(), QStringList({ "Tab Index <0>:", "Again:", "Empty queue:" }));

    host.host().setPromptProvider(nullptr);
    QCOMPARE(zuedGetString(0, L"Nobody:", reply), int(RTCAN));
}

// The size counts the terminator: "123456" in an area of 4 gives "123". In the last row the emoji
// takes two units in a QString but one wchar_t here, so 3 places hold it, the "a" and the
// terminator.
void tst_EditorServices::promptReplyIsCutToTheArea_data()
{
    QTest::addColumn<int>("allowSpaces");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("reply");
    QTest::newRow("fits") << 0 << "123" << 4 << "123";
    QTest::newRow("cut") << 0 << "123456" << 4 << "123";
    QTest::newRow("one character: only the terminator") << 0 << "123" << 1 << "";
    QTest::newRow("blank ends it") << 0 << "2 3" << 16 << "2";
    QTest::newRow("blanks allowed") << 1 << "2 3" << 16 << "2 3";
    QTest::newRow("outside the basic plane")
        << 1 << QString::fromUcs4(U"\U0001F600ab") << 3 << QString::fromUcs4(U"\U0001F600a");
}

void tst_EditorServices::promptReplyIsCutToTheArea()
{
    QFETCH(int, allowSpaces);
    QFETCH(QString, answer);
    QFETCH(int, size);
    QFETCH(QString, reply);
    zutest::TestHost host;
    host.queueReply(answer);
    wchar_t area[32];
    // The marker fills the whole area, so that a write at or past `size` shows up in the last
    // check even when the reply itself is right.
    std::fill(std::begin(area), std::end(area), L'#');
    QCOMPARE(zuedGetString(allowSpaces, L"Prompt:", area, std::size_t(size)), int(RTNORM));
    QCOMPARE(QString::fromWCharArray(area), reply);
    QVERIFY(std::all_of(area + size, std::end(area), [](wchar_t c) { return c == L'#'; }));
}

// A zero size, a null prompt and a null area are refused before the provider is asked, which the
// empty prompt list shows. The reply area keeps its old content.
void tst_EditorServices::promptRefusesBadArguments()
{
    zutest::TestHost host;
    host.queueReply("kept");
    wchar_t reply[8] = { L'x', 0 };
    QCOMPARE(zuedGetString(0, L"Prompt:", reply, 0), int(RTERROR));
    QCOMPARE(zuedGetString(0, nullptr, reply, 8), int(RTERROR));
    QCOMPARE(zuedGetString(0, L"Prompt:", nullptr, 8), int(RTERROR));
    QCOMPARE(reply[0], L'x');
    QVERIFY(host.prompts().isEmpty());
}

void tst_EditorServices::helpPassesTheTopic()
{
    zutest::TestHost host;
    QCOMPARE(zuedHelp(nullptr, L"DrawingSettingsDialog", 0), int(RTNORM));
    QCOMPARE(zuedHelp(nullptr, nullptr, 0), int(RTNORM));
    QCOMPARE(host.helpTopics().size(), 2);
    QCOMPARE(host.helpTopics().first(), QString("DrawingSettingsDialog"));
    // A null topic must reach the handler as a null string, not merely an empty one.
    QVERIFY(host.helpTopics().last().isNull());

    // The host's own handler says it on the command line.
    host.host().setHelpHandler(nullptr);
    QCOMPARE(zuedHelp(nullptr, L"PointerInputSettingsDialog", 0), int(RTNORM));
    QCOMPARE(host.messages(), QStringList { "Help: PointerInputSettingsDialog" });
}

void tst_EditorServices::promptTextGoesToTheCommandLine()
{
    zutest::TestHost host;
    QCOMPARE(zuedPrompt(L"DSETTINGS: not opened."), int(RTNORM));
    QCOMPARE(zuedPrompt(nullptr), int(RTERROR));
    // Text of this length is refused whole, not cut: the final comparison finds only the first
    // message.
    const std::wstring tooLong(70000, L'x');
    QCOMPARE(zuedPrompt(tooLong.c_str()), int(RTERROR));
    QCOMPARE(host.messages(), QStringList { "DSETTINGS: not opened." });
}

void tst_EditorServices::assertionsAreLoggedAndRecorded()
{
    zutest::TestHost host;
    const QByteArray logged = stderrOf(
        [] { zuutAssertMessage(L"FALSE", L"RerAvur/Source/DynamicInputTab", 123, nullptr); });
    QCOMPARE(logged,
        QByteArray("zuhost: assertion \"FALSE\" failed at RerAvur/Source/DynamicInputTab:123\n"));
    QCOMPARE(host.assertions().size(), 1);
    QCOMPARE(host.assertions().first().condition, QString("FALSE"));
    QCOMPARE(host.assertions().first().source, QString("RerAvur/Source/DynamicInputTab"));
    QCOMPARE(host.assertions().first().line, 123);
    QVERIFY(host.assertions().first().message.isEmpty());

    // Null for all three texts must still give one complete line and one record.
    const QByteArray nulls = stderrOf([] { zuutAssertMessage(nullptr, nullptr, 0, nullptr); });
    QCOMPARE(nulls.count('\n'), 1);
    QCOMPARE(host.assertions().size(), 2);

    // Line breaks become blanks in the log so that one assertion stays on one line: "src\r\n"
    // turns into "src" and two blanks. The record keeps the message as it was given.
    const QByteArray breaks
        = stderrOf([] { zuutAssertMessage(L"a\nb", L"src\r\n", 7, L"two\nlines"); });
    QCOMPARE(breaks, QByteArray("zuhost: assertion \"a b\" failed at src  :7: two lines\n"));
    QCOMPARE(host.assertions().last().message, QString("two\nlines"));
}

void tst_EditorServices::colourSettingsAreFilled()
{
    QCOMPARE(zuedGetCurrentColors(nullptr), int(RTERROR));
    ZuColorSettings colours;
    // A pattern that is not a colour in use here, so an entry the call leaves untouched cannot
    // pass for one it has set to zero.
    std::fill(std::begin(colours.entries), std::end(colours.entries), 0xABABABABu);
    QCOMPARE(zuedGetCurrentColors(&colours), int(RTNORM));
    QCOMPARE(colours.entries[0], 0x000000u);
    QCOMPARE(colours.entries[1], 0xFFFFFFu);
    QCOMPARE(colours.entries[41], 0x808080u);
    QCOMPARE(colours.entries[42], 0x808080u);
    // Pale yellow: red and green full, blue in the third byte.
    QCOMPARE(colours.entries[46], 0xE1FFFFu);
    QCOMPARE(colours.entries[47], 0xE1FFFFu);
    int others = 0;
    // Clears the six entries already checked, so the count that follows covers just the rest,
    // which must all have been set to zero.
    for (int i : { 0, 1, 41, 42, 46, 47 })
        colours.entries[i] = 0;
    for (std::uint32_t entry : colours.entries)
        others += entry != 0;
    QCOMPARE(others, 0);
}

void tst_EditorServices::mainWindowHandleFindsTheWindow()
{
    zutest::TestHost host;
    QCOMPARE(pokw_mirlMainWnd(), std::uintptr_t(0));
    auto* window = new QWidget;
    host.host().setMainWindow(window);
    const std::uintptr_t handle = pokw_mirlMainWnd();
    QVERIFY(handle != 0);
    QCOMPARE(QWidget::find(WId(handle)), window);
    // Deletes the window while the host still refers to it: the handle must go back to 0 rather
    // than name a dead window.
    delete window;
    QCOMPARE(pokw_mirlMainWnd(), std::uintptr_t(0));
}

void tst_EditorServices::diastatIsSetOnlyThroughSetDiastat()
{
    zutest::TestHost host;
    QCOMPARE(SetDiastat(1), int(RTNORM));
    QCOMPARE(host.shortValue("DIASTAT"), short(1));
    QCOMPARE(SetDiastat(0), int(RTNORM));
    QCOMPARE(host.shortValue("DIASTAT"), short(0));
    // 1 << 20 does not fit a short. Its low 16 bits are 0, the value already stored, so only the
    // return code tells a refusal from a silent cut.
    QCOMPARE(SetDiastat(1 << 20), int(RTERROR));
    // The ordinary way of setting a variable is rejected and leaves the value at 0, while
    // SetDiastat may write it.
    QCOMPARE(host.host().vars().setValue("DIASTAT", 1), int(RTREJ));
    QCOMPARE(host.shortValue("DIASTAT"), short(0));
    QVERIFY(host.host().vars().info("DIASTAT").readOnly);
}

void tst_EditorServices::reducedEditionIsTheHostOption()
{
    QVERIFY(!Zux::isQK());
    {
        // The inner scope ends this host before the next one is built, so the last check shows
        // that the option does not carry over.
        zutest::TestHost reduced(true);
        QVERIFY(Zux::isQK());
    }
    zutest::TestHost full;
    QVERIFY(!Zux::isQK());
}

// Reading stops at the first character that cannot continue the number, and gives 0 if there was
// no digit before it. Values out of range are held at the limits of int instead of wrapping.
void tst_EditorServices::wideIntegers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "42" << 42;
    QTest::newRow("blanks and sign") << " \t-17" << -17;
    QTest::newRow("plus") << "+8" << 8;
    QTest::newRow("trailing text") << "12abc" << 12;
    QTest::newRow("fraction stops it") << "3.9" << 3;
    QTest::newRow("no number") << "abc" << 0;
    QTest::newRow("sign alone") << "-" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("above the range") << "99999999999" << std::numeric_limits<int>::max();
    QTest::newRow("below the range") << "-99999999999" << std::numeric_limits<int>::min();
    QTest::newRow("fullwidth digits are no digits") << QString::fromUtf8("\xef\xbc\x91") << 0;
}

void tst_EditorServices::wideIntegers()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(ms_wtoi(text.toStdWString().c_str()), value);
}

// An exponent without digits is left out, so "2E+" reads as 2. Overflow gives a signed infinity
// and underflow gives 0. The last row must scale digits and exponent together: 0.000001 times
// 1e310 is 1e304, although 1e310 alone is too large for a double.
void tst_EditorServices::wideReals_data()
{
    const double inf = std::numeric_limits<double>::infinity();
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("fraction") << "22.5" << 22.5;
    QTest::newRow("exponent") << " -1.5e3" << -1500.0;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("exponent without digits") << "1e" << 1.0;
    QTest::newRow("exponent sign without digits") << "2E+" << 2.0;
    QTest::newRow("negative exponent, then text") << "2E-2x" << 0.02;
    QTest::newRow("comma ends it") << "1,5" << 1.0;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("too large") << "1e400" << inf;
    QTest::newRow("too large, negative") << "-1e400" << -inf;
    QTest::newRow("many digits") << QString(400, '9') << inf;
    QTest::newRow("too small") << "1e-400" << 0.0;
    QTest::newRow("small digits, large exponent") << "0.000001e310" << 1e304;
}

void tst_EditorServices::wideReals()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    // QCOMPARE allows a tiny relative difference between finite doubles, so the rows do not demand
    // the exact last bit.
    QCOMPARE(ms_wtof(text.toStdWString().c_str()), value);
}

void tst_EditorServices::numbersIgnoreTheProcessLocale_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::newRow("German") << QByteArray("de_DE.UTF-8");
    QTest::newRow("C") << QByteArray("C.UTF-8");
}

// In the German locale the comma is the decimal sign, so a reader that followed it would stop at
// the point in "22.5" and accept "22,5" whole. Here the point must count and the comma must end
// the number.
void tst_EditorServices::numbersIgnoreTheProcessLocale()
{
    QFETCH(QByteArray, locale);
    if (!std::setlocale(LC_ALL, locale.constData()))
        QSKIP("This machine does not have the locale.");
    const double real = ms_wtof(L"22.5");
    const double comma = ms_wtof(L"22,5");
    const int integer = ms_wtoi(L"1.000");
    // Comes before the comparisons, because a failing QCOMPARE returns at once and would leave
    // later tests in the other locale.
    std::setlocale(LC_ALL, "C");
    QCOMPARE(real, 22.5);
    QCOMPARE(comma, 22.0);
    QCOMPARE(integer, 1);
    QCOMPARE(ms_wtoi(nullptr), 0);
    QCOMPARE(ms_wtof(nullptr), 0.0);
}

// Starts the full application object that QWidget needs in the main window test.
QTEST_MAIN(tst_EditorServices)
#include "tst_editorservices.moc"
