#include "DxfWriter.h"

#include "DxfKept.h"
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
        : DL_WriterA("", DL_VERSION_R12) // no file of its own: every write lands in `out`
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
    std::string encoded(const std::string& text) const
    {
        return encoded(QString::fromStdString(text));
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
        // Texts in UTF-8 need the version that says so.
        if (code == 1 && m_afterVersionName && m_encoding.isUtf8())
            value = kUtf8Version;
        m_afterVersionName = code == 9 && std::strcmp(value, "$ACADVER") == 0;
        m_tooLong = m_tooLong || std::strlen(value) > std::size_t(kLongestDxfLine);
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
};

class EntityWriter {
public:
    EntityWriter(DL_Dxf& dxf, MemorySink& sink)
        : m_dxf(dxf)
        , m_sink(sink)
    {
    }

    void write(const Entity& entity)
    {
        const QString layer = entity.layer.isEmpty() ? QStringLiteral("0") : entity.layer;
        m_attributes = DL_Attributes(m_sink.encoded(layer), 256, 0, "BYLAYER", 1.0);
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
    // The reader makes none of the other kinds yet, and nothing draws them.
    template <class T> void put(const T&) { }

    DL_Dxf& m_dxf;
    MemorySink& m_sink;
    DL_Attributes m_attributes;
};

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
    sink.table("VPORT", 1);
    sink.dxfString(0, "VPORT");
    sink.dxfString(2, "*Active");
    sink.dxfInt(70, 0);
    for (const auto& [code, value] : groups)
        writeGroup(sink, code, value);
    sink.tableEnd();
}

const char kStandardStyle[] = "Standard";

// The styles the kept texts may use, and the one a text that names none uses.
std::vector<DL_StyleData> stylesFor(const KeptObjects* kept)
{
    std::vector<DL_StyleData> styles;
    if (kept)
        styles = kept->styles;
    const bool standard = std::any_of(styles.begin(), styles.end(), [](const DL_StyleData& s) {
        return QString::fromStdString(s.name).compare(
                   QLatin1String(kStandardStyle), Qt::CaseInsensitive)
            == 0;
    });
    if (!standard)
        styles.emplace_back(kStandardStyle, 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", "");
    return styles;
}

void writeTables(DL_Dxf& dxf, MemorySink& sink, const std::vector<HeaderValue>& header,
    const std::set<QString>& layers, const std::vector<DL_StyleData>& styles)
{
    sink.sectionTables();
    writeActiveViewport(sink, header);

    sink.tableLinetypes(1);
    dxf.writeLinetype(sink, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    sink.tableEnd();

    sink.tableLayers(int(layers.size()));
    for (const QString& layer : layers) {
        dxf.writeLayer(
            sink, DL_LayerData(sink.encoded(layer), 0), DL_Attributes("", 7, 0, "CONTINUOUS", 1.0));
    }
    sink.tableEnd();

    sink.tableStyle(int(styles.size()));
    for (DL_StyleData style : styles) {
        style.name = sink.encoded(style.name);
        style.primaryFontFile = sink.encoded(style.primaryFontFile);
        style.bigFontFile = sink.encoded(style.bigFontFile);
        dxf.writeStyle(sink, style);
    }
    sink.tableEnd();
    sink.sectionEnd();
}

// As read, with what dxflib leaves unset made whole: the style a text names none of, and
// the alignment point of a text aligned at its insertion point.
void writeKeptTexts(DL_Dxf& dxf, MemorySink& sink, const KeptObjects& kept)
{
    for (const KeptObjects::Text& text : kept.texts) {
        DL_TextData data = text.data;
        if (data.style.empty())
            data.style = kStandardStyle;
        if (!std::isfinite(data.apx) || !std::isfinite(data.apy) || !std::isfinite(data.apz)) {
            data.apx = data.ipx;
            data.apy = data.ipy;
            data.apz = data.ipz;
        }
        data.text = sink.encoded(data.text);
        data.style = sink.encoded(data.style);
        dxf.writeText(
            sink, data, DL_Attributes(sink.encoded(text.layer), text.color, 0, "BYLAYER", 1.0));
    }
}

// Objects written between two reports of the progress.
constexpr qint64 kProgressStep = 4096;

// The file's content in the encoding; false with the reason when it cannot be written.
struct Rendered {
    QByteArray text;
    bool tooLong = false;
    bool lacking = false; // a text the encoding does not hold
    std::vector<QString> texts; // those beyond ASCII
};

Rendered render(const Drawing& drawing, const std::vector<HeaderValue>& header,
    const KeptObjects* kept, const std::set<QString>& layers, const DxfEncoding& encoding,
    const DxfProgress& progress)
{
    Rendered out;
    DL_Dxf dxf;
    // dxflib takes the version only when it opens a file of its own: an empty name opens
    // none.
    std::unique_ptr<DL_WriterA>(dxf.out("", DL_VERSION_R12));
    MemorySink sink(out.text, encoding);
    writeHeader(dxf, sink, encoding, header);
    writeTables(dxf, sink, header, layers, stylesFor(kept));
    sink.sectionEntities();
    EntityWriter entities(dxf, sink);
    const qint64 total = qint64(drawing.entities().size());
    qint64 done = 0;
    for (const auto& [id, entity] : drawing.entities()) {
        entities.write(entity);
        if (progress && ++done % kProgressStep == 0)
            progress(done, total);
    }
    if (kept)
        writeKeptTexts(dxf, sink, *kept);
    sink.sectionEnd();
    sink.dxfEOF();
    out.tooLong = sink.tooLong();
    out.lacking = sink.lacking();
    out.texts = sink.texts();
    return out;
}

} // namespace

bool DxfWriter::write(const QString& path, const Drawing& drawing,
    const std::vector<HeaderValue>& header, const KeptObjects* kept, QString* error,
    const DxfProgress& progress)
{
    std::set<QString> layers { QStringLiteral("0") };
    for (const auto& [id, entity] : drawing.entities()) { // finite, as the drawing keeps them
        if (!withinDxfRange(entity.shape)) {
            *error = tr("an object lies farther than %1 units from the origin, which no "
                        "drawing may")
                         .arg(kLargestDxfCoordinate);
            return false;
        }
        layers.insert(entity.layer.isEmpty() ? QStringLiteral("0") : entity.layer);
    }
    if (kept) {
        for (const KeptObjects::Text& text : kept->texts)
            layers.insert(text.layer);
    }

    // The usual code page first; where a text needs another, the first that holds them all.
    // A second rendering tells its progress from the start again.
    Rendered rendered = render(drawing, header, kept, layers, DxfEncoding(), progress);
    if (rendered.lacking)
        rendered
            = render(drawing, header, kept, layers, DxfEncoding::holding(rendered.texts), progress);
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
