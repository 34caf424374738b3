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

// What the reader hands over is finite, within the drawable range, and structurally whole.
bool drawable(const Shape& shape)
{
    if (!isFinite(shape) || !withinDxfRange(shape))
        return false;
    if (const auto* c = std::get_if<Circle>(&shape))
        return c->radius > 0.0;
    if (const auto* a = std::get_if<Arc>(&shape))
        return a->radius > 0.0 && a->startAngle >= 0.0 && a->startAngle < kTwoPi
            && a->endAngle >= 0.0 && a->endAngle < kTwoPi;
    if (const auto* e = shapeAs<Ellipse>(shape))
        return e->ratio > 0.0 && e->ratio <= 1.0;
    if (const auto* s = shapeAs<Spline>(shape))
        return s->controlPoints.empty()
            || s->knots.size() == s->controlPoints.size() + std::size_t(s->degree) + 1;
    return true;
}

// Coordinates come back exactly (QPointF's own == is fuzzy); angles through degrees to the
// last bits.
bool sameShape(const Shape& a, const Shape& b)
{
    const auto exact = [](double x, double y) { return x == y; };
    const auto close
        = [](double x, double y) { return std::abs(x - y) <= 1e-12 * std::max(1.0, std::abs(x)); };
    return dxftest::sameShape(a, b, exact, close);
}

bool sameEntities(const std::vector<Entity>& read, const std::vector<Entity>& written)
{
    if (read.size() != written.size())
        return false;
    for (std::size_t i = 0; i < read.size(); ++i) {
        if (!sameShape(read[i].shape, written[i].shape) || read[i].layer != written[i].layer)
            return false;
    }
    return true;
}

// What a read appended to the drawing's loader, as a list.
std::vector<Entity> listOf(const Drawing::Loader& model)
{
    std::vector<Entity> entities;
    for (const auto& [id, entity] : model.entities())
        entities.push_back(entity);
    return entities;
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
        check(!read.error.isEmpty() && read.content.model.size() == 0);
        return 0;
    }
    const std::vector<Entity> model = listOf(read.content.model);
    for (const Entity& entity : model)
        check(drawable(entity.shape) && !entity.layer.isEmpty());
    for (const Block& block : read.content.tables.blocks) {
        for (const Entity& entity : block.entities)
            check(drawable(entity.shape) && !entity.layer.isEmpty());
    }

    read.content.model.setTables(std::move(read.content.tables));
    Drawing drawing = read.content.model.finish();
    check(drawing.size() == model.size()); // the drawing takes all it is given
    const QString output = scratch("output.dxf");
    QString error;
    if (!DxfWriter::write(output, drawing, read.content.header, &error)) {
        // Escaped, a name may grow past what a line holds: refused, never written split.
        check(error.contains(QLatin1String("longer than a DXF line")));
        return 0;
    }
    const DxfReadResult back = DxfReader::read(output);
    check(back.ok);
    check(sameEntities(listOf(back.content.model), model));
    const auto& blocks = drawing.tables().blocks;
    check(back.content.tables.blocks.size() == blocks.size());
    for (std::size_t i = 0; i < blocks.size(); ++i)
        check(sameEntities(back.content.tables.blocks[i].entities, blocks[i].entities));
    return 0;
}
