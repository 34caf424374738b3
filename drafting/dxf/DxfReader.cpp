#include "DxfReader.h"

#include "DxfCheck.h"
#include "DxfHatch.h"
#include "DxfNumbers.h"
#include "DxfText.h"

#include "dl_creationadapter.h"
#include "dl_dxf.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <clocale>
#include <cmath>
#include <functional>
#include <future>
#include <istream>
#include <locale>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <sys/mman.h>
#include <unistd.h>

namespace zu::drafting {
namespace {

// Polyline flags: closed; 3D polygon mesh and polyface mesh, which are not outlines.
constexpr int kClosedFlag = 1;
constexpr int kMeshFlags = 16 | 64;

// Bytes parsed between two reports of the progress: often enough for a window that keeps
// painting from it, seldom enough to cost nothing.
constexpr qsizetype kProgressStep = 128 * 1024;
// Bytes parsed between two givings back of the pages behind the parse.
constexpr qsizetype kGiveBackStep = 1024 * 1024;
// How long the build runs between two reports.
constexpr std::chrono::milliseconds kBuildStep(15);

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

// The plane an object's own coordinates lie in, given by its extrusion, and where its
// points lie in the world. +Z is the world's plan; -Z mirrors X (and Z), exactly.
class Plane {
public:
    Plane() = default;
    explicit Plane(const double* normal)
    {
        const double length
            = std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
        if (!(length > 0.0) || (normal[0] == 0.0 && normal[1] == 0.0)) {
            m_flipped = normal[2] < 0.0;
            m_world = !m_flipped;
            return;
        }
        m_world = false;
        m_n = { normal[0] / length, normal[1] / length, normal[2] / length };
        // The arbitrary axis rule: the plane's X axis is perpendicular to the world's Y
        // axis near the poles, to its Z axis elsewhere.
        const Point3 seed = std::abs(m_n.x) < 1.0 / 64 && std::abs(m_n.y) < 1.0 / 64
            ? Point3 { 0, 1, 0 }
            : Point3 { 0, 0, 1 };
        m_ax = unit(cross(seed, m_n));
        m_ay = cross(m_n, m_ax);
    }

    bool isWorld() const { return m_world; }
    bool isFlipped() const { return m_flipped; }
    // Seen from below: what turns counter-clockwise in the plane turns clockwise in plan.
    bool seenFromBelow() const { return m_flipped || (!m_world && m_n.z < 0.0); }

    Point3 toWorld(double x, double y, double z) const
    {
        if (m_world)
            return { x, y, z };
        if (m_flipped)
            return { -x, y, -z };
        return { x * m_ax.x + y * m_ay.x + z * m_n.x, x * m_ax.y + y * m_ay.y + z * m_n.y,
            x * m_ax.z + y * m_ay.z + z * m_n.z };
    }
    QPointF plan(double x, double y, double z = 0.0) const { return toWorld(x, y, z).plan(); }
    // A direction of the plane, in plan (no offset).
    QPointF planDirection(double x, double y) const
    {
        const Point3 o = toWorld(0, 0, 0);
        const Point3 p = toWorld(x, y, 0);
        return { p.x - o.x, p.y - o.y };
    }
    // The plan angle of the direction `angle` turns to in the plane; seen from below it is
    // the angle of a mirrored object (whose own X axis points the other way).
    double planRotation(double angle) const
    {
        if (m_world)
            return angle;
        if (m_flipped)
            return -angle;
        const QPointF d = planDirection(std::cos(angle), std::sin(angle));
        const double phi = std::atan2(d.y(), d.x());
        return m_n.z < 0.0 ? phi - kPi : phi;
    }
    Point3 normal() const
    {
        return m_world ? Point3 { 0, 0, 1 } : m_flipped ? Point3 { 0, 0, -1 } : m_n;
    }

private:
    static Point3 cross(const Point3& a, const Point3& b)
    {
        return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x };
    }
    static Point3 unit(const Point3& p)
    {
        const double l = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
        return { p.x / l, p.y / l, p.z / l };
    }

    bool m_world = true;
    bool m_flipped = false;
    Point3 m_n { 0, 0, 1 };
    Point3 m_ax { 1, 0, 0 };
    Point3 m_ay { 0, 1, 0 };
};

double dot(const QPointF& a, const QPointF& b)
{
    return a.x() * b.x() + a.y() * b.y();
}

double length(const QPointF& p)
{
    return std::sqrt(dot(p, p));
}

// The plan ellipse of the curve center + p cos t + q sin t for t from `from` to `to`
// (p and q conjugate half-diameters): its axes, and the parameters of the same points.
Ellipse ellipseThrough(const QPointF& center, QPointF p, QPointF q, double from, double to)
{
    double t0 = 0.5 * std::atan2(2.0 * dot(p, q), dot(p, p) - dot(q, q));
    QPointF major = p * std::cos(t0) + q * std::sin(t0);
    QPointF minor = -p * std::sin(t0) + q * std::cos(t0);
    if (length(minor) > length(major)) {
        const QPointF m = major;
        major = minor;
        minor = -m;
        t0 += kPi / 2.0;
    }
    Ellipse e;
    e.center = center;
    e.majorAxis = major;
    e.ratio = length(major) > 0.0 ? length(minor) / length(major) : 0.0;
    const bool counterClockwise = major.x() * minor.y() - major.y() * minor.x() >= 0.0;
    e.startParam = counterClockwise ? from - t0 : t0 - to;
    e.endParam = counterClockwise ? to - t0 : t0 - from;
    return e;
}

constexpr int kLongestText = 65536; // characters of one text; more is not a drawing's text
constexpr long long kMostHatchEdges = 100000;

// Builds the content from dxflib's calls and watches every code and value it reads.
// dxflib hands an object over when the next one starts, so the groups of the one it hands
// over are those recorded before the last group 0.
class ContentBuilder : public DL_CreationAdapter {
    Q_DECLARE_TR_FUNCTIONS(DxfReader)
public:
    explicit ContentBuilder(const DxfCheck& check)
        : m_check(check)
    {
    }

    DxfContent content;
    QString error; // the first fault found
    std::function<qsizetype()> readTo; // the offset dxflib has read to

