/*
 * Types drawing commands such as OPEN, SAVE, NEW and U into a script interpreter and checks what
 * they leave behind: the drawing, the host's variables, the messages and the files on disk. Each
 * test gets a new host from init(), and cleanup() ends it and empties the folder that the tests
 * share. There is no window to ask, so a question is answered by a further word of the command or
 * stays unanswered; one test sets a callback in the window's place. Unsaved changes make a command
 * refuse, which is why many tests save before they go on.
 */
#include "DxfReader.h"
#include "DxfTesting.h"
#include "ScriptTesting.h"

#include <TestHost.h>
#include <zuedapi.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

#include <sys/stat.h>

namespace dr = zu::drafting;
using dxftest::readFile;
using dxftest::writeFile;

namespace {

// A drawing as another program may write it: unit settings (one the host cannot take), a
// line, a text the host keeps without showing it, and a solid it neither shows nor keeps.
const QByteArray kForeignDrawing = "  0\nSECTION\n  2\nHEADER\n"
                                   "  9\n$LUNITS\n 70\n4\n  9\n$LUPREC\n 70\n9\n"
                                   "  9\n$AUNITS\n 70\n1\n  9\n$ANGBASE\n 50\n90.0\n"
                                   "  0\nENDSEC\n"
                                   "  0\nSECTION\n  2\nENTITIES\n"
                                   "  0\nLINE\n  8\nwalls\n 10\n1.5\n 20\n2\n 11\n-4\n 21\n8\n"
                                   "  0\nTEXT\n  8\n0\n 10\n0\n 20\n0\n 40\n1\n  1\nnote\n"
                                   "  0\nMLINE\n  8\n0\n 10\n0\n 20\n0\n 30\n0\n"
                                   "  0\nENDSEC\n  0\nEOF\n";

// Prints one line for each line or circle and nothing for other kinds, so an expected list
// compares kinds, order and coordinates at once.
const char* const kDumpScript = R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
print('LUNITS', doc.header['$LUNITS'])
for e in doc.modelspace():
    a = e.dxf
    if e.dxftype() == 'LINE': print('LINE', a.start.x, a.start.y, a.end.x, a.end.y)
    elif e.dxftype() == 'CIRCLE': print('CIRCLE', a.center.x, a.center.y, a.radius)
)";

// A value of the variable other than its default, which the store takes.
QVariant otherValue(const zu::VarInfo& info)
{
    // A short steps down by one, or from 0 up to 1, so that a switch stays a switch and a small
    // range is not left. Whatever is neither a short nor a real is taken for a point, whose two
    // parts change by different amounts so that swapped axes show.
    switch (info.type) {
    case RTSHORT:
        return info.defaultValue.toInt() == 0 ? 1 : info.defaultValue.toInt() - 1;
    case RTREAL:
        return info.defaultValue.toDouble() + 0.25;
    default:
        return info.defaultValue.toPointF() + QPointF(1.5, 2.25);
    }
}

QByteArray profileFile(zutest::TestHost& host)
{
    // The settings are written out first; otherwise the file could lag behind the host and a
    // comparison would prove nothing.
    host.host().save();
    return readFile(host.profileDir() + "/variables.json");
}

} // namespace

// The interpreter, the host, the transcript and drawing() come from ScriptFixture.
class tst_FileCommands : public QObject, ScriptFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aDrawingDrawnHereIsReadElsewhereAsDrawn();
    void openingTakesTheDrawingItsUnitsAndShowsItsExtents();
    void aDrawingOpenedOrNewLeavesNothingToUndo_data();
    void aDrawingOpenedOrNewLeavesNothingToUndo();
    void aFileThatCannotBeReadChangesNothing_data();
    void aFileThatCannotBeReadChangesNothing();
    void unsavedChangesAreNeverDiscardedInBatchMode_data();
    void unsavedChangesAreNeverDiscardedInBatchMode();
    void savingOverAFileWithUnshownObjectsAsksFirst();
    void objectsLeftOutAreSaidOnce();
    void aDrawingsOwnSettingsComeBackWithIt();
    void aSettingTheHostCannotHoldIsSaidAndLeftOut_data();
    void aSettingTheHostCannotHoldIsSaidAndLeftOut();
    void openingADrawingLeavesTheProfileAsItWas();
    void saveAsAsksBeforeReplacingAnotherFile();
    void theWindowsAnswerDecidesAboutUnsavedChanges_data();
    void theWindowsAnswerDecidesAboutUnsavedChanges();

