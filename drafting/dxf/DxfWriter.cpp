#include "DxfWriter.h"

#include "DxfHatch.h"
#include "DxfText.h"

#include "dl_dxf.h"
#include "dl_writer_ascii.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <set>

namespace zu::drafting {
namespace {

// dxflib drives what is written; this sink only formats it into memory, so that the file
// is written in one checked, atomic step. Reals are written in their shortest form that
// reads back to the same double (dxflib's own fixed format loses small values and
// overflows its buffer on large ones).
class MemorySink : public DL_WriterA {
public:
    MemorySink(QByteArray& out, const DxfEncoding& encoding)
        : DL_WriterA("", DL_VERSION_2000) // no file of its own: every write lands in `out`
        , m_out(out)
        , m_encoding(encoding)
    {
    }

    // A text of the host (UTF-8) as the file holds it. Every text beyond ASCII is noted,
    // for the choice of an encoding that holds them all.
    std::string encoded(const QString& text) const
    {
        const bool ascii
            = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
        if (!ascii) {
            m_texts.push_back(text);
            m_lacking = m_lacking || !m_encoding.holds(text);
        }
        return m_encoding.encode(text);
    }
    // A text the encoding does not hold was written, escaped.
    bool lacking() const { return m_lacking; }
    const std::vector<QString>& texts() const { return m_texts; }

    void dxfReal(int code, double value) const override
    {
        char text[64];
        const auto [end, error] = std::to_chars(text, text + sizeof text, value);
        std::string number(text, error == std::errc() ? end : text);
        if (number.find_first_of(".en") == std::string::npos)
            number += ".0";
        dxfString(code, number);
    }
    void dxfInt(int code, int value) const override { dxfString(code, std::to_string(value)); }
    void dxfHex(int code, int value) const override
    {
        char text[16];
        const auto [end, error] = std::to_chars(text, text + sizeof text, unsigned(value), 16);
        dxfString(code, std::string(text, end));
    }
    void dxfString(int code, const char* value) const override
    {
        // Texts in UTF-8 need the version that says so.
        if (code == 1 && m_afterVersionName && m_encoding.isUtf8())
            value = kUtf8Version;
        m_afterVersionName = code == 9 && std::strcmp(value, "$ACADVER") == 0;
        m_tooLong = m_tooLong || std::strlen(value) > std::size_t(kLongestDxfLine);
        char head[16];
        const int length = std::snprintf(head, sizeof head, "%3d\n", code);
        const auto replaced = m_replace.find(code);
        m_out.append(head, length);
        if (replaced != m_replace.end()) {
            m_out.append(replaced->second.c_str());
            m_replace.erase(replaced);
        } else {
            m_out.append(value);
        }
        m_out.append('\n');
        if (code != 100)
            return;
        const auto pending = std::find_if(m_after.begin(), m_after.end(),
            [value](const Pending& p) { return p.marker == value; });
        if (pending != m_after.end()) {
            const Pending groups = std::move(*pending);
            m_after.erase(pending);
            for (const auto& [c, v] : groups.then)
                dxfString(c, v);
        }
    }
    void dxfString(int code, const std::string& value) const override
    {
        dxfString(code, value.c_str());
    }

    // Where dxflib's writer leaves out a group: written right after the next subclass
    // marker `marker` (such as "AcDbDimension").
    void after(const char* marker, std::vector<std::pair<int, std::string>> groups)
    {
        m_after.push_back({ marker, std::move(groups) });
    }

    // Where dxflib's writer writes a fixed value: the next group of `code` is written with
    // `value` instead.
    void replaceNext(int code, std::string value) { m_replace[code] = std::move(value); }
    void forgetPending()
    {
        m_replace.clear();
        m_after.clear();
    }

    // A handle for an object written later, which an earlier one refers to.
    unsigned long reserveHandle() const { return m_handle++; }

    // A value longer than a reader takes on one line was written (a long name, escaped).
    bool tooLong() const { return m_tooLong; }

private:
    static constexpr char kUtf8Version[] = "AC1021";

    QByteArray& m_out;
    const DxfEncoding& m_encoding;
    mutable bool m_tooLong = false;
    mutable bool m_afterVersionName = false;
    mutable bool m_lacking = false;
    mutable std::vector<QString> m_texts;
    struct Pending {
        std::string marker;
        std::vector<std::pair<int, std::string>> then;
    };
    mutable std::vector<Pending> m_after;
    mutable std::map<int, std::string> m_replace;
};

std::string real(double value)
{
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return std::string(text, end);
}

DL_Attributes attributesOf(const MemorySink& sink, const QString& layer, const EntityProperties& p)
{
    DL_Attributes a(sink.encoded(layer.isEmpty() ? QStringLiteral("0") : layer), p.colour.index,
        p.colour.isTrue ? int(p.colour.rgb & 0xffffffu) : -1, p.lineweight,
        sink.encoded(p.linetype));
    a.setLinetypeScale(p.linetypeScale);
    return a;
}

DL_TextData textData(const MemorySink& sink, const Text& t)
{
    return DL_TextData(t.position.x(), t.position.y(), t.z, t.alignPoint.x(), t.alignPoint.y(), t.z,
        t.height, t.widthFactor, t.generation, t.horizontalAlignment, t.verticalAlignment,
        sink.encoded(t.text),
        sink.encoded(t.style.isEmpty() ? QStringLiteral("Standard") : t.style),
        t.rotation); // in radians, which dxflib turns into degrees
}

class EntityWriter {
public:
    EntityWriter(DL_Dxf& dxf, MemorySink& sink)
        : m_dxf(dxf)
        , m_sink(sink)
    {
    }

