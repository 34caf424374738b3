// The editing commands as a script answers them: one input per line, a point at an
// object prompt picking the object through it; what they cannot do leaves the drawing as
// it was.

#include "ScriptTesting.h"

#include "DxfTesting.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace dr = zu::drafting;

namespace {

// What python3-ezdxf reads of a drawing: one line per object, coordinates to 12 places.
const char* const kDumpScript = R"(
import sys, ezdxf
def p(v): return "%.12f,%.12f" % (v[0], v[1])
for e in ezdxf.readfile(sys.argv[1]).modelspace():
    t = e.dxftype()
    if t == "LINE": print("LINE", p(e.dxf.start), p(e.dxf.end))
    elif t == "ARC": print("ARC", p(e.dxf.center), "%.12f %.12f %.12f" % (e.dxf.radius, e.dxf.start_angle, e.dxf.end_angle))
    elif t == "LWPOLYLINE": print("PLINE", " ".join(p(v) for v in e.get_points("xy")), e.closed)
    elif t == "POLYLINE": print("PLINE", " ".join(p(v.dxf.location) for v in e.vertices), e.is_closed)
    else: print(t)
)";

// The same text for a drawing the host holds.
QString dumpOf(const dr::Drawing& drawing)
{
    // Twelve places, as in kDumpScript. The text keeps the sign of zero, so a coordinate of -0.0
    // prints as -0.000000000000 and does not match 0.000000000000.
    const auto p = [](const QPointF& v) { return QString::asprintf("%.12f,%.12f", v.x(), v.y()); };
    const auto n = [](double v) { return QString::asprintf("%.12f", v); };
    QStringList lines;
    // Lines follow the order in which entities() gives the objects and are not sorted, so the
    // expected texts below also pin down that order.
    for (const auto& [id, e] : drawing.entities()) {
        if (const auto* l = std::get_if<dr::Line>(&e.shape)) {
            lines << QStringLiteral("LINE %1 %2").arg(p(l->start), p(l->end));
        } else if (const auto* pl = std::get_if<dr::Polyline>(&e.shape)) {
            QStringList vertices;
            for (const dr::Vertex& v : pl->vertices) {
                // One nonzero width is enough to show both. Polylines without width keep the short
                // form, so their rows need no width text.
                const bool wide = v.startWidth != 0.0 || v.endWidth != 0.0;
                // The bulge belongs to the segment that starts at this vertex and is the tangent
                // of a quarter of its arc's angle: 0 for a straight segment, tan 22.5° =
                // 0.414213562373 for a quarter circle, 1 for a half circle.
                vertices << p(v.point) + u'/' + n(v.bulge)
                        + (wide ? QStringLiteral(" width %1 %2").arg(v.startWidth).arg(v.endWidth)
                                : QString());
            }
            lines << QStringLiteral("PLINE %1%2")
                         .arg(vertices.join(u' '), pl->closed ? " closed" : "");
        } else if (const auto* el = dr::shapeAs<dr::Ellipse>(e.shape)) {
            lines << QStringLiteral("ELLIPSE %1 %2 %3")
                         .arg(p(el->center), p(el->majorAxis), n(el->ratio));
        }
    }
    // Shapes other than lines, polylines and ellipses add no line here, so a row that leaves arcs
    // behind does not show them in its expected text.
    return lines.join(u'\n');
}

} // namespace

// Each slot types commands through run() and then looks at the drawing or the transcript. A slot
// ending in _data fills the table for the slot of the same name, which Qt Test then calls once per
// row. ScriptFixture supplies m_interpreter and m_transcript.
class tst_EditingCommands : public QObject, ScriptFixture {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again before each data row, so rows do not
    // see each other's objects; several tests count on starting from an empty drawing.
    void init();
    void cleanup();

    void aScriptDrawsEditsAndSaves();
    void eachCommandActsOnItsSelection_data();
    void eachCommandActsOnItsSelection();
    void arcForms_data();
    void arcForms();
    void refusalsLeaveTheDrawingUnchanged_data();
    void refusalsLeaveTheDrawingUnchanged();
    void selectionKeywordsChooseObjects_data();
    void constructionLinesAndRaysAreChosenWhereTheyRun_data();
    void constructionLinesAndRaysAreChosenWhereTheyRun();
    void aFenceOrACrossingTakesTheCurvesItCrosses_data();
    void aFenceOrACrossingTakesTheCurvesItCrosses();
    void noSelectionTakesWhatAHiddenLayerHolds_data();
    void noSelectionTakesWhatAHiddenLayerHolds();
    void selectionKeywordsChooseObjects();
    void eachEditIsOneUndoStep();
    void aSelectionMadeBeforeTheCommandIsTaken();
    void undoCountsStepsAndRedoTakesThemBack();
    void textTakesItsWholeLine();
    void xlineAndRayRunThroughTheirPoints();

private:
    // An empty string in the list becomes a blank line, which is how a script presses Enter: LINE,
    // 0,0, 1,0 and "" give "LINE\n0,0\n1,0\n\n". The newline added at the end completes the last
    // answer; without it a closing "" would not be a line of its own. Later calls in the same test
    // go on with the same drawing.
    void run(const QStringList& lines) { m_interpreter->enter(lines.join(u'\n') + u'\n'); }
};

