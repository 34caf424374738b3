/*
 * Checks that drawings pass through DXF files unharmed in both directions, and that files which
 * cannot be read are refused with a reason. Drawings are built in code, written by DxfWriter and
 * read back by DxfReader, or exchanged with ezdxf, which serves as an independent reader and
 * writer through small Python scripts. Damaged input is assembled from text pieces holding one
 * valid line, and the error text or the tallies of left-out objects are compared. Further tests
 * cover progress reports and cancelling, reading from pipes and devices, the process locale, and
 * writes that fail.
 */
#include "DxfCheck.h"
#include "DxfReader.h"
#include "DxfTesting.h"
#include "DxfWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <clocale>
#include <cmath>
#include <locale>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zu::drafting;
using dxftest::readFile;
using dxftest::same;
using dxftest::writeFile;

namespace {

// Shapes hold their angles in radians and DXF groups in degrees; multiplying by this lets the data
// below be written in degrees.
constexpr double kDegree = kPi / 180.0;

// One entity of each kind, with numbers that a fixed decimal format would not carry whole,
// heights, widths, a bulge too small for a fixed format, and properties of each form.
Drawing everyKind()
{
    // The order of the additions matters: the list of expected lines in
    // anotherReaderSeesWhatTheHostWrote follows it entry by entry.
    Drawing drawing;
    EntityProperties dashed;
    dashed.colour = Colour::indexed(1);
    dashed.linetype = QStringLiteral("DASHED");
    dashed.linetypeScale = 0.5;
    dashed.lineweight = 25;
    EntityProperties tinted;
    // The true colour carries an index of 30 beside it. Both must reach the file, and the other
    // reader reports them separately, as 30 and (200, 100, 50).
    tinted.colour = Colour::trueColour(qRgb(200, 100, 50), 30);
    tinted.thickness = 0.75;
    // The last two numbers are the heights of the two ends. The small x needs 17 significant
    // digits, which a fixed count of decimals would cut to a few.
    drawing.add(Line { { 0.1, -0.2 }, { 1.2345678901234567e-7, 98765.43210987654 }, 1.5, -2.25 },
        "0", dashed);
    drawing.add(Circle { { -3.5, 1.0 / 3.0 }, 2.0 / 7.0, 4.0 }, "walls", tinted);
    // The end angle is given in radians on purpose: 1.9 is 108.8619810748564 degrees, so the value
    // must survive the conversion both ways and not just round angles.
    drawing.add(Arc { { 1e-12, 5e11 }, 3.25, 30 * kDegree, 1.9 }, "walls");
    // Negative zero must keep its sign, and the layer name has a letter outside ASCII.
    drawing.add(PointEntity { { -0.0, 7.125 }, 0.5 }, QStringLiteral("M\u00f6bel"));
    drawing.add(Polyline { { { { 0, 0 }, 0.5, 0.25, 0.125 }, { { 4, 0 }, 1e-15 },
                               { { 4, 3 }, -1.0 / 3.0 } },
                    true, PolylineForm::Lightweight, 2.5 },
        "0");
    drawing.add(
        Polyline { { { { 1, 1 }, 0 }, { { 2, 3.3 }, 0.125 } }, false, PolylineForm::Classic, 0.75 },
        "0");
    // A 3D polyline has a height for each vertex, the fifth number here, where the other two forms
    // share one height for the whole object.
    drawing.add(Polyline { { { { 1, 1 }, 0, 0, 0, 2 }, { { 2, 3.3 }, 0, 0, 0, -1.0 / 3.0 } }, false,
                    PolylineForm::Classic3D },
        "0");
    drawing.add(Ellipse { { 1, 2 }, { 3, 1.0 / 3.0 }, 0.3, 0.1, 4.0, 1.0 / 7.0 }, "0");
    // Four control points of degree 2 need 4 + 2 + 1 = 7 knots, and there is one weight to a
    // point. A set that did not match would be left out on reading.
    drawing.add(Spline { 2, { 0, 0, 0, 0.5, 1, 1, 1 }, { 1, 0.7, 1.0 / 3.0, 1 },
                    { { 0, 0, 1 }, { 1, 2, 0 }, { 3, 2.5, 0 }, { 4, 1.0 / 3.0, 0 } }, {}, {}, {},
                    false, false, true },
        "0");
    Text text { QStringLiteral("Tür \u20ac"), { 1, 2 }, { 5, 2 }, 0.5, 2.5, 30 * kDegree, 0.8,
        15 * kDegree, 2, 1, 2, QStringLiteral("Standard") };
    drawing.add(text, "0");
    drawing.add(
        MText { QStringLiteral("Zeile\\Pzweite"), { 3, 4 }, 0.0, 1.25, 20.0, 1.0 / 3.0, 5 }, "0");
    drawing.add(Solid { { { { 0, 0 }, { 1, 0 }, { 0, 1 }, { 1, 1 } } }, 0.25 }, "0");
    drawing.add(Face { { { { 0, 0, 1 }, { 1, 0, 2 }, { 1, 1, 3 }, { 0, 1, 4 } } }, 5 }, "0");
    drawing.add(Ray { { { 1, 2, 3 }, { 0.6, 0.8, 0 } } }, "0");
    // The negative x scale mirrors the block, and the insert is an array of 3 columns and 2 rows
    // with their own spacings.
    Insert insert { QStringLiteral("B"), { 7, 8 }, 0.0, -2.0, 0.5, 1.0, 30 * kDegree, 3, 2, 1.5,
        2.5 };
    // The attribute lies on another layer than its insert, so a writer that gave it the insert's
    // layer would be noticed.
    insert.attributes.push_back({ text, QStringLiteral("TAG"), 0, QStringLiteral("walls") });
    drawing.add(insert, "0");
    Dimension dimension { QStringLiteral("*D1"), 32, { 0, -5, 0.25 }, { 5, -4.5, 0.5 },
        { Point3 { 0, -3, 1.5 }, { 10, -3, 1.5 } }, 30 * kDegree, 15 * kDegree };
    dimension.textRotation = 45 * kDegree;
    drawing.add(dimension, "0");
    return drawing;
}

// Prints each model entity as the independent reader sees it, numbers in their
// shortest exact form.
const char* const kDumpScript = R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
def n(*values): return ' '.join(repr(float(v)) for v in values)
for e in doc.modelspace():
    k, a = e.dxftype(), e.dxf
    look = (a.color, e.rgb, a.linetype, a.ltscale, a.lineweight)
    if k == 'LINE': print(k, a.layer, look, n(*a.start, *a.end))
    elif k == 'CIRCLE': print(k, a.layer, look, n(*a.center, a.radius))
    elif k == 'ARC': print(k, a.layer, n(*a.center, a.radius, a.start_angle, a.end_angle))
    elif k == 'POINT': print(k, a.layer, n(*a.location))
    elif k == 'POLYLINE':
        print(k, a.layer, int(e.is_closed), n(*[c for v in e.vertices for c in (v.dxf.location.x, v.dxf.location.y, v.dxf.location.z, v.dxf.bulge)]))
    elif k == 'LWPOLYLINE':
        print(k, a.layer, int(e.closed), n(a.elevation, *[c for p in e.get_points('xyseb') for c in p]))
    elif k == 'ELLIPSE': print(k, a.layer, n(*a.center, *a.major_axis, a.ratio, a.start_param, a.end_param))
    elif k == 'SPLINE': print(k, a.layer, a.degree, n(*e.knots, *e.weights, *[c for p in e.control_points for c in p]))
    elif k == 'TEXT': print(k, a.layer, a.text, a.style, a.halign, a.valign, a.text_generation_flag, n(*a.insert, *a.align_point, a.height, a.rotation, a.width, a.oblique))
    elif k == 'MTEXT': print(k, a.layer, e.text, n(*a.insert, a.char_height, a.width, a.rotation), a.attachment_point)
    elif k == 'SOLID': print(k, a.layer, n(*a.vtx0, *a.vtx1, *a.vtx2, *a.vtx3))
    elif k == '3DFACE': print(k, a.layer, a.invisible, n(*a.vtx0, *a.vtx1, *a.vtx2, *a.vtx3))
    elif k == 'RAY': print(k, a.layer, n(*a.start, *a.unit_vector))
    elif k == 'INSERT': print(k, a.name, n(*a.insert, a.xscale, a.yscale, a.rotation, a.column_count, a.row_count, a.column_spacing, a.row_spacing), [(t.dxf.tag, t.dxf.text, t.dxf.layer, t.dxf.rotation) for t in e.attribs])
    elif k == 'DIMENSION': print(k, a.geometry, a.dimtype, n(*a.defpoint, *a.text_midpoint, *a.defpoint2, *a.defpoint3, a.angle, a.oblique_angle, a.text_rotation))
    else: print(k, a.layer)
)";

