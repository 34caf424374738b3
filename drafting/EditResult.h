#pragma once

// What an editing operation gives back: the shapes that take the place of those it was
// given, or why it could not act, so that the command says one clear line and changes
// nothing.

#include "Shapes.h"

#include <vector>

namespace zu::drafting {

enum class EditRefusal {
    None,
    KindNotEdited, // the operation does not act on this kind of object
    NoSize, // the result would have no length or radius
    TooLarge, // a fillet radius or chamfer distance the objects cannot hold
    NothingToCut, // no cutting edge crosses the object
    NoBoundary, // no boundary lies ahead of the end
    Parallel, // the lines never meet
    ThroughItself, // an offset of no distance
    NotConnected, // objects to join that do not meet end to end
};

struct EditResult {
    std::vector<Shape> shapes;
    EditRefusal refusal = EditRefusal::None;

    bool ok() const { return refusal == EditRefusal::None; }
    static EditResult refused(EditRefusal why) { return { {}, why }; }
};

} // namespace zu::drafting