void tst_EditingCommands::init()
{
    // A warning about a failed signal connection fails the test. The setting lasts only for the
    // current test function, so it is made here each time, and before startScript() so that
    // connections made there are covered too.
    QTest::failOnWarning(QRegularExpression("QObject::connect"));
    startScript(this);
}

void tst_EditingCommands::cleanup()
{
    endScript();
}

void tst_EditingCommands::aScriptDrawsEditsAndSaves()
{
    // The directory and the saved drawing in it are removed when this goes out of scope, so the
    // file has to be read before the function returns.
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.dxf"));
    // "L" picks the newest object, so MOVE, ROTATE and SCALE each act on the copy and the first
    // line stays put. The blank edge selection of TRIM and EXTEND stands for every object: the
    // pick at 74,0 cuts 65–75 back to 70, and the pick at 84,0 lengthens 80–85 to 90. FILLET with
    // radius 2 shortens both lines at 100,0 by 2 and joins them with an arc.
    run({ "LINE", "0,0", "10,0", "", // (0,0)-(10,0)
        "COPY", "L", "", "0,0", "@3,4", "", // (3,4)-(13,4)
        "MOVE", "L", "", "0,0", "@0,-10", // (3,-6)-(13,-6)
        "ROTATE", "L", "", "3,-6", "90", // (3,-6)-(3,4)
        "SCALE", "L", "", "3,-6", "0.5", // (3,-6)-(3,-1)
        "MIRROR", "L", "", "0,0", "0,1", "N", // and (-3,-6)-(-3,-1)
        "OFFSET", "2", "5,0", "5,1", "", // (0,2)-(10,2)
        "RECTANG", "20,0", "30,10", // a closed polyline
        "ARC", "40,0", "45,5", "50,0", // centre (45,0), radius 5
        "LINE", "70,-5", "70,5", "", "LINE", "65,0", "75,0", "", "TRIM", "", "74,0", "", "LINE",
        "80,0", "85,0", "", "LINE", "90,-5", "90,5", "", "EXTEND", "", "84,0", "", "LINE", "100,0",
        "110,0", "", "LINE", "100,0", "100,10", "", "FILLET", "R", "2", "105,0", "100,5", "SAVEAS",
        out });
    // Checked before the file is read, so that a refused command is reported with its transcript
    // and not as a difference between objects.
    QVERIFY2(!m_interpreter->hadErrors(), qPrintable(m_transcript.join(u'\n')));
    QString failure;
    // The file is read back by ezdxf, not by the program's own reader, so a mistake shared by
    // writing and reading cannot hide itself.
    const auto read = dxftest::runEzdxf(QString::fromLatin1(kDumpScript), { out }, failure);
    QVERIFY2(read, qPrintable(failure));
    QStringList objects = read->trimmed().split(u'\n');
    // Both lists are sorted, so the order of objects in the file does not matter, but a missing,
    // extra or doubled object still does.
    objects.sort();
    // Arcs run counterclockwise from start to end angle. The one typed from 40,0 over 45,5 to 50,0
    // goes clockwise and therefore comes out as 0 to 180. The fillet's arc, centred on 102,2, runs
    // from 180 at 100,2 to 270 at 102,0, where the shortened lines end.
    QStringList expected {
        "LINE 0.000000000000,0.000000000000 10.000000000000,0.000000000000",
        "LINE 3.000000000000,-6.000000000000 3.000000000000,-1.000000000000",
        "LINE -3.000000000000,-6.000000000000 -3.000000000000,-1.000000000000",
        "LINE 0.000000000000,2.000000000000 10.000000000000,2.000000000000",
        "PLINE 20.000000000000,0.000000000000 30.000000000000,0.000000000000 "
        "30.000000000000,10.000000000000 20.000000000000,10.000000000000 True",
        "ARC 45.000000000000,0.000000000000 5.000000000000 0.000000000000 180.000000000000",
        "LINE 70.000000000000,-5.000000000000 70.000000000000,5.000000000000",
        "LINE 65.000000000000,0.000000000000 70.000000000000,0.000000000000",
        "LINE 90.000000000000,-5.000000000000 90.000000000000,5.000000000000",
        "LINE 80.000000000000,0.000000000000 90.000000000000,0.000000000000",
        "LINE 102.000000000000,0.000000000000 110.000000000000,0.000000000000",
        "LINE 100.000000000000,2.000000000000 100.000000000000,10.000000000000",
        "ARC 102.000000000000,2.000000000000 2.000000000000 180.000000000000 270.000000000000",
    };
    expected.sort();
    QCOMPARE(objects, expected);
}

