#include "DxfReader.h"

#include "DxfCheck.h"
#include "DxfKept.h"
#include "DxfText.h"

#include "dl_creationadapter.h"
#include "dl_dxf.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <functional>
#include <istream>
#include <locale>
#include <optional>
#include <string>
#include <utility>

namespace zu::drafting {
namespace {

// Polyline flags: closed; 3D polygon mesh and polyface mesh, which are not outlines.
constexpr int kClosedFlag = 1;
constexpr int kMeshFlags = 16 | 64;

// Bytes parsed between two reports of the progress: often enough for a window that keeps
// painting from it, seldom enough to cost nothing.
constexpr qsizetype kProgressStep = 128 * 1024;

// The checked bytes as the stream dxflib reads, without a copy, one line at a time: as
// dxflib starts on a value line, the pair goes to the builder's processCodeValuePair, as
// dxflib's file reader hands it over (its stream reader does not). Where it has read to
// gives the line of what it reports. A progress that asks to stop ends the stream there.
class ByteStream : public std::streambuf {
public:
    ByteStream(QByteArray& bytes, DL_CreationInterface& builder, const DxfProgress& progress)
        : m_begin(bytes.data())
        , m_end(bytes.data() + bytes.size())
        , m_builder(builder)
        , m_progress(progress)
    {
        setg(m_begin, m_begin, m_begin);
    }
    qsizetype position() const { return gptr() - m_begin; }
    bool stopped() const { return m_stopped; }

protected:
    int_type underflow() override
    {
        char* start = egptr();
        if (start == m_end || m_stopped || !goOn(start - m_begin))
            return traits_type::eof();
        char* end = std::find(start, m_end, '\n');
        end = end == m_end ? end : end + 1;
        if (m_line % 2 == 0)
            m_code = start;
        else
            handOver(start, end);
        ++m_line;
        setg(start, start, end);
        return traits_type::to_int_type(*start);
    }

    pos_type seekoff(off_type offset, std::ios_base::seekdir dir, std::ios_base::openmode) override
    {
        const qsizetype size = m_end - m_begin;
        const qsizetype base = dir == std::ios_base::beg ? 0
            : dir == std::ios_base::cur                  ? position()
                                                         : size;
        if (offset < -base || offset > size - base)
            return pos_type(off_type(-1));
        char* at = m_begin + base + offset;
        m_line = std::count(m_begin, at, '\n');
        setg(at, at, at); // the next read starts a line there
        return pos_type(at - m_begin);
    }
    pos_type seekpos(pos_type position, std::ios_base::openmode mode) override
    {
        return seekoff(off_type(position), std::ios_base::beg, mode);
    }

private:
    bool goOn(qsizetype at)
    {
        if (!m_progress || at < m_nextReport)
            return true;
        m_nextReport = at + kProgressStep;
        m_stopped = !m_progress(at, m_end - m_begin);
        return !m_stopped;
    }

    // As dxflib strips them: the code of blanks and the line end, the value of its line end.
    void handOver(const char* start, const char* end)
    {
        int code = 0;
        const char* codeEnd = std::find(m_code, static_cast<const char*>(m_end), '\n');
        while (m_code != codeEnd && (*m_code == ' ' || *m_code == '\t'))
            ++m_code;
        std::from_chars(m_code, codeEnd, code); // checked: a number
        while (end != start && (end[-1] == '\n' || end[-1] == '\r'))
            --end;
        m_builder.processCodeValuePair(unsigned(code), std::string(start, end));
    }

    char* m_begin;
    char* m_end;
    DL_CreationInterface& m_builder;
    const DxfProgress& m_progress;
    qsizetype m_nextReport = kProgressStep;
    bool m_stopped = false;
    qsizetype m_line = 0;
    const char* m_code = nullptr; // the start of the last code line
};

// dxflib reads numbers in the global locale: the C one while it reads, whatever the user's,
// and the process's own again after (setting the global locale sets the C library's too).
class ClassicLocale {
public:
    ClassicLocale()
        : m_c(std::setlocale(LC_ALL, nullptr))
        , m_before(std::locale::global(std::locale::classic()))
    {
    }
    ~ClassicLocale()
    {
        std::locale::global(m_before);
        std::setlocale(LC_ALL, m_c.c_str());
    }
    ClassicLocale(const ClassicLocale&) = delete;
    ClassicLocale& operator=(const ClassicLocale&) = delete;

private:
    const std::string m_c;
    const std::locale m_before;
};

// Counts the model's objects of kinds the host neither shows nor keeps.
void countUnshown(const std::map<std::string, int>& kinds, std::map<QString, int>& unshown)
{
    static const char* const shownOrParts[] = { "LINE", "CIRCLE", "ARC", "POINT", "LWPOLYLINE",
        "POLYLINE", "VERTEX", "SEQEND", "ATTRIB", "TEXT" };
    for (const auto& [kind, count] : kinds) {
        if (std::find(std::begin(shownOrParts), std::end(shownOrParts), kind)
            == std::end(shownOrParts))
            unshown[QString::fromStdString(kind)] += count;
    }
}

// Builds the content from dxflib's calls and watches every code and value it reads.
class ContentBuilder : public DL_CreationAdapter {
    Q_DECLARE_TR_FUNCTIONS(DxfReader)
public:
    DxfContent content;
    QString error; // the first fault found
    std::function<qsizetype()> readTo; // the offset dxflib has read to
    std::function<qsizetype()> lineRead; // the line it has read to
    std::vector<qsizetype> shortCountPolylines; // DxfCheck's

