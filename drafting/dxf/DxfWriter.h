#pragma once

#include "DxfFile.h"

#include <QCoreApplication>

namespace zu::drafting {

// Writes a drawing as an ASCII DXF file through dxflib (the R12 form, which every DXF
// reader takes): the given header variables, the tables of the layers and text styles
// used, the entities in drawing order, then the texts a read kept. Numbers are written so
// that they read back exactly. The file is written whole or not at all: a failure leaves
// what was at `path` as it was.
class DxfWriter {
    Q_DECLARE_TR_FUNCTIONS(DxfWriter)
public:
    // `kept`, which may be null: what a read kept for the save, written after the drawing.
    // False with the reason in `error` (naming what is wrong, not the file). `progress` is
    // told the drawing's objects written every few thousand.
    static bool write(const QString& path, const Drawing& drawing,
        const std::vector<HeaderValue>& header, const KeptObjects* kept, QString* error,
        const DxfProgress& progress = {});
};

} // namespace zu::drafting