private:
    void start(const QString& profileDir);
    void run(const QString& input);
    QString path(const QString& name) const;
    FileCommands& files() const;

    // Lives as long as the test object, so a path built in a _data() function still holds when its
    // row runs.
    QTemporaryDir m_dir;
};

void tst_FileCommands::init()
{
    // A connection that fails at run time only prints a warning; this turns it into a failure. It
    // lasts for one test function, hence its place in init().
    QTest::failOnWarning(QRegularExpression("QObject::connect"));
    start(QString());
}

// A host on the profile folder, or on a temporary one.
void tst_FileCommands::start(const QString& profileDir)
{
    startScript(this, profileDir);
}

void tst_FileCommands::cleanup()
{
    endScript();
    // QDir::System also lists the FIFO that one test makes, which QDir::Files alone passes over;
    // left behind, it would stand in the way of the next bad.dxf. Folders stay until m_dir goes.
    for (const QString& name : QDir(m_dir.path()).entryList(QDir::Files | QDir::System))
        QFile::remove(path(name));
}

void tst_FileCommands::run(const QString& input)
{
    m_interpreter->enter(input);
}

QString tst_FileCommands::path(const QString& name) const
{
    return QDir(m_dir.path()).filePath(name);
}

FileCommands& tst_FileCommands::files() const
{
    return m_interpreter->fileCommands();
}

void tst_FileCommands::aDrawingDrawnHereIsReadElsewhereAsDrawn()
{
    run("LUNITS 3");
    QVERIFY(!files().isModified()); // a new drawing's units are the host's settings
    // The trailing newline ends LINE's run of points; CIRCLE is complete with its radius and needs
    // none.
    run("LINE 0,0 10,5\n");
    run("CIRCLE 3,3 2");
    QVERIFY(files().isModified());

    run("SAVEAS " + path("drawn.dxf"));

    QVERIFY2(!m_interpreter->hadErrors(), qPrintable(m_transcript.join('\n')));
    QVERIFY(!files().isModified());
    QCOMPARE(files().fileName(), QString("drawn.dxf"));
    QString failure;
    const std::optional<QString> dump
        = dxftest::runEzdxf(kDumpScript, { path("drawn.dxf") }, failure);
    QVERIFY2(dump, qPrintable(failure));
    QCOMPARE(dump->split('\n', Qt::SkipEmptyParts),
        QStringList({ "LUNITS 3", "LINE 0.0 0.0 10.0 5.0", "CIRCLE 3.0 3.0 2.0" }));

    // Undoing past the save makes the drawing differ from its file, so it is modified again. SAVE
    // then writes to the name that SAVEAS gave.
    run("U");
    QVERIFY(files().isModified());
    run("SAVE");
    QVERIFY(!files().isModified());
    run("LUNITS 4"); // a setting the file carries
    QVERIFY(files().isModified());
}

