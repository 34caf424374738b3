#pragma once

#include "DxfFile.h"

#include <QCoreApplication>

namespace zu::drafting {

// Reads an ASCII DXF file through dxflib: every kind of object the library reads, in the
// model and in the blocks, with its properties; the layers, linetypes, text styles and
// blocks; the numeric header variables; and a count, by kind, of what the host does not
// hold (kinds the library does not read, what the layouts hold, objects it cannot hold
// whole), which a save would drop. The library reads whatever it can; this reader decides
// whether the file is whole and safe: a missing end of file, a section left open, a code
// or number that is not one, a coordinate out of the drawable range, a line the library
// would split or a count it would allocate for that the file cannot hold make the file
// unreadable.
// The library sets the process locale while it reads: call on one thread at a time.
class DxfReader {
    Q_DECLARE_TR_FUNCTIONS(DxfReader)
public:
    static DxfReadResult read(const QString& path);
};

} // namespace zu::drafting