// A drawing as another program writes it: the kinds the host draws, texts, an insert of a
// block whose own line is not part of the model, objects seen from below and from aside,
// a line in paper space, and unit settings in the header.
const char* const kFixtureScript = R"(
import sys, ezdxf
doc = ezdxf.new('R2000')
doc.header['$LUNITS'] = 4
doc.header['$LUPREC'] = 3
doc.header['$AUNITS'] = 1
doc.header['$ANGBASE'] = 90.0
doc.header['$ANGDIR'] = 1
doc.layers.add('walls')
msp = doc.modelspace()
msp.add_line((0.1, 0.2), (1e-7, 12345.678901234567), dxfattribs={'layer': 'walls'})
msp.add_circle((-3.5, 2.25), 1.75)
msp.add_arc((1, 2), 3, 30, 120)
msp.add_point((7.125, -8.5))
msp.add_lwpolyline([(0, 0, 0, 0, 0.5), (4, 0, 0, 0, 0), (4, 3, 0, 0, -1)], close=True)
msp.add_polyline2d([(1, 1), (2, 3), (5, 8)])
msp.add_text('hello')
msp.add_text('again')
block = doc.blocks.new('B')
block.add_line((0, 0), (1, 1))
msp.add_blockref('B', (10, 10))
msp.add_circle((2, 3), 1, dxfattribs={'extrusion': (0, 0, -1)})
msp.add_arc((2, 3, 4), 1, 0, 90, dxfattribs={'extrusion': (0, 0, -1)})
msp.add_circle((0, 0, 0), 2, dxfattribs={'extrusion': (1, 0, 1)})
doc.layout('Layout1').add_line((0, 0), (5, 5))
doc.saveas(sys.argv[1])
)";

const QByteArray kValidHead = "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n";
const QByteArray kValidLine = " 10\n1.0\n 20\n2.0\n 11\n3.0\n 21\n4.0\n";
const QByteArray kValidTail = "  0\nENDSEC\n  0\nEOF\n";

// Returns the first variable of that name. One that was not read gives NaN, which equals no
// expected number, so the comparison at the caller fails.
double headerValue(const DxfContent& content, const QString& name)
{
    for (const HeaderValue& value : content.header) {
        if (value.name == name)
            return value.value;
    }
    return std::nan("");
}

// Reads the bytes from a file, as OPEN does.
DxfReadResult readBytes(const QByteArray& bytes)
{
    // The directory and the file are removed on return, so a result is used after its file is
    // gone.
    QTemporaryDir dir;
    const QString path = dir.filePath("drawing.dxf");
    QFile file(path);
    // A failed QVERIFY returns without a value, which a function with a result cannot do, so a
    // fault of the set-up ends the program instead.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    // Closing flushes the buffered bytes; without it the reader could find a shorter file.
    file.close();
    return DxfReader::read(path);
}

} // namespace

// Tests that need a file make a temporary directory of their own, which is removed when they end,
// so they can run in any order.
class tst_Dxf : public QObject {
    Q_OBJECT

private slots:
    void everyKindComesBackExactly();
    void aDrawingAnotherProgramWroteIsRead();
    void anotherReaderSeesWhatTheHostWrote();
    void aDrawingOfEveryKindIsSavedWithoutLoss();
    void lineEndsAndPaddingAreRead_data();
    void lineEndsAndPaddingAreRead();
    void anObjectThatCannotBeHeldIsLeftOutAndNamed_data();
    void anObjectThatCannotBeHeldIsLeftOutAndNamed();
    void aBadFileIsRefusedWithItsReason_data();
    void aBadFileIsRefusedWithItsReason();
    void readingLeavesTheProcessLocaleAsItWas();
    void aReadAndAWriteTellTheirProgressAndAReadStopsWhenAsked();
    void anOpenTellsOneRiseOverItsPhasesAndStopsInEach();
    void aCountIsMeasuredAgainstTheWholeFile_data();
    void aCountIsMeasuredAgainstTheWholeFile();
    void anObjectLongerThanWhatIsGivenBackIsReadWhole();
    void repeatedNamesShareOneText();
    void aSpecialFileIsRefusedWithoutBeingRead_data();
    void aSpecialFileIsRefusedWithoutBeingRead();
    void aFileIsReadOnce_data();
    void aFileIsReadOnce();
    void anObjectThatCannotBeReadWholeIsLeftOutAndCounted();
    void aClassicPolylinesWidthsReachItsVertices();
    void textsAndNamesComeBackInTheirScript_data();
    void textsAndNamesComeBackInTheirScript();
    void aFailedWriteLeavesTheOldFileWhole();
};

void tst_Dxf::everyKindComesBackExactly()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("kinds.dxf");
    const Drawing drawing = everyKind();
    // A header variable is its name, its group code and its value. One integer in group 70 and one
    // fraction in group 50 cover both number forms.
    const std::vector<HeaderValue> header { { "$LUNITS", 70, 3 }, { "$ANGBASE", 50, 0.1 } };
    QString error;
    QVERIFY2(DxfWriter::write(path, drawing, header, &error), qPrintable(error));

    const DxfReadResult read = DxfReader::read(path);
    QVERIFY2(read.ok, qPrintable(read.error));
    // The loop below advances a second iterator without testing for its end, so equal sizes must
    // be established first.
    QCOMPARE(read.content.model.size(), drawing.size());
    // The two containers are walked in step, pairing entities by position and not by id. This
    // holds as long as the reader adds objects in the order in which the writer wrote them.
    auto written = drawing.entities().begin();
    for (const auto& [id, entity] : read.content.model.entities()) {
        // On a difference the message lists the numbers of both shapes, as a plain true or false
        // would not tell which of them changed.
        QVERIFY2(same(entity.shape, written->second.shape),
            qPrintable(QString("entity %1: %2 read back as %3")
                           .arg(written->first)
                           .arg(dxftest::numbersOf(written->second.shape),
                               dxftest::numbersOf(entity.shape))));
        QCOMPARE(entity.layer, written->second.layer);
        const EntityProperties& p = entity.properties;
        const EntityProperties& q = written->second.properties;
        QVERIFY(p.colour == q.colour);
        QCOMPARE(p.linetype, q.linetype);
        QCOMPARE(p.linetypeScale, q.linetypeScale);
        QCOMPARE(p.lineweight, q.lineweight);
        QCOMPARE(p.thickness, q.thickness);
        // Strings and alignment codes are compared one by one, so that a failure shows the two
        // values. The other side is dereferenced unchecked, which relies on the shape comparison
        // above having stopped at two different kinds.
        if (const auto* t = shapeAs<Text>(entity.shape)) {
            const auto& u = *shapeAs<Text>(written->second.shape);
            QCOMPARE(t->text, u.text);
            QCOMPARE(t->style, u.style);
            QCOMPARE(std::make_tuple(t->horizontalAlignment, t->verticalAlignment, t->generation),
                std::make_tuple(u.horizontalAlignment, u.verticalAlignment, u.generation));
        }
        if (const auto* m = shapeAs<MText>(entity.shape))
            QCOMPARE(m->text, shapeAs<MText>(written->second.shape)->text);
        ++written;
    }
    // Nothing may be reported as left out, or a save after opening would lose it.
    QVERIFY(read.content.unshown.empty());
    QVERIFY(same(headerValue(read.content, "$LUNITS"), 3));
    QVERIFY(same(headerValue(read.content, "$ANGBASE"), 0.1));
}