    void write(const Entity& entity)
    {
        m_entity = &entity;
        m_attributes = attributesOf(m_sink, entity.layer, entity.properties);
        writeThickness(entity);
        std::visit([this](const auto& shape) { put(shape); }, entity.shape);
        m_sink.forgetPending(); // what the kind's writer did not write is not the next one's
    }

    // The image definitions the images refer to, for the objects section.
    struct ImageDefinition {
        unsigned long handle;
        const Image* image;
    };
    const std::vector<ImageDefinition>& images() const { return m_images; }

private:
    // dxflib writes no thickness: it follows the marker of the kind's own data (solids and
    // traces take it from dxflib's data, polylines from put()).
    void writeThickness(const Entity& entity)
    {
        const double thickness = entity.properties.thickness;
        if (thickness == 0.0)
            return;
        static const std::pair<const char*, const char*> markers[]
            = { { "LINE", "AcDbLine" }, { "CIRCLE", "AcDbCircle" }, { "ARC", "AcDbCircle" },
                  { "POINT", "AcDbPoint" }, { "TEXT", "AcDbText" } };
        const std::string kind = dxfKindOf(entity.shape);
        for (const auto& [k, marker] : markers) {
            if (kind == k)
                m_sink.after(marker, { { 39, real(thickness) } });
        }
    }

    // An object dxflib has no writer for, or writes less of than it holds: its common
    // groups as dxflib writes them, then the caller's.
    void begin(const char* kind, const DL_Attributes& attributes)
    {
        m_sink.entity(kind);
        m_sink.dxfString(100, "AcDbEntity");
        m_sink.entityAttributes(attributes);
    }
    void point(int xCode, double x, double y, double z)
    {
        m_sink.dxfReal(xCode, x);
        m_sink.dxfReal(xCode + 10, y);
        m_sink.dxfReal(xCode + 20, z);
    }
    void point(int xCode, const Point3& p) { point(xCode, p.x, p.y, p.z); }

