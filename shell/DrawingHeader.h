#pragma once

#include "DxfFile.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVariantList>

#include <vector>

namespace zu {
class SysVars;
}

// The values of a drawing file that the host keeps as the drawing's own system variables:
// from the header, the units, their precisions, the angle base and direction, the limits,
// the point display, the linetype scale and the lineweight display; from the active
// viewport, snap and grid.
class DrawingHeader {
    Q_DECLARE_TR_FUNCTIONS(DrawingHeader)
public:
    // Takes the file's values into the variables, and the default where the file has
    // none; a value the host refuses leaves its variable as it was. One line for each
    // refusal.
    static QStringList apply(
        zu::SysVars& vars, const std::vector<zu::drafting::HeaderValue>& header);
    // The variables' current values, for the file.
    static std::vector<zu::drafting::HeaderValue> fromVars(const zu::SysVars& vars);
    // The same values as the host keeps them, to tell later whether the drawing's own
    // settings changed.
    static QVariantList snapshot(const zu::SysVars& vars);
};