void tst_FileCommands::openingTakesTheDrawingItsUnitsAndShowsItsExtents()
{
    writeFile(path("foreign.dxf"), kForeignDrawing);
    // Set up before OPEN, since a spy records only the signals sent after it exists.
    QSignalSpy zoomed(&m_interpreter->drawingCommands(), &DrawingCommands::zoomRequested);

    run("OPEN " + path("foreign.dxf"));

    // Of the three objects in the file the line and the text are taken; the MLINE is only
    // reported.
    QCOMPARE(drawing().size(), std::size_t(2)); // the text too, which is not shown yet
    const auto& entity = drawing().entities().begin()->second;
    QVERIFY(dxftest::same(entity.shape, dr::Line { { 1.5, 2 }, { -4, 8 } }));
    QCOMPARE(entity.layer, QString("walls"));
    QCOMPARE(m_host->shortValue("LUNITS"), short(4));
    QCOMPARE(m_host->shortValue("AUNITS"), short(1));
    // The file gives the angle as 90 degrees, the host holds it in radians.
    QCOMPARE(m_host->realValue("ANGBASE"), dr::kPi / 2);
    QCOMPARE(m_host->shortValue("LUPREC"), short(4)); // 9 is out of range: kept as it was
    QVERIFY2(m_transcript.contains("The drawing's LUPREC (9) is not taken: Value must be "
                                   "between 0 and 8."),
        qPrintable(m_transcript.join('\n')));
    // The text is drawn like the line: both are counted as shown, and nothing is said kept.
    QVERIFY2(m_transcript.join('\n').contains("(objects shown: 2)"),
        qPrintable(m_transcript.join('\n')));
    QVERIFY(!m_transcript.join('\n').contains("kept for SAVE"));
    QVERIFY(m_transcript.contains("Read but not shown, of kinds this host does not show (SAVE "
                                  "drops them): MLINE (1)."));
    // One request covers everything: the line spans x from -4 to 1.5 and y from 2 to 8, and the
    // text at the origin pulls the lower edge down to 0.
    QCOMPARE(zoomed.size(), 1);
    // The line and where the text stands.
    QCOMPARE(zoomed.at(0).at(0).toRectF(), QRectF(QPointF(-4, 0), QPointF(1.5, 8)));
    // Opening sets several host variables, and none of that may count as a change by the user.
    QVERIFY(!files().isModified());
    QCOMPARE(files().fileName(), QString("foreign.dxf"));
}

void tst_FileCommands::aDrawingOpenedOrNewLeavesNothingToUndo_data()
{
    QTest::addColumn<QString>("replace");
    QTest::addColumn<std::size_t>("size");
    // Only the path is built here. The file is written in the test itself, because cleanup()
    // empties the folder after each row.
    QTest::newRow("OPEN") << "OPEN " + path("foreign.dxf") << std::size_t(2);
    QTest::newRow("NEW") << "NEW" << std::size_t(0);
}

// What was drawn before goes with its drawing: U neither empties the opened one nor
// brings back the old one's lines.
void tst_FileCommands::aDrawingOpenedOrNewLeavesNothingToUndo()
{
    QFETCH(QString, replace);
    QFETCH(std::size_t, size);
    writeFile(path("foreign.dxf"), kForeignDrawing);
    run("LINE 0,0 10,5 20,0\n");
    // Saved first, as OPEN and NEW refuse to drop unsaved changes here.
    run("SAVEAS " + path("drawn.dxf"));

    run(replace);
    QCOMPARE(drawing().size(), size);
    // Cleared so that the filter below sees only the answer to U.
    m_transcript.clear();
    run("U");

    QCOMPARE(m_transcript.filter("undo").join('\n'), QString("Nothing to undo."));
    QCOMPARE(drawing().size(), size);
    QVERIFY(!files().isModified());
    // Undo must still work for the new drawing: one line drawn and taken back leads to the same
    // size again.
    run("LINE 1,1 2,2\n");
    run("U");
    QCOMPARE(drawing().size(), size);
}