    void put(const Line& l)
    {
        m_dxf.writeLine(m_sink,
            DL_LineData(l.start.x(), l.start.y(), l.startZ, l.end.x(), l.end.y(), l.endZ),
            m_attributes);
    }
    void put(const Circle& c)
    {
        m_dxf.writeCircle(
            m_sink, DL_CircleData(c.center.x(), c.center.y(), c.elevation, c.radius), m_attributes);
    }
    void put(const Arc& a)
    {
        m_dxf.writeArc(m_sink,
            DL_ArcData(a.center.x(), a.center.y(), a.elevation, a.radius,
                degreesForDxf(a.startAngle), degreesForDxf(a.endAngle)),
            m_attributes);
    }
    void put(const PointEntity& p)
    {
        m_dxf.writePoint(m_sink, DL_PointData(p.position.x(), p.position.y(), p.z), m_attributes);
    }
    void put(const Polyline& p)
    {
        if (p.form == PolylineForm::Lightweight)
            lightweight(p);
        else
            classic(p);
    }
    // Written whole here: dxflib's writer leaves out widths and elevation.
    void lightweight(const Polyline& p)
    {
        begin("LWPOLYLINE", m_attributes);
        m_sink.dxfString(100, "AcDbPolyline");
        if (m_entity->properties.thickness != 0.0)
            m_sink.dxfReal(39, m_entity->properties.thickness);
        m_sink.dxfInt(90, int(p.vertices.size()));
        m_sink.dxfInt(70, p.closed ? 1 : 0);
        if (p.constantWidth != 0.0)
            m_sink.dxfReal(43, p.constantWidth);
        if (p.elevation != 0.0)
            m_sink.dxfReal(38, p.elevation);
        for (const Vertex& v : p.vertices) {
            m_sink.dxfReal(10, v.point.x());
            m_sink.dxfReal(20, v.point.y());
            if (v.startWidth != 0.0 || v.endWidth != 0.0) {
                m_sink.dxfReal(40, v.startWidth);
                m_sink.dxfReal(41, v.endWidth);
            }
            if (v.bulge != 0.0)
                m_sink.dxfReal(42, v.bulge);
        }
    }
    void classic(const Polyline& p)
    {
        const bool in3d = p.form == PolylineForm::Classic3D;
        begin("POLYLINE", m_attributes);
        m_sink.dxfString(100, in3d ? "AcDb3dPolyline" : "AcDb2dPolyline");
        m_sink.dxfInt(66, 1);
        if (m_entity->properties.thickness != 0.0)
            m_sink.dxfReal(39, m_entity->properties.thickness);
        point(10, 0.0, 0.0, in3d ? 0.0 : p.elevation);
        m_sink.dxfInt(70, (p.closed ? 1 : 0) | (in3d ? 8 : 0));
        const DL_Attributes vertexAttributes = m_attributes;
        for (const Vertex& v : p.vertices) {
            begin("VERTEX", vertexAttributes);
            m_sink.dxfString(100, "AcDbVertex");
            m_sink.dxfString(100, in3d ? "AcDb3dPolylineVertex" : "AcDb2dVertex");
            point(10, v.point.x(), v.point.y(), in3d ? v.z : p.elevation);
            if (v.startWidth != 0.0 || v.endWidth != 0.0) {
                m_sink.dxfReal(40, v.startWidth);
                m_sink.dxfReal(41, v.endWidth);
            }
            if (v.bulge != 0.0)
                m_sink.dxfReal(42, v.bulge);
            m_sink.dxfInt(70, in3d ? 32 : 0);
        }
        begin("SEQEND", vertexAttributes);
    }
    void put(const Ellipse& e)
    {
        m_dxf.writeEllipse(m_sink,
            DL_EllipseData(e.center.x(), e.center.y(), e.elevation, e.majorAxis.x(),
                e.majorAxis.y(), 0.0, e.ratio, e.startParam, e.endParam),
            m_attributes);
    }
    void put(const Spline& s)
    {
        const int flags
            = (s.closed ? 1 : 0) | (s.periodic ? 2 : 0) | (s.rational ? 4 : 0) | (s.planar ? 8 : 0);
        DL_SplineData data(s.degree, int(s.knots.size()), int(s.controlPoints.size()),
            int(s.fitPoints.size()), flags);
        data.tangentStartX = s.startTangent.x;
        data.tangentStartY = s.startTangent.y;
        data.tangentStartZ = s.startTangent.z;
        data.tangentEndX = s.endTangent.x;
        data.tangentEndY = s.endTangent.y;
        data.tangentEndZ = s.endTangent.z;
        m_dxf.writeSpline(m_sink, data, m_attributes);
        for (double k : s.knots)
            m_dxf.writeKnot(m_sink, DL_KnotData(k));
        // dxflib writes no weights: each follows its point.
        for (std::size_t i = 0; i < s.controlPoints.size(); ++i) {
            const Point3& p = s.controlPoints[i];
            const double w = i < s.weights.size() ? s.weights[i] : 1.0;
            m_dxf.writeControlPoint(m_sink, DL_ControlPointData(p.x, p.y, p.z, w));
            if (s.rational)
                m_sink.dxfReal(41, w);
        }
        for (const Point3& p : s.fitPoints)
            m_dxf.writeFitPoint(m_sink, DL_FitPointData(p.x, p.y, p.z));
    }
    template <class T> void put(const Boxed<T>& boxed) { put(*boxed); }

