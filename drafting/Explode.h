#pragma once

// EXPLODE: a polyline into its lines and arcs, a block reference into the objects of its
// block placed where the reference shows them (every copy of an array), and a dimension
// into the objects of its picture. Objects of a block on layer "0", and properties by
// block, take the reference's layer and properties; an attribute becomes the text it
// showed.

#include "Drawing.h"
#include "EditResult.h"

#include <vector>

namespace zu::drafting {

struct Exploded {
    std::vector<Entity> entities; // ids not given yet
    EditRefusal refusal = EditRefusal::None;
};

// A reference scaled differently along X and Y is not exploded: its circles would not
// stay circles.
Exploded exploded(const Entity& entity, const Drawing& drawing);

} // namespace zu::drafting