void tst_FileCommands::aFileThatCannotBeReadChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: no such file
    QTest::addColumn<QString>("file"); // one not written by the test, or bad.dxf
    QTest::addColumn<QString>("reason");

    // The rows below cut or alter copies of the complete drawing, each in one place, so that the
    // reason given can come from that change alone.
    const QByteArray whole = kForeignDrawing;
    QTest::newRow("missing") << QByteArray() << QString() << "there is no such file";
    QTest::newRow("endless") << QByteArray() << "/dev/zero"
                             << "it is a device or another special file, not a drawing file";
    // A lone newline stands for the empty file, because empty bytes already mean that the test
    // writes none.
    QTest::newRow("empty") << QByteArray("\n") << QString() << "it is empty";
    QTest::newRow("FIFO without a writer") << QByteArray() << "fifo"
                                           << "it is empty";
    QTest::newRow("not DXF") << QByteArray("PNG or so\n") << QString() << "it is not a DXF file";
    // Cut before the text's group code: the line is whole, but no ENDSEC follows.
    QTest::newRow("truncated") << whole.left(whole.indexOf("  0\nTEXT")) << QString()
                               << "the ENTITIES section is not closed";
    QTest::newRow("truncated after a group code")
        << whole.left(whole.indexOf("TEXT")) << QString()
        << "it is truncated: it ends after the group code on line 39";
    QTest::newRow("not a number") << QByteArray(whole).replace(" 10\n1.5\n", " 10\n1.5.0\n")
                                  << QString() << "\"1.5.0\" is not a number";
    QTest::newRow("huge") << QByteArray(whole).replace(" 10\n1.5\n", " 10\n1.5e20\n") << QString()
                          << "the coordinate 1.5e20 is too large to draw";
    // Group 62 holds a 16-bit integer, which ends at 32767.
    QTest::newRow("flag out of range")
        << QByteArray(whole).replace("  8\nwalls\n", "  8\nwalls\n 62\n99999\n") << QString()
        << "99999 is beyond the range of a group 62 integer";
}

void tst_FileCommands::aFileThatCannotBeReadChangesNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, file);
    QFETCH(QString, reason);
    // The FIFO gets the name bad.dxf like the written files, so that cleanup() finds it in the
    // folder; /dev/zero is used as it is.
    const QString bad = file.isEmpty() || file == "fifo" ? path("bad.dxf") : file;
    if (!bytes.isEmpty())
        writeFile(bad, bytes);
    if (file == "fifo") // OPEN must not wait for a writer
        QCOMPARE(::mkfifo(QFile::encodeName(bad).constData(), 0600), 0);
    run("LINE 0,0 1,1\n");
    run("SAVEAS " + path("mine.dxf"));
    // Taken after the save, so any later difference comes from OPEN. An equal size alone would
    // miss objects that were removed and put back.
    const std::uint64_t change = drawing().changeCount();

    run("OPEN " + bad);

    QVERIFY(m_interpreter->hadErrors());
    const QString said = m_transcript.last();
    QVERIFY2(said.startsWith("Cannot open " + QDir::toNativeSeparators(bad) + ": ")
            && said.contains(reason),
        qPrintable(said));
    QCOMPARE(drawing().size(), std::size_t(1));
    QCOMPARE(drawing().changeCount(), change);
    QCOMPARE(files().fileName(), QString("mine.dxf"));
    // The file sets LUNITS to 4, and some rows fail only after the header was read. The value 2
    // shows that no setting was taken over before the whole file was accepted.
    QCOMPARE(m_host->shortValue("LUNITS"), short(2));
}

void tst_FileCommands::unsavedChangesAreNeverDiscardedInBatchMode_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("QUIT") << "QUIT";
    QTest::newRow("NEW") << "NEW";
    QTest::newRow("OPEN") << "OPEN <file>";
}

