#pragma once

// Whether an object's layer lets it be seen: objects on a layer that is off or frozen are
// neither drawn, nor snapped to, nor picked.

#include "Drawing.h"

namespace zu::drafting {

// An object on a layer the drawing's table lacks is shown, as on a new layer.
inline bool onShownLayer(const Drawing& drawing, const Entity& entity)
{
    const Layer* layer = drawing.layer(entity.layer.isEmpty() ? QStringLiteral("0") : entity.layer);
    return !layer || (layer->on && !layer->frozen);
}

} // namespace zu::drafting
