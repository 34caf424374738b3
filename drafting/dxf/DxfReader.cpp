#include "DxfReader.h"

#include "DxfKept.h"
#include "DxfText.h"

#include "dl_creationadapter.h"
#include "dl_dxf.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace zu::drafting {
namespace {

// Polyline flags: closed; 3D polygon mesh and polyface mesh, which are not outlines.
constexpr int kClosedFlag = 1;
constexpr int kMeshFlags = 16 | 64;

// The number's characters: without the blanks some writers pad values with, and without
// a leading '+', which from_chars does not take.
std::pair<const char*, const char*> numberText(const std::string& text)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin != end && (*begin == ' ' || *begin == '\t'))
        ++begin;
    while (end != begin && (end[-1] == ' ' || end[-1] == '\t'))
        --end;
    if (begin != end && *begin == '+')
        ++begin;
    return { begin, end };
}

bool isRealCode(unsigned code)
{
    return (code >= 10 && code <= 59) || (code >= 110 && code <= 149)
        || (code >= 210 && code <= 239) || (code >= 460 && code <= 469)
        || (code >= 1010 && code <= 1059);
}

bool isIntegerCode(unsigned code)
{
    return (code >= 60 && code <= 79) || (code >= 90 && code <= 99) || (code >= 160 && code <= 179)
        || (code >= 270 && code <= 299) || (code >= 370 && code <= 389)
        || (code >= 400 && code <= 409) || (code >= 420 && code <= 429)
        || (code >= 440 && code <= 459) || (code >= 1060 && code <= 1071);
}

bool isInteger(const std::string& text)
{
    auto [begin, end] = numberText(text);
    long long value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    return begin != end && stop == end && error == std::errc();
}

bool isCoordinateCode(unsigned code)
{
    return code >= 10 && code <= 39;
}

enum class Real { Number, NotANumber, TooLarge };

Real parseReal(const std::string& text, double& value)
{
    auto [begin, end] = numberText(text);
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (begin == end || stop != end
        || (error != std::errc() && error != std::errc::result_out_of_range))
        return Real::NotANumber;
    if (error == std::errc::result_out_of_range) { // too small reads as 0, too large is not read
        const bool tiny
            = text.find("e-") != std::string::npos || text.find("E-") != std::string::npos;
        value = 0.0;
        return tiny ? Real::Number : Real::TooLarge;
    }
    return std::isfinite(value) ? Real::Number : Real::NotANumber;
}

// dxflib sizes its buffers by the counts a file gives (a polyline's vertices, a spline's
// knots, a hatch's edges) before it reads what they count.
struct CountCode {
    const char* kind;
    int code;
};
const CountCode kCountCodes[] = { { "LWPOLYLINE", 90 }, { "SPLINE", 72 }, { "SPLINE", 73 },
    { "SPLINE", 74 }, { "LEADER", 76 }, { "HATCH", 91 }, { "HATCH", 93 }, { "HATCH", 95 },
    { "HATCH", 96 }, { "HATCH", 97 }, { "HATCH", 98 } };

bool isCount(const std::string& kind, int code)
{
    return std::any_of(std::begin(kCountCodes), std::end(kCountCodes),
        [&](const CountCode& c) { return c.code == code && kind == c.kind; });
}

std::string trimmed(const char* begin, const char* end)
{
    while (begin != end && std::isspace(static_cast<unsigned char>(*begin)))
        ++begin;
    while (end != begin && std::isspace(static_cast<unsigned char>(end[-1])))
        --end;
    return std::string(begin, end);
}

