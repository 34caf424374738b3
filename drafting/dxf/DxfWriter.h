#pragma once

#include "DxfFile.h"

#include <QCoreApplication>

namespace zu::drafting {

// Writes a drawing as an ASCII DXF file of release 2000 (AC1015) through dxflib: the given
// header variables, the drawing's tables (layers, linetypes, text styles, blocks, unused
// ones too), the block definitions, and the entities in drawing order with their
// properties. Where dxflib's writers leave data out, the groups are written directly.
// Numbers are written so that they read back exactly. The file is written whole or not at
// all: a failure leaves what was at `path` as it was.
class DxfWriter {
    Q_DECLARE_TR_FUNCTIONS(DxfWriter)
public:
    // False with the reason in `error` (naming what is wrong, not the file). `progress` is
    // told the drawing's objects written every few thousand.
    static bool write(const QString& path, const Drawing& drawing,
        const std::vector<HeaderValue>& header, QString* error, const DxfProgress& progress = {});
};

} // namespace zu::drafting
