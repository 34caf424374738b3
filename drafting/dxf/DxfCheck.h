#pragma once

// A drawing file's bytes, read once and checked as dxflib parses the very same bytes:
// the library trusts what it reads (a split line misaligns every pair after it, a count
// is allocated for before what it counts is read, a number that is not one reads as
// some number), so whatever it would misread is refused here before it reaches it.

#include "DxfFile.h"

#include <QByteArray>
#include <QString>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zu::drafting {

// What a drawing file may hold: a larger one is refused before it is read.
constexpr qint64 kLargestDxfFile = qint64(1) << 30;

// Reads the file whole, once: a regular file, or a FIFO, which is opened without waiting
// for a writer (one without a writer reads as empty). Devices and other special files are
// refused without reading, as is a file whose first bytes are not those of an ASCII DXF
// file or that is larger than kLargestDxfFile. Empty when `bytes` holds the file.
// `progress` is told the bytes read of those the file holds (of 0 for a FIFO, whose size
// is not known beforehand) every 128 KiB; when it answers false the read stops, with
// `bytes` and the answer empty.
QString readDxfFile(const QString& path, QByteArray* bytes, const DxfProgress& progress = {});

enum class DxfSection { None, Header, Tables, Blocks, Entities, Other };

// Checks the pairs as dxflib reads them, a line at a time just before the library takes
// it, so that the one walk over the bytes serves both: line lengths, group codes, numbers
// and their ranges, counts, the sections and the end-of-file marker. Once a fault is
// found, no further line may go to the library.
class DxfCheck {
public:
    // Refuses what is plainly no drawing file from its first bytes; CR-only line ends are
    // turned into LF in place, so that the library reads the lines the check sees.
    explicit DxfCheck(QByteArray& bytes);

    // Checks the lines up to and including the one starting at `start`; false once a
    // fault is found. Lines come in order, as the library reads them.
    bool takeLine(qsizetype start);
    // The start of the line after the last one checked (past the end after the last line).
    qsizetype checkedTo() const { return m_next; }
    // Checks the lines the library did not take and what a whole file has.
    void finish();

    const QString& error() const { return m_error; }
    // The group code of the pair whose value was checked last.
    int code() const { return m_code; }
    // The line of the value checked last, counted from 1.
    qsizetype valueLine() const { return m_valueLine; }
    DxfSection section() const { return m_section; }
    bool sawEnd() const { return m_sawEnd; }
    // Where dxflib has read to when it hands over an LWPOLYLINE that counts fewer vertices
    // than follow it, which it would read with some of them lost; in file order.
    const std::vector<qsizetype>& shortCountPolylines() const { return m_shortCountPolylines; }
    // The numeric groups of the active viewport (the VPORT table's first *ACTIVE entry),
    // which dxflib does not read: code and value.
    const std::vector<std::pair<int, double>>& activeViewport() const { return m_viewport; }

private:
    bool takeCode(std::string_view text);
    void takeValue(std::string_view text, qsizetype end);
    void takeStructure(std::string_view kind);
    void takeViewport(std::string_view text);
    void checkVertexCount();
    void checkCount(std::string_view text);
    void checkReal(std::string_view text);
    void checkInteger(std::string_view text, long long lowest, long long highest);
    bool countFits(long long count);
    QString notANumber(std::string_view text) const;
    void fail(const QString& error);

    const QByteArray& m_bytes;
    QString m_error;
    qsizetype m_next = 0; // the start of the next line to check
    qsizetype m_line = 0; // its index
    qsizetype m_lines = -1; // in the whole file, once needed
    int m_code = -1;
    std::string m_kind; // of the object whose groups are being read
    qsizetype m_valueLine = 0;
    qsizetype m_valueEnd = 0; // the offset past the value line
    DxfSection m_section = DxfSection::None;
    QString m_sectionName;
    bool m_expectSectionName = false;
    bool m_sawSection = false;
    bool m_sawEnd = false;
    bool m_inViewport = false;
    bool m_sawViewport = false;
    bool m_inPolyline = false; // an LWPOLYLINE's groups are being read
    long long m_vertexCount = 0;
    long long m_vertices = 0;
    std::vector<qsizetype> m_shortCountPolylines;
    std::vector<std::pair<int, double>> m_viewport;
};

} // namespace zu::drafting
