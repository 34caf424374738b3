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
// it can; DxfCheck decides first, on the very bytes the library then reads, whether the
// file is whole and safe, and this reader refuses a coordinate or radius out of the
// drawable range. An object that draws nothing (a radius of 0) or that the library would
// read with a part lost is left out and counted.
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
