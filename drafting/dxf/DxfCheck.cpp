#include "DxfCheck.h"

#include "DxfFile.h"
#include "DxfNumbers.h"
#include "DxfReader.h" // its messages: the check speaks for the reader

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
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
    std::string_view kind;
    int code;
};
constexpr CountCode kCountCodes[] = { { "LWPOLYLINE", 90 }, { "SPLINE", 72 }, { "SPLINE", 73 },
    { "SPLINE", 74 }, { "LEADER", 76 }, { "HATCH", 91 }, { "HATCH", 93 }, { "HATCH", 95 },
    { "HATCH", 96 }, { "HATCH", 97 }, { "HATCH", 98 } };

bool isCount(std::string_view kind, int code)
{
    return std::any_of(std::begin(kCountCodes), std::end(kCountCodes),
        [&](const CountCode& c) { return c.code == code && kind == c.kind; });
}

// As isspace() in the C locale, without its call for every character.
inline bool isSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

inline std::string_view trimmed(const char* begin, const char* end)
{
    while (begin != end && isSpace(*begin))
        ++begin;
    while (end != begin && isSpace(end[-1]))
        --end;
    return std::string_view(begin, std::size_t(end - begin));
}

bool isBlank(const char* begin, const char* end)
{
    return std::all_of(begin, end, isSpace);
}

QString shortText(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(std::min<std::size_t>(text.size(), 40)));
}

// A value as it is shown in a message: as UTF-8, up to `limit` bytes.
QString valueText(std::string_view text, std::size_t limit = 40)
{
    return QString::fromUtf8(text.data(), qsizetype(std::min(text.size(), limit)));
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
    const std::string_view first = trimmed(head.constData(), head.constData() + end);
    int code = 0;
    const auto [stop, error] = std::from_chars(first.data(), first.data() + first.size(), code);
    if (!first.empty() && (error != std::errc() || stop != first.data() + first.size()))
        return DxfReader::tr("it is not a DXF file (it does not start with a group code)");
    return {};
}

inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Up to nine digits and nothing else, as group codes are written; anything else is left
// to from_chars.
inline bool isShortNumber(std::string_view text, int& value)
{
    if (text.empty() || text.size() > 9)
        return false;
    int number = 0;
    for (const char c : text) {
        if (!isDigit(c))
            return false;
        number = number * 10 + (c - '0');
    }
    value = number;
    return true;
}

// A number as most files write them, [-]digits[.digits], whose whole part has at most
// 12 digits: within every range, told without converting it.
bool isPlainSmallNumber(std::string_view text)
{
    auto [begin, end] = numberText(text);
    if (begin != end && *begin == '-')
        ++begin;
    const char* whole = begin;
    while (begin != end && isDigit(*begin))
        ++begin;
    const char* wholeEnd = begin;
    qsizetype digits = wholeEnd - whole;
    if (begin != end && *begin == '.') {
        const char* fraction = ++begin;
        while (begin != end && isDigit(*begin))
            ++begin;
        digits += begin - fraction;
    }
    if (begin != end || digits == 0)
        return false;
    while (whole != wholeEnd && *whole == '0')
        ++whole;
    return wholeEnd - whole <= 12;
}

DxfSection sectionNamed(std::string_view name)
{
    if (name == "HEADER")
        return DxfSection::Header;
    if (name == "TABLES")
        return DxfSection::Tables;
    if (name == "BLOCKS")
        return DxfSection::Blocks;
    if (name == "ENTITIES")
        return DxfSection::Entities;
    return DxfSection::Other;
}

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

// What readOn() answers when the progress stopped it.
constexpr int kStopped = -1;

