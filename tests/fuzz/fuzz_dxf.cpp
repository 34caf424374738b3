// The drawing-file reader on any bytes: it refuses with a reason and nothing read, or it
// reads only drawable shapes, which the writer writes and the reader reads back the same.

#include "DxfReader.h"
#include "DxfWriter.h"
#include "FuzzInput.h"
#include "SameShape.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

using fuzzinput::check;
using namespace zu::drafting;

namespace {

bool drawable(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::abs(p.x()) <= kLargestDxfCoordinate
        && std::abs(p.y()) <= kLargestDxfCoordinate;
}

bool drawableRadius(double radius)
{
    return radius > 0.0 && radius <= kLargestDxfCoordinate;
}

bool drawable(const Shape& shape)
{
    if (const auto* l = std::get_if<Line>(&shape))
        return drawable(l->start) && drawable(l->end);
    if (const auto* c = std::get_if<Circle>(&shape))
        return drawable(c->center) && drawableRadius(c->radius);
    if (const auto* a = std::get_if<Arc>(&shape))
        return drawable(a->center) && drawableRadius(a->radius) && a->startAngle >= 0.0
            && a->startAngle < kTwoPi && a->endAngle >= 0.0 && a->endAngle < kTwoPi;
    if (const auto* p = std::get_if<PointEntity>(&shape))
        return drawable(p->position);
    for (const Vertex& v : std::get<Polyline>(shape).vertices) {
        if (!drawable(v.point) || !std::isfinite(v.bulge))
            return false;
    }
    return true;
}

// Coordinates come back exactly (QPointF's own == is fuzzy); an arc's angles through
// degrees to the last bits.
bool sameShape(const Shape& a, const Shape& b)
{
    const auto exact = [](double x, double y) { return x == y; };
    const auto close = [](double x, double y) { return std::abs(x - y) <= 1e-12; };
    return dxftest::sameShape(a, b, exact, close);
}

QString scratch(const char* name)
{
    static QTemporaryDir dir;
    return dir.filePath(QLatin1String(name));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString input = scratch("input.dxf");
    {
        QFile file(input);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        check(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }

    DxfReadResult read = DxfReader::read(input);
    if (!read.ok) {
        check(!read.error.isEmpty() && read.content.entities.empty());
        return 0;
    }
    for (const Entity& entity : read.content.entities)
        check(drawable(entity.shape) && !entity.layer.isEmpty());

    Drawing drawing;
    drawing.addAll(read.content.entities);
    check(drawing.size() == read.content.entities.size()); // the drawing takes all it is given
    const QString output = scratch("output.dxf");
    QString error;
    if (!DxfWriter::write(
            output, drawing, read.content.header, read.content.keptObjects.get(), &error)) {
        // Escaped, a name may grow past what a line holds: refused, never written split.
        check(error.contains(QLatin1String("longer than a DXF line")));
        return 0;
    }
    const DxfReadResult back = DxfReader::read(output);
    check(back.ok && back.content.entities.size() == drawing.size());
    auto written = drawing.entities().begin();
    for (const Entity& entity : back.content.entities) {
        check(sameShape(entity.shape, written->second.shape));
        check(entity.layer == written->second.layer);
        ++written;
    }
    return 0;
}