void tst_EditingCommands::eachCommandActsOnItsSelection_data()
{
    // The second column is compared with dumpOf() character by character, so a new row needs all
    // twelve places and the objects in the drawing's order.
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QString>("lines");
    // Two lines that share the corner 0,0, one 4 long to the right and one 3 long upwards.
    const QStringList two { "LINE", "0,0", "4,0", "", "LINE", "0,0", "0,3", "" };
    // After D the point is the displacement itself, with no base point asked for.
    QTest::newRow("move by displacement")
        << (two + QStringList { "MOVE", "ALL", "", "D", "1,1" })
        << "LINE 1.000000000000,1.000000000000 5.000000000000,1.000000000000\n"
           "LINE 1.000000000000,1.000000000000 1.000000000000,4.000000000000";
    // Each copy is measured from the base point and not from the copy before it: 0,2 gives a line
    // at y = 2, where adding up would give 3.
    QTest::newRow("copy twice, then exit")
        << QStringList { "LINE", "0,0", "1,0", "", "COPY", "L", "", "0,0", "0,1", "0,2", "" }
        << "LINE 0.000000000000,0.000000000000 1.000000000000,0.000000000000\n"
           "LINE 0.000000000000,1.000000000000 1.000000000000,1.000000000000\n"
           "LINE 0.000000000000,2.000000000000 1.000000000000,2.000000000000";
    // The turn is the new angle less the reference angle, here -90 - 0, so the end at 3,0 swings
    // down to 1,-2 about 1,0.
    QTest::newRow("rotate by reference")
        << QStringList { "LINE", "1,0", "3,0", "", "ROTATE", "L", "", "1,0", "R", "0", "-90" }
        << "LINE 1.000000000000,0.000000000000 1.000000000000,-2.000000000000";
    // C keeps the original. The copy is scaled about 0,0, which moves it as well as lengthening
    // it: 1,1 goes to 3,3 and 2,1 to 6,3.
    QTest::newRow("scale a copy")
        << QStringList { "LINE", "1,1", "2,1", "", "SCALE", "L", "", "0,0", "C", "3" }
        << "LINE 1.000000000000,1.000000000000 2.000000000000,1.000000000000\n"
           "LINE 3.000000000000,3.000000000000 6.000000000000,3.000000000000";
    // The mirror line is y = 5, so y = 1 becomes 9 and y = 3 becomes 7; Y removes the original.
    QTest::newRow("mirror and erase the source")
        << QStringList { "LINE", "1,1", "2,3", "", "MIRROR", "L", "", "0,5", "1,5", "Y" }
        << "LINE 1.000000000000,9.000000000000 2.000000000000,7.000000000000";
    // The first distance goes with the first line picked: 1 along the horizontal gives 1,0 and 2
    // along the vertical gives 0,2. The bevel is a new object and comes last.
    QTest::newRow("chamfer") << (two + QStringList { "CHAMFER", "D", "1", "2", "3,0", "0,2" })
                             << "LINE 1.000000000000,0.000000000000 4.000000000000,0.000000000000\n"
                                "LINE 0.000000000000,2.000000000000 0.000000000000,3.000000000000\n"
                                "LINE 1.000000000000,0.000000000000 0.000000000000,2.000000000000";
    // Only the line at x = 3 is chosen as an edge, so the pick at 8,0 removes everything from 3 to
    // 10. Were the line at x = 6 an edge too, the cut would stop there and leave 0 to 6. The
    // trimmed line is listed after the two edges although it was drawn first.
    QTest::newRow("trim at chosen edges only")
        << QStringList { "LINE", "0,0", "10,0", "", "LINE", "3,-1", "3,1", "", "LINE", "6,-1",
               "6,1", "", "TRIM", "3,0.5", "", "8,0", "" }
        << "LINE 3.000000000000,-1.000000000000 3.000000000000,1.000000000000\n"
           "LINE 6.000000000000,-1.000000000000 6.000000000000,1.000000000000\n"
           "LINE 0.000000000000,0.000000000000 3.000000000000,0.000000000000";
    // Radius 1 takes 1 off both ends of each side, so the bottom runs from 1 to 3. The four corner
    // arcs are not in the text, since dumpOf() writes no line for an arc.
    QTest::newRow("rectangle with rounded corners, exploded")
        << QStringList { "RECTANG", "F", "1", "0,0", "4,3", "EXPLODE", "L", "" }
        << "LINE 1.000000000000,0.000000000000 3.000000000000,0.000000000000\n"
           "LINE 4.000000000000,1.000000000000 4.000000000000,2.000000000000\n"
           "LINE 3.000000000000,3.000000000000 1.000000000000,3.000000000000\n"
           "LINE 0.000000000000,2.000000000000 0.000000000000,1.000000000000";
    // P rounds the whole polyline from one pick. This one is open, so its only corner is 4,0,
    // which becomes 3,0 and 4,1 with the quarter-circle bulge on the first of them; the two ends
    // stay as they are.
    QTest::newRow("fillet every corner of a polyline")
        << QStringList { "PLINE", "0,0", "4,0", "4,4", "", "FILLET", "R", "1", "P", "2,0" }
        << "PLINE 0.000000000000,0.000000000000/0.000000000000 "
           "3.000000000000,0.000000000000/0.414213562373 "
           "4.000000000000,1.000000000000/0.000000000000 "
           "4.000000000000,4.000000000000/0.000000000000";
    // The point that picks the line is also the first break point, so 2 to 5 is what disappears.
    QTest::newRow("break") << QStringList { "LINE", "0,0", "10,0", "", "BREAK", "2,0", "5,0" }
                           << "LINE 0.000000000000,0.000000000000 2.000000000000,0.000000000000\n"
                              "LINE 5.000000000000,0.000000000000 10.000000000000,0.000000000000";
    // The lines overlap between 2 and 3; the result is one line over their whole reach, 0 to 7.
    QTest::newRow("join") << QStringList { "LINE", "0,0", "3,0", "", "LINE", "2,0", "7,0", "",
        "JOIN", "1,0", "6,0", "" }
                          << "LINE 0.000000000000,0.000000000000 7.000000000000,0.000000000000";
    // The fourth line is the side that closes the rectangle, which has no vertex of its own at its
    // end.
    QTest::newRow("explode a rectangle")
        << QStringList { "RECTANG", "0,0", "2,1", "EXPLODE", "L", "" }
        << "LINE 0.000000000000,0.000000000000 2.000000000000,0.000000000000\n"
           "LINE 2.000000000000,0.000000000000 2.000000000000,1.000000000000\n"
           "LINE 2.000000000000,1.000000000000 0.000000000000,1.000000000000\n"
           "LINE 0.000000000000,1.000000000000 0.000000000000,0.000000000000";
    // The arc leaves 4,0 in the direction of the segment before it, to the right, so reaching 4,4
    // takes a half circle and the bulge is 1. It stands at 4,0, the arc's first vertex. L goes
    // back to straight segments.
    QTest::newRow("pline with an arc, closed")
        << QStringList { "PLINE", "0,0", "4,0", "A", "4,4", "L", "0,4", "C" }
        << "PLINE 0.000000000000,0.000000000000/0.000000000000 "
           "4.000000000000,0.000000000000/1.000000000000 "
           "4.000000000000,4.000000000000/0.000000000000 "
           "0.000000000000,4.000000000000/0.000000000000 closed";
    // A tapered segment hands its end width on; an arc takes the width asked for in it.
    QTest::newRow("pline with widths")
        << QStringList { "PLINE", "0,0", "W", "0.5", "0.5", "4,0", "W", "2", "0", "6,0", "A", "W",
               "1", "", "8,2", "" }
        << "PLINE 0.000000000000,0.000000000000/0.000000000000 width 0.5 0.5 "
           "4.000000000000,0.000000000000/0.000000000000 width 2 0 "
           "6.000000000000,0.000000000000/0.414213562373 width 1 1 "
           "8.000000000000,2.000000000000/0.000000000000";
    // U takes back the vertex 5,5, and the next segment starts again from 4,0.
    QTest::newRow("pline's undo") << QStringList { "PLINE", "0,0", "4,0", "5,5", "U", "4,2", "" }
                                  << "PLINE 0.000000000000,0.000000000000/0.000000000000 "
                                     "4.000000000000,0.000000000000/0.000000000000 "
                                     "4.000000000000,2.000000000000/0.000000000000";
    // The first two points are the ends of one axis: the centre is halfway at 5,0 and the half
    // axis is 5. The 2 is the other half axis, hence the ratio 2 / 5 = 0.4.
    QTest::newRow("ellipse by its axis") << QStringList { "ELLIPSE", "0,0", "10,0", "2" }
                                         << "ELLIPSE 5.000000000000,0.000000000000 "
                                            "5.000000000000,0.000000000000 0.400000000000";
    // The major axis has to be the longer one, so with half axes 2 and 4 they change places: the
    // axis becomes 0,4 and the ratio 2 / 4 instead of 2.
    QTest::newRow("ellipse whose second axis is longer")
        << QStringList { "ELLIPSE", "C", "0,0", "2,0", "4" }
        << "ELLIPSE 0.000000000000,0.000000000000 0.000000000000,4.000000000000 0.500000000000";
    // The window from 8,-1 to 12,6 holds one end of the first line, which grows from 10 to 15, and
    // both ends of the second, which moves as a whole.
    QTest::newRow("stretch moves the end inside the window")
        << QStringList { "LINE", "0,0", "10,0", "", "LINE", "9,5", "11,5", "", "STRETCH", "8,-1",
               "12,6", "0,0", "5,0" }
        << "LINE 0.000000000000,0.000000000000 15.000000000000,0.000000000000\n"
           "LINE 14.000000000000,5.000000000000 16.000000000000,5.000000000000";
    // The edge fixes both size and side: the square lies to the left of the way from 0,0 to 2,0.
    QTest::newRow("polygon by its edge, exploded")
        << QStringList { "POLYGON", "4", "E", "0,0", "2,0", "EXPLODE", "L", "" }
        << "LINE 0.000000000000,0.000000000000 2.000000000000,0.000000000000\n"
           "LINE 2.000000000000,0.000000000000 2.000000000000,2.000000000000\n"
           "LINE 2.000000000000,2.000000000000 0.000000000000,2.000000000000\n"
           "LINE 0.000000000000,2.000000000000 0.000000000000,0.000000000000";
}