// Reads up to `limit` bytes more onto the end of `bytes`, telling `progress` the bytes
// read of `expected` every 128 KiB; the system's error, kStopped, or 0.
int readOn(
    int fd, QByteArray& bytes, qint64 limit, qint64 expected = 0, const DxfProgress& progress = {})
{
    constexpr qsizetype chunk = 1 << 16;
    constexpr qsizetype reportEvery = 1 << 17;
    qsizetype nextReport = bytes.size() + reportEvery;
    while (limit > 0) {
        if (progress && bytes.size() >= nextReport) {
            nextReport = bytes.size() + reportEvery;
            if (!progress(bytes.size(), expected))
                return kStopped;
        }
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

} // namespace

QString readDxfFile(const QString& path, QByteArray* bytes, const DxfProgress& progress)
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
        error = readOn(fd.get(), *bytes, kLargestDxfFile + 1 - kHeadSize, info.st_size, progress);
    }
    if (error == kStopped) {
        bytes->clear();
        return {};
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

DxfCheck::DxfCheck(QByteArray& bytes)
    : m_bytes(bytes)
{
    if (isBlank(bytes.cbegin(), bytes.cend())) {
        fail(DxfReader::tr("it is empty"));
        return;
    }
    const QByteArray head = bytes.left(kHeadSize);
    fail(checkHead(head));
    if (hasCrOnlyLineEnds(head))
        std::replace(bytes.begin(), bytes.end(), '\r', '\n');
}

bool DxfCheck::takeLine(qsizetype lineStart)
{
    const char* data = m_bytes.constData();
    const qsizetype size = m_bytes.size();
    while (m_error.isEmpty() && m_next <= lineStart && m_next <= size) {
        const qsizetype start = m_next;
        const char* found
            = static_cast<const char*>(std::memchr(data + start, '\n', std::size_t(size - start)));
        const qsizetype end = found ? found - data : size;
        const qsizetype line = m_line++;
        m_next = end + 1;
        if (end - start > kLongestDxfLine) {
            fail(DxfReader::tr("line %1 is longer than %2 characters")
                     .arg(line + 1)
                     .arg(kLongestDxfLine));
            break;
        }
        const std::string_view text = trimmed(data + start, data + end);
        const bool last = end == size;
        const bool isCode = line % 2 == 0;
        if (isCode) {
            // dxflib reads on past an EOF group, so what follows it is checked too;
            // blank lines after it only end the file.
            if ((last || m_sawEnd) && isBlank(data + start, data + size)) {
                m_next = size + 1;
                break;
            }
            if (!takeCode(text))
                break;
        }
        if (last && (isCode || start == end)) {
            fail(DxfReader::tr("it is truncated: it ends after the group code on line %1")
                     .arg(isCode ? line + 1 : line));
            break;
        }
        if (!isCode)
            takeValue(text, std::min(end + 1, size));
    }
    return m_error.isEmpty();
}

void DxfCheck::finish()
{
    if (!takeLine(m_bytes.size()))
        return;
    if (!m_sawSection)
        fail(DxfReader::tr("it is not a DXF file (no section found)"));
    else if (m_section != DxfSection::None)
        fail(DxfReader::tr("it is truncated: the %1 section is not closed").arg(m_sectionName));
    else if (!m_sawEnd)
        fail(DxfReader::tr("it is truncated: the end-of-file marker is missing"));
}

bool DxfCheck::takeCode(std::string_view text)
{
    if (isShortNumber(text, m_code))
        return true;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), m_code);
    if (error == std::errc() && stop == text.data() + text.size() && !text.empty())
        return true;
    if (m_line == 1)
        fail(DxfReader::tr("it is not a DXF file (it does not start with a group code)"));
    else
        fail(DxfReader::tr("line %1: \"%2\" is not a group code").arg(m_line).arg(shortText(text)));
    return false;
}

void DxfCheck::takeValue(std::string_view text, qsizetype end)
{
    m_valueLine = m_line;
    m_valueEnd = end;
    const bool sectionName = m_code == 2 && m_expectSectionName;
    m_expectSectionName = false;
    if (m_code == 0) {
        m_kind = text;
        if (!m_sawEnd)
            takeStructure(text);
    } else if (sectionName) {
        m_section = sectionNamed(text);
        m_sectionName = valueText(text, text.size());
    }
    if (isCount(m_kind, m_code))
        checkCount(text);
    else if (isRealCode(m_code))
        checkReal(text);
    else if (const std::optional<IntegerRange> range = integerRange(m_code))
        checkInteger(text, range->lowest, range->highest);
    if (m_code == 10 && m_kind == "LWPOLYLINE")
        ++m_vertices;
    if (m_code == 0 || m_section == DxfSection::Tables)
        takeViewport(text);
}

void DxfCheck::takeStructure(std::string_view kind)
{
    checkVertexCount();
    if (kind == "SECTION") {
        if (m_section != DxfSection::None)
            fail(DxfReader::tr("near line %1: a section starts inside the %2 section")
                     .arg(m_valueLine)
                     .arg(m_sectionName));
        m_sawSection = true;
        m_expectSectionName = true;
        m_section = DxfSection::Other;
        m_sectionName = DxfReader::tr("unnamed");
    } else if (kind == "ENDSEC") {
        m_section = DxfSection::None;
        m_sectionName.clear();
    } else if (kind == "EOF") {
        m_sawEnd = true;
    } else if (kind == "LWPOLYLINE") {
        m_vertexCount = 0;
        m_vertices = 0;
        m_inPolyline = true;
    }
}

