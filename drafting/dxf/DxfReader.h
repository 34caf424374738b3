#pragma once

#include "DxfFile.h"

#include <QByteArray>
#include <QCoreApplication>

namespace zu::drafting {

// Reads an ASCII DXF file through dxflib: lines, circles, arcs, points and polylines of the
// model on any layer, the numeric header variables, the texts of the model (kept for a
// save, not shown), and a count of what else the file holds. The library reads whatever it
// can; this reader decides whether the file is whole and safe: a missing end of file, a
// section left open, a code or number that is not one, a coordinate out of the drawable
// range, a line the library would split or a count it would allocate for that the file
// cannot hold make the file unreadable.
// The library sets the process locale while it reads: call on one thread at a time.
class DxfReader {
    Q_DECLARE_TR_FUNCTIONS(DxfReader)
public:
    // Reads the file once (DxfCheck.h says what is refused before it is read) and parses
    // the bytes it checked.
    static DxfReadResult read(const QString& path);
    // The same for bytes already in memory.
    static DxfReadResult readBytes(QByteArray bytes);
};

} // namespace zu::drafting