    void finish()
    {
        closePolyline();
        content.keptObjects = m_kept;
    }

    void setVariableString(const std::string& key, const std::string& value, int code) override
    {
        if (key == "$ACADVER" || key == "$DWGCODEPAGE") {
            (key == "$ACADVER" ? m_version : m_codePage) = value;
            m_encoding = DxfEncoding::forFile(m_version, m_codePage);
        } else if (code >= 270 && code <= 299) // dxflib passes these integers on as text
            setVariableInt(key, std::stoi(value), code); // checked: an integer of 16 bits
    }
    void setVariableInt(const std::string& key, int value, int code) override
    {
        content.header.push_back({ QString::fromStdString(key), code, double(value) });
    }
    void setVariableDouble(const std::string& key, double value, int code) override
    {
        content.header.push_back({ QString::fromStdString(key), code, value });
    }
    void setVariableVector(const std::string& key, double x, double y, double, int code) override
    {
        content.header.push_back({ QString::fromStdString(key), code, x });
        content.header.push_back({ QString::fromStdString(key), code + 10, y });
    }

    void addTextStyle(const DL_StyleData& d) override
    {
        DL_StyleData style = d;
        style.name = reencoded(d.name);
        style.primaryFontFile = reencoded(d.primaryFontFile);
        style.bigFontFile = reencoded(d.bigFontFile);
        m_kept->styles.push_back(style);
    }
    // A text of the model is kept as dxflib read it, unless it is seen from below, which
    // the host would write the wrong way round.
    void addText(const DL_TextData& d) override
    {
        closePolyline();
        if (!usable() || countedInPaperSpace())
            return;
        if (mirrored()) {
            ++content.unshown[QStringLiteral("TEXT")];
            return;
        }
        const auto inRange = [](double v) { return !(std::abs(v) > kLargestDxfCoordinate); };
        if (!(inRange(d.ipx) && inRange(d.ipy) && inRange(d.ipz) && inRange(d.apx) && inRange(d.apy)
                && inRange(d.apz))) { // an unset alignment point is NaN
            error = tooLarge();
            return;
        }
        DL_TextData text = d;
        text.text = reencoded(d.text);
        text.style = reencoded(d.style);
        m_kept->texts.push_back({ text, layer(), attributes.getColor() });
        ++content.kept[QStringLiteral("TEXT")];
    }

    void addBlock(const DL_BlockData&) override { m_inBlock = true; }
    void endBlock() override { m_inBlock = false; }
    void endSequence() override { closePolyline(); }

    void addLine(const DL_LineData& d) override { add(Line { { d.x1, d.y1 }, { d.x2, d.y2 } }); }
    void addPoint(const DL_PointData& d) override { add(PointEntity { { d.x, d.y } }); }
    void addCircle(const DL_CircleData& d) override
    {
        if (checkRadius(d.radius, "CIRCLE"))
            add(Circle { toWorld({ d.cx, d.cy }), d.radius });
    }
    void addArc(const DL_ArcData& d) override
    {
        if (!checkRadius(d.radius, "ARC"))
            return;
        double start = radiansFromDxf(d.angle1);
        double end = radiansFromDxf(d.angle2);
        if (mirrored()) { // seen from below, the arc runs the other way
            std::swap(start, end);
            start = kPi - start;
            end = kPi - end;
        }
        add(Arc {
            toWorld({ d.cx, d.cy }), d.radius, normalizedAngle(start), normalizedAngle(end) });
    }
    void addPolyline(const DL_PolylineData& d) override
    {
        closePolyline();
        if (!usable() || countedInPaperSpace())
            return;
        if (d.flags & kMeshFlags) {
            ++content.unshown[tr("POLYLINE (mesh)")];
            return;
        }
        if (std::binary_search(shortCountPolylines.begin(), shortCountPolylines.end(), readTo())) {
            ++content.skipped[tr("LWPOLYLINE with more vertices than it counts")];
            return;
        }
        m_polyline = Polyline {};
        m_polyline->closed = (d.flags & kClosedFlag) != 0;
        m_polylineLayer = layer();
        m_polylineMirrored = mirrored();
    }
    void addVertex(const DL_VertexData& d) override
    {
        if (!m_polyline)
            return;
        const double bulge = m_polylineMirrored ? -d.bulge : d.bulge;
        const QPointF point = m_polylineMirrored ? QPointF(-d.x, d.y) : QPointF(d.x, d.y);
        m_polyline->vertices.push_back({ point, bulge });
    }

private:
    QString tooLarge() const
    {
        return tr("near line %1: a coordinate is too large to draw").arg(valueLine());
    }