// The first VPORT entry named *ACTIVE, whose numbers follow its name.
void DxfCheck::takeViewport(std::string_view text)
{
    if (m_code == 0) {
        m_inViewport = false;
        return;
    }
    if (m_section != DxfSection::Tables || m_kind != "VPORT")
        return;
    double value = 0.0;
    if (m_inViewport) {
        if ((isRealCode(m_code) || integerRange(m_code)) && parseReal(text, value) == Real::Number)
            m_viewport.emplace_back(m_code, value);
    } else if (m_code == 2 && !m_sawViewport
        && QLatin1String(text.data(), qsizetype(text.size()))
                .compare(QLatin1String("*ACTIVE"), Qt::CaseInsensitive)
            == 0) {
        m_inViewport = true;
        m_sawViewport = true;
    }
}

// dxflib keeps as many vertices as the count says, the last one taking the place of
// those past it; with fewer vertices than counted, it keeps those there are. The one
// that counts too few is noted where dxflib hands it over: once it has read the pair
// that starts the next object.
void DxfCheck::checkVertexCount()
{
    if (m_inPolyline && m_vertexCount < m_vertices)
        m_shortCountPolylines.push_back(m_valueEnd);
    m_inPolyline = false;
}

void DxfCheck::checkCount(std::string_view text)
{
    long long count = -1;
    auto [begin, end] = numberText(text);
    const auto [stop, error] = std::from_chars(begin, end, count);
    if (error == std::errc() && stop != end) {
        fail(notANumber(text));
        return;
    }
    if (count < 0 || !countFits(count)) {
        fail(DxfReader::tr("line %1: %2 is not a count the file could hold")
                 .arg(m_valueLine)
                 .arg(valueText(text)));
        return;
    }
    if (m_kind == "LWPOLYLINE")
        m_vertexCount = count;
}

// At most as many as the file has lines: counted only for a count larger than the lines
// checked so far, which few files give.
bool DxfCheck::countFits(long long count)
{
    if (count <= m_line)
        return true;
    // The lines checked are known: only those after them are counted, as the reader may
    // have given back the bytes it parsed. Past the end, the last line was checked.
    if (m_lines < 0) {
        const char* end = m_bytes.constData() + m_bytes.size();
        m_lines = m_next > m_bytes.size()
            ? m_line
            : m_line + std::count(m_bytes.constData() + m_next, end, '\n') + 1;
    }
    return count <= m_lines;
}

void DxfCheck::checkReal(std::string_view text)
{
    if (isPlainSmallNumber(text))
        return;
    double number = 0.0;
    const Real real = parseReal(text, number);
    if (real == Real::NotANumber)
        fail(notANumber(text));
    else if (real == Real::TooLarge
        || (isCoordinateCode(m_code)
            && (m_section == DxfSection::Entities || m_section == DxfSection::Blocks)
            && std::abs(number) > kLargestDxfCoordinate))
        fail(DxfReader::tr("line %1: the coordinate %2 is too large to draw")
                 .arg(m_valueLine)
                 .arg(valueText(text, text.size())));
}

// dxflib reads an integer wider than its code's into whatever it wraps to.
void DxfCheck::checkInteger(std::string_view text, long long lowest, long long highest)
{
    auto [begin, end] = numberText(text);
    long long value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (begin == end || stop != end
        || (error != std::errc() && error != std::errc::result_out_of_range))
        fail(notANumber(text));
    else if (error != std::errc() || value < lowest || value > highest)
        fail(DxfReader::tr("line %1: %2 is beyond the range of a group %3 integer (%4 to %5)")
                 .arg(m_valueLine)
                 .arg(shortText(text))
                 .arg(m_code)
                 .arg(lowest)
                 .arg(highest));
}

// dxflib reads what is not a number as some number: the file is refused instead.
QString DxfCheck::notANumber(std::string_view text) const
{
    return DxfReader::tr("line %1: \"%2\" is not a number").arg(m_valueLine).arg(valueText(text));
}

void DxfCheck::fail(const QString& error)
{
    if (m_error.isEmpty())
        m_error = error;
}

} // namespace zu::drafting
