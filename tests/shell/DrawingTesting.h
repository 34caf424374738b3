#pragma once

// What the shell's drawing tests read back from a drawing.

#include "Drawing.h"

#include <QLineF>
#include <QList>

#include <variant>

namespace zutest {

// The lines of a drawing, in drawing order.
inline QList<QLineF> linesOf(const zu::drafting::Drawing& drawing)
{
    QList<QLineF> lines;
    for (const auto& [id, entity] : drawing.entities()) {
        if (const auto* line = std::get_if<zu::drafting::Line>(&entity.shape))
            lines << QLineF(line->start, line->end);
    }
    return lines;
}

} // namespace zutest