void tst_FileCommands::unsavedChangesAreNeverDiscardedInBatchMode()
{
    QFETCH(QString, command);
    writeFile(path("other.dxf"), kForeignDrawing);
    QSignalSpy quits(&files(), &FileCommands::quitRequested);
    // QUIT only sends a signal, so the test can go on afterwards. This first, granted request is
    // the one still counted at the end.
    run("QUIT");
    QCOMPARE(quits.size(), 1); // nothing to lose
    QVERIFY(!m_interpreter->hadErrors());
    run("LINE 0,0 1,1\n");

    // Only the OPEN row contains the placeholder; the other commands pass unchanged.
    run(QString(command).replace("<file>", path("other.dxf")));

    QVERIFY(m_interpreter->hadErrors());
    QVERIFY2(
        m_transcript.last().startsWith("Untitled has unsaved changes, which " + command.left(4)),
        qPrintable(m_transcript.last()));
    QCOMPARE(quits.size(), 1);
    QCOMPARE(drawing().size(), std::size_t(1));
    QVERIFY(files().isModified());
    // The other file has LUNITS 4, so 2 shows that OPEN stopped before taking its settings.
    QCOMPARE(m_host->shortValue("LUNITS"), short(2));
}

void tst_FileCommands::savingOverAFileWithUnshownObjectsAsksFirst()
{
    const QString foreign = path("foreign.dxf");
    writeFile(foreign, kForeignDrawing);
    run("OPEN " + foreign);
    run("LINE 0,0 1,1\n");

    // Declining is a valid answer: the file stays byte for byte as it was and no error is counted,
    // unlike the unanswered SAVE below.
    run("SAVE N");
    QCOMPARE(readFile(foreign), kForeignDrawing);
    QVERIFY(m_transcript.contains("Saving drops what this host does not show: MLINE (1)."));
    QVERIFY(!m_interpreter->hadErrors());
    run("SAVE");
    QCOMPARE(readFile(foreign), kForeignDrawing); // no answer: nothing saved, a failure
    QCOMPARE(m_transcript.last(), "The question was not answered: nothing was saved.");
    QVERIFY(m_interpreter->hadErrors());

    // The answer S saves under another name, and the drawing goes by that name from then on. The
    // foreign file keeps its MLINE.
    run("SAVE S " + path("copy.dxf"));
    QCOMPARE(readFile(foreign), kForeignDrawing);
    QCOMPARE(files().fileName(), QString("copy.dxf"));
    QVERIFY(!files().isModified());
    // Marks the end of the transcript so far, since the earlier messages do contain the question.
    const int asked = m_transcript.size();
    run("LINE 2,2 3,3\n");
    run("SAVE");
    QVERIFY(!files().isModified()); // the copy holds no unshown objects: saved unasked
    QVERIFY(!m_transcript.mid(asked).join('\n').contains("Save over"));
    QCOMPARE(m_transcript.last(), "Saved " + QDir::toNativeSeparators(path("copy.dxf")) + ".");

    // Allowed without a question, because the copy has just been saved. The lines added above went
    // into the copy, so the drawing is back to the line and the text.
    run("OPEN " + foreign);
    run("SAVE Y");
    QVERIFY(readFile(foreign) != kForeignDrawing); // the user said so
    const dr::DxfReadResult saved = dr::DxfReader::read(foreign);
    const std::vector<dr::Entity> model = dxftest::modelOf(saved.content.model);
    QCOMPARE(model.size(), std::size_t(2));
    QVERIFY(std::any_of(model.begin(), model.end(),
        [](const dr::Entity& e) { return dr::shapeAs<dr::Text>(e.shape) != nullptr; }));
    // With nothing unshown left in the file, the loss happens once: a later SAVE has nothing to
    // ask about.
    QVERIFY(saved.content.unshown.empty());
}

