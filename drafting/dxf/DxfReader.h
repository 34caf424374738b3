#pragma once

#include "DxfFile.h"

#include <QCoreApplication>

namespace zu::drafting {

// Reads an ASCII DXF file through dxflib: lines, circles, arcs, points and polylines of the
// model space on any layer, the numeric header variables, and a count of the entities of
// other kinds. The library reads whatever it can; this reader decides whether the file is
// whole: a missing end of file, a section left open, a number that is not one or is out
// of the drawable range, or a line the library would split make the file unreadable.
// The library sets the process locale while it reads: call on one thread at a time.
class DxfReader {
    Q_DECLARE_TR_FUNCTIONS(DxfReader)
public:
    static DxfReadResult read(const QString& path);
};

} // namespace zu::drafting
