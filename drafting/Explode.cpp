/*
 * Breaks one entity into the simpler ones it shows, as new entities with no id, and leaves the
 * drawing as it was. A polyline is split by its segments; a reference or a dimension copies the
 * objects of its block through placed(), which maps the shape and settles layer and properties.
 * What cannot be exploded comes back as a refusal with no entities.
 */
#include "Explode.h"

#include "PlaneMap.h"
#include "Segments.h"

#include <cmath>

namespace zu::drafting {

namespace {

// Where a block's objects go for one copy of the reference: from the base point, scaled,
// mirrored by a negative scale, turned, then moved to the copy's place.
PlaneMap placement(const Insert& insert, const Block& block, int column, int row)
{
    const double scale = std::fabs(insert.xScale);
    // after() applies its argument first, so the base point reaches the origin before scaling,
    // mirroring and turning, which work about the origin.
    PlaneMap map = PlaneMap::scaling({}, scale).after(PlaneMap::translation(-block.basePoint));
    const bool flipX = insert.xScale < 0;
    const bool flipY = insert.yScale < 0;
    // Two mirrorings make a half turn, which keeps arcs running the same way round; one alone
    // reverses them.
    if (flipX && flipY)
        map = PlaneMap::rotation({}, kPi).after(map);
    else if (flipX)
        map = PlaneMap::mirror({}, { 0.0, 1.0 }).after(map);
    else if (flipY)
        map = PlaneMap::mirror({}, { 1.0, 0.0 }).after(map);
    map = PlaneMap::rotation({}, insert.rotation).after(map);
    // The spacing is turned with the reference but neither scaled nor mirrored: at a quarter turn,
    // a column spacing of 10 moves the next copy by (0, 10).
    const QPointF step = PlaneMap::rotation({}, insert.rotation)
                             .mapVector({ column * insert.columnSpacing, row * insert.rowSpacing });
    return PlaneMap::translation(insert.position + step).after(map);
}

// A block's object as the reference shows it: on the reference's layer when it lies on
// "0", with what it takes by block from the reference.
Entity placed(const Entity& inBlock, const Entity& reference, const PlaneMap& map)
{
    Entity e = inBlock;
    e.id = 0;
    e.shape = transformed(inBlock.shape, map);
    if (e.layer == QLatin1String("0"))
        e.layer = reference.layer;
    EntityProperties& p = e.properties;
    const EntityProperties& from = reference.properties;
    if (p.colour.isByBlock())
        p.colour = from.colour;
    if (sameName(p.linetype, QLatin1String(kByBlockName)))
        p.linetype = from.linetype;
    if (p.lineweight == kLineweightByBlock)
        p.lineweight = from.lineweight;
    return e;
}

Exploded explodeInsert(const Entity& entity, const Insert& insert, const Drawing& drawing)
{
    const Block* block = drawing.block(insert.block);
    if (!block)
        return { {}, EditRefusal::KindNotEdited };
    // The sizes are compared without their signs, so a mirrored reference (-2, 2) passes; a scale
    // of zero would flatten the objects to a point.
    if (std::fabs(insert.xScale) != std::fabs(insert.yScale) || insert.xScale == 0.0)
        return { {}, EditRefusal::KindNotEdited };
    // Checked before anything is copied, and in long long, so that a huge array is refused rather
    // than built.
    if (insertCopies(insert)
            * static_cast<long long>(block->entities.size() + insert.attributes.size())
        > kMostInsertCopies)
        return { {}, EditRefusal::TooLarge };
    Exploded out;
    // A count of zero or less still shows one copy.
    for (int row = 0; row < std::max(1, insert.rows); ++row) {
        for (int column = 0; column < std::max(1, insert.columns); ++column) {
            const PlaneMap map = placement(insert, *block, column, row);
            for (const Entity& e : block->entities)
                out.entities.push_back(placed(e, entity, map));
        }
    }
    // The attributes stand where the reference put them already.
    for (const Attribute& a : insert.attributes) {
        // Starts as a copy of the reference, so the text keeps its properties, and its layer too
        // when the attribute names none.
        Entity text = entity;
        text.id = 0;
        text.shape = a.text;
        if (!a.layer.isEmpty())
            text.layer = a.layer;
        out.entities.push_back(text);
    }
    return out;
}

} // namespace

Exploded exploded(const Entity& entity, const Drawing& drawing)
{
    if (const auto* p = std::get_if<Polyline>(&entity.shape)) {
        Exploded out;
        for (const Segment& s : segmentsOf(*p)) {
            Entity e = entity;
            e.id = 0;
            e.shape = shapeOf(s);
            // The height belongs to the polyline as a whole, so it is put on each line and arc
            // here.
            if (auto* line = std::get_if<Line>(&e.shape))
                line->startZ = line->endZ = p->elevation;
            else if (auto* arc = std::get_if<Arc>(&e.shape))
                arc->elevation = p->elevation;
            out.entities.push_back(std::move(e));
        }
        if (out.entities.empty())
            out.refusal = EditRefusal::NoSize;
        return out;
    }
    if (const auto* insert = shapeAs<Insert>(entity.shape))
        return explodeInsert(entity, *insert, drawing);
    if (const auto* dimension = shapeAs<Dimension>(entity.shape)) {
        const Block* block = drawing.block(dimension->block);
        if (!block)
            return { {}, EditRefusal::KindNotEdited };
        Exploded out;
        // The empty map leaves the picture's objects where the block holds them.
        for (const Entity& e : block->entities)
            out.entities.push_back(placed(e, entity, PlaneMap()));
        return out;
    }
    return { {}, EditRefusal::KindNotEdited };
}

} // namespace zu::drafting