void tst_Dxf::aDrawingAnotherProgramWroteIsRead()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("other.dxf");
    QString failure;
    const bool written = dxftest::runEzdxf(kFixtureScript, { path }, failure).has_value();
    QVERIFY2(written, qPrintable(failure));

    const DxfReadResult read = DxfReader::read(path);
    QVERIFY2(read.ok, qPrintable(read.error));
    // The first six objects in the order the script adds them to model space, with angles turned
    // from degrees to radians.
    const std::vector<Shape> expected {
        Line { { 0.1, 0.2 }, { 1e-7, 12345.678901234567 } },
        Circle { { -3.5, 2.25 }, 1.75 },
        Arc { { 1, 2 }, 3, 30 * kDegree, 120 * kDegree },
        PointEntity { { 7.125, -8.5 } },
        Polyline { { { { 0, 0 }, 0.5 }, { { 4, 0 }, 0 }, { { 4, 3 }, -1 } }, true },
        Polyline {
            { { { 1, 1 }, 0 }, { { 2, 3 }, 0 }, { { 5, 8 }, 0 } }, false, PolylineForm::Classic },
    };
    const std::vector<Entity> entities = dxftest::modelOf(read.content.model);
    // The six more are two texts, the insert, and the circle, arc and tilted circle that have an
    // extrusion direction. The line inside block B and the one on the layout must not be among
    // them.
    QCOMPARE(entities.size(), expected.size() + 6);
    for (std::size_t i = 0; i < expected.size(); ++i)
        QVERIFY2(same(entities[i].shape, expected[i]), qPrintable(QString("entity %1").arg(i)));
    QCOMPARE(entities[0].layer, QString("walls"));
    QCOMPARE(entities[1].layer, QString("0"));
    QCOMPARE(shapeAs<Text>(entities[6].shape)->text, QString("hello"));
    QCOMPARE(shapeAs<Text>(entities[7].shape)->text, QString("again"));
    QCOMPARE(shapeAs<Insert>(entities[8].shape)->block, QString("B"));
    // Only B counts as a block; those that hold the model and the layouts do not.
    QCOMPARE(read.content.tables.blocks.size(), std::size_t(1));
    QVERIFY(same(read.content.tables.blocks[0].entities.at(0).shape, Line { { 0, 0 }, { 1, 1 } }));

    // Seen from below, X turns the other way, and an arc runs the other way round.
    const auto* mirrored = std::get_if<Circle>(&entities[9].shape);
    QVERIFY(mirrored);
    // With the extrusion pointing down, the object's own x axis is (-1, 0, 0), so the centre (2,
    // 3) lands at (-2, 3).
    QCOMPARE(mirrored->center, QPointF(-2, 3));
    const auto* arc = std::get_if<Arc>(&entities[10].shape);
    QVERIFY(arc);
    QCOMPARE(arc->center, QPointF(-2, 3));
    // The z axis is turned as well, so the height 4 becomes -4.
    QCOMPARE(arc->elevation, -4.0);
    // In its own plane the arc goes from (3, 3) to (2, 4), which in plan are (-3, 3) and (-2, 4).
    // Mirroring reverses its sense, so the ends are exchanged to keep it running
    // counter-clockwise.
    QVERIFY(samePoint(arcStart(*arc), QPointF(-2, 4)) && samePoint(arcEnd(*arc), QPointF(-3, 3)));
    // A circle in a plane tilted by 45 degrees about Y: in plan, an ellipse half as wide
    // by a square root.
    const auto* tilted = shapeAs<Ellipse>(entities[11].shape);
    QVERIFY(tilted);
    // The axis of the tilt keeps its full length, so the major axis has length 2 along y. The
    // width across it shrinks by cos 45 degrees, which is the ratio of 0.7071.
    QVERIFY(std::abs(std::hypot(tilted->majorAxis.x(), tilted->majorAxis.y()) - 2) < 1e-12);
    QVERIFY(std::abs(tilted->majorAxis.x()) < 1e-12);
    QVERIFY(std::abs(tilted->ratio - std::sqrt(0.5)) < 1e-12);

    // The layout's line is counted by where it lies and not by its kind. Comparing the whole map
    // shows that nothing else was left out.
    QCOMPARE(read.content.unshown, (std::map<QString, int> { { "objects in paper space", 1 } }));
    QCOMPARE(headerValue(read.content, "$LUNITS"), 4.0);
    QCOMPARE(headerValue(read.content, "$LUPREC"), 3.0);
    QCOMPARE(headerValue(read.content, "$AUNITS"), 1.0);
    QCOMPARE(headerValue(read.content, "$ANGBASE"), 90.0);
    QCOMPARE(headerValue(read.content, "$ANGDIR"), 1.0);
}

void tst_Dxf::anotherReaderSeesWhatTheHostWrote()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("host.dxf");
    QString error;
    QVERIFY2(DxfWriter::write(path, everyKind(), {}, &error), qPrintable(error));

    QString failure;
    const std::optional<QString> dump = dxftest::runEzdxf(kDumpScript, { path }, failure);
    QVERIFY2(dump, qPrintable(failure));
    // The numbers stand in the order in which kDumpScript prints them. Python prints the shortest
    // text that gives the same double, so 1.2345678901234567e-7 shows as 1.2345678901234566e-07
    // without having changed.
    const QStringList expected {
        "LINE 0 (1, None, 'DASHED', 0.5, 25) 0.1 -0.2 1.5 1.2345678901234566e-07 98765.43210987654 "
        "-2.25",
        "CIRCLE walls (30, (200, 100, 50), 'BYLAYER', 1.0, -1) -3.5 0.3333333333333333 4.0 "
        "0.2857142857142857",
        "ARC walls 1e-12 500000000000.0 0.0 3.25 30.0 108.8619810748564",
        QStringLiteral("POINT M\u00f6bel -0.0 7.125 0.5"),
        "LWPOLYLINE 0 1 2.5 0.0 0.0 0.25 0.125 0.5 4.0 0.0 0.0 0.0 1e-15 4.0 3.0 0.0 0.0 "
        "-0.3333333333333333",
        "POLYLINE 0 0 1.0 1.0 0.75 0.0 2.0 3.3 0.75 0.125",
        "POLYLINE 0 0 1.0 1.0 2.0 0.0 2.0 3.3 -0.3333333333333333 0.0",
        "ELLIPSE 0 1.0 2.0 0.14285714285714285 3.0 0.3333333333333333 0.0 0.3 0.1 4.0",
        "SPLINE 0 2 0.0 0.0 0.0 0.5 1.0 1.0 1.0 1.0 0.7 0.3333333333333333 1.0 0.0 0.0 1.0 1.0 2.0 "
        "0.0 3.0 2.5 0.0 4.0 0.3333333333333333 0.0",
        QStringLiteral(
            "TEXT 0 T\u00fcr \u20ac Standard 2 1 2 1.0 2.0 0.5 5.0 2.0 0.5 2.5 30.0 0.8 15.0"),
        "MTEXT 0 Zeile\\Pzweite 3.0 4.0 0.0 1.25 20.0 19.09859317102744 5",
        "SOLID 0 0.0 0.0 0.25 1.0 0.0 0.25 0.0 1.0 0.25 1.0 1.0 0.25",
        "3DFACE 0 5 0.0 0.0 1.0 1.0 0.0 2.0 1.0 1.0 3.0 0.0 1.0 4.0",
        "RAY 0 1.0 2.0 3.0 0.6 0.8 0.0",
        QStringLiteral("INSERT B 7.0 8.0 0.0 -2.0 0.5 30.0 3.0 2.0 1.5 2.5 [('TAG', 'T\u00fcr "
                       "\u20ac', 'walls', 30.0)]"),
        "DIMENSION *D1 32 0.0 -5.0 0.25 5.0 -4.5 0.5 0.0 -3.0 1.5 10.0 -3.0 1.5 30.0 15.0 45.0",
    };
    // The output ends with a line end, which would otherwise add an empty last entry.
    QCOMPARE(dump->split('\n', Qt::SkipEmptyParts), expected);
}

void tst_Dxf::lineEndsAndPaddingAreRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray valid = kValidHead + kValidLine + kValidTail;
    // The valid bytes are changed in one respect per row, and the result must be the same single
    // line.
    QTest::newRow("CR LF") << QByteArray(valid).replace("\n", "\r\n");
    // Spaces and a plus sign are put around a number. The pattern matches once, at the first x, as
    // the other coordinates have other values.
    QTest::newRow("padded numbers") << QByteArray(valid).replace("\n1.0\n", "\n  +1.0 \n");
    // Cuts the line end behind EOF, so the last line is closed by the end of the file alone.
    QTest::newRow("no last line end") << valid.chopped(1);
    // 1022 characters is the limit itself. The rows with longer lines among the refused files
    // cover the other side of it.
    QTest::newRow("longest line the library reads")
        << QByteArray("999\n" + QByteArray(1022, 'x') + "\n" + valid);
    QTest::newRow("CR only") << QByteArray(valid).replace("\n", "\r");
    QTest::newRow("blank lines after the end-of-file marker") << valid + "\n  \n\n";
}

void tst_Dxf::lineEndsAndPaddingAreRead()
{
    QFETCH(QByteArray, bytes);
    const DxfReadResult read = readBytes(bytes);

    QVERIFY2(read.ok, qPrintable(read.error));
    QCOMPARE(read.content.model.size(), std::size_t(1));
    QVERIFY(same(read.content.model.entities().begin()->second.shape, Line { { 1, 2 }, { 3, 4 } }));
}

// Every kind and property another program writes, opened and saved: the independent
// reader finds the same objects, blocks, layers, linetypes and styles in both files.
void tst_Dxf::aDrawingOfEveryKindIsSavedWithoutLoss()
{
    QTemporaryDir dir;
    const QString original = dir.filePath("every kind.dxf");
    const QString saved = dir.filePath("saved.dxf");
    QString failure;
    const bool written
        = dxftest::runEzdxf(dxftest::script("dxf_every_kind.py"), { original }, failure)
              .has_value();
    QVERIFY2(written, qPrintable(failure));

    DxfReadResult read = DxfReader::read(original);
    QVERIFY2(read.ok, qPrintable(read.error));
    // The kinds left out are gathered first, so that one failure names them together.
    QStringList dropped;
    for (const auto& [kind, count] : read.content.unshown)
        dropped << kind;
    QVERIFY2(dropped.isEmpty(), qPrintable(dropped.join(", ")));
    // The tables are moved into the model before finish() makes the drawing from it. Without this
    // step the saved file would lack the blocks, layers, linetypes and styles that were read.
    read.content.model.setTables(std::move(read.content.tables));
    const Drawing drawing = read.content.model.finish();
    QString error;
    QVERIFY2(DxfWriter::write(saved, drawing, read.content.header, &error), qPrintable(error));

    const std::optional<QString> differences
        = dxftest::runEzdxf(dxftest::script("dxf_compare.py"), { original, saved }, failure);
    // No value means the script failed to run, and an empty text means it found no differences;
    // the two must not be confused.
    QVERIFY2(differences, qPrintable(failure));
    // The list is printed without quoting, so its line breaks stay readable, before the check
    // below ends the test.
    if (!differences->isEmpty())
        qWarning().noquote() << *differences;
    QVERIFY(differences->isEmpty());
}

