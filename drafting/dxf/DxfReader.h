#pragma once

#include "DxfFile.h"

#include <QByteArray>
#include <QCoreApplication>

namespace zu::drafting {

// Reads an ASCII DXF file through dxflib: every kind of object the library reads, in the
// model and in the blocks, with its properties; the layers, linetypes, text styles and
// blocks; the numeric header variables and those of the active viewport; and a count, by
// kind, of what the host does not hold (kinds the library does not read, what the layouts
// hold, objects it cannot hold whole), which a save would drop. The library reads whatever
// it can; DxfCheck checks each line of the very bytes the library reads just before it
// reads it, in the same pass, and whether the file is whole, and this reader refuses a
// coordinate or radius out of the drawable range. An object that draws nothing (a radius
// of 0) or that the library would read with a part lost is left out and counted.
// The library sets the process locale while it reads: call on one thread at a time.
class DxfReader {
    Q_DECLARE_TR_FUNCTIONS(DxfReader)
public:
    // Reads the file once (DxfCheck.h says what is refused before dxflib reads it) and
    // parses it in one pass with its check, telling `progress` the bytes parsed every
    // 128 KiB and at the end.
    static DxfReadResult read(const QString& path, const DxfProgress& progress = {});
    // The same for bytes already in memory.
    static DxfReadResult readBytes(QByteArray bytes, const DxfProgress& progress = {});
    // Reads the file and builds the drawing from it, telling `progress` one rise over all
    // three, `done` of kOpenSteps: the bytes read from the file up to kOpenRead, those
    // parsed up to kOpenParsed, and the build of the index, which reports steps at its start, every few
    // milliseconds while it works and at its end. A stop asked during the build is
    // answered once it is over: the result is cancelled, the drawing dropped.
    static DxfOpenResult open(const QString& path, const DxfProgress& progress = {});
    // The bar's stretches, as measured at 1,000,000 lines with the file in the system's
    // cache: the read 2% of the time, the parse (the objects going into the drawing as
    // they are read) 92%, the build of the index 6% (a read from a slow disk takes longer
    // than its share shows).
    static constexpr qint64 kOpenSteps = 1000;
    static constexpr qint64 kOpenRead = 20;
    static constexpr qint64 kOpenParsed = 940;
};

} // namespace zu::drafting