void tst_EditingCommands::arcForms_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QString>("arc");
    // The end point gives only a direction from the centre; the radius stays at the start's 5,
    // although 0,7 is 7 away.
    QTest::newRow("start, centre, end")
        << QStringList { "ARC", "5,0", "C", "0,0", "0,7" } << "ARC 0,0 5 0 90";
    // Going clockwise from 5,0 ends at 0,-5. Arcs are held counterclockwise, so the ends are
    // swapped and it reads 270 to 0.
    QTest::newRow("start, centre, clockwise angle")
        << QStringList { "ARC", "5,0", "C", "0,0", "A", "-90" } << "ARC 0,0 5 270 0";
    QTest::newRow("start, centre, angle past a half turn")
        << QStringList { "ARC", "5,0", "C", "0,0", "A", "270" } << "ARC 0,0 5 0 270";
    // A chord of 10 is the diameter of a circle of radius 5, which makes a half turn.
    QTest::newRow("start, centre, chord")
        << QStringList { "ARC", "5,0", "C", "0,0", "L", "10" } << "ARC 0,0 5 0 180";
    // A chord of 5 on radius 5 spans 60°. The minus sign asks for the larger arc, 300°, and 90 +
    // 300 is 390, written as 30.
    QTest::newRow("start, centre, chord of the major arc")
        << QStringList { "ARC", "0,5", "C", "0,0", "L", "-5" } << "ARC 0,0 5 90 30";
    QTest::newRow("start, end, centre")
        << QStringList { "ARC", "5,0", "E", "0,5", "0,0" } << "ARC 0,0 5 0 90";
    QTest::newRow("start, end, angle")
        << QStringList { "ARC", "5,0", "E", "-5,0", "A", "180" } << "ARC 0,0 5 0 180";
    // Half the chord is 4, so the centre lies √(25 - 16) = 3 from it. A positive radius takes the
    // shorter arc, which puts the centre above at 4,3 and sweeps about 106°.
    QTest::newRow("start, end, radius") << QStringList { "ARC", "0,0", "E", "8,0", "R", "5" }
                                        << "ARC 4,3 5 216.869897646 323.130102354";
    // The same chord and radius with the centre on the other side, at 4,-3, which gives the
    // remaining sweep of about 254°.
    QTest::newRow("start, end, radius of the major arc") << QStringList { "ARC", "0,0", "E", "8,0",
        "R", "-5" } << "ARC 4,-3 5 143.130102354 36.869897646";
    // The arc leaves 0,0 straight up and reaches 10,0 clockwise over the top, so it is held with
    // its ends swapped, 0 to 180.
    QTest::newRow("start, end, tangent direction")
        << QStringList { "ARC", "0,0", "E", "10,0", "D", "0,1" } << "ARC 5,0 5 0 180";
    QTest::newRow("centre, start, angle")
        << QStringList { "ARC", "C", "0,0", "5,0", "A", "90" } << "ARC 0,0 5 0 90";
}