namespace {

// Writes each pair as two lines, the code padded to three places as DXF writers do: 0 becomes two
// spaces and a 0, and 100 stays as it is. The order is kept, which matters to hatches, and
// repeated codes are allowed.
QByteArray groups(std::initializer_list<std::pair<int, QByteArray>> list)
{
    QByteArray out;
    for (const auto& [code, value] : list)
        out += QByteArray::number(code).rightJustified(3) + '\n' + value + '\n';
    return out;
}

// The content must already be written as groups, since it is placed unchanged between the block's
// head and its ENDBLK.
QByteArray block(const QByteArray& name, const QByteArray& content)
{
    return groups({ { 0, "BLOCK" }, { 8, "0" }, { 2, name }, { 70, "0" }, { 10, "0" }, { 20, "0" },
               { 30, "0" } })
        + content + groups({ { 0, "ENDBLK" }, { 8, "0" } });
}

QByteArray insertOf(const QByteArray& name)
{
    return groups({ { 0, "INSERT" }, { 8, "0" }, { 2, name }, { 10, "1" }, { 20, "2" } });
}

// A drawing with the given blocks and objects besides one line, which must survive.
QByteArray drawingWith(const QByteArray& blocks, const QByteArray& entities)
{
    // The entities section is opened here, so only the LINE part of kValidHead is used, from its
    // group code on. The tested objects come before that line, which makes it the last entity
    // read.
    return groups({ { 0, "SECTION" }, { 2, "BLOCKS" } }) + blocks
        + groups({ { 0, "ENDSEC" }, { 0, "SECTION" }, { 2, "ENTITIES" } }) + entities
        + kValidHead.mid(kValidHead.indexOf("  0\nLINE")) + kValidLine + kValidTail;
}

// Blocks B0 to B`depth`, each inserting the next.
QByteArray chainOfBlocks(int depth)
{
    // A depth of 63 gives the blocks B0 to B63, 64 in number. The last one is empty and ends the
    // chain.
    QByteArray blocks;
    for (int i = 0; i < depth; ++i)
        blocks += block("B" + QByteArray::number(i), insertOf("B" + QByteArray::number(i + 1)));
    return blocks + block("B" + QByteArray::number(depth), {});
}

} // namespace

void tst_Dxf::anObjectThatCannotBeHeldIsLeftOutAndNamed_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("named"); // empty: held
    // Blocks are counted even where the insert is left out, since the definitions themselves are
    // kept.
    QTest::addColumn<int>("blocks");

    QTest::newRow("block inserting itself")
        << drawingWith(block("A", insertOf("A")), insertOf("A"))
        << "INSERT of \"A\" (it inserts itself, or nests deeper than 64)" << 1;
    QTest::newRow("blocks inserting each other")
        << drawingWith(block("A", insertOf("B")) + block("B", insertOf("A")), insertOf("A"))
        << "INSERT of \"A\" (it inserts itself, or nests deeper than 64)" << 2;
    // This row and the next stand on either side of the limit: 64 blocks in a chain are held, and
    // with 65 the insert in the model is left out.
    QTest::newRow("blocks nested 64 deep")
        << drawingWith(chainOfBlocks(63), insertOf("B0")) << QString() << 64;
    QTest::newRow("blocks nested 65 deep")
        << drawingWith(chainOfBlocks(64), insertOf("B0"))
        << "INSERT of \"B0\" (it inserts itself, or nests deeper than 64)" << 65;
    // Four points of degree 3 need 4 + 3 + 1 = 8 knots. The object has 5 and also declares 5 in
    // group 72, so only the comparison with its points and degree shows the mismatch.
    const QByteArray spline = groups({ { 0, "SPLINE" }, { 8, "0" }, { 70, "8" }, { 71, "3" },
        { 72, "5" }, { 73, "4" }, { 40, "0" }, { 40, "0" }, { 40, "0" }, { 40, "1" }, { 40, "1" },
        { 10, "0" }, { 20, "0" }, { 10, "1" }, { 20, "1" }, { 10, "2" }, { 20, "1" }, { 10, "3" },
        { 20, "0" } });
    QTest::newRow("spline with a knot too few")
        << drawingWith({}, spline) << "SPLINE (its knots do not match its points)" << 0;
    // The ellipse is full, from 0 to two pi, with a major axis of 2, so the ratio alone decides.
    // The value 1, a circle, is still held; 0 and 1.5 are not.
    const auto ellipse = [](const QByteArray& ratio) {
        return groups({ { 0, "ELLIPSE" }, { 8, "0" }, { 10, "0" }, { 20, "0" }, { 11, "2" },
            { 21, "0" }, { 40, ratio }, { 41, "0" }, { 42, "6.283185307179586" } });
    };
    QTest::newRow("ellipse of ratio 0")
        << drawingWith({}, ellipse("0")) << "ELLIPSE (an axis ratio of 0 or above 1)" << 0;
    QTest::newRow("ellipse of ratio 1.5")
        << drawingWith({}, ellipse("1.5")) << "ELLIPSE (an axis ratio of 0 or above 1)" << 0;
    QTest::newRow("ellipse of ratio 1") << drawingWith({}, ellipse("1")) << QString() << 0;
    // A long text comes in pieces in group 3 and ends with group 1. The 300 pieces of 250
    // characters and the ending make 75,003, so the limit of 65,536 has to be applied to the
    // joined text, as no single piece comes near it.
    QByteArray text = groups({ { 0, "MTEXT" }, { 8, "0" }, { 10, "0" }, { 20, "0" }, { 40, "1" } });
    for (int i = 0; i < 300; ++i)
        text += groups({ { 3, QByteArray(250, 'x') } });
    text += groups({ { 1, "end" } });
    QTest::newRow("text of 75,000 characters")
        << drawingWith({}, text) << "MTEXT (longer than 65536 characters)" << 0;
    // The boundary is one closed polyline, so it has as many edges as vertices. The remainders
    // keep the coordinates small however many vertices there are.
    const auto hatch = [](int vertices) {
        QByteArray h = groups({ { 0, "HATCH" }, { 8, "0" }, { 100, "AcDbHatch" }, { 10, "0" },
            { 20, "0" }, { 30, "0" }, { 2, "SOLID" }, { 70, "1" }, { 71, "0" }, { 91, "1" },
            { 92, "3" }, { 72, "0" }, { 73, "1" }, { 93, QByteArray::number(vertices) } });
        for (int i = 0; i < vertices; ++i)
            h += groups({ { 10, QByteArray::number(i % 7) }, { 20, QByteArray::number(i % 5) } });
        return h + groups({ { 97, "0" }, { 75, "0" }, { 76, "1" }, { 98, "0" } });
    };
    QTest::newRow("hatch of 100,001 edges")
        << drawingWith({}, hatch(100001)) << "HATCH (more than 100000 edges)" << 0;
    QTest::newRow("hatch of 4 edges") << drawingWith({}, hatch(4)) << QString() << 0;
    // The edge count in group 93 comes where the path's type in group 92 is due. The meaning of a
    // hatch's groups depends on their order, so the object is left out and not guessed at.
    QTest::newRow("hatch out of order") << drawingWith({},
        groups({ { 0, "HATCH" }, { 8, "0" }, { 10, "0" }, { 20, "0" }, { 2, "SOLID" }, { 70, "1" },
            { 71, "0" }, { 91, "1" }, { 93, "2" } }))
                                        << "HATCH (its boundary is not in order)" << 0;
    // What a layout holds, and its window onto the model, which is not an object of the model.
    QTest::newRow("a layout's objects") << drawingWith(
        block("*Paper_Space",
            groups({ { 0, "VIEWPORT" }, { 8, "0" } }) + groups({ { 0, "MLINE" }, { 8, "0" } })),
        {}) << "objects in paper space" << 0;
}

// The object is left out and named with its count, which SAVE asks about; the rest of the
// drawing (the line, the blocks) is read whole.
void tst_Dxf::anObjectThatCannotBeHeldIsLeftOutAndNamed()
{
    // The row's name for the left-out object is the key in the map, reason included; an empty one
    // means that the object must be in the model.
    QFETCH(QByteArray, bytes);
    QFETCH(QString, named);
    QFETCH(int, blocks);
    const DxfReadResult read = readBytes(bytes);

    QVERIFY2(read.ok, qPrintable(read.error));
    const std::vector<Entity> entities = dxftest::modelOf(read.content.model);
    // The valid line was written last, so finding it at the back shows that reading went on past
    // the object under test.
    QVERIFY(same(entities.back().shape, Line { { 1, 2 }, { 3, 4 } }));
    QCOMPARE(int(read.content.tables.blocks.size()), blocks);
    if (named.isEmpty()) {
        QVERIFY(read.content.unshown.empty());
        QCOMPARE(entities.size(), std::size_t(2));
    } else {
        // The whole map is compared, so an object counted twice or under a second name fails as
        // well.
        QCOMPARE(read.content.unshown, (std::map<QString, int> { { named, 1 } }));
        QCOMPARE(entities.size(), std::size_t(1));
    }
}

