#include "DxfCheck.h"

#include "DxfFile.h"
#include "DxfNumbers.h"
#include "DxfReader.h" // its messages: the check speaks for the reader

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zu::drafting {
namespace {

// What is looked at before the rest is read.
constexpr qsizetype kHeadSize = 4096;

struct IntegerRange {
    long long lowest;
    long long highest;
};

// The integer codes and the width of their values; none for a code of another kind.
std::optional<IntegerRange> integerRange(int code)
{
    constexpr IntegerRange bits16 { std::numeric_limits<short>::min(),
        std::numeric_limits<short>::max() };
    constexpr IntegerRange bits32 { std::numeric_limits<int>::min(),
        std::numeric_limits<int>::max() };
    constexpr IntegerRange bits64 { std::numeric_limits<long long>::min(),
        std::numeric_limits<long long>::max() };
    const auto in = [code](int lo, int hi) { return code >= lo && code <= hi; };
    if (in(60, 79) || in(170, 179) || in(270, 299) || in(370, 389) || in(400, 409)
        || in(1060, 1070))
        return bits16;
    if (in(90, 99) || in(420, 429) || in(440, 459) || code == 1071)
        return bits32;
    if (in(160, 169))
        return bits64;
    return std::nullopt;
}

// dxflib sizes its buffers by the counts a file gives (a polyline's vertices, a spline's
// knots, a hatch's edges) before it reads what they count.
struct CountCode {
    const char* kind;
    int code;
};
const CountCode kCountCodes[] = { { "LWPOLYLINE", 90 }, { "SPLINE", 72 }, { "SPLINE", 73 },
    { "SPLINE", 74 }, { "LEADER", 76 }, { "HATCH", 91 }, { "HATCH", 93 }, { "HATCH", 95 },
    { "HATCH", 96 }, { "HATCH", 97 }, { "HATCH", 98 } };

bool isCount(const std::string& kind, int code)
{
    return std::any_of(std::begin(kCountCodes), std::end(kCountCodes),
        [&](const CountCode& c) { return c.code == code && kind == c.kind; });
}

std::string trimmed(const char* begin, const char* end)
{
    while (begin != end && std::isspace(static_cast<unsigned char>(*begin)))
        ++begin;
    while (end != begin && std::isspace(static_cast<unsigned char>(end[-1])))
        --end;
    return std::string(begin, end);
}

bool isBlank(const char* begin, const char* end)
{
    return std::all_of(
        begin, end, [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

QString shortText(const std::string& text)
{
    return QString::fromLatin1(text.substr(0, 40));
}

// Line ends of a single CR, as old systems wrote them: no LF in the first line, a CR in it.
bool hasCrOnlyLineEnds(const QByteArray& head)
{
    const qsizetype cr = head.indexOf('\r');
    const qsizetype lf = head.indexOf('\n');
    return cr >= 0 && (lf < 0 || lf > cr + 1);
}

// Refuses what is plainly no ASCII DXF file from its first bytes.
QString checkHead(const QByteArray& head)
{
    // A binary drawing file's sentinel holds a NUL within its first bytes.
    if (head.contains('\0'))
        return DxfReader::tr("it is a binary file, not an ASCII DXF file");
    qsizetype end = head.indexOf('\n');
    const qsizetype cr = head.indexOf('\r');
    if (end < 0 || (cr >= 0 && cr < end))
        end = cr >= 0 ? cr : head.size();
    const std::string first = trimmed(head.constData(), head.constData() + end);
    int code = 0;
    const auto [stop, error] = std::from_chars(first.data(), first.data() + first.size(), code);
    if (!first.empty() && (error != std::errc() || stop != first.data() + first.size()))
        return DxfReader::tr("it is not a DXF file (it does not start with a group code)");
    return {};
}

// Walks the pairs once and keeps the first fault.
class PairCheck {
public:
    explicit PairCheck(const QByteArray& bytes)
        : m_bytes(bytes)
        , m_lines(bytes.count('\n') + 1)
    {
    }

    DxfCheck run()
    {
        walk();
        if (m_result.error.isEmpty())
            finish();
        return std::move(m_result);
    }

private:
    void walk()
    {
        const char* data = m_bytes.constData();
        for (qsizetype start = 0, line = 0; start <= m_bytes.size(); ++line) {
            qsizetype end = m_bytes.indexOf('\n', start);
            if (end < 0)
                end = m_bytes.size();
            if (end - start > kLongestDxfLine) {
                fail(DxfReader::tr("line %1 is longer than %2 characters")
                         .arg(line + 1)
                         .arg(kLongestDxfLine));
                return;
            }
            const std::string text = trimmed(data + start, data + end);
            const bool last = end == m_bytes.size();
            if (line % 2 == 0) {
                // dxflib reads on past an EOF group, so what follows it is checked too;
                // blank lines after it only end the file.
                if ((last || m_sawEnd) && isBlank(data + start, data + m_bytes.size()))
                    return;
                if (!takeCode(text, line))
                    return;
            }
            const bool isCode = line % 2 == 0;
            if (last && (isCode || start == end)) {
                fail(DxfReader::tr("it is truncated: it ends after the group code on line %1")
                         .arg(isCode ? line + 1 : line));
                return;
            }
            if (!isCode && !takeValue(text, line, std::min(end + 1, m_bytes.size())))
                return;
            start = end + 1;
        }
    }

    bool takeCode(const std::string& text, qsizetype line)
    {
        const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), m_code);
        if (error == std::errc() && stop == text.data() + text.size() && !text.empty())
            return true;
        if (line == 0)
            fail(DxfReader::tr("it is not a DXF file (it does not start with a group code)"));
        else
            fail(DxfReader::tr("line %1: \"%2\" is not a group code")
                     .arg(line + 1)
                     .arg(shortText(text)));
        return false;
    }

    bool takeValue(const std::string& text, qsizetype line, qsizetype end)
    {
        m_valueLine = line + 1;
        m_valueEnd = end;
        const bool sectionName = m_code == 2 && m_expectSectionName;
        m_expectSectionName = false;
        if (m_code == 0) {
            m_kind = text;
            if (!m_sawEnd)
                takeStructure();
        } else if (sectionName) {
            m_section = QString::fromStdString(text);
        }
        if (isCount(m_kind, m_code))
            checkCount(text);
        else if (isRealCode(m_code))
            checkReal(text);
        else if (const std::optional<IntegerRange> range = integerRange(m_code))
            checkInteger(text, *range);
        if (m_kind == "LWPOLYLINE" && m_code == 10)
            ++m_vertices;
        takeViewport(text);
        return m_result.error.isEmpty();
    }

    void takeStructure()
    {
        checkVertexCount();
        if (m_kind == "SECTION") {
            if (!m_section.isEmpty())
                fail(DxfReader::tr("near line %1: a section starts inside the %2 section")
                         .arg(m_valueLine)
                         .arg(m_section));
            m_sawSection = true;
            m_expectSectionName = true;
            m_section = DxfReader::tr("unnamed");
        } else if (m_kind == "ENDSEC") {
            m_section.clear();
        } else if (m_kind == "EOF") {
            m_sawEnd = true;
        }
        if (m_kind == "LWPOLYLINE") {
            m_vertexCount = 0;
            m_vertices = 0;
            m_inPolyline = true;
        }
    }

    // The first VPORT entry named *ACTIVE, whose numbers follow its name.
    void takeViewport(const std::string& text)
    {
        if (m_code == 0) {
            m_inViewport = false;
            return;
        }
        if (m_kind != "VPORT" || m_section != QLatin1String("TABLES"))
            return;
        double value = 0.0;
        if (m_inViewport) {
            if ((isRealCode(m_code) || integerRange(m_code))
                && parseReal(text, value) == Real::Number)
                m_result.activeViewport.emplace_back(m_code, value);
        } else if (m_code == 2 && !m_sawViewport
            && QString::fromStdString(text).compare(QLatin1String("*ACTIVE"), Qt::CaseInsensitive)
                == 0) {
            m_inViewport = true;
            m_sawViewport = true;
        }
    }

    // dxflib keeps as many vertices as the count says, the last one taking the place of
    // those past it; with fewer vertices than counted, it keeps those there are. The one
    // that counts too few is noted where dxflib hands it over: once it has read the pair
    // that starts the next object.
    void checkVertexCount()
    {
        if (m_inPolyline && m_vertexCount < m_vertices)
            m_result.shortCountPolylines.push_back(m_valueEnd);
        m_inPolyline = false;
    }

    void checkCount(const std::string& text)
    {
        long long count = -1;
        auto [begin, end] = numberText(text);
        std::from_chars(begin, end, count);
        if (count < 0 || count > m_lines) {
            fail(DxfReader::tr("line %1: %2 is not a count the file could hold")
                     .arg(m_valueLine)
                     .arg(QString::fromStdString(text.substr(0, 40))));
            return;
        }
        if (m_kind == "LWPOLYLINE")
            m_vertexCount = count;
    }

    void checkReal(const std::string& text)
    {
        double number = 0.0;
        const Real real = parseReal(text, number);
        if (real == Real::NotANumber)
            fail(notANumber(text));
        else if (real == Real::TooLarge
            || (isCoordinateCode(m_code) && m_section == QLatin1String("ENTITIES")
                && std::abs(number) > kLargestDxfCoordinate))
            fail(DxfReader::tr("line %1: the coordinate %2 is too large to draw")
                     .arg(m_valueLine)
                     .arg(QString::fromStdString(text)));
    }

    // dxflib reads an integer wider than its code's into whatever it wraps to.
    void checkInteger(const std::string& text, IntegerRange range)
    {
        auto [begin, end] = numberText(text);
        long long value = 0;
        const auto [stop, error] = std::from_chars(begin, end, value);
        if (begin == end || stop != end
            || (error != std::errc() && error != std::errc::result_out_of_range))
            fail(notANumber(text));
        else if (error != std::errc() || value < range.lowest || value > range.highest)
            fail(DxfReader::tr("line %1: %2 is beyond the range of a group %3 integer (%4 to %5)")
                     .arg(m_valueLine)
                     .arg(shortText(text))
                     .arg(m_code)
                     .arg(range.lowest)
                     .arg(range.highest));
    }

    void finish()
    {
        if (!m_sawSection)
            fail(DxfReader::tr("it is not a DXF file (no section found)"));
        else if (!m_section.isEmpty())
            fail(DxfReader::tr("it is truncated: the %1 section is not closed").arg(m_section));
        else if (!m_sawEnd)
            fail(DxfReader::tr("it is truncated: the end-of-file marker is missing"));
    }

    // dxflib reads what is not a number as some number: the file is refused instead.
    QString notANumber(const std::string& text) const
    {
        return DxfReader::tr("line %1: \"%2\" is not a number")
            .arg(m_valueLine)
            .arg(QString::fromStdString(text.substr(0, 40)));
    }

    void fail(const QString& error)
    {
        if (m_result.error.isEmpty())
            m_result.error = error;
    }

    const QByteArray& m_bytes;
    const qsizetype m_lines;
    DxfCheck m_result;
    int m_code = -1;
    std::string m_kind;
    qsizetype m_valueLine = 0;
    qsizetype m_valueEnd = 0; // the offset past the value line
    QString m_section;
    bool m_expectSectionName = false;
    bool m_sawSection = false;
    bool m_sawEnd = false;
    bool m_inViewport = false;
    bool m_sawViewport = false;
    bool m_inPolyline = false; // an LWPOLYLINE's groups are being read
    long long m_vertexCount = 0;
    long long m_vertices = 0;
};

QString systemReason(int error)
{
    switch (error) {
    case ENOENT:
        return DxfReader::tr("there is no such file");
    case EACCES:
        return DxfReader::tr("there is no permission to read it");
    case EISDIR:
        return DxfReader::tr("it is a folder");
    default:
        return DxfReader::tr("the system refuses it (%1)")
            .arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

QString tooLargeFile()
{
    return DxfReader::tr("it is larger than the %1 GiB a drawing file may hold")
        .arg(kLargestDxfFile >> 30);
}

// Reads up to `limit` bytes more onto the end of `bytes`; the system's error, or 0.
int readOn(int fd, QByteArray& bytes, qint64 limit)
{
    constexpr qsizetype chunk = 1 << 16;
    while (limit > 0) {
        const qsizetype size = bytes.size();
        const qsizetype wanted = qsizetype(std::min<qint64>(chunk, limit));
        bytes.resize(size + wanted);
        const ssize_t got = ::read(fd, bytes.data() + size, std::size_t(wanted));
        if (got < 0 && errno == EINTR) {
            bytes.resize(size);
            continue;
        }
        bytes.resize(size + std::max<qsizetype>(got, 0));
        if (got < 0)
            return errno;
        if (got == 0)
            break;
        limit -= got;
    }
    return 0;
}

class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

DxfCheck refused(const QString& error)
{
    DxfCheck check;
    check.error = error;
    return check;
}

} // namespace

QString readDxfFile(const QString& path, QByteArray* bytes)
{
    bytes->clear();
    // Without O_NONBLOCK a FIFO would wait for a writer for ever.
    const Descriptor fd(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        return systemReason(errno);
    struct stat info { };
    if (::fstat(fd.get(), &info) != 0)
        return systemReason(errno);
    if (S_ISDIR(info.st_mode))
        return systemReason(EISDIR);
    const bool fifo = S_ISFIFO(info.st_mode);
    if (!S_ISREG(info.st_mode) && !fifo)
        return DxfReader::tr("it is a device or another special file, not a drawing file");
    if (info.st_size > kLargestDxfFile)
        return tooLargeFile();
    // A FIFO with a writer is read as the writer writes it, to its end.
    if (fifo && ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK) != 0)
        return systemReason(errno);

    int error = readOn(fd.get(), *bytes, kHeadSize);
    if (error == 0 && bytes->size() == kHeadSize) {
        const QString head = checkHead(*bytes);
        if (!head.isEmpty())
            return head;
        bytes->reserve(qsizetype(std::min<qint64>(info.st_size, kLargestDxfFile)) + 1);
        error = readOn(fd.get(), *bytes, kLargestDxfFile + 1 - kHeadSize);
    }
    if (error != 0)
        return DxfReader::tr("reading it failed (%1)")
            .arg(QString::fromLocal8Bit(std::strerror(error)));
    if (bytes->size() > kLargestDxfFile) {
        bytes->clear();
        return tooLargeFile();
    }
    return {};
}

DxfCheck checkDxfBytes(QByteArray& bytes)
{
    if (isBlank(bytes.cbegin(), bytes.cend()))
        return refused(DxfReader::tr("it is empty"));
    const QByteArray head = bytes.left(kHeadSize);
    if (const QString error = checkHead(head); !error.isEmpty())
        return refused(error);
    if (hasCrOnlyLineEnds(head))
        std::replace(bytes.begin(), bytes.end(), '\r', '\n');
    return PairCheck(bytes).run();
}

} // namespace zu::drafting