void tst_FileCommands::objectsLeftOutAreSaidOnce()
{
    QByteArray degenerate = kForeignDrawing;
    const QByteArray circle = "  0\nCIRCLE\n  8\n0\n 10\n1\n 20\n1\n 40\n0\n";
    // Two equal circles of radius 0 go in before the text. They must give one message with the
    // count 2, and what follows them must still be read.
    degenerate.replace("  0\nTEXT\n", circle + circle + "  0\nTEXT\n");
    writeFile(path("degenerate.dxf"), degenerate);

    run("OPEN " + path("degenerate.dxf"));

    QVERIFY2(!m_interpreter->hadErrors(), qPrintable(m_transcript.join('\n')));
    QCOMPARE(drawing().size(), std::size_t(2)); // the line and the text
    QCOMPARE(
        m_transcript.filter("Left out").join('\n'), QString("Left out: CIRCLE of radius 0 (2)."));
}

// Each of the drawing's own variables goes into its file and comes back from it, where
// another reader finds it too; a new drawing has the profile's.
void tst_FileCommands::aDrawingsOwnSettingsComeBackWithIt()
{
    zu::SysVars& vars = m_host->host().vars();
    QStringList own;
    // The names come from the host and not from a fixed list, so a variable added later with the
    // drawing as its home is tested without a change here.
    for (const QString& name : vars.names()) {
        if (vars.info(name).home == zu::VarHome::Drawing)
            own << name;
    }
    // Guards the loops below, which would pass without checking anything if the list were empty.
    for (const char* name : { "LUNITS", "SNAPMODE", "SNAPUNIT", "GRIDUNIT", "LIMMAX", "PDMODE" })
        QVERIFY2(own.contains(name), name);
    run("LINE 0,0 1,1\n");
    run("SAVEAS " + path("own.dxf"));
    // Set straight in the store, since the values include points and reals; RTNORM confirms that
    // each one was accepted.
    for (const QString& name : own)
        QCOMPARE(vars.setValue(name, otherValue(vars.info(name))), RTNORM);
    QVERIFY(files().isModified());
    run("SAVE");
    QVERIFY(!files().isModified());

    // Back to the defaults, which the fresh temporary profile does not override. The values found
    // after OPEN can then have come only from the file.
    run("NEW");
    for (const QString& name : own)
        QVERIFY2(vars.value(name) == vars.info(name).defaultValue, qPrintable(name));
    run("OPEN " + path("own.dxf"));
    for (const QString& name : own)
        QVERIFY2(vars.value(name) == otherValue(vars.info(name)), qPrintable(name));
    QVERIFY(!files().isModified());
    QVERIFY2(!m_interpreter->hadErrors(), qPrintable(m_transcript.join('\n')));

    // Snap and grid are read from the active viewport's table entry, the other settings from the
    // header.
    const char* const dump = R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
h, v = doc.header, doc.viewports.get('*Active')[0].dxf
print(h['$LUNITS'], h['$PDMODE'], h['$LTSCALE'], tuple(h['$LIMMAX'])[:2])
print(v.snap_on, v.grid_on, v.snap_style, tuple(v.snap_spacing)[:2], tuple(v.grid_spacing)[:2])
)";
    QString failure;
    const std::optional<QString> seen = dxftest::runEzdxf(dump, { path("own.dxf") }, failure);
    QVERIFY2(seen, qPrintable(failure));
    // These are the values of otherValue(): LUNITS goes from 2 to 1, LTSCALE from 1 to 1.25, and
    // LIMMAX from (12, 9) to (13.5, 11.25).
    QCOMPARE(seen->split('\n', Qt::SkipEmptyParts),
        QStringList({ "1 1 1.25 (13.5, 11.25)", "1 0 1 (2.0, 2.75) (2.0, 2.75)" }));
}