void tst_Dxf::aBadFileIsRefusedWithItsReason_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    const QByteArray valid = kValidHead + kValidLine + kValidTail;
    QTest::newRow("empty") << QByteArray() << "it is empty";
    QTest::newRow("blank lines") << QByteArray("\n \n") << "it is empty";
    QTest::newRow("plain text") << QByteArray("Dear reader,\nthis is a letter.\n")
                                << "it is not a DXF file";
    // The length is passed because the zero bytes would end the text early. The literal is split
    // after the escape, as the E of the next part is a hexadecimal digit and would be taken into
    // it.
    QTest::newRow("binary") << QByteArray("\x7f"
                                          "ELF\0\0\x01\x02",
        8) << "it is a binary file";
    // Going back 4 bytes also removes the group code line before ENDSEC, so the file ends cleanly
    // between two groups and only the section's end is lacking. The next row does the same for
    // EOF.
    QTest::newRow("cut inside a section")
        << valid.left(valid.indexOf("ENDSEC") - 4) << "the ENTITIES section is not closed";
    QTest::newRow("no end of file")
        << valid.left(valid.indexOf("EOF") - 4) << "the end-of-file marker is missing";
    QTest::newRow("coordinate not a number")
        << QByteArray(kValidHead + " 10\n1.0\n 20\n2,5\n 11\n3.0\n 21\n4.0\n" + kValidTail)
        << "line 12: \"2,5\" is not a number";
    QTest::newRow("coordinate is text")
        << QByteArray(kValidHead + " 10\nabc\n" + kValidTail) << "\"abc\" is not a number";
    QTest::newRow("coordinate infinite")
        << QByteArray(kValidHead + " 10\ninf\n" + kValidTail) << "\"inf\" is not a number";
    QTest::newRow("header integer is text")
        << QByteArray("  0\nSECTION\n  2\nHEADER\n  9\n$LUPREC\n 70\nfour\n  0\nENDSEC\n" + valid)
        << "line 8: \"four\" is not a number";
    QTest::newRow("coordinate huge") << QByteArray(kValidHead + " 10\n1e300\n" + kValidTail)
                                     << "the coordinate 1e300 is too large";
    // In a section of another name the value is caught without its line being told, hence the
    // different wording from the rows whose huge values lie in ENTITIES or BLOCKS.
    QTest::newRow("coordinate huge outside the entities section") << QByteArray(
        "  0\nSECTION\n  2\nOTHER\n  0\nLINE\n  8\n0\n 10\n1\n 20\n2e13\n"
        " 11\n3\n 21\n4\n"
        + kValidTail) << "a coordinate is too large to draw";
    // The value is half a unit beyond 1e12, with a sign and leading zeros and no exponent, so
    // neither the length of the text nor an exponent can stand in for the number itself.
    QTest::newRow("coordinate just past the range, written plainly")
        << QByteArray(kValidHead + " 10\n-001000000000000.5\n" + kValidTail)
        << "the coordinate -001000000000000.5 is too large";
    // The number overflows a double. It must still be reported as too large, not as text that is
    // no number.
    QTest::newRow("coordinate past a double")
        << QByteArray(kValidHead + " 10\n1e999\n" + kValidTail) << "is too large";
    QTest::newRow("negative radius") << QByteArray(
        "  0\nSECTION\n  2\nENTITIES\n  0\nCIRCLE\n  8\n0\n 10\n1\n 20\n1\n"
        " 40\n-2\n"
        + kValidTail) << "a radius of -2 cannot be drawn";
    // The count is far beyond what could be stored, and the file has two dozen lines at most. It
    // has to be refused before room is made for that many vertices.
    QTest::newRow("more vertices than the file holds")
        << QByteArray(kValidTail)
               .prepend("  0\nSECTION\n  2\nENTITIES\n  0\nLWPOLYLINE\n  8\n0\n"
                        " 90\n3666666666666666666\n 10\n0\n 20\n0\n")
        << "line 10: 3666666666666666666 is not a count the file could hold";
    QTest::newRow("count past the end-of-file marker, which dxflib reads on")
        << QByteArray(valid + "  0\nLWPOLYLINE\n 90\n3666666666666666666\n")
        << "line 24: 3666666666666666666 is not a count the file could hold";
    // The control character makes the code line unreadable as a number, though a lenient
    // conversion might skip it.
    QTest::newRow("group code not a number")
        << QByteArray(kValidHead + "\x19 10\n1.0\n" + kValidTail)
        << "line 9: \"\x19 10\" is not a group code";
    QTest::newRow("count with text after its digits")
        << QByteArray(kValidTail).prepend("  0\nSECTION\n  2\nENTITIES\n  0\nSPLINE\n 73\n4x\n")
        << "line 8: \"4x\" is not a number";
    QTest::newRow("coordinate huge in a block") << QByteArray(
        "  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  2\nb\n 10\n0\n 20\n0\n  0\nLINE\n  8\n0\n"
        " 10\n1\n 20\n2e13\n 11\n3\n 21\n4\n  0\nENDBLK\n  0\nENDSEC\n"
        + kValidHead + kValidLine + kValidTail) << "line 20: the coordinate 2e13 is too large";
    QTest::newRow("negative count")
        << QByteArray(kValidTail).prepend("  0\nSECTION\n  2\nENTITIES\n  0\nSPLINE\n 73\n-4\n")
        << "line 8: -4 is not a count the file could hold";
    QTest::newRow("line too long for the library")
        << QByteArray("999\n" + QByteArray(2000, 'x') + "\n" + valid)
        << "line 2 is longer than 1022 characters";
    QTest::newRow("ends after a group code") << QByteArray(kValidHead + kValidLine + "  0\n")
                                             << "it is truncated: it ends after the "
                                                "group code on line 17";
    // The last line has no end, yet it counts as a group code whose value is missing.
    QTest::newRow("ends after a group code without a line end")
        << QByteArray(kValidHead + kValidLine + "  0") << "it ends after the group code on line 17";
    // Cut to 16 bits, 65537 would turn into 1, a valid flag, and the object would be read with a
    // wrong meaning. In the next row 4294967297 would become 1 in 32 bits in the same way.
    QTest::newRow("flag beyond 16 bits")
        << QByteArray(kValidHead + " 70\n65537\n" + kValidLine + kValidTail)
        << "line 10: 65537 is beyond the range of a group 70 integer (-32768 to 32767)";
    QTest::newRow("integer beyond 32 bits")
        << QByteArray(kValidHead + " 91\n4294967297\n" + kValidLine + kValidTail)
        << "4294967297 is beyond the range of a group 91 integer";
    QTest::newRow("integer beyond 64 bits")
        << QByteArray(kValidHead + " 160\n99999999999999999999\n" + kValidLine + kValidTail)
        << "is beyond the range of a group 160 integer";
    // The carriage return counts as part of the line: 1022 characters and the CR are 1023 bytes,
    // one more than in the longest line that is read.
    QTest::newRow("line a byte too long for the library")
        << QByteArray("999\r\n" + QByteArray(1022, 'x') + "\r\n" + valid)
        << "line 2 is longer than 1022 characters";
}

void tst_Dxf::aBadFileIsRefusedWithItsReason()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const DxfReadResult read = readBytes(bytes);

    QVERIFY(!read.ok);
    // Rows give only the telling part of the message, so the wording around it may change.
    QVERIFY2(read.error.contains(reason), qPrintable(read.error));
    // Nothing read before the fault may be handed on as if it were the drawing.
    QCOMPARE(read.content.model.size(), std::size_t(0));
}

// dxflib reads in the C locale; the user's is the process's again afterwards. As a Qt
// program starts: the C library's locale is the user's, the C++ global one the classic.
void tst_Dxf::readingLeavesTheProcessLocaleAsItWas()
{
    // The name is copied into a string, because the buffer setlocale returns may be overwritten by
    // a later call.
    const std::string c = std::setlocale(LC_ALL, nullptr);
    // Setting the C++ global locale to a named one also sets the C library's, so this must come
    // before the call that chooses C.UTF-8.
    const std::locale before = std::locale::global(std::locale::classic());
    QVERIFY(std::setlocale(LC_ALL, "C.UTF-8"));

    const DxfReadResult read = DxfReader::readBytes(kValidHead + kValidLine + kValidTail);

    // Both locales are noted and put back before anything is checked, since a failed check returns
    // at once and would leave the changed locale to the tests after it. The C++ one is restored
    // first for the same reason as above.
    const std::string after = std::setlocale(LC_ALL, nullptr);
    const std::string global = std::locale().name();
    std::locale::global(before);
    std::setlocale(LC_ALL, c.c_str());
    QVERIFY2(read.ok, qPrintable(read.error));
    QCOMPARE(after, std::string("C.UTF-8"));
    QCOMPARE(global, std::string("C"));
}