// Each form, as a script types it; the arc compared to 9 places, or none drawn.
void tst_EditingCommands::arcForms()
{
    QFETCH(QStringList, script);
    QFETCH(QString, arc);
    run(script);
    if (arc.isEmpty()) {
        QVERIFY(drawing().isEmpty());
        QVERIFY2(
            m_transcript.join(u'\n').contains("make no arc"), qPrintable(m_transcript.join(u'\n')));
        return;
    }
    QVERIFY2(!m_interpreter->hadErrors(), qPrintable(m_transcript.join(u'\n')));
    QCOMPARE(drawing().size(), std::size_t(1));
    const auto* a = std::get_if<dr::Arc>(&drawing().entities().begin()->second.shape);
    QVERIFY(a);
    const auto shown = [](double v) {
        // Nine fixed places mean there is a decimal point, so only zeros after it are stripped:
        // 270.000000000 becomes 270, not 27.
        const QString text = QString::number(v, 'f', 9).remove(QRegularExpression("\\.?0+$"));
        return text == "-0" ? QString("0") : text;
    };
    // The drawing holds angles in radians, the rows in degrees. Nothing is wrapped here, so a full
    // turn held as 360 would not match a row that says 0.
    const auto degrees = [&](double radians) { return shown(radians * 180.0 / dr::kPi); };
    QCOMPARE(QStringLiteral("ARC %1,%2 %3 %4 %5")
                 .arg(shown(a->center.x()), shown(a->center.y()), shown(a->radius),
                     degrees(a->startAngle), degrees(a->endAngle)),
        arc);
}

void tst_EditingCommands::eachCommandActsOnItsSelection()
{
    QFETCH(QStringList, script);
    QFETCH(QString, lines);
    run(script);
    QVERIFY2(!m_interpreter->hadErrors(), qPrintable(m_transcript.join(u'\n')));
    QCOMPARE(dumpOf(drawing()), lines);
}

void tst_EditingCommands::refusalsLeaveTheDrawingUnchanged_data()
{
    // The second column is a piece of the message expected in the transcript; an empty one means
    // that no message is checked.
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QString>("said");
    const QStringList corner { "LINE", "0,0", "1,0", "", "LINE", "0,0", "0,1", "" };
    // At a right angle the arc would begin 5 away from the corner on each line, but the lines are
    // only 1 long.
    QTest::newRow("fillet radius too large")
        << (corner + QStringList { "FILLET", "R", "5", "0.5,0", "0,0.5" }) << "Too large";
    QTest::newRow("scale 0") << (corner + QStringList { "SCALE", "ALL", "", "0,0", "0" })
                             << "greater than zero";
    // 2,0 lies on the extension of the picked line, so it names neither side of it.
    QTest::newRow("offset through the line itself")
        << (corner + QStringList { "OFFSET", "1", "0.5,0", "2,0" }) << "on the object itself";
    // A blank edge selection takes every object, but the only line has nothing else crossing it.
    QTest::newRow("trim with nothing to cut")
        << QStringList { "LINE", "0,0", "1,0", "", "TRIM", "", "0.5,0", "" } << "nothing to cut";
    QTest::newRow("empty selection") << (corner + QStringList { "MOVE", "" }) << "Nothing selected";
    QTest::newRow("escape halfway") << (corner + QStringList { "MOVE", "ALL", "", "0,0" })
                                    << QString(); // the script ends: the prompt is cancelled
    QTest::newRow("parallel lines") << QStringList { "LINE", "0,0", "1,0", "", "LINE", "0,1", "1,1",
        "", "FILLET", "0.5,0", "0.5,1" }
                                    << "parallel";
}