    // A radius of 0 draws nothing: such an object is left out and counted, as other
    // readers do, where any other radius out of range refuses the file.
    bool checkRadius(double radius, const char* kind)
    {
        if (radius > 0.0 && radius <= kLargestDxfCoordinate)
            return true;
        if (!usable() || countedInPaperSpace())
            return false;
        if (radius == 0.0)
            ++content.skipped[tr("%1 of radius 0").arg(QLatin1String(kind))];
        else
            error = tr("near line %1: a radius of %2 cannot be drawn").arg(valueLine()).arg(radius);
        return false;
    }

    qsizetype valueLine() const { return lineRead(); }

    // Only the model's own entities; a block's are drawn through the insert that uses it.
    bool usable() const { return error.isEmpty() && !m_inBlock; }

    // An extrusion towards -Z mirrors the object's own coordinates in X.
    bool mirrored() { return getExtrusion()->getDirection()[2] < 0.0; }
    QPointF toWorld(const QPointF& p) { return mirrored() ? QPointF(-p.x(), p.y()) : p; }

    QString layer() const
    {
        const QString name = m_encoding.decode(attributes.getLayer());
        return name.isEmpty() ? QStringLiteral("0") : name;
    }

    // The file's text as the host holds it.
    std::string reencoded(const std::string& raw) const
    {
        return m_encoding.decode(raw).toStdString();
    }

    void add(Shape shape)
    {
        closePolyline();
        if (usable() && !countedInPaperSpace() && checkRange(shape))
            content.entities.push_back({ 0, std::move(shape), layer() });
    }

    // Whatever section the entity came in: dxflib reads entities wherever they stand.
    bool checkRange(const Shape& shape)
    {
        if (withinDxfRange(shape))
            return true;
        error = tooLarge();
        return false;
    }

    // The host shows the model only; what the layouts hold is counted, not read.
    bool countedInPaperSpace()
    {
        if (!attributes.isInPaperSpace())
            return false;
        ++content.unshown[tr("objects in paper space")];
        return true;
    }

    void closePolyline()
    {
        if (!m_polyline)
            return;
        if (m_polyline->vertices.empty())
            ++content.unshown[tr("POLYLINE (no vertices)")];
        else if (checkRange(*m_polyline))
            content.entities.push_back({ 0, std::move(*m_polyline), m_polylineLayer });
        m_polyline.reset();
    }

    std::string m_version;
    std::string m_codePage;
    DxfEncoding m_encoding;
    bool m_inBlock = false;
    std::optional<Polyline> m_polyline;
    QString m_polylineLayer;
    bool m_polylineMirrored = false;
    std::shared_ptr<KeptObjects> m_kept = std::make_shared<KeptObjects>();
};

} // namespace

DxfReadResult DxfReader::read(const QString& path, const DxfProgress& progress)
{
    QByteArray bytes;
    const QString error = readDxfFile(path, &bytes);
    if (!error.isEmpty())
        return { false, false, error, {} };
    return readBytes(std::move(bytes), progress);
}

DxfReadResult DxfReader::readBytes(QByteArray bytes, const DxfProgress& progress)
{
    DxfReadResult result;
    const DxfCheck check = checkDxfBytes(bytes);
    if (!check.error.isEmpty()) {
        result.error = check.error;
        return result;
    }

    ContentBuilder builder;
    ByteStream buffer(bytes, builder, progress);
    std::istream stream(&buffer);
    builder.readTo = [&] { return buffer.position(); };
    builder.lineRead = [&] { return dxfLineAt(bytes, buffer.position()); };
    builder.shortCountPolylines = check.shortCountPolylines;
    DL_Dxf dxf;
    {
        const ClassicLocale classic;
        dxf.in(stream, &builder); // it refuses only a stream that is not good
    }
    // Told its end too, so that what follows (building the drawing) shows a full bar.
    if (buffer.stopped() || (progress && !progress(bytes.size(), bytes.size()))) {
        result.cancelled = true; // what was built so far is dropped with the builder
        return result;
    }
    builder.finish();
    countUnshown(check.entityKinds, builder.content.unshown);
    for (const auto& [code, value] : check.activeViewport)
        builder.content.header.push_back({ QString(), code, value, true });
    result.error = builder.error;
    result.ok = result.error.isEmpty();
    if (result.ok)
        result.content = std::move(builder.content);
    return result;
}

} // namespace zu::drafting