void tst_Dxf::aReadAndAWriteTellTheirProgressAndAReadStopsWhenAsked()
{
    const int count = 10000; // some 600 KB: a few reports
    QByteArray bytes = "  0\nSECTION\n  2\nENTITIES\n";
    for (int i = 0; i < count; ++i)
        bytes += "  0\nLINE\n  8\n0\n" + kValidLine;
    bytes += kValidTail;
    std::vector<std::pair<qint64, qint64>> told;
    const auto tell = [&told](qint64 done, qint64 total) {
        told.emplace_back(done, total);
        return true;
    };
    // Holds if every report names the same total, none passes it, and each is greater than the one
    // before; two equal reports count as a failure.
    const auto rising = [&told](qint64 total) {
        for (std::size_t i = 0; i < told.size(); ++i) {
            if (told[i].second != total || told[i].first > total
                || (i > 0 && told[i].first <= told[i - 1].first))
                return false;
        }
        return true;
    };

    DxfReadResult read = DxfReader::readBytes(bytes, tell);
    QVERIFY2(read.ok, qPrintable(read.error));
    QCOMPARE(read.content.model.size(), std::size_t(count));
    // An object takes 47 bytes, so the whole is 470,044 bytes. That is 3 full steps of 128 KiB and
    // one last report at the end, 4 in all.
    QCOMPARE(told.size(), std::size_t(bytes.size() / (128 * 1024) + 1));
    QCOMPARE(told.back().first, qint64(bytes.size())); // and the end
    QVERIFY(rising(bytes.size()));

    told.clear();
    // Answers true to the first report and false to the second, as the size is taken after the
    // report was added.
    const DxfReadResult stopped = DxfReader::readBytes(bytes, [&](qint64 done, qint64 total) {
        tell(done, total);
        return told.size() < 2;
    });
    // A stop asked for is no error: the result is not ok, but its error text is empty, and callers
    // tell the two apart by the cancelled flag.
    QVERIFY(stopped.cancelled);
    QVERIFY(!stopped.ok);
    QVERIFY(stopped.error.isEmpty());
    QCOMPARE(stopped.content.model.size(), std::size_t(0));
    QCOMPARE(told.size(), std::size_t(2)); // not asked again once it stopped

    told.clear();
    QTemporaryDir dir;
    QString error;
    const Drawing drawing = read.content.model.finish();
    // The callback records the report and then answers false in every case, which would stop a
    // read.
    QVERIFY2(DxfWriter::write(dir.filePath("lines.dxf"), drawing, {}, &error,
                 [&](qint64 done, qint64 total) { return tell(done, total) && false; }),
        qPrintable(error)); // a write goes on whatever it is answered
    // The writer reports once per 4096 objects, so 10000 give 2 reports, with none for the
    // remainder.
    QCOMPARE(told.size(), std::size_t(count / 4096));
    QVERIFY(rising(count));
    // Reading the file again shows that the refusals did not cut it short.
    QCOMPARE(DxfReader::read(dir.filePath("lines.dxf")).content.model.size(), std::size_t(count));
}

// Lines enough for a few reports of the parse, and a build long enough to be waited for.
void tst_Dxf::anOpenTellsOneRiseOverItsPhasesAndStopsInEach()
{
    const int count = 10000;
    QByteArray bytes = "  0\nSECTION\n  2\nENTITIES\n";
    for (int i = 0; i < count; ++i)
        bytes += "  0\nLINE\n  8\n0\n" + kValidLine;
    bytes += kValidTail;
    QTemporaryDir dir;
    const QString path = dir.filePath("lines.dxf");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    std::vector<std::pair<qint64, qint64>> told;
    const auto tell = [&told](qint64 done, qint64 total) {
        told.emplace_back(done, total);
        return true;
    };
    // The phase a report falls in: the read, the parse, the build.
    const auto phaseOf = [](qint64 done) {
        // A report exactly at a boundary belongs to the phase that starts there.
        return done < DxfReader::kOpenRead ? 0 : done < DxfReader::kOpenParsed ? 1 : 2;
    };

    DxfOpenResult opened = DxfReader::open(path, tell);
    QVERIFY2(opened.read.ok, qPrintable(opened.read.error));
    QCOMPARE(opened.drawing.size(), std::size_t(count));
    // The objects have moved into the drawing, so the model that was read is empty and does not
    // keep them in memory twice.
    QCOMPARE(opened.read.content.model.size(), std::size_t(0)); // they are the drawing's
    int inPhase[3] = {};
    for (std::size_t i = 0; i < told.size(); ++i) {
        QCOMPARE(told[i].second, DxfReader::kOpenSteps);
        // Equal neighbours are allowed here, because one phase may end at the very step where the
        // next one starts.
        QVERIFY(i == 0 || told[i].first >= told[i - 1].first); // never back
        ++inPhase[phaseOf(told[i].first)];
    }
    // The 470,044 bytes hold 3 whole steps of 128 KiB, so 3 reports are due from the read and 3
    // from the parse.
    const int reports = int(bytes.size() / (128 * 1024)); // every 128 KiB read, and parsed
    QCOMPARE(inPhase[0], reports);
    QCOMPARE(inPhase[1], reports);
    QVERIFY(inPhase[2] >= 3); // the parse's end, the build's start and its end at least
    QCOMPARE(told.back().first, DxfReader::kOpenSteps);

    // The callback agrees as long as the reports lie before the chosen phase and refuses the first
    // one inside it. For phase 0 that is the very first report.
    for (const int phase : { 0, 1, 2 }) {
        told.clear();
        const DxfOpenResult stopped = DxfReader::open(path, [&](qint64 done, qint64 all) {
            tell(done, all);
            return phaseOf(done) < phase;
        });
        QVERIFY(stopped.read.cancelled);
        QVERIFY(!stopped.read.ok && stopped.read.error.isEmpty());
        QVERIFY(stopped.drawing.isEmpty());
        // The last report told is the one that was refused, which shows that none came after the
        // stop. The final step must never be told, as it would announce a finished open.
        QCOMPARE(phaseOf(told.back().first), phase);
        QVERIFY(told.back().first < DxfReader::kOpenSteps);
    }
}

// A count may exceed the lines read before it, but not the lines of the whole file, also
// when the pages read before it went back to the system (MiBs of lines before it).
void tst_Dxf::aCountIsMeasuredAgainstTheWholeFile_data()
{
    QTest::addColumn<int>("linesBefore");
    QTest::addColumn<int>("beyond"); // the count less the file's lines
    QTest::addColumn<bool>("read");
    QTest::newRow("as many as the file's lines") << 0 << 0 << true;
    QTest::newRow("one more") << 0 << 1 << false;
    // The 100,000 lines before the count take 4.7 MB, enough for pages to have been given back
    // when the count is reached.
    QTest::newRow("as many, after pages given back") << 100000 << 0 << true;
    QTest::newRow("one more, after pages given back") << 100000 << 1 << false;
}

void tst_Dxf::aCountIsMeasuredAgainstTheWholeFile()
{
    QFETCH(int, linesBefore);
    QFETCH(int, beyond);
    QFETCH(bool, read);
    // Builds the file around a polyline of two vertices that claims the given count. The 20 lines
    // after it make the file longer than what has been read at the count, so a check against the
    // lines so far would refuse too early.
    const auto file = [linesBefore](qsizetype count) {
        QByteArray bytes = "  0\nSECTION\n  2\nENTITIES\n";
        for (int i = 0; i < linesBefore; ++i)
            bytes += "  0\nLINE\n  8\n0\n" + kValidLine;
        bytes += "  0\nLWPOLYLINE\n  8\n0\n 90\n" + QByteArray::number(count)
            + "\n 10\n0\n 20\n0\n 10\n1\n 20\n1\n";
        for (int i = 0; i < 20; ++i)
            bytes += "  0\nLINE\n  8\n0\n" + kValidLine;
        return bytes + kValidTail;
    };
    // The count fills one line whatever its size, so the file made with 0 has as many lines as the
    // one tested. The one added stands for the empty line after the last line end, which the
    // reader's limit includes.
    const qsizetype lines = file(0).count('\n') + 1;
    const DxfReadResult result = readBytes(file(lines + beyond));

    QCOMPARE(result.ok, read);
    if (!read)
        QVERIFY2(
            result.error.contains("is not a count the file could hold"), qPrintable(result.error));
    else
        QCOMPARE(result.content.model.size(), std::size_t(linesBefore + 21));
}