    // The first byte of the file that the groups kept still point into; null when none.
    const char* heldFrom() const
    {
        for (const std::vector<DxfGroup>* groups : { &m_handedGroups, &m_groups }) {
            if (!groups->empty())
                return groups->front().value.data();
        }
        return nullptr;
    }

    // Once the check has passed the whole file.
    void finish()
    {
        closePolyline();
        if (!error.isEmpty())
            return;
        linkImages();
        for (Block& block : content.tables.blocks)
            settle(block.entities);
        settleModel();
    }

    // Each pair as dxflib starts on its value, checked already: dxflib's file reader hands
    // them over, its stream reader does not.
    void takePair(int code, std::string_view value)
    {
        if (!error.isEmpty() || m_ended)
            return;
        if (code == 0) {
            if (m_kind == "ATTDEF")
                addAttributeDefinition();
            takeStructure(value);
            m_handedGroups.swap(m_groups);
            m_groups.clear();
            // Kept for what dxflib does not hand over itself.
            const DxfSection section = m_check.section();
            m_recording = section == DxfSection::Entities || section == DxfSection::Blocks
                || section == DxfSection::Tables;
        } else if (m_recording) {
            m_groups.push_back({ code, value });
        }
    }

    void setVariableString(const std::string& key, const std::string& value, int code) override
    {
        if (key == "$ACADVER" || key == "$DWGCODEPAGE") {
            (key == "$ACADVER" ? m_version : m_codePage) = value;
            m_encoding = DxfEncoding::forFile(m_version, m_codePage);
            m_names.clear(); // decoded in the file's encoding from here on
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

    // Tables.
    void addLayer(const DL_LayerData& d) override
    {
        Layer layer;
        layer.name = decoded(d.name);
        layer.colour = colour(std::abs(attributes.getColor()), attributes.getColor24());
        if (layer.colour.isByLayer() || layer.colour.isByBlock())
            layer.colour = Colour::indexed(7);
        layer.on = !d.off && handed().integer(62, 7) >= 0; // a negative colour: off
        layer.frozen = (d.flags & 1) != 0;
        layer.locked = (d.flags & 4) != 0;
        layer.linetype = decoded(attributes.getLinetype());
        layer.lineweight = handed().integer(370, kLineweightDefault);
        layer.plotted = handed().integer(290, 1) != 0;
        content.tables.layers.push_back(layer);
    }
    // The dashes as the file has them (dxflib hands over other lengths for some).
    void addLinetype(const DL_LinetypeData& d) override
    {
        Linetype linetype { decoded(d.name), decoded(d.description), {}, d.patternLength, d.flags };
        for (const DxfGroup& g : m_handedGroups) {
            if (g.code == 49)
                linetype.pattern.push_back(real(g.value));
        }
        content.tables.linetypes.push_back(std::move(linetype));
    }
    void addTextStyle(const DL_StyleData& d) override
    {
        TextStyle style;
        style.name = decoded(d.name);
        style.font = decoded(d.primaryFontFile);
        style.bigFont = decoded(d.bigFontFile);
        style.fixedHeight = d.fixedTextHeight;
        style.widthFactor = d.widthFactor;
        style.oblique = radiansFromDxf(d.obliqueAngle);
        style.lastHeight = d.lastHeightUsed;
        style.generation = d.textGenerationFlags;
        style.flags = d.flags;
        content.tables.textStyles.push_back(style);
    }

    void addBlock(const DL_BlockData& d) override
    {
        closePolyline();
        m_inBlock = true;
        const QString name = decoded(d.name);
        // The spaces' own blocks: the model's objects stand in the entities, and what the
        // layouts hold is not shown.
        m_block.reset();
        if (name.startsWith(QLatin1String("*Model_Space"), Qt::CaseInsensitive)
            || name.startsWith(QLatin1String("*Paper_Space"), Qt::CaseInsensitive))
            return;
        m_block = Block { name, { d.bpx, d.bpy }, d.bpz, d.flags };
        m_block->xrefPath = decoded(handed().text(1));
    }
    void endBlock() override
    {
        closePolyline();
        if (m_block)
            content.tables.blocks.push_back(std::move(*m_block));
        m_block.reset();
        m_inBlock = false;
    }
    void endSequence() override
    {
        closePolyline();
        m_insert = Place {};
    }

    // Entities.
    void addLine(const DL_LineData& d) override
    {
        add(Line { { d.x1, d.y1 }, { d.x2, d.y2 }, d.z1, d.z2 });
    }
    void addPoint(const DL_PointData& d) override { add(PointEntity { { d.x, d.y }, d.z }); }
    void addCircle(const DL_CircleData& d) override
    {
        if (!checkRadius(d.radius, "CIRCLE"))
            return;
        const Plane plane = this->plane();
        const Point3 center = plane.toWorld(d.cx, d.cy, d.cz);
        if (plane.isWorld() || plane.isFlipped())
            add(Circle { center.plan(), d.radius, center.z });
        else
            addTilted(center, d.radius, 0.0, kTwoPi, plane);
    }
    void addArc(const DL_ArcData& d) override
    {
        if (!checkRadius(d.radius, "ARC"))
            return;
        double start = radiansFromDxf(d.angle1);
        double end = radiansFromDxf(d.angle2);
        const Plane plane = this->plane();
        const Point3 center = plane.toWorld(d.cx, d.cy, d.cz);
        if (!plane.isWorld() && !plane.isFlipped()) {
            addTilted(center, d.radius, start, end < start ? end + kTwoPi : end, plane);
            return;
        }
        if (plane.isFlipped()) { // seen from below, the arc runs the other way
            std::swap(start, end);
            start = kPi - start;
            end = kPi - end;
        }
        add(Arc {
            center.plan(), d.radius, normalizedAngle(start), normalizedAngle(end), center.z });
    }
    void addEllipse(const DL_EllipseData& d) override
    {
        // Centre and axis are the world's; the minor axis lies in the object's plane.
        const Plane plane = this->plane();
        Ellipse e { { d.cx, d.cy }, { d.mx, d.my }, d.ratio, d.angle1, d.angle2, d.cz };
        if (plane.isFlipped()) {
            e.startParam = -d.angle2;
            e.endParam = -d.angle1;
        } else if (!plane.isWorld()) {
            const Point3 n = plane.normal();
            const QPointF q(
                d.ratio * (n.y * d.mz - n.z * d.my), d.ratio * (n.z * d.mx - n.x * d.mz));
            e = ellipseThrough(e.center, e.majorAxis, q, d.angle1, d.angle2);
            e.elevation = d.cz;
        }
        add(e);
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
        const bool lightweight = m_handedKind == "LWPOLYLINE";
        const std::vector<qsizetype>& shortCount = m_check.shortCountPolylines();
        if (lightweight && std::binary_search(shortCount.begin(), shortCount.end(), readTo())) {
            ++content.skipped[tr("LWPOLYLINE with more vertices than it counts")];
            return;
        }
        m_polyline = Polyline {};
        m_polyline->closed = (d.flags & kClosedFlag) != 0;
        m_polyline->form = lightweight ? PolylineForm::Lightweight
            : (d.flags & 8)            ? PolylineForm::Classic3D
                                       : PolylineForm::Classic;
        m_polylinePlane = plane();
        m_polylineEntity = entityBase();
        m_lightweightWidths.clear();
        if (lightweight) {
            m_polyline->elevation = handed().real(38, 0.0);
            m_polyline->constantWidth = handed().real(43, 0.0);
            for (const DxfGroup& g : m_handedGroups) {
                if (g.code == 10)
                    m_lightweightWidths.push_back({ 0.0, 0.0 });
                else if ((g.code == 40 || g.code == 41) && !m_lightweightWidths.empty())
                    (g.code == 40 ? m_lightweightWidths.back().first
                                  : m_lightweightWidths.back().second)
                        = real(g.value);
            }
        } else {
            m_polyline->elevation = handed().real(30, 0.0);
            // The widths of every vertex that gives none of its own.
            m_classicWidths = { handed().real(40, 0.0), handed().real(41, 0.0) };
        }
        if (m_polylinePlane.isFlipped())
            m_polyline->elevation = -m_polyline->elevation;
    }
    void addVertex(const DL_VertexData& d) override
    {
        if (!m_polyline)
            return;
        Vertex v;
        const bool in3d = m_polyline->form == PolylineForm::Classic3D;
        const Point3 p = in3d ? Point3 { d.x, d.y, d.z } : m_polylinePlane.toWorld(d.x, d.y, 0.0);
        v.point = p.plan();
        v.z = in3d ? d.z : 0.0;
        v.bulge = m_polylinePlane.seenFromBelow() ? -d.bulge : d.bulge;
        if (m_polyline->form == PolylineForm::Lightweight) {
            const std::size_t i = m_polyline->vertices.size();
            if (i < m_lightweightWidths.size()) {
                v.startWidth = m_lightweightWidths[i].first;
                v.endWidth = m_lightweightWidths[i].second;
            }
        } else {
            v.startWidth = handed().real(40, m_classicWidths.first);
            v.endWidth = handed().real(41, m_classicWidths.second);
        }
        m_polyline->vertices.push_back(v);
    }
    void addSpline(const DL_SplineData& d) override
    {
        Spline s;
        s.degree = int(d.degree);
        s.closed = (d.flags & 1) != 0;
        s.periodic = (d.flags & 2) != 0;
        s.rational = (d.flags & 4) != 0;
        s.planar = (d.flags & 8) != 0;
        if (handed().has(12))
            s.startTangent = { d.tangentStartX, d.tangentStartY, d.tangentStartZ };
        if (handed().has(13))
            s.endTangent = { d.tangentEndX, d.tangentEndY, d.tangentEndZ };
        add(std::move(s));
    }
    void addKnot(const DL_KnotData& d) override
    {
        if (Spline* s = last<Spline>())
            s->knots.push_back(d.k);
    }
    void addControlPoint(const DL_ControlPointData& d) override
    {
        if (Spline* s = last<Spline>()) {
            s->controlPoints.push_back({ d.x, d.y, d.z });
            s->weights.push_back(d.w);
        }
    }
    void addFitPoint(const DL_FitPointData& d) override
    {
        if (Spline* s = last<Spline>())
            s->fitPoints.push_back({ d.x, d.y, d.z });
    }
    void addText(const DL_TextData& d) override { add(text(d)); }
    void addAttribute(const DL_AttributeData& d) override
    {
        if (!usable())
            return;
        Insert* insert = lastInsert();
        if (!insert) { // an attribute after no insert belongs to nothing
            ++content.unshown[QStringLiteral("ATTRIB")];
            return;
        }
        insert->attributes.push_back(
            { text(d), sharedName(d.tag), handed().integer(70, 0), layer(), properties() });
    }
    void addMText(const DL_MTextData& d) override
    {
        MText m;
        const Plane plane = this->plane();
        m.text = decoded(m_chunks + d.text);
        m_chunks.clear();
        m.position = { d.ipx, d.ipy };
        m.z = d.ipz;
        m.height = d.height;
        m.width = d.width;
        // The angle, in degrees as dxflib leaves it, or else the direction in the world.
        m.rotation = handed().has(50) ? plane.planRotation(radiansFromDxf(handed().real(50, 0.0)))
            : handed().has(11)        ? std::atan2(d.diry, d.dirx)
                                      : 0.0;
        m.attachment = d.attachmentPoint;
        m.drawingDirection = d.drawingDirection;
        m.lineSpacingStyle = d.lineSpacingStyle;
        m.lineSpacingFactor = d.lineSpacingFactor;
        m.style = sharedName(d.style);
        add(std::move(m));
    }
    void addMTextChunk(const std::string& text) override
    {
        if (m_chunks.size() < std::size_t(8 * kLongestText)) // more is refused below
            m_chunks += text;
    }
    void addInsert(const DL_InsertData& d) override
    {
        Insert insert;
        const Plane plane = this->plane();
        const Point3 at = plane.toWorld(d.ipx, d.ipy, d.ipz);
        insert.block = sharedName(d.name);
        insert.position = at.plan();
        insert.z = at.z;
        insert.xScale = plane.seenFromBelow() ? -d.sx : d.sx;
        insert.yScale = d.sy;
        insert.zScale = d.sz;
        insert.rotation = plane.planRotation(radiansFromDxf(d.angle));
        insert.columns = d.cols;
        insert.rows = d.rows;
        insert.columnSpacing = plane.seenFromBelow() ? -d.colSp : d.colSp;
        insert.rowSpacing = d.rowSp;
        m_insert = add(std::move(insert)) ? m_lastAdded : Place {};
    }
    void addDimAlign(const DL_DimensionData& d, const DL_DimAlignedData& e) override
    {
        addDimension(d, { Point3 { e.epx1, e.epy1, e.epz1 }, { e.epx2, e.epy2, e.epz2 } });
    }
    void addDimLinear(const DL_DimensionData& d, const DL_DimLinearData& e) override
    {
        Dimension* dim
            = addDimension(d, { Point3 { e.dpx1, e.dpy1, e.dpz1 }, { e.dpx2, e.dpy2, e.dpz2 } });
        if (dim) {
            dim->angle = radiansFromDxf(e.angle);
        }
    }
    void addDimRadial(const DL_DimensionData& d, const DL_DimRadialData& e) override
    {
        if (Dimension* dim = addDimension(d, { Point3 {}, {}, { e.dpx, e.dpy, e.dpz } }))
            dim->leaderLength = e.leader;
    }
    void addDimDiametric(const DL_DimensionData& d, const DL_DimDiametricData& e) override
    {
        if (Dimension* dim = addDimension(d, { Point3 {}, {}, { e.dpx, e.dpy, e.dpz } }))
            dim->leaderLength = e.leader;
    }
    // Groups 13, 14, 15 and 16: the first line's two points, the second's first point and
    // the arc's position; the second line's last point is the definition point.
    void addDimAngular(const DL_DimensionData& d, const DL_DimAngular2LData& e) override
    {
        addDimension(d,
            { Point3 { e.dpx1, e.dpy1, e.dpz1 }, { e.dpx2, e.dpy2, e.dpz2 },
                { e.dpx3, e.dpy3, e.dpz3 }, { e.dpx4, e.dpy4, e.dpz4 } });
    }
    void addDimAngular3P(const DL_DimensionData& d, const DL_DimAngular3PData& e) override
    {
        addDimension(d,
            { Point3 { e.dpx1, e.dpy1, e.dpz1 }, { e.dpx2, e.dpy2, e.dpz2 },
                { e.dpx3, e.dpy3, e.dpz3 } });
    }
    void addDimOrdinate(const DL_DimensionData& d, const DL_DimOrdinateData& e) override
    {
        addDimension(d, { Point3 { e.dpx1, e.dpy1, e.dpz1 }, { e.dpx2, e.dpy2, e.dpz2 } });
    }
    void addLeader(const DL_LeaderData& d) override
    {
        Leader l;
        l.arrowHead = d.arrowHeadFlag != 0;
        l.pathType = d.leaderPathType;
        l.creation = d.leaderCreationFlag;
        l.hooklineDirection = d.hooklineDirectionFlag;
        l.hookline = handed().integer(75, 1) != 0;
        l.textHeight = d.textAnnotationHeight;
        l.textWidth = d.textAnnotationWidth;
        l.style = sharedName(handed().text(3));
        add(std::move(l));
    }
    void addLeaderVertex(const DL_LeaderVertexData& d) override
    {
        if (Leader* l = last<Leader>())
            l->vertices.push_back({ d.x, d.y, d.z });
    }
    void addHatch(const DL_HatchData&) override
    {
        long long edges = 0;
        std::optional<Hatch> hatch = hatchFromGroups(
            m_handedGroups, [this](const std::string& raw) { return sharedName(raw); }, edges);
        if (!hatch) {
            countRefused(tr("HATCH (its boundary is not in order)"));
            return;
        }
        if (edges > kMostHatchEdges) {
            countRefused(tr("HATCH (more than %1 edges)").arg(kMostHatchEdges));
            return;
        }
        const Plane plane = this->plane();
        if (!plane.isWorld())
            place(*hatch, plane);
        add(std::move(*hatch));
    }
    void addSolid(const DL_SolidData& d) override { add(quad<Solid>(d)); }
    void addTrace(const DL_TraceData& d) override { add(quad<Trace>(d)); }
    void add3dFace(const DL_3dFaceData& d) override
    {
        Face f;
        for (int i = 0; i < 4; ++i)
            f.corners[std::size_t(i)] = { d.x[i], d.y[i], d.z[i] };
        f.invisibleEdges = handed().integer(70, 0);
        add(f);
    }
    void addXLine(const DL_XLineData& d) override
    {
        add(ConstructionLine { { d.bx, d.by, d.bz }, { d.dx, d.dy, d.dz } });
    }
    void addRay(const DL_RayData& d) override
    {
        add(Ray { { { d.bx, d.by, d.bz }, { d.dx, d.dy, d.dz } } });
    }
    void addImage(const DL_ImageData& d) override
    {
        Image image;
        image.position = { d.ipx, d.ipy, d.ipz };
        image.u = { d.ux, d.uy, d.uz };
        image.v = { d.vx, d.vy, d.vz };
        image.width = d.width;
        image.height = d.height;
        image.brightness = d.brightness;
        image.contrast = d.contrast;
        image.fade = d.fade;
        image.display = handed().integer(70, 3);
        if (!add(std::move(image)))
            return;
        m_imageRefs.push_back(d.ref);
        if (!m_lastAdded.inBlock)
            m_modelImages.push_back(m_lastAdded.id);
    }
    // dxflib reads no attribute definition: taken from the groups themselves, before the
    // next object starts.
    void addAttributeDefinition()
    {
        closePolyline();
        if (!usable())
            return;
        const Groups g = own();
        const auto real = [&g](int code, double otherwise) { return g.real(code, otherwise); };
        const auto text = [&](int code) { return decoded(g.text(code)); };
        const auto name = [&](int code) { return sharedName(g.text(code)); };
        AttributeDefinition a;
        Text& t = a.text;
        t.text = text(1);
        t.position = { real(10, 0.0), real(20, 0.0) };
        t.z = real(30, 0.0);
        t.height = real(40, 0.0);
        t.rotation = radiansFromDxf(real(50, 0.0));
        t.widthFactor = real(41, 1.0);
        t.oblique = radiansFromDxf(real(51, 0.0));
        t.style = name(7);
        t.generation = int(real(71, 0.0));
        t.horizontalAlignment = int(real(72, 0.0));
        t.verticalAlignment = int(real(74, 0.0));
        // Only an aligned text stands at its alignment point, which the writer writes then.
        const bool aligned = t.horizontalAlignment != 0 || t.verticalAlignment != 0;
        t.alignPoint = aligned && g.has(11) ? QPointF(real(11, 0.0), real(21, 0.0)) : t.position;
        a.tag = name(2);
        a.prompt = text(3);
        a.flags = int(real(70, 0.0));
        Entity entity { 0, a, name(8), {} };
        if (entity.layer.isEmpty())
            entity.layer = QStringLiteral("0");
        entity.properties.colour = colour(int(real(62, Colour::kByLayer)), int(real(420, -1.0)));
        if (g.has(6))
            entity.properties.linetype = name(6);
        entity.properties.linetypeScale = real(48, 1.0);
        entity.properties.lineweight = int(real(370, kLineweightByLayer));
        if (real(67, 0.0) != 0.0 && !m_block) {
            ++content.unshown[tr("objects in paper space")];
            return;
        }
        if (checkRange(entity.shape))
            put(std::move(entity));
    }
    void linkImage(const DL_ImageDefData& d) override { m_imageFiles[d.ref] = decoded(d.file); }

private:
    // Where an object added stands: in the block being read, by its index, or in the model,
    // by its id.
    struct Place {
        bool inBlock = false;
        std::size_t index = 0;
        EntityId id = kNoEntity;
        bool valid = false;
    };

    static double real(std::string_view text)
    {
        double value = 0.0;
        parseReal(text, value);
        return value;
    }

    // The groups of one object, by code (the first of each).
    struct Groups {
        const std::vector<DxfGroup>& all;
        const DxfGroup* find(int code) const
        {
            const auto it = std::find_if(
                all.begin(), all.end(), [code](const DxfGroup& g) { return g.code == code; });
            return it == all.end() ? nullptr : &*it;
        }
        bool has(int code) const { return find(code) != nullptr; }
        std::string text(int code) const
        {
            const DxfGroup* g = find(code);
            return g ? std::string(g->value) : std::string();
        }
        double real(int code, double otherwise) const
        {
            const DxfGroup* g = find(code);
            return g ? ContentBuilder::real(g->value) : otherwise;
        }
        int integer(int code, int otherwise) const { return int(real(code, otherwise)); }
    };
    // Those of the object dxflib hands over, and of the one being read.
    Groups handed() const { return { m_handedGroups }; }
    Groups own() const { return { m_groups }; }

    void takeStructure(std::string_view value)
    {
        const DxfSection section = m_check.section();
        if (value == "ENDSEC") {
            closePolyline();
        } else if (value == "EOF") {
            m_ended = true;
        } else if (section == DxfSection::Entities || section == DxfSection::Blocks) {
            // Known before dxflib hands the block over, for the block's first object.
            if (m_kind == "BLOCK")
                m_inPaperBlock
                    = QString::fromStdString(own().text(2))
                          .startsWith(QLatin1String("*Paper_Space"), Qt::CaseInsensitive);
            countUnread(value);
            if (value == "ENDBLK")
                m_inPaperBlock = false;
        }
        m_handedKind = m_kind;
        m_kind = value;
    }

    // What dxflib does not read at all, or what the host cannot hold, is dropped at SAVE.
    void countUnread(std::string_view kind)
    {
        static constexpr std::string_view read[] = { "LINE", "CIRCLE", "ARC", "POINT", "LWPOLYLINE",
            "POLYLINE", "VERTEX", "SEQEND", "ATTRIB", "TEXT", "MTEXT", "ELLIPSE", "SPLINE",
            "INSERT", "DIMENSION", "LEADER", "HATCH", "SOLID", "TRACE", "3DFACE", "XLINE", "RAY",
            "IMAGE", "ATTDEF", "BLOCK", "ENDBLK",
            // a layout's window onto the model: the layouts are not the host's
            "VIEWPORT" };
        static constexpr std::string_view parts[]
            = { "VERTEX", "SEQEND", "ATTRIB", "BLOCK", "ENDBLK", "VIEWPORT" };
        const auto among = [&kind](const auto& kinds) {
            return std::any_of(std::begin(kinds), std::end(kinds),
                [&kind](std::string_view known) { return kind == known; });
        };
        if (m_inPaperBlock && !among(parts)) // a layout's own, whatever its kind
            ++content.unshown[tr("objects in paper space")];
        else if (!among(read))
            ++content.unshown[QString::fromUtf8(kind.data(), qsizetype(kind.size()))];
    }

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

    qsizetype valueLine() const { return m_check.valueLine(); }

    // The model's objects, and those of the blocks that are not a layout's.
    bool usable() const { return error.isEmpty() && (!m_inBlock || m_block); }

    Plane plane() { return Plane(getExtrusion()->getDirection()); }

    QString decoded(const std::string& raw) const { return m_encoding.decode(raw); }

    // The names objects share (layers, linetypes, styles, blocks, tags), decoded once per
    // raw text: every object of a layer holds the same text, not a copy of its own (a
    // repaint walks past each object's names as well as its shape).
    QString sharedName(const std::string& raw) const
    {
        const auto known = m_names.find(raw);
        if (known != m_names.end())
            return known->second;
        return m_names.emplace(raw, decoded(raw)).first->second;
    }

    QString layer() const
    {
        const QString name = sharedName(attributes.getLayer());
        return name.isEmpty() ? QStringLiteral("0") : name;
    }

    static Colour colour(int index, int rgb)
    {
        if (rgb >= 0)
            return Colour::trueColour(QRgb(rgb) | 0xff000000u, index);
        return Colour::indexed(index);
    }

    EntityProperties properties() const
    {
        EntityProperties p;
        p.colour = colour(attributes.getColor(), attributes.getColor24());
        p.linetype = sharedName(attributes.getLinetype());
        if (p.linetype.isEmpty())
            p.linetype = QLatin1String(kByLayerName);
        p.linetypeScale = attributes.getLinetypeScale();
        p.lineweight = handed().integer(370, kLineweightByLayer); // dxflib's width mixes in 39
        p.thickness = handed().real(39, 0.0);
        return p;
    }

    Entity entityBase() const { return Entity { 0, Line {}, layer(), properties() }; }

    // Puts the entity where it belongs: into the block being read, or straight into the
    // drawing's loader, noting what settleModel() checks once the file is read whole.
    bool put(Entity entity)
    {
        if (m_block) {
            m_block->entities.push_back(std::move(entity));
            m_lastAdded = Place { true, m_block->entities.size() - 1, kNoEntity, true };
            return true;
        }
        const bool unfitLater = shapeAs<Ellipse>(entity.shape) || shapeAs<Spline>(entity.shape)
            || shapeAs<Text>(entity.shape) || shapeAs<MText>(entity.shape)
            || shapeAs<Insert>(entity.shape);
        const EntityId id = content.model.append(std::move(entity));
        m_lastAdded = Place { false, 0, id, id != kNoEntity };
        if (m_lastAdded.valid && unfitLater)
            m_checkLater.push_back(id);
        return m_lastAdded.valid;
    }

    // Adds the shape where it belongs; false when it is not taken.
    bool add(Shape shape)
    {
        closePolyline();
        if (!usable() || countedInPaperSpace() || !checkRange(shape))
            return false;
        return put(Entity { 0, std::move(shape), layer(), properties() });
    }

    // What stands at the place, to amend; null when it is gone or in another block.
    Entity* at(const Place& place)
    {
        if (!place.valid || place.inBlock != bool(m_block))
            return nullptr;
        if (!place.inBlock)
            return content.model.amend(place.id);
        return place.index < m_block->entities.size() ? &m_block->entities[place.index] : nullptr;
    }

    template <class T> T* last()
    {
        Entity* entity = at(m_lastAdded);
        return entity ? shapeAs<T>(entity->shape) : nullptr;
    }

    Insert* lastInsert()
    {
        Entity* entity = at(m_insert);
        return entity ? shapeAs<Insert>(entity->shape) : nullptr;
    }

    // A circle or an arc whose plane is tilted: in plan, an ellipse.
    void addTilted(const Point3& center, double radius, double from, double to, const Plane& plane)
    {
        const QPointF p = plane.planDirection(radius, 0.0);
        const QPointF q = plane.planDirection(0.0, radius);
        Ellipse e = ellipseThrough(center.plan(), p, q, from, to);
        e.elevation = center.z;
        if (!(e.ratio > 0.0)) {
            countRefused(tr("%1 (seen edge-on)").arg(QString::fromStdString(m_handedKind)));
            return;
        }
        add(e);
    }

    Text text(const DL_TextData& d)
    {
        const Plane plane = this->plane();
        Text t;
        t.text = decoded(d.text);
        const Point3 at = plane.toWorld(d.ipx, d.ipy, d.ipz);
        t.position = at.plan();
        t.z = at.z;
        // An unset alignment point is NaN: the text stands at its insertion point.
        t.alignPoint = std::isfinite(d.apx) && std::isfinite(d.apy)
            ? plane.plan(d.apx, d.apy, std::isfinite(d.apz) ? d.apz : 0.0)
            : t.position;
        t.height = d.height;
        // From the file: dxflib hands the angle over in radians, rounded on the way.
        t.rotation = plane.planRotation(radiansFromDxf(handed().real(50, 0.0)));
        t.widthFactor = d.xScaleFactor;
        t.oblique = radiansFromDxf(handed().real(51, 0.0));
        t.horizontalAlignment = d.hJustification;
        t.verticalAlignment = d.vJustification;
        t.generation = plane.seenFromBelow() ? d.textGenerationFlags ^ 2 : d.textGenerationFlags;
        t.style = sharedName(d.style);
        return t;
    }

    Dimension* addDimension(const DL_DimensionData& d, std::array<Point3, 4> points)
    {
        Dimension dim;
        dim.block = decoded(handed().text(2));
        dim.type = d.type;
        dim.definitionPoint = { d.dpx, d.dpy, d.dpz };
        dim.textPoint = { d.mpx, d.mpy, d.mpz };
        dim.points = points;
        dim.text = decoded(d.text);
        dim.textRotation = radiansFromDxf(handed().real(53, 0.0));
        dim.oblique = radiansFromDxf(handed().real(52, 0.0));
        dim.attachment = d.attachmentPoint;
        dim.lineSpacingStyle = d.lineSpacingStyle;
        dim.lineSpacingFactor = d.lineSpacingFactor;
        dim.style = sharedName(handed().text(3));
        if (!add(std::move(dim)))
            return nullptr;
        return last<Dimension>();
    }

    template <class T, class Data> T quad(const Data& d)
    {
        const Plane plane = this->plane();
        T shape;
        for (int i = 0; i < 4; ++i)
            shape.corners[std::size_t(i)] = plane.plan(d.x[i], d.y[i], d.z[i]);
        shape.elevation = plane.toWorld(d.x[0], d.y[0], d.z[0]).z;
        return shape;
    }

    // A hatch's boundary into the plan: exact when seen from below, its points placed (and
    // its curves turned with them) when tilted.
    static void place(Hatch& hatch, const Plane& plane)
    {
        const bool mirrored = plane.seenFromBelow();
        const auto at = [&](const QPointF& p) { return plane.plan(p.x(), p.y()); };
        const auto axis = [&](const QPointF& p) { return plane.planDirection(p.x(), p.y()); };
        hatch.origin = at(hatch.origin);
        for (QPointF& seed : hatch.seeds)
            seed = at(seed);
        for (HatchLoop& loop : hatch.loops) {
            for (Vertex& v : loop.polyline.vertices) {
                v.point = at(v.point);
                v.bulge = mirrored ? -v.bulge : v.bulge;
            }
            for (HatchEdge& edge : loop.edges) {
                if (auto* l = std::get_if<Line>(&edge.curve)) {
                    l->start = at(l->start);
                    l->end = at(l->end);
                } else if (auto* a = std::get_if<Arc>(&edge.curve)) {
                    a->center = at(a->center);
                    a->startAngle = mirrored ? kPi - a->startAngle : a->startAngle;
                    a->endAngle = mirrored ? kPi - a->endAngle : a->endAngle;
                } else if (auto* e = std::get_if<Ellipse>(&edge.curve)) {
                    e->center = at(e->center);
                    e->majorAxis = axis(e->majorAxis);
                    e->startParam = mirrored ? -e->startParam : e->startParam;
                    e->endParam = mirrored ? -e->endParam : e->endParam;
                } else {
                    for (Point3& p : std::get<Spline>(edge.curve).controlPoints) {
                        const QPointF q = at(p.plan());
                        p = { q.x(), q.y(), 0.0 };
                    }
                }
                if (mirrored)
                    edge.counterClockwise = !edge.counterClockwise;
            }
        }
        if (mirrored)
            hatch.angle = -hatch.angle;
        hatch.elevation = plane.toWorld(0, 0, hatch.elevation).z;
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
        if (!attributes.isInPaperSpace() || m_block)
            return false;
        ++content.unshown[tr("objects in paper space")];
        return true;
    }

    void countRefused(const QString& what)
    {
        if (usable() && !countedInPaperSpace())
            ++content.unshown[what];
    }

    void closePolyline()
    {
        if (!m_polyline)
            return;
        Polyline polyline = std::move(*m_polyline);
        m_polyline.reset();
        if (polyline.vertices.empty()) {
            ++content.unshown[tr("POLYLINE (no vertices)")];
            return;
        }
        if (!checkRange(polyline))
            return;
        Entity entity = std::move(m_polylineEntity);
        entity.shape = std::move(polyline);
        put(std::move(entity));
    }

    void linkImages()
    {
        std::size_t next = 0;
        const auto link = [&](Entity* entity) {
            if (auto* image = entity ? shapeAs<Image>(entity->shape) : nullptr;
                image && next < m_imageRefs.size())
                image->file = m_imageFiles[m_imageRefs[next++]];
        };
        for (Block& block : content.tables.blocks) {
            for (Entity& entity : block.entities)
                link(&entity);
        }
        for (const EntityId id : m_modelImages)
            link(content.model.amend(id));
    }

    // Objects whose data the host cannot take whole are left out and counted, so that the
    // question before a save names them; the rest of the drawing stays.
    void settle(std::vector<Entity>& entities)
    {
        entities.erase(std::remove_if(entities.begin(), entities.end(),
                           [this](const Entity& e) {
                               const QString fault = structuralFault(e.shape);
                               if (fault.isEmpty())
                                   return false;
                               ++content.unshown[fault];
                               return true;
                           }),
            entities.end());
    }

    QString structuralFault(const Shape& shape) const
    {
        if (const auto* e = shapeAs<Ellipse>(shape)) {
            if (!(e->ratio > 0.0 && e->ratio <= 1.0) || (e->majorAxis.isNull()))
                return tr("ELLIPSE (an axis ratio of 0 or above 1)");
        } else if (const auto* s = shapeAs<Spline>(shape)) {
            const std::size_t controls = s->controlPoints.size();
            const bool fitOnly = controls == 0 && s->fitPoints.size() >= 2;
            if (s->degree < 1 || s->degree > 11
                || (!fitOnly
                    && (controls < std::size_t(s->degree) + 1
                        || s->knots.size() != controls + std::size_t(s->degree) + 1
                        || !std::is_sorted(s->knots.begin(), s->knots.end()))))
                return tr("SPLINE (its knots do not match its points)");
        } else if (const auto* t = shapeAs<Text>(shape)) {
            if (t->text.size() > kLongestText)
                return tr("TEXT (longer than %1 characters)").arg(kLongestText);
        } else if (const auto* m = shapeAs<MText>(shape)) {
            if (m->text.size() > kLongestText)
                return tr("MTEXT (longer than %1 characters)").arg(kLongestText);
        }
        return {};
    }

    // The model's objects that could be unfit, once the blocks are settled: one the host
    // cannot take whole, and an insert whose block inserts itself, directly or through
    // others, or that nests deeper than kDeepestBlockNesting, which could never be drawn,
    // are left out and counted. A block keeps what it holds for a save.
    void settleModel()
    {
        std::map<QString, const Block*> byName;
        for (const Block& block : content.tables.blocks)
            byName.emplace(block.name.toUpper(), &block);
        // The depth of the deepest chain below each block; -1 while it is being walked.
        std::map<const Block*, int> depth;
        std::function<int(const Block*)> walk = [&](const Block* block) -> int {
            const auto known = depth.find(block);
            if (known != depth.end())
                return known->second < 0 ? kDeepestBlockNesting + 1 : known->second;
            depth[block] = -1;
            int deepest = 0;
            for (const Entity& e : block->entities) {
                if (const auto* insert = shapeAs<Insert>(e.shape)) {
                    const auto it = byName.find(insert->block.toUpper());
                    if (it != byName.end())
                        deepest = std::max(
                            deepest, std::min(walk(it->second), kDeepestBlockNesting) + 1);
                }
            }
            depth[block] = deepest;
            return deepest;
        };
        const auto cycleFault = [&](const Insert& insert) -> QString {
            const auto it = byName.find(insert.block.toUpper());
            if (it == byName.end() || walk(it->second) < kDeepestBlockNesting)
                return {};
            return tr("INSERT of \"%1\" (it inserts itself, or nests deeper than %2)")
                .arg(insert.block)
                .arg(kDeepestBlockNesting);
        };
        for (const EntityId id : m_checkLater) {
            const Entity* entity = content.model.find(id);
            QString fault = structuralFault(entity->shape);
            if (const auto* insert = shapeAs<Insert>(entity->shape); insert && fault.isEmpty())
                fault = cycleFault(*insert);
            if (fault.isEmpty())
                continue;
            ++content.unshown[fault];
            content.model.drop(id);
        }
    }

    const DxfCheck& m_check;
    bool m_ended = false; // the end-of-file marker was read: dxflib reads on past it
    std::string m_version;
    std::string m_codePage;
    DxfEncoding m_encoding;
    bool m_inBlock = false;
    bool m_inPaperBlock = false;
    std::optional<Block> m_block;
    std::string m_kind; // of the object being read
    std::string m_handedKind; // of the one dxflib hands over
    bool m_recording = false;
    std::vector<DxfGroup> m_groups;
    std::vector<DxfGroup> m_handedGroups;
    std::optional<Polyline> m_polyline;
    Plane m_polylinePlane;
    Entity m_polylineEntity;
    std::vector<std::pair<double, double>> m_lightweightWidths;
    std::pair<double, double> m_classicWidths;
    std::string m_chunks;
    Place m_lastAdded;
    Place m_insert;
    std::vector<std::string> m_imageRefs;
    std::vector<EntityId> m_modelImages;
    std::vector<EntityId> m_checkLater; // by settleModel()
    std::map<std::string, QString> m_imageFiles;
    mutable std::map<std::string, QString> m_names;
};

// The bytes as the stream dxflib reads, without a copy, one line at a time: each line is
// checked just before dxflib takes it, and as dxflib starts on a value line, the pair goes
// to the builder. Where it has read to gives the line of what it reports. A fault the
// check finds, or a progress that asks to stop, ends the stream there. dxflib never seeks.
// Bytes no one else shares are given back to the system as the parse leaves them behind,
// so that a large file and the drawing built from it are not held whole at once.
class ByteStream : public std::streambuf {
public:
    ByteStream(
        QByteArray& bytes, DxfCheck& check, ContentBuilder& builder, const DxfProgress& progress)
        : m_giveBack(bytes.isDetached())
        , m_begin(bytes.data())
        , m_end(bytes.data() + bytes.size())
        , m_check(check)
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
        if (start == m_end || m_stopped || !goOn(start - m_begin)
            || !m_check.takeLine(start - m_begin))
            return traits_type::eof();
        if (m_giveBack && start - m_begin >= m_nextGiveBack) {
            m_nextGiveBack = start - m_begin + kGiveBackStep;
            giveBack(start);
        }
        char* end = m_begin + std::min(m_check.checkedTo(), qsizetype(m_end - m_begin));
        if (m_line++ % 2 == 1)
            handOver(start, end);
        setg(start, start, end);
        return traits_type::to_int_type(*start);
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

    // The whole pages from where the last giving back stopped to the first byte still held
    // (the groups the builder keeps, or the line about to be read). Read again, they would
    // read as zeros; nothing reads them again.
    void giveBack(char* reading)
    {
        const char* held = m_builder.heldFrom();
        const std::uintptr_t keep = std::uintptr_t(held && held < reading ? held : reading);
        const std::uintptr_t page = std::uintptr_t(::sysconf(_SC_PAGESIZE));
        const std::uintptr_t from = (std::uintptr_t(m_givenBack) + page - 1) / page * page;
        const std::uintptr_t to = keep / page * page;
        if (to <= from)
            return;
        ::madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
        m_givenBack = reinterpret_cast<char*>(to);
    }

    // As dxflib strips it: the value of its line end.
    void handOver(const char* start, const char* end)
    {
        while (end != start && (end[-1] == '\n' || end[-1] == '\r'))
            --end;
        m_builder.takePair(m_check.code(), std::string_view(start, std::size_t(end - start)));
    }

    const bool m_giveBack;
    char* m_begin;
    char* m_end;
    char* m_givenBack = m_begin; // the pages before it are given back
    qsizetype m_nextGiveBack = kGiveBackStep; // the offset of the next try
    DxfCheck& m_check;
    ContentBuilder& m_builder;
    const DxfProgress& m_progress;
    qsizetype m_nextReport = kProgressStep;
    bool m_stopped = false;
    qsizetype m_line = 0;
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

namespace {

// The one place the drawing is made from what was read: its objects are in it already, and
// the tables and the index (some 0.3 s at 1,000,000 lines) follow beside the window's
// thread, which meanwhile tells `progress` 0 of 1 every kBuildStep, so that the window
// keeps painting and answering, and 1 of 1 at the end; the build cannot stop halfway, so
// a stop is answered once it is done. False when stopped.
bool buildDrawing(DxfContent& content, Drawing& drawing, const DxfProgress& progress)
{
    const auto goOn = [&progress](qint64 done) { return !progress || progress(done, 1); };
    content.model.setTables(std::move(content.tables));
    content.tables = {};
    std::future<Drawing> building
        = std::async(std::launch::async, [&content] { return content.model.finish(); });
    bool going = goOn(0);
    while (building.wait_for(kBuildStep) != std::future_status::ready)
        going = goOn(0) && going;
    drawing = building.get();
    return going && goOn(1);
}

} // namespace

DxfOpenResult DxfReader::open(const QString& path, const DxfProgress& progress)
{
    // Each phase's own (done, total) as its stretch of the one bar.
    bool stopped = false;
    const auto phase = [&](qint64 from, qint64 to) -> DxfProgress {
        if (!progress)
            return {};
        return [&progress, &stopped, from, to](qint64 done, qint64 total) {
            const qint64 share = total > 0 ? (to - from) * std::min(done, total) / total : 0;
            stopped = !progress(from + share, kOpenSteps) || stopped;
            return !stopped;
        };
    };
    DxfOpenResult result;
    QByteArray bytes;
    result.read.error = readDxfFile(path, &bytes, phase(0, kOpenRead));
    if (stopped) {
        result.read.cancelled = true;
        return result;
    }
    if (!result.read.error.isEmpty())
        return result;
    result.read = readBytes(std::move(bytes), phase(kOpenRead, kOpenParsed));
    if (!result.read.ok)
        return result;
    if (!buildDrawing(result.read.content, result.drawing, phase(kOpenParsed, kOpenSteps))) {
        result.read = {};
        result.read.cancelled = true;
        result.drawing = Drawing();
    }
    return result;
}

DxfReadResult DxfReader::readBytes(QByteArray bytes, const DxfProgress& progress)
{
    DxfReadResult result;
    DxfCheck check(bytes);
    ContentBuilder builder(check);
    ByteStream buffer(bytes, check, builder, progress);
    std::istream stream(&buffer);
    builder.readTo = [&] { return buffer.position(); };
    if (check.error().isEmpty()) {
        const ClassicLocale classic;
        DL_Dxf dxf;
        dxf.in(stream, &builder); // it refuses only a stream that is not good
    }
    if (!buffer.stopped())
        check.finish();
    if (!check.error().isEmpty()) {
        result.error = check.error();
        return result;
    }
    // Told its end too, so that what follows (building the drawing) shows a full bar.
    if (buffer.stopped() || (progress && !progress(bytes.size(), bytes.size()))) {
        result.cancelled = true; // what was built so far is dropped with the builder
        return result;
    }
    builder.finish();
    for (const auto& [code, value] : check.activeViewport())
        builder.content.header.push_back({ QString(), code, value, true });
    result.error = builder.error;
    result.ok = result.error.isEmpty();
    if (result.ok)
        result.content = std::move(builder.content);
    return result;
}

} // namespace zu::drafting