void tst_EditingCommands::refusalsLeaveTheDrawingUnchanged()
{
    QFETCH(QStringList, script);
    QFETCH(QString, said);
    // The drawing as the objects left it, before the command that must change nothing.
    const int command = script.lastIndexOf(QRegularExpression("^[A-Z]{4,}$"));
    // The script is split at its last word of four or more capitals, which is the command under
    // test; answers such as ALL, R or D are too short to match. A new row whose command has fewer
    // letters, or whose last answers include a longer keyword, would be split at the wrong place.
    run(script.mid(0, command));
    const QString before = dumpOf(drawing());
    run(script.mid(command));
    // hadErrors() is not asked, since a refusal is what these rows expect; what counts is that the
    // drawing reads the same.
    QCOMPARE(dumpOf(drawing()), before);
    if (!said.isEmpty())
        QVERIFY2(m_transcript.join(u'\n').contains(said), qPrintable(m_transcript.join(u'\n')));
}

void tst_EditingCommands::selectionKeywordsChooseObjects_data()
{
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<int>("moved");
    // Only the line from 0,0 to 4,0 fits whole; the one from 1,1 runs on to 9,1, beyond the edge
    // at 4.5.
    QTest::newRow("window takes what lies inside")
        << QStringList { "W", "-1,-1", "4.5,4.5", "" } << 1;
    // The line to 9,1 now counts as well. The diagonal starts at 5,5, just outside.
    QTest::newRow("crossing takes what it touches")
        << QStringList { "C", "-1,-1", "4.5,4.5", "" } << 2;
    // The fence crosses y = 0 at x = 2 and stops at 0.5, short of the line at y = 1. The first
    // blank ends the fence, the second the selection.
    QTest::newRow("fence") << QStringList { "F", "2,-1", "2,0.5", "", "" } << 1;
    // After R a pick takes an object out: 6,6 is on the diagonal, which leaves two of the three.
    QTest::newRow("all, then remove one") << QStringList { "ALL", "R", "6,6", "" } << 2;
    QTest::newRow("picked twice is once") << QStringList { "0.5,0", "0.5,0", "" } << 1;
}

void tst_EditingCommands::selectionKeywordsChooseObjects()
{
    QFETCH(QStringList, selection);
    QFETCH(int, moved);
    // A short line inside the window, a long one crossing it, a diagonal outside it.
    run({ "LINE", "0,0", "4,0", "", "LINE", "1,1", "9,1", "", "LINE", "5,5", "9,9", "" });
    run(QStringList { "MOVE" } + selection + QStringList { "0,0", "0,100" });
    int count = 0;
    for (const auto& [id, e] : drawing().entities()) {
        // The lines start no higher than y = 5, so a start at 100 or more can only come from the
        // move.
        if (std::get<dr::Line>(e.shape).start.y() >= 100)
            ++count;
    }
    QCOMPARE(count, moved);
}

void tst_EditingCommands::constructionLinesAndRaysAreChosenWhereTheyRun_data()
{
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<int>("moved");
    QTest::newRow("picked far from where it was drawn") << QStringList { "50,50", "" } << 1;
    // The ray rises at x = 10 through the box. The construction line is at y = 9 to 11 for these
    // x, well above it.
    QTest::newRow("crossing") << QStringList { "C", "9,2", "11,3", "" } << 1;
    // The fence at x = 5 meets the construction line at 5,5 and stays clear of the ray at x = 10.
    QTest::newRow("fence") << QStringList { "F", "5,0", "5,10", "", "" } << 1;
    // Both objects run on without end, so even a large window cannot hold one whole, though it
    // holds the points they were drawn from.
    QTest::newRow("no window holds one") << QStringList { "W", "-100,-100", "100,100", "" } << 0;
}

// A construction line through 0,0 and 1,1; a ray from 10,0 up.
void tst_EditingCommands::constructionLinesAndRaysAreChosenWhereTheyRun()
{
    QFETCH(QStringList, selection);
    QFETCH(int, moved);
    run({ "XLINE", "0,0", "1,1", "", "RAY", "10,0", "10,5", "" });
    QCOMPARE(drawing().size(), std::size_t(2));
    run(QStringList { "MOVE" } + selection + QStringList { "0,0", "0,100" });
    int count = 0;
    for (const auto& [id, e] : drawing().entities()) {
        const auto* line = std::get_if<dr::ConstructionLine>(&e.shape);
        const auto* ray = std::get_if<dr::Ray>(&e.shape);
        // Only construction lines and rays may be in the drawing here: with neither pointer set,
        // ray would be null. Both bases start at y = 0, so 100 marks a moved one.
        count += int((line ? line->base : ray->base).y >= 100);
    }
    QCOMPARE(count, moved);
}