// The reader gives back the pages it has parsed, but not those of the object it is reading:
// a polyline whose groups span MiBs keeps every vertex's widths, which are taken from its
// groups once it is whole.
void tst_Dxf::anObjectLongerThanWhatIsGivenBackIsReadWhole()
{
    const int vertices = 150000;
    // The widths repeat after 7 vertices and are halves of whole numbers, so they pass through
    // text and double exactly and can be compared without a tolerance.
    const auto width = [](int i) { return 0.5 + i % 7; };
    QByteArray bytes = "  0\nSECTION\n  2\nENTITIES\n  0\nLWPOLYLINE\n  8\n0\n 90\n"
        + QByteArray::number(vertices) + "\n";
    for (int i = 0; i < vertices; ++i) {
        bytes += " 10\n" + QByteArray::number(i) + "\n 20\n0\n 40\n" + QByteArray::number(width(i))
            + "\n 41\n" + QByteArray::number(width(i + 1)) + "\n";
    }
    bytes += "  0\nLINE\n  8\n0\n" + kValidLine + kValidTail;
    // Makes sure the polyline stays big enough for its purpose if the number of vertices is ever
    // lowered.
    QVERIFY(bytes.size() > 4 * 1024 * 1024);
    const DxfReadResult read = readBytes(bytes);

    QVERIFY2(read.ok, qPrintable(read.error));
    const std::vector<Entity> entities = dxftest::modelOf(read.content.model);
    QCOMPARE(entities.size(), std::size_t(2));
    const auto& polyline = std::get<Polyline>(entities[0].shape);
    QCOMPARE(polyline.vertices.size(), std::size_t(vertices));
    for (int i = 0; i < vertices; ++i) {
        const Vertex& v = polyline.vertices[std::size_t(i)];
        // Stops at the first wrong vertex and names it, which shows how far into the object the
        // groups were still intact.
        if (v.point != QPointF(i, 0) || v.startWidth != width(i) || v.endWidth != width(i + 1))
            QFAIL(qPrintable(QString("vertex %1 read wrong").arg(i)));
    }
}

// Every object of a layer, linetype, style or block holds the one decoded text.
void tst_Dxf::repeatedNamesShareOneText()
{
    QByteArray bytes = "  0\nSECTION\n  2\nENTITIES\n";
    // Each round adds a line, a text and an insert, so the lines are at 0 and 3, the texts at 1
    // and 4 and the inserts at 2 and 5.
    for (int i = 0; i < 2; ++i) {
        bytes += "  0\nLINE\n  8\nwalls\n  6\nDASHED\n" + kValidLine;
        bytes += "  0\nTEXT\n  8\nwalls\n 10\n0\n 20\n0\n 40\n1\n  1\nnote\n  7\nNotes\n";
        bytes += "  0\nINSERT\n  8\nwalls\n  2\nbolt\n 10\n0\n 20\n0\n";
    }
    const DxfReadResult read = readBytes(bytes + kValidTail);
    QVERIFY2(read.ok, qPrintable(read.error));
    const std::vector<Entity> e = dxftest::modelOf(read.content.model);
    QCOMPARE(e.size(), std::size_t(6));
    // These return copies, but a copied QString refers to the same characters, and the entity
    // keeps them alive after the copy is gone.
    const auto text = [&e](std::size_t i) { return *shapeAs<Text>(e[i].shape); };
    const auto insert = [&e](std::size_t i) { return *shapeAs<Insert>(e[i].shape); };
    QCOMPARE(e[0].layer, QString("walls"));
    // Comparing the addresses of the characters and not their values proves the sharing.
    // constData() is used because data() would detach the string and give it characters of its
    // own.
    for (std::size_t i = 1; i < e.size(); ++i)
        QCOMPARE(e[i].layer.constData(), e[0].layer.constData());
    QCOMPARE(e[3].properties.linetype.constData(), e[0].properties.linetype.constData());
    QCOMPARE(text(4).style, QString("Notes"));
    QCOMPARE(text(4).style.constData(), text(1).style.constData());
    QCOMPARE(insert(5).block, QString("bolt"));
    QCOMPARE(insert(5).block.constData(), insert(2).block.constData());
}

void tst_Dxf::aSpecialFileIsRefusedWithoutBeingRead_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    // A device like this has no end, so its kind has to be found out before any reading to the end
    // begins.
    QTest::newRow("endless zeros") << "/dev/zero"
                                   << "it is a device or another special file";
    QTest::newRow("endless noise") << "/dev/urandom"
                                   << "it is a device or another special file";
    QTest::newRow("folder") << "/"
                            << "it is a folder";
    QTest::newRow("missing") << "/nonexistent/drawing.dxf"
                             << "there is no such file";
    // Opening a FIFO for reading normally waits until a writer comes. The expected answer is that
    // it is empty, so the reader must not wait.
    QTest::newRow("FIFO without a writer") << "fifo"
                                           << "it is empty";
    QTest::newRow("larger than a drawing may be") << "large"
                                                  << "larger than the 1 GiB";
}

void tst_Dxf::aSpecialFileIsRefusedWithoutBeingRead()
{
    // The words fifo and large are placeholders, replaced below by a path in the temporary
    // directory; other rows use their path as given.
    QFETCH(QString, path);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    if (path == "fifo") {
        path = dir.filePath("fifo.dxf");
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (path == "large") { // sparse: nothing of it is written
        path = dir.filePath("large.dxf");
        QFile file(path);
        // Resizing to one byte over the limit makes a file that takes almost no room on the disk,
        // and its size alone must lead to the refusal.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(kLargestDxfFile + 1));
    }

    const DxfReadResult read = DxfReader::read(path);

    QVERIFY(!read.ok);
    QVERIFY2(read.error.contains(reason), qPrintable(read.error));
}

// Whoever swaps the file while it is read: the bytes parsed are the bytes checked, read
// once, so a FIFO that the test feeds (and that cannot be read twice) opens whole, and a
// bad one fed the same way is refused.
void tst_Dxf::aFileIsReadOnce_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("endless"); // the writer goes on until the read is over
    QTest::addColumn<QString>("reason");
    const QByteArray valid = kValidHead + kValidLine + kValidTail;
    QTest::newRow("whole") << valid << false << QString();
    QTest::newRow("count the file cannot hold")
        << QByteArray(valid + "  0\nLWPOLYLINE\n 90\n3666666666666666666\n") << false
        << "3666666666666666666 is not a count the file could hold";
    // Refused from its first bytes, without waiting for the rest.
    QTest::newRow("not DXF, from a writer that does not end")
        << QByteArray("PNG or so\n" + QByteArray(5000, 'x')) << true
        << "it is not a DXF file (it does not start with a group code)";
}

void tst_Dxf::aFileIsReadOnce()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, endless);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath("fed.dxf");
    std::atomic<bool> done { false };
    std::atomic<bool> gaveUp { false };
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // Opened for writing before the read starts, as a writer that feeds it during OPEN.
    const int writer = ::open(QFile::encodeName(path).constData(), O_RDWR);
    // Opened for both reading and writing, a FIFO on Linux does not wait for the other side. The
    // descriptor also counts as a reader, so writing on after DxfReader has left raises no
    // broken-pipe signal.
    QVERIFY(writer >= 0);
    std::thread feeder([&] {
        // The 91 bytes of the valid file go out in 13 pieces with a pause before each, so the
        // reader often finds the pipe empty before the end. The last piece is cut to what is left.
        for (qsizetype at = 0; at < bytes.size(); at += 7) { // in pieces, slowly
            QThread::msleep(1);
            if (::write(writer, bytes.constData() + at,
                    std::size_t(std::min<qsizetype>(7, bytes.size() - at)))
                < 0)
                break;
        }
        // Keeps the FIFO open until the read has returned, for 30 seconds at most, so a reader
        // that waits for the end fails the test and does not hang it. Closing the descriptor
        // afterwards is what gives the reader its end of file.
        for (int wait = 0; endless && !done && wait < 3000; ++wait)
            QThread::msleep(10);
        gaveUp = endless && !done;
        ::close(writer);
    });

    const DxfReadResult read = DxfReader::read(path);
    // The flag releases the feeder, and the join comes before any check: a check that failed would
    // return, and destroying a thread not yet joined ends the program.
    done = true;
    feeder.join();

    QVERIFY(!gaveUp); // the read waited for the writer to end

    if (reason.isEmpty()) {
        QVERIFY2(read.ok, qPrintable(read.error));
        QCOMPARE(read.content.model.size(), std::size_t(1));
    } else {
        QVERIFY(!read.ok);
        QVERIFY2(read.error.contains(reason), qPrintable(read.error));
    }
}