// Looks at the lines as dxflib will take them, in code and value pairs, for what it does
// not check: a line longer than it reads whole (it splits it, which misaligns every pair
// after it), a group code that is not a number (it reads one anyway), and a count larger
// than the file could hold, which it would allocate for.
// Empty when the lines may go to the library.
QString checkLines(const QByteArray& bytes)
{
    const qsizetype lines = bytes.count('\n') + 1;
    std::string kind;
    int code = -1;
    qsizetype line = 0;
    for (qsizetype start = 0; start <= bytes.size(); ++line) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        const qsizetype length = end - start;
        const std::string text = trimmed(bytes.constData() + start, bytes.constData() + end);
        start = end + 1;
        if (length > kLongestDxfLine)
            return DxfReader::tr("line %1 is longer than %2 characters")
                .arg(line + 1)
                .arg(kLongestDxfLine);
        if (line % 2 == 0) {
            if (start > bytes.size() && text.empty())
                break; // the end of the last line
            const auto [stop, error]
                = std::from_chars(text.data(), text.data() + text.size(), code);
            const bool bad
                = error != std::errc() || stop != text.data() + text.size() || text.empty();
            if (bad && line == 0)
                return DxfReader::tr("it is not a DXF file (it does not start with a group code)");
            if (bad)
                return DxfReader::tr("line %1: \"%2\" is not a group code")
                    .arg(line + 1)
                    .arg(QString::fromLatin1(text.substr(0, 40)));
        } else if (code == 0) {
            // dxflib reads on past an EOF group, so what follows it is checked too.
            kind = text;
        } else if (isCount(kind, code)) {
            long long count = -1;
            std::from_chars(text.data(), text.data() + text.size(), count);
            if (count < 0 || count > lines)
                return DxfReader::tr("line %1: %2 is not a count the file could hold")
                    .arg(line + 1)
                    .arg(QString::fromStdString(text.substr(0, 40)));
        }
    }
    return {};
}

// Builds the content from dxflib's calls and watches every code and value it reads.
class ContentBuilder : public DL_CreationAdapter {
    Q_DECLARE_TR_FUNCTIONS(DxfReader)
public:
    DxfContent content;
    QString error; // the first fault found
    bool sawSection = false;
    bool sawEnd = false;
    QString openSection;

    void finish()
    {
        closePolyline();
        content.keptObjects = m_kept;
        if (!error.isEmpty())
            return;
        if (!sawSection)
            error = tr("it is not a DXF file (no section found)");
        else if (!openSection.isEmpty())
            error = tr("it is truncated: the %1 section is not closed").arg(openSection);
        else if (!sawEnd)
            error = tr("it is truncated: the end-of-file marker is missing");
    }

    void processCodeValuePair(unsigned code, const std::string& value) override
    {
        ++m_pairs;
        if (!error.isEmpty() || sawEnd)
            return;
        const bool sectionName = code == 2 && m_expectSectionName;
        m_expectSectionName = false;
        if (code == 0)
            takeStructure(value);
        else if (sectionName)
            openSection = QString::fromStdString(value);
        if (isRealCode(code))
            checkReal(code, value);
        else if (isIntegerCode(code) && !isInteger(value))
            error = notANumber(value);
    }

    void setVariableString(const std::string& key, const std::string& value, int) override
    {
        if (key == "$ACADVER")
            m_unicode = value >= "AC1021"; // from 2007 on, text is UTF-8
    }
    void setVariableInt(const std::string& key, int value, int code) override
    {
        content.header.push_back({ QString::fromStdString(key), code, double(value) });
    }
    void setVariableDouble(const std::string& key, double value, int code) override
    {
        content.header.push_back({ QString::fromStdString(key), code, value });
    }