void tst_EditingCommands::aFenceOrACrossingTakesTheCurvesItCrosses_data()
{
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<int>("moved");
    // The curves: a flat ellipse round 0,0 (10 by 2), and a spline's arch from -10,-10 up
    // to 0,-7.5 and down to 10,-10.
    QTest::newRow("a fence through both") << QStringList { "F", "-1,-12", "1,5", "", "" } << 2;
    // At y = -7 the fence passes above the arch's top at -7.5 and below the ellipse, whose lowest
    // point is at -2.
    QTest::newRow("a fence between them") << QStringList { "F", "-1,-7", "1,-7", "", "" } << 0;
    // The ellipse's point nearest the window's centre lies outside the window.
    QTest::newRow("a crossing over the ellipse's flank")
        << QStringList { "C", "9,0.5", "9.5,5", "" } << 1;
    // The spline's middle control point 0,-5 lies inside this window although the curve does not,
    // so a test against control points instead of the curve would fail here.
    QTest::newRow("a crossing between them") << QStringList { "C", "-1,-7", "1,-3", "" } << 0;
}

void tst_EditingCommands::aFenceOrACrossingTakesTheCurvesItCrosses()
{
    QFETCH(QStringList, selection);
    QFETCH(int, moved);
    dr::Ellipse ellipse;
    ellipse.majorAxis = { 10, 0 };
    ellipse.ratio = 0.2;
    dr::Spline spline;
    spline.degree = 2;
    // Three control points of degree 2 need 3 + 2 + 1 = 6 knots. With the end knots tripled the
    // curve starts and ends on the outer points, and its middle is at (-10 - 2·5 - 10) / 4 = -7.5.
    spline.knots = { 0, 0, 0, 1, 1, 1 };
    spline.controlPoints = { { -10, -10 }, { 0, -5 }, { 10, -10 } };
    dr::Drawing& held = m_interpreter->drawingCommands().drawing();
    // The curves go straight into the drawing the interpreter works on, so the MOVE below finds
    // them as if they had been drawn by commands.
    held.add(ellipse);
    held.add(spline);
    run(QStringList { "MOVE" } + selection + QStringList { "0,0", "0,100" });
    int count = 0;
    for (const auto& [id, e] : drawing().entities()) {
        // Unmoved, both curves stay below y = 3; moved by 100, both reach above 90, so 50
        // separates them.
        if (dr::boundingBox(e.shape)->top() > 50)
            ++count;
    }
    QCOMPARE(count, moved);
}

void tst_EditingCommands::noSelectionTakesWhatAHiddenLayerHolds_data()
{
    QTest::addColumn<QStringList>("selection");
    // One pick on each line: the one that is off, the frozen one and the shown one.
    QTest::newRow("pick") << QStringList { "2,0", "2,1", "2,0.5", "" };
    QTest::newRow("window") << QStringList { "W", "-1,-1", "5,2", "" };
    QTest::newRow("crossing") << QStringList { "C", "1,-1", "3,2", "" };
    QTest::newRow("fence") << QStringList { "F", "2,-1", "2,2", "", "" };
}

// Two lines alike, one on a layer that is off and one on a frozen layer: only the line on
// the shown layer moves.
void tst_EditingCommands::noSelectionTakesWhatAHiddenLayerHolds()
{
    QFETCH(QStringList, selection);
    dr::Drawing& held = m_interpreter->drawingCommands().drawing();
    // A copy of the tables is changed and has to be handed back through setTables() to take
    // effect.
    dr::DrawingTables tables = held.tables();
    for (const char* name : { "OFF", "FROZEN" }) {
        dr::Layer layer;
        layer.name = QLatin1String(name);
        // Each layer is hidden in one way only: OFF is off but not frozen, FROZEN is frozen but
        // still on. Either flag alone must be enough.
        layer.on = layer.name != "OFF";
        layer.frozen = layer.name == "FROZEN";
        tables.layers.push_back(layer);
    }
    held.setTables(tables);
    held.add(dr::Line { { 0, 0 }, { 4, 0 } }, "OFF");
    held.add(dr::Line { { 0, 1 }, { 4, 1 } }, "FROZEN");
    // Added without a layer name, so its layer is empty, which is how the check below tells it
    // from the hidden ones.
    held.add(dr::Line { { 0, 0.5 }, { 4, 0.5 } });
    run(QStringList { "MOVE" } + selection + QStringList { "0,0", "0,100" });
    // The check works both ways: the shown line must have moved and the hidden ones must not.
    for (const auto& [id, e] : drawing().entities())
        QCOMPARE(std::get<dr::Line>(e.shape).start.y() > 50, e.layer.isEmpty());
}

void tst_EditingCommands::eachEditIsOneUndoStep()
{
    run({ "LINE", "0,0", "4,0", "", "LINE", "0,0", "0,3", "" });
    const QString drawn = dumpOf(drawing());
    // The fillet changes two lines and adds an arc, yet the single U that follows has to take back
    // all three changes.
    run({ "FILLET", "R", "1", "2,0", "0,2" });
    QCOMPARE(drawing().size(), std::size_t(3));
    run({ "U" });
    QCOMPARE(dumpOf(drawing()), drawn);
    // Two lines and two copies of them make six; U inside COPY removes only the latest pair, and
    // the blank then ends the command.
    run({ "COPY", "ALL", "", "0,0", "1,1", "2,2", "U", "" });
    QCOMPARE(drawing().size(), std::size_t(4)); // the second copy taken back at its prompt
}

