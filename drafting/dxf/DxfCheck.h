#pragma once

// A drawing file's bytes, read once and checked before dxflib parses the very same bytes:
// the library trusts what it reads (a split line misaligns every pair after it, a count
// is allocated for before what it counts is read, a number that is not one reads as
// some number), so whatever it would misread is refused here first.

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace zu::drafting {

// What a drawing file may hold: a larger one is refused before it is read.
constexpr qint64 kLargestDxfFile = qint64(1) << 30;

// Reads the file whole, once: a regular file, or a FIFO, which is opened without waiting
// for a writer (one without a writer reads as empty). Devices and other special files are
// refused without reading, as is a file whose first bytes are not those of an ASCII DXF
// file or that is larger than kLargestDxfFile. Empty when `bytes` holds the file.
QString readDxfFile(const QString& path, QByteArray* bytes);

struct DxfCheck {
    QString error; // empty when the bytes may go to the library
    // Where dxflib has read to when it hands over an LWPOLYLINE that counts fewer vertices
    // than follow it, which it would read with some of them lost; in file order.
    std::vector<qsizetype> shortCountPolylines;
    // The numeric groups of the active viewport (the VPORT table's first *ACTIVE entry),
    // which dxflib does not read: code and value.
    std::vector<std::pair<int, double>> activeViewport;
};

// Checks the bytes in one pass, as code and value pairs, the way dxflib will take them:
// line lengths, group codes, numbers and their ranges, counts, the sections and the
// end-of-file marker. CR-only line ends are turned into LF in place, so that the library
// reads the lines the check saw.
DxfCheck checkDxfBytes(QByteArray& bytes);

} // namespace zu::drafting