void tst_FileCommands::aSettingTheHostCannotHoldIsSaidAndLeftOut_data()
{
    QTest::addColumn<QByteArray>("groups");
    QTest::addColumn<QString>("said");
    // Wraps a single variable in a header section of its own; the test adds the empty ENTITIES
    // section and the end of the file.
    const auto header = [](const char* name, const char* groups) {
        return "  0\nSECTION\n  2\nHEADER\n  9\n" + QByteArray(name) + "\n" + groups
            + "  0\nENDSEC\n";
    };
    QTest::newRow("LUPREC 99") << header("$LUPREC", " 70\n99\n")
                               << "The drawing's LUPREC (99) is not taken: Value must be between "
                                  "0 and 8.";
    QTest::newRow("ANGBASE 1e308")
        << header("$ANGBASE", " 50\n1e308\n")
        << "The drawing's ANGBASE (1e+308) is not taken: An angle must lie within -360 and 360 "
           "degrees.";
    QTest::newRow("PDMODE 5") << header("$PDMODE", " 70\n5\n")
                              << "The drawing's PDMODE (5) is not taken: Value out of range: 0 to "
                                 "4, plus 32, 64 or 96.";
    QTest::newRow("LTSCALE 0") << header("$LTSCALE",
        " 40\n0\n") << "The drawing's LTSCALE (0) is not taken: Value out of range: > 0.";
    // The grid spacing stands in the active viewport's entry, X in group 15 and Y in group 25. One
    // zero is enough to refuse the whole point.
    QTest::newRow("grid spacing 0")
        << QByteArray("  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nVPORT\n  0\nVPORT\n"
                      "  2\n*ACTIVE\n 15\n0\n 25\n1\n  0\nENDTAB\n  0\nENDSEC\n")
        << "The drawing's GRIDUNIT (0,1) is not taken: Value out of range: X and Y > 0.";
}

// The drawing opens, and the setting it holds is the one it had.
void tst_FileCommands::aSettingTheHostCannotHoldIsSaidAndLeftOut()
{
    QFETCH(QByteArray, groups);
    QFETCH(QString, said);
    zu::SysVars& vars = m_host->host().vars();
    // The third word of the message is the variable's name: "The drawing's LUPREC (99) ..." gives
    // LUPREC. Rewording the messages breaks this.
    const QString name = said.section(' ', 2, 2);
    const QVariant before = vars.value(name);
    writeFile(path("odd.dxf"), groups + "  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nEOF\n");

    run("OPEN " + path("odd.dxf"));

    QVERIFY2(m_transcript.contains(said), qPrintable(m_transcript.join('\n')));
    QCOMPARE(files().fileName(), QString("odd.dxf"));
    QCOMPARE(vars.value(name), before);
}

// The user's profile keeps the settings of the drawing without a file: opening one, and
// changing its own settings, leaves the profile bit for bit as it was; NEW and a new
// session find the profile's.
void tst_FileCommands::openingADrawingLeavesTheProfileAsItWas()
{
    // Replaces the host from init() by one on a named folder, which a second session can open
    // again at the end.
    start(path("profile"));
    zu::SysVars& vars = m_host->host().vars();
    run("LUNITS 3");
    QCOMPARE(vars.setValue("SNAPUNIT", QPointF(2, 2)), RTNORM);
    const QByteArray before = profileFile(*m_host);
    // Makes sure that the profile really holds both settings; without them the later comparisons
    // would show little.
    QVERIFY2(before.contains("SNAPUNIT") && before.contains("LUNITS"), before.constData());
    writeFile(path("foreign.dxf"), kForeignDrawing);

    run("OPEN " + path("foreign.dxf"));
    QCOMPARE(m_host->shortValue("LUNITS"), short(4));
    QCOMPARE(m_host->pointValue("SNAPUNIT"), QPointF(0.5, 0.5)); // the file has none
    // The opened drawing owns SNAPMODE and GRIDUNIT, so changing them must not reach the profile.
    run("SNAPMODE 1");
    QCOMPARE(vars.setValue("GRIDUNIT", QPointF(3, 3)), RTNORM);
    QCOMPARE(profileFile(*m_host), before);

    run("OSMODE 1"); // the user's own, wherever the drawing lives
    QVERIFY(profileFile(*m_host).contains("OSMODE"));
    // Those two changes left the drawing modified, and NEW would refuse it unsaved.
    run("SAVEAS " + path("copy.dxf")); // its settings changed it
    // The profile did change by OSMODE, so bytes no longer compare. take() checks that entry and
    // removes it, and the rest must equal the earlier state.
    QJsonObject changed = QJsonDocument::fromJson(profileFile(*m_host)).object();
    QCOMPARE(changed.take("OSMODE"), QJsonValue(1));
    QCOMPARE(changed, QJsonDocument::fromJson(before).object());
    run("NEW");
    QCOMPARE(files().fileName(), QString("Untitled"));
    QCOMPARE(m_host->shortValue("LUNITS"), short(3));
    QCOMPARE(m_host->pointValue("SNAPUNIT"), QPointF(2, 2));
    // SNAPMODE was set only in the opened drawing, so NEW returns it to 0, whereas OSMODE stays as
    // the user set it.
    QCOMPARE(m_host->shortValue("SNAPMODE"), short(0));
    QCOMPARE(m_host->shortValue("OSMODE"), short(1));

    // The session ends while a drawing with LUNITS 4 is open; the next one must still start with
    // the profile's 3.
    run("OPEN " + path("foreign.dxf"));
    start(path("profile")); // a new session
    QCOMPARE(m_host->shortValue("LUNITS"), short(3));
    QCOMPARE(m_host->pointValue("SNAPUNIT"), QPointF(2, 2));
}