    // What dxflib's text writers leave out or round: the slant and the angle.
    void completeText(const Text& t)
    {
        if (t.oblique != 0.0)
            m_sink.after("AcDbText", { { 51, real(degreesForDxf(t.oblique)) } });
        m_sink.replaceNext(50, real(degreesForDxf(t.rotation)));
    }
    void put(const Text& t)
    {
        completeText(t);
        m_dxf.writeText(m_sink, textData(m_sink, t), m_attributes);
    }
    // Written here: dxflib's writer turns the angle by its own rounding and writes a
    // direction besides.
    void put(const MText& m)
    {
        begin("MTEXT", m_attributes);
        m_sink.dxfString(100, "AcDbMText");
        point(10, m.position.x(), m.position.y(), m.z);
        m_sink.dxfReal(40, m.height);
        m_sink.dxfReal(41, m.width);
        m_sink.dxfInt(71, m.attachment);
        m_sink.dxfInt(72, m.drawingDirection);
        // In pieces of 250 bytes, the last one apart, as readers take them.
        const std::string text = m_sink.encoded(m.text);
        std::size_t at = 0;
        for (; text.size() - at > 250; at += 250)
            m_sink.dxfString(3, text.substr(at, 250));
        m_sink.dxfString(1, text.substr(at));
        m_sink.dxfString(
            7, m_sink.encoded(m.style.isEmpty() ? QStringLiteral("Standard") : m.style));
        m_sink.dxfReal(50, degreesForDxf(m.rotation));
        m_sink.dxfInt(73, m.lineSpacingStyle);
        m_sink.dxfReal(44, m.lineSpacingFactor);
    }
    // Written here: dxflib's writer leaves out the scales when X and Y are 1, whatever Z is.
    void put(const Insert& i)
    {
        const bool array = i.columns != 1 || i.rows != 1;
        begin("INSERT", m_attributes);
        m_sink.dxfString(100, array ? "AcDbMInsertBlock" : "AcDbBlockReference");
        if (!i.attributes.empty())
            m_sink.dxfInt(66, 1);
        m_sink.dxfString(2, m_sink.encoded(i.block));
        point(10, i.position.x(), i.position.y(), i.z);
        m_sink.dxfReal(41, i.xScale);
        m_sink.dxfReal(42, i.yScale);
        m_sink.dxfReal(43, i.zScale);
        m_sink.dxfReal(50, degreesForDxf(i.rotation));
        if (array) {
            m_sink.dxfInt(70, i.columns);
            m_sink.dxfInt(71, i.rows);
        }
        // A single copy's spacings too, where the file gave them: what was read is saved.
        if (array || i.columnSpacing != 0.0 || i.rowSpacing != 0.0) {
            m_sink.dxfReal(44, i.columnSpacing);
            m_sink.dxfReal(45, i.rowSpacing);
        }
        if (i.attributes.empty())
            return;
        for (const Attribute& a : i.attributes) {
            const DL_TextData text = textData(m_sink, a.text);
            m_sink.after("AcDbAttribute", { { 70, std::to_string(a.flags) } });
            completeText(a.text);
            m_dxf.writeAttribute(m_sink, DL_AttributeData(text, m_sink.encoded(a.tag)),
                attributesOf(m_sink, a.layer, a.properties));
        }
        begin("SEQEND", m_attributes);
    }
    void put(const AttributeDefinition& d)
    {
        const Text& t = d.text;
        begin("ATTDEF", m_attributes);
        m_sink.dxfString(100, "AcDbText");
        point(10, t.position.x(), t.position.y(), t.z);
        m_sink.dxfReal(40, t.height);
        m_sink.dxfString(1, m_sink.encoded(t.text));
        m_sink.dxfReal(50, degreesForDxf(t.rotation));
        m_sink.dxfReal(41, t.widthFactor);
        m_sink.dxfReal(51, degreesForDxf(t.oblique));
        m_sink.dxfString(
            7, m_sink.encoded(t.style.isEmpty() ? QStringLiteral("Standard") : t.style));
        m_sink.dxfInt(71, t.generation);
        m_sink.dxfInt(72, t.horizontalAlignment);
        if (t.horizontalAlignment != 0 || t.verticalAlignment != 0)
            point(11, t.alignPoint.x(), t.alignPoint.y(), t.z);
        m_sink.dxfString(100, "AcDbAttributeDefinition");
        m_sink.dxfString(3, m_sink.encoded(d.prompt));
        m_sink.dxfString(2, m_sink.encoded(d.tag));
        m_sink.dxfInt(70, d.flags);
        m_sink.dxfInt(74, t.verticalAlignment);
    }
    // dxflib's dimension writers name no block: the block's name follows the marker.
    void put(const Dimension& d)
    {
        DL_DimensionData data(d.definitionPoint.x, d.definitionPoint.y, d.definitionPoint.z,
            d.textPoint.x, d.textPoint.y, d.textPoint.z, d.type, d.attachment, d.lineSpacingStyle,
            d.lineSpacingFactor, m_sink.encoded(d.text),
            m_sink.encoded(d.style.isEmpty() ? QStringLiteral("Standard") : d.style),
            0.0); // dxflib writes this as the measurement, which its block shows
        data.arrow1Flipped = false; // left unset by its constructor
        data.arrow2Flipped = false;
        m_sink.after("AcDbDimension",
            { { 2, m_sink.encoded(d.block) }, { 53, real(degreesForDxf(d.textRotation)) },
                { 52, real(degreesForDxf(d.oblique)) } });
        m_sink.replaceNext(3, data.style); // which dxflib writes as "Standard"
        // Heights, which dxflib writes as 0: the text's, and those of the points the kind
        // writes (groups 33 to 36 for the points of 13 to 16).
        m_sink.replaceNext(31, real(d.textPoint.z));
        for (int i = 0; i < 4; ++i)
            m_sink.replaceNext(33 + i, real(d.points[std::size_t(i)].z));
        const auto& p = d.points;
        switch (d.type & 7) {
        case 0:
            // dxflib takes this angle in radians and rounds it on the way to degrees
            m_sink.replaceNext(50, real(degreesForDxf(d.angle)));
            m_dxf.writeDimLinear(m_sink, data,
                DL_DimLinearData(
                    p[0].x, p[0].y, p[0].z, p[1].x, p[1].y, p[1].z, d.angle, d.oblique),
                m_attributes);
            break;
        case 1:
            m_dxf.writeDimAligned(m_sink, data,
                DL_DimAlignedData(p[0].x, p[0].y, p[0].z, p[1].x, p[1].y, p[1].z), m_attributes);
            break;
        case 2:
            m_dxf.writeDimAngular2L(m_sink, data,
                DL_DimAngular2LData(p[0].x, p[0].y, p[0].z, p[1].x, p[1].y, p[1].z, p[2].x, p[2].y,
                    p[2].z, p[3].x, p[3].y, p[3].z),
                m_attributes);
            break;
        case 3:
            m_dxf.writeDimDiametric(m_sink, data,
                DL_DimDiametricData(p[2].x, p[2].y, p[2].z, d.leaderLength), m_attributes);
            break;
        case 4:
            m_dxf.writeDimRadial(m_sink, data,
                DL_DimRadialData(p[2].x, p[2].y, p[2].z, d.leaderLength), m_attributes);
            break;
        case 5:
            m_dxf.writeDimAngular3P(m_sink, data,
                DL_DimAngular3PData(
                    p[0].x, p[0].y, p[0].z, p[1].x, p[1].y, p[1].z, p[2].x, p[2].y, p[2].z),
                m_attributes);
            break;
        default:
            m_dxf.writeDimOrdinate(m_sink, data,
                DL_DimOrdinateData(
                    p[0].x, p[0].y, p[0].z, p[1].x, p[1].y, p[1].z, (d.type & 64) != 0),
                m_attributes);
        }
    }
    // Written here: dxflib's writer names no style and leaves out the heights.
    void put(const Leader& l)
    {
        begin("LEADER", m_attributes);
        m_sink.dxfString(100, "AcDbLeader");
        m_sink.dxfString(
            3, m_sink.encoded(l.style.isEmpty() ? QStringLiteral("Standard") : l.style));
        m_sink.dxfInt(71, l.arrowHead ? 1 : 0);
        m_sink.dxfInt(72, l.pathType);
        m_sink.dxfInt(73, l.creation);
        m_sink.dxfInt(74, l.hooklineDirection);
        m_sink.dxfInt(75, l.hookline ? 1 : 0);
        m_sink.dxfReal(40, l.textHeight);
        m_sink.dxfReal(41, l.textWidth);
        m_sink.dxfInt(76, int(l.vertices.size()));
        for (const Point3& v : l.vertices)
            point(10, v);
    }
    void put(const Hatch& h)
    {
        begin("HATCH", m_attributes);
        writeHatchGroups(m_sink, h, [this](const QString& text) { return m_sink.encoded(text); });
    }
    template <class Data> Data corners(const Solid& s)
    {
        const auto& c = s.corners;
        return Data(c[0].x(), c[0].y(), s.elevation, c[1].x(), c[1].y(), s.elevation, c[2].x(),
            c[2].y(), s.elevation, c[3].x(), c[3].y(), s.elevation, m_entity->properties.thickness);
    }
    void put(const Solid& s) { m_dxf.writeSolid(m_sink, corners<DL_SolidData>(s), m_attributes); }
    void put(const Trace& t) { m_dxf.writeTrace(m_sink, corners<DL_TraceData>(t), m_attributes); }
    void put(const Face& f)
    {
        const auto& c = f.corners;
        if (f.invisibleEdges != 0)
            m_sink.after("AcDbFace", { { 70, std::to_string(f.invisibleEdges) } });
        m_dxf.write3dFace(m_sink,
            DL_3dFaceData(c[0].x, c[0].y, c[0].z, c[1].x, c[1].y, c[1].z, c[2].x, c[2].y, c[2].z,
                c[3].x, c[3].y, c[3].z),
            m_attributes);
    }
    void put(const ConstructionLine& x)
    {
        m_dxf.writeXLine(m_sink,
            DL_XLineData(x.base.x, x.base.y, x.base.z, x.direction.x, x.direction.y, x.direction.z),
            m_attributes);
    }
    void put(const Ray& r)
    {
        m_dxf.writeRay(m_sink,
            DL_RayData(r.base.x, r.base.y, r.base.z, r.direction.x, r.direction.y, r.direction.z),
            m_attributes);
    }
    // Written here: dxflib's writer sets display flags of its own.
    void put(const Image& i)
    {
        begin("IMAGE", m_attributes);
        m_sink.dxfString(100, "AcDbRasterImage");
        m_sink.dxfInt(90, 0);
        point(10, i.position);
        point(11, i.u);
        point(12, i.v);
        m_sink.dxfReal(13, i.width);
        m_sink.dxfReal(23, i.height);
        const unsigned long definition = m_sink.reserveHandle();
        m_sink.dxfHex(340, int(definition));
        m_sink.dxfInt(70, i.display);
        m_sink.dxfInt(280, 0);
        m_sink.dxfInt(281, i.brightness);
        m_sink.dxfInt(282, i.contrast);
        m_sink.dxfInt(283, i.fade);
        m_images.push_back({ definition, &i });
    }

