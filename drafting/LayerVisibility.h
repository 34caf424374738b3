#pragma once

// Whether an object's layer lets it be seen: objects on a layer that is off or frozen are
// neither drawn, nor snapped to, nor picked.

#include "Drawing.h"

namespace zu::drafting {

struct LayerShows {
    bool objects = true; // neither off nor frozen
    bool blocks = true; // what an insert on it draws on other layers: unless frozen
};

// A layer the drawing's table lacks shows all, as a new layer would.
inline LayerShows layerShows(const Drawing& drawing, const QString& name)
{
    const Layer* layer = drawing.layer(name.isEmpty() ? QStringLiteral("0") : name);
    if (!layer)
        return {};
    return { layer->on && !layer->frozen, !layer->frozen };
}

inline bool onShownLayer(const Drawing& drawing, const Entity& entity)
{
    return layerShows(drawing, entity.layer).objects;
}

// The layer an object of a block is drawn on: its own, or on layer 0 that of the object
// drawing the block.
inline const QString& layerWithin(const Entity& entity, const QString& outer)
{
    return entity.layer.isEmpty() || entity.layer == QLatin1String("0") ? outer : entity.layer;
}

} // namespace zu::drafting