void tst_FileCommands::saveAsAsksBeforeReplacingAnotherFile()
{
    const QString other = path("other.dxf");
    // Not even a drawing: the question depends on the file being there, not on what it holds.
    writeFile(other, "mine");
    run("LINE 0,0 1,1\n");

    // Without an answer and with N alike, the file keeps its contents and the drawing stays
    // modified.
    run("SAVEAS " + other);
    run("SAVEAS " + other + " N");
    QCOMPARE(readFile(other), QByteArray("mine"));
    QVERIFY(files().isModified());

    run("SAVEAS " + other + " Y");
    QVERIFY(!files().isModified());
    QCOMPARE(dr::DxfReader::read(other).content.model.size(), std::size_t(1));
}

void tst_FileCommands::theWindowsAnswerDecidesAboutUnsavedChanges_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("renewed");

    // Saving and discarding both go on to the new drawing and differ only in the file written;
    // cancelling does neither.
    QTest::newRow("save") << int(FileCommands::Choice::Save) << true << true;
    QTest::newRow("discard") << int(FileCommands::Choice::Discard) << false << true;
    QTest::newRow("cancel") << int(FileCommands::Choice::Cancel) << false << false;
}

void tst_FileCommands::theWindowsAnswerDecidesAboutUnsavedChanges()
{
    QFETCH(int, choice);
    QFETCH(bool, saved);
    QFETCH(bool, renewed);
    QStringList asked;
    // The callback answers in place of a dialog. It names the file whatever the choice, so the
    // missing file after discard and cancel shows that a name alone saves nothing.
    files().setSaveQuestion([&](const QString& name) {
        asked << name;
        files().setNextName(path("answer.dxf"), true); // as the window's dialog would
        return FileCommands::Choice(choice);
    });
    run("LINE 0,0 1,1\n");

    run("NEW");

    // Asked exactly once, with the name shown for a drawing without a file.
    QCOMPARE(asked, QStringList { "Untitled" });
    QCOMPARE(QFile::exists(path("answer.dxf")), saved);
    QCOMPARE(drawing().isEmpty(), renewed);
    // After cancel the line is still there and still unsaved; otherwise the new drawing starts
    // unmodified.
    QCOMPARE(files().isModified(), !renewed);
    // Even cancel is no error here, unlike the refusal when there is nobody to ask.
    QVERIFY(!m_interpreter->hadErrors());
}

QTEST_MAIN(tst_FileCommands)
#include "tst_filecommands.moc"