    DL_Dxf& m_dxf;
    MemorySink& m_sink;
    const Entity* m_entity = nullptr;
    DL_Attributes m_attributes;
    std::vector<ImageDefinition> m_images;
};

void writeImageDefinition(const MemorySink& sink, unsigned long handle, const Image& image)
{
    sink.dxfString(0, "IMAGEDEF");
    sink.dxfHex(5, int(handle));
    sink.dxfString(100, "AcDbRasterImageDef");
    sink.dxfInt(90, 0);
    sink.dxfString(1, sink.encoded(image.file));
    sink.dxfReal(10, image.width);
    sink.dxfReal(20, image.height);
    sink.dxfReal(11, 1.0);
    sink.dxfReal(21, 1.0);
    sink.dxfInt(280, 1);
    sink.dxfInt(281, 0);
}

bool isIntegerGroup(int code)
{
    return (code >= 60 && code <= 99) || (code >= 270 && code <= 299);
}

void writeGroup(MemorySink& sink, int code, double value)
{
    if (isIntegerGroup(code))
        sink.dxfInt(code, int(value));
    else
        sink.dxfReal(code, value);
}

void writeHeader(DL_Dxf& dxf, MemorySink& sink, const DxfEncoding& encoding,
    const std::vector<HeaderValue>& header)
{
    dxf.writeHeader(sink); // opens the section and names the version
    sink.dxfString(9, "$DWGCODEPAGE");
    sink.dxfString(3, encoding.codePage());
    const QString* last = nullptr;
    for (const HeaderValue& value : header) {
        if (value.viewport)
            continue;
        if (!last || *last != value.name) // a point's codes follow one name
            sink.dxfString(9, sink.encoded(value.name));
        last = &value.name;
        writeGroup(sink, value.code, value.value);
    }
    sink.sectionEnd();
}

// dxflib's own viewport writer writes fixed snap and grid settings: these are its groups,
// with the drawing's own values in place of its.
void writeActiveViewport(MemorySink& sink, const std::vector<HeaderValue>& header)
{
    std::pair<int, double> groups[] = { { 10, 0.0 }, { 20, 0.0 }, { 11, 1.0 }, { 21, 1.0 },
        { 12, 286.3055555555555 }, { 22, 148.5 }, { 13, 0.0 }, { 23, 0.0 }, { 14, 10.0 },
        { 24, 10.0 }, { 15, 10.0 }, { 25, 10.0 }, { 16, 0.0 }, { 26, 0.0 }, { 36, 1.0 },
        { 17, 0.0 }, { 27, 0.0 }, { 37, 0.0 }, { 40, 297.0 }, { 41, 1.92798353909465 },
        { 42, 50.0 }, { 43, 0.0 }, { 44, 0.0 }, { 50, 0.0 }, { 51, 0.0 }, { 71, 0 }, { 72, 100 },
        { 73, 1 }, { 74, 3 }, { 75, 1 }, { 76, 1 }, { 77, 0 }, { 78, 0 } };
    for (const HeaderValue& value : header) {
        for (auto& [code, group] : groups) {
            if (value.viewport && value.code == code)
                group = value.value;
        }
    }
    sink.table("VPORT", 1, 0x8); // the table's handle as dxflib gives it
    sink.dxfString(0, "VPORT");
    sink.handle();
    sink.dxfString(100, "AcDbSymbolTableRecord");
    sink.dxfString(100, "AcDbViewportTableRecord");
    sink.dxfString(2, "*Active");
    sink.dxfInt(70, 0);
    for (const auto& [code, value] : groups)
        writeGroup(sink, code, value);
    sink.tableEnd();
}

const char kStandardStyle[] = "Standard";

bool isBuiltInLinetype(const QString& linetype)
{
    return sameName(linetype, QLatin1String(kByBlockName))
        || sameName(linetype, QLatin1String(kByLayerName))
        || sameName(linetype, QLatin1String(kContinuousName));
}

// The dimension styles the dimensions and leaders name, each with the settings dxflib
// gives its own: the host keeps a dimension's picture (its block), not its style's values.
void writeDimensionStyles(const MemorySink& sink, const std::set<QString>& names)
{
    sink.dxfString(0, "TABLE");
    sink.dxfString(2, "DIMSTYLE");
    sink.handle();
    sink.dxfString(100, "AcDbSymbolTable");
    sink.dxfInt(70, int(names.size()));
    sink.dxfString(100, "AcDbDimStyleTable");
    sink.dxfInt(71, 0);
    for (const QString& style : names) {
        sink.dxfString(0, "DIMSTYLE");
        sink.handle(105);
        sink.dxfString(100, "AcDbSymbolTableRecord");
        sink.dxfString(100, "AcDbDimStyleTableRecord");
        sink.dxfString(2, sink.encoded(style));
        const std::pair<int, double> reals[] = { { 41, 2.5 }, { 42, 0.625 }, { 43, 3.75 },
            { 44, 1.25 }, { 140, 2.5 }, { 141, 2.5 }, { 143, 0.03937007874016 }, { 147, 0.625 } };
        const std::pair<int, int> integers[]
            = { { 70, 0 }, { 73, 0 }, { 74, 0 }, { 77, 1 }, { 78, 8 }, { 171, 3 }, { 172, 1 },
                  { 271, 2 }, { 272, 2 }, { 274, 3 }, { 278, 44 }, { 283, 0 }, { 284, 8 } };
        for (const auto& [code, value] : reals)
            sink.dxfReal(code, value);
        for (const auto& [code, value] : integers)
            sink.dxfInt(code, value);
    }
    sink.tableEnd();
}

// The file's tables: those the drawing holds, unused ones too, made whole with what every
// reader expects (layer "0", the built-in linetypes, the "Standard" style) and with a layer
// for each layer name an object uses.
struct Names {
    std::set<QString> layers { QStringLiteral("0") };
    std::set<QString> linetypes;
    std::set<QString> dimensionStyles { QStringLiteral("Standard") };
};

void writeTables(DL_Dxf& dxf, MemorySink& sink, const std::vector<HeaderValue>& header,
    const DrawingTables& tables, const Names& used)
{
    sink.sectionTables();
    writeActiveViewport(sink, header);

    // A linetype an object names that the tables lack is written solid, so that readers
    // find every name they are given.
    std::vector<Linetype> linetypes;
    for (const Linetype& linetype : tables.linetypes) {
        if (!isBuiltInLinetype(linetype.name))
            linetypes.push_back(linetype);
    }
    for (const QString& used : used.linetypes) {
        if (!isBuiltInLinetype(used)
            && std::none_of(linetypes.begin(), linetypes.end(),
                [&](const Linetype& l) { return sameName(l.name, used); }))
            linetypes.push_back(Linetype { used });
    }
    sink.tableLinetypes(int(linetypes.size()) + 3);
    for (const char* builtIn : { kByBlockName, kByLayerName, kContinuousName })
        dxf.writeLinetype(sink, DL_LinetypeData(builtIn, "", 0, 0, 0.0));
    // dxflib writes patterns of its own for the names it knows: these are the file's.
    for (const Linetype& linetype : linetypes) {
        sink.tableLinetypeEntry();
        sink.dxfString(2, sink.encoded(linetype.name));
        sink.dxfInt(70, linetype.flags);
        sink.dxfString(3, sink.encoded(linetype.description));
        sink.dxfInt(72, 65);
        sink.dxfInt(73, int(linetype.pattern.size()));
        sink.dxfReal(40, linetype.patternLength);
        for (double dash : linetype.pattern) {
            sink.dxfReal(49, dash);
            sink.dxfInt(74, 0);
        }
    }
    sink.tableEnd();

    std::vector<Layer> layers = tables.layers;
    for (const QString& layer : used.layers) {
        if (std::none_of(layers.begin(), layers.end(),
                [&](const Layer& l) { return sameName(l.name, layer); }))
            layers.push_back(Layer { layer });
    }
    sink.tableLayers(int(layers.size()));
    for (const Layer& layer : layers) {
        const int flags = (layer.frozen ? 1 : 0) | (layer.locked ? 4 : 0);
        // dxflib turns the colour negative itself for a layer that is off.
        const int colour = layer.colour.index;
        if (!layer.plotted) // which dxflib does not write
            sink.after("AcDbLayerTableRecord", { { 290, "0" } });
        dxf.writeLayer(sink, DL_LayerData(sink.encoded(layer.name), flags, !layer.on),
            DL_Attributes("", colour, layer.colour.isTrue ? int(layer.colour.rgb & 0xffffffu) : -1,
                layer.lineweight, sink.encoded(layer.linetype)));
    }
    sink.tableEnd();

    // dxflib moves a TrueType font's name out of the style: these are written as read.
    std::vector<TextStyle> styles = tables.textStyles;
    if (std::none_of(styles.begin(), styles.end(),
            [](const TextStyle& s) { return sameName(s.name, QLatin1String(kStandardStyle)); }))
        styles.push_back(TextStyle { kStandardStyle, QStringLiteral("txt") });
    sink.tableStyle(int(styles.size()));
    for (const TextStyle& style : styles) {
        sink.dxfString(0, "STYLE");
        sink.handle();
        sink.dxfString(100, "AcDbSymbolTableRecord");
        sink.dxfString(100, "AcDbTextStyleTableRecord");
        sink.dxfString(2, sink.encoded(style.name));
        sink.dxfInt(70, style.flags);
        sink.dxfReal(40, style.fixedHeight);
        sink.dxfReal(41, style.widthFactor);
        sink.dxfReal(50, degreesForDxf(style.oblique));
        sink.dxfInt(71, style.generation);
        sink.dxfReal(42, style.lastHeight);
        sink.dxfString(3, sink.encoded(style.font));
        sink.dxfString(4, sink.encoded(style.bigFont));
    }
    sink.tableEnd();

    dxf.writeView(sink);
    dxf.writeUcs(sink);
    sink.tableAppid(1);
    dxf.writeAppid(sink, "ACAD");
    sink.tableEnd();
    writeDimensionStyles(sink, used.dimensionStyles);
    dxf.writeBlockRecord(sink); // opens the table with the spaces' own records
    for (const Block& block : tables.blocks)
        dxf.writeBlockRecord(sink, sink.encoded(block.name));
    sink.tableEnd();
    sink.sectionEnd();
}

void writeBlocks(DL_Dxf& dxf, MemorySink& sink, const DrawingTables& tables, EntityWriter& entities)
{
    sink.sectionBlocks();
    for (const char* space : { "*Model_Space", "*Paper_Space", "*Paper_Space0" }) {
        dxf.writeBlock(sink, DL_BlockData(space, 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(sink, space);
    }
    for (const Block& block : tables.blocks) {
        dxf.writeBlock(sink,
            DL_BlockData(sink.encoded(block.name), block.flags, block.basePoint.x(),
                block.basePoint.y(), block.baseZ));
        for (const Entity& entity : block.entities)
            entities.write(entity);
        dxf.writeEndBlock(sink, sink.encoded(block.name));
    }
    sink.sectionEnd();
}

// Objects written between two reports of the progress.
constexpr qint64 kProgressStep = 4096;

// Every object of the model, then those of each block.
template <class F> void forEachEntity(const Drawing& drawing, F f)
{
    for (const auto& [id, entity] : drawing.entities())
        f(entity);
    for (const Block& block : drawing.tables().blocks)
        std::for_each(block.entities.begin(), block.entities.end(), f);
}

// The names the objects use, which the tables must hold.
Names namesUsed(const Drawing& drawing)
{
    Names names;
    const auto take = [&](const QString& layer, const EntityProperties& properties) {
        names.layers.insert(layer.isEmpty() ? QStringLiteral("0") : layer);
        names.linetypes.insert(properties.linetype);
    };
    forEachEntity(drawing, [&](const Entity& entity) {
        take(entity.layer, entity.properties);
        if (const auto* insert = shapeAs<Insert>(entity.shape)) {
            for (const Attribute& a : insert->attributes)
                take(a.layer, a.properties);
        } else if (const auto* d = shapeAs<Dimension>(entity.shape); d && !d->style.isEmpty()) {
            names.dimensionStyles.insert(d->style);
        } else if (const auto* l = shapeAs<Leader>(entity.shape); l && !l->style.isEmpty()) {
            names.dimensionStyles.insert(l->style);
        }
    });
    for (const Layer& layer : drawing.tables().layers)
        names.linetypes.insert(layer.linetype);
    return names;
}

// Every object finite, as the drawing keeps those of the model, and within the range.
bool inRange(const Drawing& drawing)
{
    bool all = true;
    forEachEntity(drawing, [&](const Entity& entity) {
        all = all && isFinite(entity.shape) && withinDxfRange(entity.shape);
    });
    return all;
}

// The file's content in the encoding, and what keeps it from being written.
struct Rendered {
    QByteArray text;
    bool tooLong = false;
    bool lacking = false; // a text the encoding does not hold
    std::vector<QString> texts; // those beyond ASCII
};

Rendered render(const Drawing& drawing, const std::vector<HeaderValue>& header,
    const DxfEncoding& encoding, const DxfProgress& progress)
{
    Rendered out;
    DL_Dxf dxf;
    // dxflib takes the version only when it opens a file of its own: an empty name opens
    // none.
    std::unique_ptr<DL_WriterA>(dxf.out("", DL_VERSION_2000));
    MemorySink sink(out.text, encoding);
    writeHeader(dxf, sink, encoding, header);
    writeTables(dxf, sink, header, drawing.tables(), namesUsed(drawing));
    EntityWriter entities(dxf, sink);
    writeBlocks(dxf, sink, drawing.tables(), entities);
    sink.sectionEntities();
    const qint64 total = qint64(drawing.entities().size());
    qint64 done = 0;
    for (const auto& [id, entity] : drawing.entities()) {
        entities.write(entity);
        if (progress && ++done % kProgressStep == 0)
            progress(done, total);
    }
    sink.sectionEnd();
    dxf.writeObjects(sink);
    for (const auto& image : entities.images())
        writeImageDefinition(sink, image.handle, *image.image);
    dxf.writeObjectsEnd(sink);
    sink.dxfEOF();
    out.tooLong = sink.tooLong();
    out.lacking = sink.lacking();
    out.texts = sink.texts();
    return out;
}

} // namespace

bool DxfWriter::write(const QString& path, const Drawing& drawing,
    const std::vector<HeaderValue>& header, QString* error, const DxfProgress& progress)
{
    if (!inRange(drawing)) {
        *error = tr("an object lies farther than %1 units from the origin, which no "
                    "drawing may")
                     .arg(kLargestDxfCoordinate);
        return false;
    }

    // The usual code page first; where a text needs another, the first that holds them all.
    // A second rendering tells its progress from the start again.
    Rendered rendered = render(drawing, header, DxfEncoding(), progress);
    if (rendered.lacking)
        rendered = render(drawing, header, DxfEncoding::holding(rendered.texts), progress);
    if (rendered.tooLong) {
        *error = tr("a name or text is longer than a DXF line may be (%1 characters)")
                     .arg(kLongestDxfLine);
        return false;
    }
    const QByteArray& text = rendered.text;

    // The message that carries the reason already says that the file cannot be saved.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        const QFileInfo folder(QFileInfo(path).absolutePath());
        if (QFileInfo(path).isDir())
            *error = tr("it is a folder");
        else if (!folder.isDir())
            *error = tr("there is no folder %1").arg(QDir::toNativeSeparators(folder.filePath()));
        else if (!folder.isWritable())
            *error = tr("there is no permission to write in its folder");
        else
            *error = file.errorString();
        return false;
    }
    // A write cut short without an error is one the disk had no room for.
    const qint64 written = file.write(text);
    if (written >= 0 && written < text.size()) {
        *error = tr("the disk is full (%1 of %2 bytes were written)").arg(written).arg(text.size());
        return false;
    }
    if (written < 0 || !file.commit()) {
        *error = tr("writing it failed (%1)").arg(file.errorString());
        return false;
    }
    return true;
}

} // namespace zu::drafting