    void addTextStyle(const DL_StyleData& d) override
    {
        DL_StyleData style = d;
        style.name = reencoded(d.name);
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
        if (checkRadius(d.radius))
            add(Circle { toWorld({ d.cx, d.cy }), d.radius });
    }
    void addArc(const DL_ArcData& d) override
    {
        if (!checkRadius(d.radius))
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
    void takeStructure(const std::string& value)
    {
        if (value == "SECTION") {
            if (!openSection.isEmpty())
                error = tr("near line %1: a section starts inside the %2 section")
                            .arg(valueLine())
                            .arg(openSection);
            sawSection = true;
            m_expectSectionName = true;
            openSection = tr("unnamed");
        } else if (value == "ENDSEC") {
            closePolyline();
            openSection.clear();
        } else if (value == "EOF") {
            sawEnd = true;
        } else if (openSection == QLatin1String("ENTITIES")) {
            countUnshown(value);
        }
    }

    void countUnshown(const std::string& kind)
    {
        static const char* const shownOrParts[] = { "LINE", "CIRCLE", "ARC", "POINT", "LWPOLYLINE",
            "POLYLINE", "VERTEX", "SEQEND", "ATTRIB", "TEXT" };
        for (const char* known : shownOrParts) {
            if (kind == known)
                return;
        }
        ++content.unshown[QString::fromStdString(kind)];
    }

    void checkReal(unsigned code, const std::string& value)
    {
        double number = 0.0;
        const Real real = parseReal(value, number);
        if (real == Real::NotANumber) {
            error = notANumber(value);
        } else if (real == Real::TooLarge
            || (isCoordinateCode(code) && openSection == QLatin1String("ENTITIES")
                && std::abs(number) > kLargestDxfCoordinate)) {
            error = tr("line %1: the coordinate %2 is too large to draw")
                        .arg(valueLine())
                        .arg(QString::fromStdString(value));
        }
    }

    QString tooLarge() const
    {
        return tr("near line %1: a coordinate is too large to draw").arg(valueLine());
    }

    // dxflib reads what is not a number as some number: the file is refused instead.
    QString notANumber(const std::string& value) const
    {
        return tr("line %1: \"%2\" is not a number")
            .arg(valueLine())
            .arg(QString::fromStdString(value.substr(0, 40)));
    }

    bool checkRadius(double radius)
    {
        if (radius > 0.0 && radius <= kLargestDxfCoordinate)
            return true;
        if (error.isEmpty() && usable())
            error = tr("near line %1: a radius of %2 cannot be drawn").arg(valueLine()).arg(radius);
        return false;
    }

    // The line of the value last read: every pair is a code line and a value line.
    qsizetype valueLine() const { return 2 * m_pairs; }

    // Only the model's own entities; a block's are drawn through the insert that uses it.
    bool usable() const { return error.isEmpty() && !m_inBlock; }

    // An extrusion towards -Z mirrors the object's own coordinates in X.
    bool mirrored() { return getExtrusion()->getDirection()[2] < 0.0; }
    QPointF toWorld(const QPointF& p) { return mirrored() ? QPointF(-p.x(), p.y()) : p; }

    QString layer() const
    {
        const QString name = decodeDxfText(attributes.getLayer(), m_unicode);
        return name.isEmpty() ? QStringLiteral("0") : name;
    }

    // The file's text in the form the writer writes.
    std::string reencoded(const std::string& raw) const
    {
        return encodeDxfText(decodeDxfText(raw, m_unicode));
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

    qsizetype m_pairs = 0;
    bool m_expectSectionName = false;
    bool m_unicode = false;
    bool m_inBlock = false;
    std::optional<Polyline> m_polyline;
    QString m_polylineLayer;
    bool m_polylineMirrored = false;
    std::shared_ptr<KeptObjects> m_kept = std::make_shared<KeptObjects>();
};

// What keeps the file from being read, said once: the message that carries it already
// says that the file cannot be opened.
QString whyNotOpened(const QFile& file)
{
    const QFileInfo info(file.fileName());
    if (!info.exists())
        return DxfReader::tr("there is no such file");
    if (info.isDir())
        return DxfReader::tr("it is a folder");
    if (!info.isReadable())
        return DxfReader::tr("there is no permission to read it");
    return file.errorString();
}

// Checks what dxflib cannot: the file opens, is not empty, is text, and its lines are
// safe to read. Empty when the file may go to the library.
QString precheck(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return whyNotOpened(file);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return DxfReader::tr("reading it failed (%1)").arg(file.errorString());
    if (bytes.trimmed().isEmpty())
        return DxfReader::tr("it is empty");
    if (bytes.left(4096).contains('\0'))
        return DxfReader::tr("it is a binary file, not an ASCII DXF file");
    return checkLines(bytes);
}

} // namespace

DxfReadResult DxfReader::read(const QString& path)
{
    DxfReadResult result;
    result.error = precheck(path);
    if (!result.error.isEmpty())
        return result;

    ContentBuilder builder;
    DL_Dxf dxf;
    if (!dxf.in(QFile::encodeName(path).toStdString(), &builder)) {
        result.error = whyNotOpened(QFile(path)); // gone or locked since the check
        return result;
    }
    builder.finish();
    result.error = builder.error;
    result.ok = result.error.isEmpty();
    if (result.ok)
        result.content = std::move(builder.content);
    return result;
}

} // namespace zu::drafting