void tst_Dxf::anObjectThatCannotBeReadWholeIsLeftOutAndCounted()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("degenerate.dxf");
    // After the valid line come two circles and an arc of radius 0, a good circle, and two
    // polylines of two vertices each, the first counting 1 and the second 3.
    writeFile(path,
        kValidHead + kValidLine
            + "  0\nCIRCLE\n  8\n0\n 10\n1\n 20\n1\n 40\n0\n"
              "  0\nARC\n  8\n0\n 10\n1\n 20\n1\n 40\n0.0\n 50\n0\n 51\n90\n"
              "  0\nCIRCLE\n  8\n0\n 10\n1\n 20\n1\n 40\n0\n"
              "  0\nCIRCLE\n  8\n0\n 10\n1\n 20\n1\n 40\n2\n"
              "  0\nLWPOLYLINE\n  8\n0\n 90\n1\n 10\n0\n 20\n0\n 10\n1\n 20\n1\n"
              "  0\nLWPOLYLINE\n  8\n0\n 90\n3\n 10\n5\n 20\n5\n 10\n6\n 20\n6\n"
            + kValidTail);

    const DxfReadResult read = DxfReader::read(path);

    QVERIFY2(read.ok, qPrintable(read.error));
    const std::vector<Entity> entities = dxftest::modelOf(read.content.model);
    // The line, the circle of radius 2 and the second polyline remain. Too many vertices for the
    // count leave the object out, while too few do not.
    QCOMPARE(entities.size(), std::size_t(3));
    QVERIFY(same(entities[1].shape, Circle { { 1, 1 }, 2 }));
    // Fewer vertices than counted: those there are.
    QVERIFY(same(entities[2].shape, Polyline { { { { 5, 5 }, 0 }, { { 6, 6 }, 0 } } }));
    // These objects are tallied by kind and reason in skipped, apart from the unshown ones, and
    // the two circles share one entry.
    const std::map<QString, int> skipped { { "ARC of radius 0", 1 }, { "CIRCLE of radius 0", 2 },
        { "LWPOLYLINE with more vertices than it counts", 1 } };
    QCOMPARE(read.content.skipped, skipped);
}

// A classic polyline's own widths hold for each vertex that gives none, so a save, which
// writes them by vertex, keeps them.
void tst_Dxf::aClassicPolylinesWidthsReachItsVertices()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("widths.dxf");
    // The polyline gives 0.5 and 0.25 as its own widths, and only the middle vertex has widths of
    // its own, 1 and 2.
    writeFile(path,
        kValidHead + kValidLine
            + "  0\nPOLYLINE\n  8\n0\n 66\n1\n 10\n0\n 20\n0\n 40\n0.5\n 41\n0.25\n"
              "  0\nVERTEX\n  8\n0\n 10\n0\n 20\n0\n"
              "  0\nVERTEX\n  8\n0\n 10\n4\n 20\n0\n 40\n1\n 41\n2\n"
              "  0\nVERTEX\n  8\n0\n 10\n4\n 20\n3\n"
              "  0\nSEQEND\n  8\n0\n"
            + kValidTail);

    DxfReadResult read = DxfReader::read(path);
    QVERIFY2(read.ok, qPrintable(read.error));
    const std::vector<Entity> entities = dxftest::modelOf(read.content.model);
    QCOMPARE(entities.size(), std::size_t(2)); // the line, then the polyline
    const auto* p = std::get_if<Polyline>(&entities[1].shape);
    QVERIFY(p);
    QCOMPARE(p->vertices.size(), std::size_t(3));
    // The pairs are gathered first, so that one comparison covers the three vertices: the outer
    // two take the polyline's widths and the middle one keeps its own.
    const std::vector<std::pair<double, double>> widths { { p->vertices[0].startWidth,
                                                              p->vertices[0].endWidth },
        { p->vertices[1].startWidth, p->vertices[1].endWidth },
        { p->vertices[2].startWidth, p->vertices[2].endWidth } };
    const std::vector<std::pair<double, double>> expected { { 0.5, 0.25 }, { 1, 2 },
        { 0.5, 0.25 } };
    QCOMPARE(widths, expected);
}

void tst_Dxf::textsAndNamesComeBackInTheirScript_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("encoding"); // of a file before 2007
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("Western") << "R2000"
                             << "cp1252" << QString("M\u00f6bel") << QString("\u20ac 5");
    // Cyrillic and Japanese bytes read as Western ones would give wrong letters and no error, so
    // the encoding named in the file has to be used.
    QTest::newRow("Cyrillic") << "R2000"
                              << "cp1251" << QString("\u0421\u043b\u043e\u0439")
                              << QString("\u041f\u0440\u0438\u0432\u0435\u0442");
    QTest::newRow("Japanese") << "R2000"
                              << "cp932" << QString("\u56f3\u9762")
                              << QString("\u3053\u3093\u306b\u3061\u306f");
    // At 300 and 600 characters the strings are long, yet within the 1022 characters that one line
    // may have.
    QTest::newRow("a long Cyrillic name")
        << "R2000"
        << "cp1251" << QString(300, QChar(0x0416)) << QString(600, QChar(0x0436));
    // The encoding is empty, so the script leaves the file's own in place. The last character lies
    // beyond 16 bits and takes two units in a QString, which must not be torn apart.
    QTest::newRow("scripts no code page holds together")
        << "R2018" << QString() << QString("M\u00f6bel \u041f \u4e2d\u6587")
        << QString("\u00e9 \u0436 \u3053 \U0001F600");
}

// As read by the host and by another reader, before and after the host saved the file.
void tst_Dxf::textsAndNamesComeBackInTheirScript()
{
    QFETCH(QString, version);
    QFETCH(QString, encoding);
    QFETCH(QString, name);
    QFETCH(QString, text);
    const char* const fixture = R"(
import sys, ezdxf
doc = ezdxf.new(sys.argv[2])
if sys.argv[3]: doc.encoding = sys.argv[3]
doc.layers.add(sys.argv[4])
msp = doc.modelspace()
msp.add_line((0, 0), (1, 1), dxfattribs={'layer': sys.argv[4]})
msp.add_text(sys.argv[5], dxfattribs={'layer': sys.argv[4]})
doc.saveas(sys.argv[1])
)";
    const char* const dump = R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
for e in doc.modelspace():
    print(e.dxftype(), e.dxf.layer, e.dxf.text if e.dxftype() == 'TEXT' else '')
)";
    QTemporaryDir dir;
    QString failure;
    QVERIFY2(dxftest::runEzdxf(
                 fixture, { dir.filePath("theirs.dxf"), version, encoding, name, text }, failure),
        qPrintable(failure));
    // The line prints an empty third value, so its entry ends with a space.
    const QStringList expected { "LINE " + name + " ", "TEXT " + name + " " + text };

    const DxfReadResult read = DxfReader::read(dir.filePath("theirs.dxf"));
    QVERIFY2(read.ok, qPrintable(read.error));
    QCOMPARE(read.content.model.entities().begin()->second.layer, name);
    QString error;
    Drawing drawing;
    // Only the entities go into the new drawing, not the tables that were read, so the names must
    // come through by way of the objects alone.
    drawing.addAll(dxftest::modelOf(read.content.model));
    QVERIFY2(DxfWriter::write(dir.filePath("mine.dxf"), drawing, {}, &error), qPrintable(error));

    const std::optional<QString> seen
        = dxftest::runEzdxf(dump, { dir.filePath("mine.dxf") }, failure);
    QVERIFY2(seen, qPrintable(failure));
    QCOMPARE(seen->split('\n', Qt::SkipEmptyParts), expected);
    const DxfReadResult back = DxfReader::read(dir.filePath("mine.dxf"));
    QVERIFY2(back.ok, qPrintable(back.error));
    QCOMPARE(back.content.model.entities().begin()->second.layer, name);
    QString again;
    // Writing the same drawing twice must give the same bytes, so nothing in the output may depend
    // on the time or on chance.
    QVERIFY(DxfWriter::write(dir.filePath("again.dxf"), drawing, {}, &again));
    QCOMPARE(readFile(dir.filePath("again.dxf")), readFile(dir.filePath("mine.dxf")));
}

void tst_Dxf::aFailedWriteLeavesTheOldFileWhole()
{
    QTemporaryDir dir;
    // So long a name that no temporary file beside it can be made: the write fails
    // before anything reaches the old file.
    const QString path = dir.filePath(QString(250, 'a') + ".dxf");
    const QByteArray old = kValidHead + kValidLine + kValidTail;
    writeFile(path, old);

    QString error;
    QVERIFY(!DxfWriter::write(path, everyKind(), {}, &error));
    // The reason in the brackets comes from the system and is left open here.
    QVERIFY2(error.startsWith("writing it failed ("), qPrintable(error));
    QCOMPARE(readFile(path), old);

    Drawing far;
    // The centre is at the origin and well within range, so it is the radius of 2e12 that takes
    // the circle past the limit of 1e12. The writer must refuse what the reader would.
    far.add(Circle { { 0, 0 }, 2 * kLargestDxfCoordinate });
    QVERIFY(!DxfWriter::write(path, far, {}, &error)); // it could not be opened again
    QVERIFY2(error.contains("farther than 1e+12 units"), qPrintable(error));
    QCOMPARE(readFile(path), old);

    Drawing named;
    // The layer name of 1100 characters would need a line longer than the 1022 that can be read
    // back.
    named.add(Line { { 0, 0 }, { 1, 1 } }, QString(1100, QChar(u'n')));
    QVERIFY(!DxfWriter::write(path, named, {}, &error));
    QVERIFY2(error.contains("longer than a DXF line may be (1022 characters)"), qPrintable(error));
    QCOMPARE(readFile(path), old);

    // The target is the temporary directory itself, which must be refused and not replaced.
    QVERIFY(!DxfWriter::write(dir.path(), everyKind(), {}, &error)); // a folder of that name
    QCOMPARE(error, QString("it is a folder"));
    // Only the old file is there, so none of the failed writes left a temporary file behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

QTEST_GUILESS_MAIN(tst_Dxf)
#include "tst_dxf.moc"