void tst_EditingCommands::aSelectionMadeBeforeTheCommandIsTaken()
{
    run({ "LINE", "0,0", "1,0", "", "LINE", "0,2", "1,2", "" });
    DrawingCommands& commands = m_interpreter->drawingCommands();
    // The first object is the line at y = 0. The moved line is listed after the untouched one in
    // the result below, so begin() means another line afterwards.
    commands.setSelection({ commands.drawing().entities().begin()->first });
    run({ "MOVE", "0,0", "0,5" }); // no "Select objects:" to answer
    QCOMPARE(dumpOf(drawing()),
        QStringLiteral("LINE 0.000000000000,2.000000000000 1.000000000000,2.000000000000\n"
                       "LINE 0.000000000000,5.000000000000 1.000000000000,5.000000000000"));
    // The command uses the selection up, which is why ERASE needs a new one.
    QVERIFY(commands.selection().empty());

    commands.setSelection({ commands.drawing().entities().begin()->first });
    run({ "ERASE" });
    QCOMPARE(drawing().size(), std::size_t(1));
}

void tst_EditingCommands::undoCountsStepsAndRedoTakesThemBack()
{
    // Three steps to undo: each LINE is one, and so is the MOVE of both lines.
    run({ "LINE", "0,0", "1,0", "", "LINE", "0,1", "1,1", "", "MOVE", "ALL", "", "0,0", "5,0" });
    const QString moved = dumpOf(drawing());
    run({ "UNDO", "2" }); // the move and the second line
    QCOMPARE(dumpOf(drawing()),
        QStringLiteral("LINE 0.000000000000,0.000000000000 1.000000000000,0.000000000000"));
    run({ "REDO", "REDO" });
    QCOMPARE(dumpOf(drawing()), moved);
    // Asked before the next REDO, which has nothing left to bring back.
    QVERIFY(!m_interpreter->hadErrors());
    run({ "REDO" });
    QVERIFY(m_transcript.join(u'\n').contains(QStringLiteral("Nothing to redo.")));
    // A new change after an undo: what was undone is gone for good.
    run({ "UNDO", "", "LINE", "3,3", "4,4", "", "REDO" });
    // With the move undone two lines remain, and the one from 3,3 to 4,4 makes three; the last
    // REDO adds nothing.
    QCOMPARE(drawing().size(), std::size_t(3));
}

void tst_EditingCommands::textTakesItsWholeLine()
{
    // On one line as on several: the blanks after the rotation are the text's.
    m_interpreter->enter(QStringLiteral("TEXT 1,2 0.5 90 Room  101, north\nLINE 0,0 1,1\n\n"));
    QVERIFY2(!m_interpreter->hadErrors(), qPrintable(m_transcript.join(u'\n')));
    QCOMPARE(drawing().size(), std::size_t(2));
    // The text was drawn first, so it is the first object; the line is the second.
    const auto& text = *dr::shapeAs<dr::Text>(drawing().entities().begin()->second.shape);
    QCOMPARE(text.text, QStringLiteral("Room  101, north"));
    QCOMPARE(text.position, QPointF(1, 2));
    QCOMPARE(text.height, 0.5);
    // The rotation is typed in degrees and held in radians.
    QCOMPARE(text.rotation, dr::kPi / 2);
    run({ "TEXT", "0,0", "", "", "" }); // an empty text draws nothing
    QCOMPARE(drawing().size(), std::size_t(2));
}

void tst_EditingCommands::xlineAndRayRunThroughTheirPoints()
{
    // XLINE keeps its first point and draws one line for each further point until the blank, so
    // 4,5 and 1,3 both pair with 1,1.
    run({ "XLINE", "1,1", "4,5", "1,3", "", "RAY", "2,2", "2,-1", "" });
    QVERIFY2(!m_interpreter->hadErrors(), qPrintable(m_transcript.join(u'\n')));
    std::vector<std::pair<QPointF, QPointF>> lines;
    for (const auto& [id, e] : drawing().entities()) {
        if (const auto* x = dr::shapeAs<dr::ConstructionLine>(e.shape))
            lines.push_back({ x->base.plan(), x->direction.plan() });
        else if (const auto* r = dr::shapeAs<dr::Ray>(e.shape))
            lines.push_back({ r->base.plan(), r->direction.plan() });
    }
    // Two lines through 1,1 and a ray from 2,2, each along its unit direction.
    QCOMPARE(lines.size(), std::size_t(3));
    QCOMPARE(lines[0].first, QPointF(1, 1));
    // From 1,1 to 4,5 is 3,4, which has length 5, so the unit direction is 0.6,0.8.
    QCOMPARE(lines[0].second, QPointF(0.6, 0.8));
    QCOMPARE(lines[1].second, QPointF(0, 1));
    QCOMPARE(lines[2].first, QPointF(2, 2));
    QCOMPARE(lines[2].second, QPointF(0, -1));
    // Both kinds end up as the same pairs in lines, so this makes sure that the last one really is
    // a ray.
    QVERIFY(dr::shapeAs<dr::Ray>(std::prev(drawing().entities().end())->second.shape));
}

// The class with Q_OBJECT is defined in a .cpp file, so the code moc generates for it has to be
// included below, after the class.
QTEST_MAIN(tst_EditingCommands)
#include "tst_editingcommands.moc"
