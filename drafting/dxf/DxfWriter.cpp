#include "DxfWriter.h"

#include "dl_dxf.h"
#include "dl_writer_ascii.h"

#include <QSaveFile>

#include <algorithm>
#include <charconv>
#include <cmath>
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
    explicit MemorySink(QByteArray& out)
        : DL_WriterA("", DL_VERSION_R12) // no file of its own: every write lands in `out`
        , m_out(out)
    {
    }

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
        char head[16];
        const int length = std::snprintf(head, sizeof head, "%3d\n", code);
        m_out.append(head, length);
        m_out.append(value);
        m_out.append('\n');
    }
    void dxfString(int code, const std::string& value) const override
    {
        dxfString(code, value.c_str());
    }

private:
    QByteArray& m_out;
};

// Text for an R12 file in its code page: printable Latin-1 as it is (the same in
// ANSI_1252), every other character as a \U+XXXX escape.
std::string encoded(const QString& text)
{
    std::string out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x20 && u < 0x7f) || (u >= 0xa0 && u <= 0xff)) {
            out += char(u);
        } else {
            char escape[16];
            std::snprintf(escape, sizeof escape, "\\U+%04X", unsigned(c.unicode()));
            out += escape;
        }
    }
    return out;
}

bool readable(const QPointF& p)
{
    return std::abs(p.x()) <= kLargestDxfCoordinate && std::abs(p.y()) <= kLargestDxfCoordinate;
}

// Every value as the reader takes it back: a file the host could not open again is not
// written.
bool readable(const Shape& shape)
{
    if (const auto* l = std::get_if<Line>(&shape))
        return readable(l->start) && readable(l->end);
    if (const auto* c = std::get_if<Circle>(&shape))
        return readable(c->center) && c->radius <= kLargestDxfCoordinate;
    if (const auto* a = std::get_if<Arc>(&shape))
        return readable(a->center) && a->radius <= kLargestDxfCoordinate;
    if (const auto* p = std::get_if<PointEntity>(&shape))
        return readable(p->position);
    const auto& vertices = std::get<Polyline>(shape).vertices;
    return std::all_of(
        vertices.begin(), vertices.end(), [](const Vertex& v) { return readable(v.point); });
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
        m_attributes = DL_Attributes(encoded(entity.layer), 256, 0, "BYLAYER", 1.0);
        std::visit([this](const auto& shape) { put(shape); }, entity.shape);
    }

private:
    void put(const Line& l)
    {
        m_dxf.writeLine(m_sink,
            DL_LineData(l.start.x(), l.start.y(), 0.0, l.end.x(), l.end.y(), 0.0), m_attributes);
    }
    void put(const Circle& c)
    {
        m_dxf.writeCircle(
            m_sink, DL_CircleData(c.center.x(), c.center.y(), 0.0, c.radius), m_attributes);
    }
    void put(const Arc& a)
    {
        m_dxf.writeArc(m_sink,
            DL_ArcData(a.center.x(), a.center.y(), 0.0, a.radius, degreesForDxf(a.startAngle),
                degreesForDxf(a.endAngle)),
            m_attributes);
    }
    void put(const PointEntity& p)
    {
        m_dxf.writePoint(m_sink, DL_PointData(p.position.x(), p.position.y(), 0.0), m_attributes);
    }
    void put(const Polyline& p)
    {
        const int flags = p.closed ? 1 : 0;
        m_dxf.writePolyline(
            m_sink, DL_PolylineData(int(p.vertices.size()), 0, 0, flags), m_attributes);
        for (const Vertex& v : p.vertices)
            m_dxf.writeVertex(m_sink, DL_VertexData(v.point.x(), v.point.y(), 0.0, v.bulge));
        m_dxf.writePolylineEnd(m_sink);
    }

    DL_Dxf& m_dxf;
    MemorySink& m_sink;
    DL_Attributes m_attributes;
};

void writeHeader(DL_Dxf& dxf, MemorySink& sink, const std::vector<HeaderValue>& header)
{
    dxf.writeHeader(sink); // opens the section and names the version
    sink.dxfString(9, "$DWGCODEPAGE");
    sink.dxfString(3, "ANSI_1252");
    for (const HeaderValue& value : header) {
        sink.dxfString(9, encoded(value.name));
        if (value.code >= 60 && value.code <= 99)
            sink.dxfInt(value.code, int(value.value));
        else
            sink.dxfReal(value.code, value.value);
    }
    sink.sectionEnd();
}

void writeTables(DL_Dxf& dxf, MemorySink& sink, const std::set<QString>& layers)
{
    sink.sectionTables();
    dxf.writeVPort(sink);

    sink.tableLinetypes(1);
    dxf.writeLinetype(sink, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    sink.tableEnd();

    sink.tableLayers(int(layers.size()));
    for (const QString& layer : layers) {
        dxf.writeLayer(
            sink, DL_LayerData(encoded(layer), 0), DL_Attributes("", 7, 0, "CONTINUOUS", 1.0));
    }
    sink.tableEnd();
    sink.sectionEnd();
}

} // namespace

bool DxfWriter::write(const QString& path, const Drawing& drawing,
    const std::vector<HeaderValue>& header, QString* error)
{
    std::set<QString> layers { QStringLiteral("0") };
    for (const auto& [id, entity] : drawing.entities()) { // finite, as the drawing keeps them
        if (!readable(entity.shape)) {
            *error = tr("an object lies farther than %1 units from the origin, which no "
                        "drawing may")
                         .arg(kLargestDxfCoordinate);
            return false;
        }
        layers.insert(entity.layer.isEmpty() ? QStringLiteral("0") : entity.layer);
    }

    QByteArray text;
    {
        DL_Dxf dxf;
        // dxflib takes the version only when it opens a file of its own: an empty name
        // opens none.
        std::unique_ptr<DL_WriterA>(dxf.out("", DL_VERSION_R12));
        MemorySink sink(text);
        writeHeader(dxf, sink, header);
        writeTables(dxf, sink, layers);
        sink.sectionEntities();
        EntityWriter entities(dxf, sink);
        for (const auto& [id, entity] : drawing.entities())
            entities.write(entity);
        sink.sectionEnd();
        sink.dxfEOF();
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = tr("it cannot be written (%1)").arg(file.errorString());
        return false;
    }
    if (file.write(text) != text.size() || !file.commit()) {
        *error = tr("it cannot be written (%1)").arg(file.errorString());
        return false;
    }
    return true;
}

} // namespace zu::drafting
