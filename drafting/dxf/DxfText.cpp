/*
 * Converts text between the bytes of a DXF file and QString, through UTF-8, a built-in ANSI_1252
 * table or a pair of Qt converters. The constructor settles which of the three applies: an empty
 * m_codePage is UTF-8, and a name without converters is ANSI_1252. For reading, forFile chooses
 * the encoding, and decode turns bytes into text and then resolves the \U+XXXX escapes. For
 * writing, holding tries code pages against the texts. Both holds and encode ask bytesOf character
 * by character, so what holds refuses is exactly what encode escapes.
 */
#include "DxfText.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cstdio>

namespace zu::drafting {
namespace {

constexpr char kAnsi1252[] = "ANSI_1252";

// The code pages other readers of files before 2007 know, the usual one first.
const char* const kWritableCodePages[]
    = { kAnsi1252, "ANSI_1250", "ANSI_1251", "ANSI_1253", "ANSI_1254", "ANSI_1255", "ANSI_1256",
          "ANSI_1257", "ANSI_1258", "ANSI_874", "ANSI_932", "ANSI_936", "ANSI_949", "ANSI_950" };

// ANSI_1252 where it differs from Latin-1: the characters of bytes 0x80 to 0x9f (0 where
// the code page has none).
constexpr char16_t kAnsi1252High[32] = { 0x20ac, 0, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021,
    0x02c6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017d, 0, 0, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
    0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0, 0x017e, 0x0178 };

QString fromAnsi1252(const std::string& raw)
{
    QString text = QString::fromLatin1(raw);
    for (QChar& c : text) {
        // A byte the code page leaves undefined, such as 0x81, stays the control character U+0081.
        if (c.unicode() >= 0x80 && c.unicode() < 0xa0 && kAnsi1252High[c.unicode() - 0x80])
            c = QChar(kAnsi1252High[c.unicode() - 0x80]);
    }
    return text;
}

// The byte of ANSI_1252 for the character; 0 where the code page has none.
char toAnsi1252(char16_t c)
{
    if ((c >= 0x20 && c < 0x7f) || (c >= 0xa0 && c <= 0xff))
        return char(c);
    for (int i = 0; i < 32; ++i) {
        // Zeros in the table mark gaps, and the lower bound keeps them from matching. The euro
        // sign, 0x20ac at index 0, gives byte 0x80.
        if (c >= 0x100 && kAnsi1252High[i] == c)
            return char(0x80 + i);
    }
    return 0;
}

// Four digits hold one UTF-16 unit, so a character beyond U+FFFF takes two escapes: U+1F600
// becomes \U+D83D\U+DE00, which withoutEscapes turns back into the two halves of the pair.
std::string escaped(char32_t c)
{
    std::string out;
    const auto unit = [&out](char16_t u) {
        char escape[16];
        std::snprintf(escape, sizeof escape, "\\U+%04X", unsigned(u));
        out += escape;
    };
    if (QChar::requiresSurrogates(c)) {
        unit(QChar::highSurrogate(c));
        unit(QChar::lowSurrogate(c));
    } else {
        unit(char16_t(c));
    }
    return out;
}

QString withoutEscapes(QString text)
{
    static const QRegularExpression escape(QStringLiteral("\\\\U\\+([0-9A-Fa-f]{4})"));
    QRegularExpressionMatch match;
    qsizetype from = 0;
    while ((match = escape.match(text, from)).hasMatch()) {
        const QChar c(char16_t(match.captured(1).toUShort(nullptr, 16)));
        text.replace(match.capturedStart(), match.capturedLength(), c);
        // Searching resumes after the character just put in, so a backslash that came from \U+005C
        // cannot start another escape with the text behind it.
        from = match.capturedStart() + 1;
    }
    return text;
}

// The converter's name for a code page as $DWGCODEPAGE names it ("ANSI_1251", "DOS866",
// "ISO8859-5", "BIG5", ...); empty when there is none.
QByteArray converterName(QString codePage)
{
    codePage = codePage.trimmed().toUpper();
    static const QRegularExpression numbered(QStringLiteral("^(ANSI|DOS|ISO8859)[-_]?(\\d+)$"));
    const QRegularExpressionMatch match = numbered.match(codePage);
    if (match.hasMatch()) {
        const QString family = match.captured(1);
        const QString number = match.captured(2);
        if (family == QLatin1String("ISO8859"))
            return ("ISO-8859-" + number).toLatin1();
        // DOS866 becomes IBM866, but DOS932 falls through to windows-932.
        if (family == QLatin1String("DOS") && number != QLatin1String("932"))
            return ("IBM" + number).toLatin1();
        return ("windows-" + number).toLatin1();
    }
    if (codePage == QLatin1String("BIG5"))
        return "Big5";
    if (codePage == QLatin1String("GB2312"))
        return "GB2312";
    if (codePage == QLatin1String("KSC5601"))
        return "EUC-KR";
    if (codePage == QLatin1String("MACINTOSH") || codePage == QLatin1String("MAC-ROMAN"))
        return "macintosh";
    return {};
}

} // namespace

DxfEncoding::DxfEncoding()
    : m_codePage(kAnsi1252)
{
}

DxfEncoding::DxfEncoding(std::string codePage)
    : m_codePage(std::move(codePage))
{
    if (m_codePage.empty() || m_codePage == kAnsi1252)
        return;
    const QByteArray name = converterName(QString::fromStdString(m_codePage));
    auto decoder = std::make_unique<QStringDecoder>(name.constData());
    auto encoder = std::make_unique<QStringEncoder>(name.constData());
    // Both converters must work or neither is kept, so decode and bytesOf take the same path. The
    // name is reset too, so that codePage() reports the encoding really used.
    if (name.isEmpty() || !decoder->isValid() || !encoder->isValid()) {
        m_codePage = kAnsi1252;
        return;
    }
    m_decoder = std::move(decoder);
    m_encoder = std::move(encoder);
}

// Defined here, where the converters are complete types: the header only declares them, and
// unique_ptr needs the full type to delete one.
DxfEncoding::~DxfEncoding() = default;
DxfEncoding::DxfEncoding(DxfEncoding&&) noexcept = default;
DxfEncoding& DxfEncoding::operator=(DxfEncoding&&) noexcept = default;

DxfEncoding DxfEncoding::forFile(const std::string& version, const std::string& codePage)
{
    // Versions compare as text, which works for names of equal length: "AC1015" sorts before
    // "AC1021".
    if (version >= "AC1021")
        return DxfEncoding(std::string());
    // An empty name would select UTF-8 in the constructor, so a file that names no code page gets
    // ANSI_1252 explicitly.
    return DxfEncoding(codePage.empty() ? std::string(kAnsi1252) : codePage);
}

DxfEncoding DxfEncoding::holding(const std::vector<QString>& texts)
{
    for (const char* codePage : kWritableCodePages) {
        DxfEncoding encoding { std::string(codePage) };
        // With no texts the first code page, ANSI_1252, is returned. One without a converter falls
        // back to ANSI_1252, which has already failed by then, and is passed over.
        if (std::all_of(texts.begin(), texts.end(),
                [&](const QString& text) { return encoding.holds(text); }))
            return encoding;
    }
    return DxfEncoding(std::string());
}

bool DxfEncoding::isUtf8() const
{
    return m_codePage.empty();
}

std::string DxfEncoding::codePage() const
{
    return isUtf8() ? std::string(kAnsi1252) : m_codePage;
}

QString DxfEncoding::decode(const std::string& raw) const
{
    if (isUtf8())
        return withoutEscapes(QString::fromUtf8(raw));
    if (!m_decoder)
        return withoutEscapes(fromAnsi1252(raw));
    // The converter keeps state between calls, even in this const method: a text cut inside a
    // multi-byte character would otherwise spoil the start of the next.
    m_decoder->resetState();
    return withoutEscapes(m_decoder->decode(QByteArrayView(raw.data(), qsizetype(raw.size()))));
}

bool DxfEncoding::holds(const QString& text) const
{
    const QList<uint> characters = text.toUcs4();
    return std::all_of(characters.begin(), characters.end(),
        [this](uint c) { return !bytesOf(char32_t(c)).empty(); });
}

// The character's bytes in the encoding; none where it has none, or for a control
// character, which would break the line it stands in.
std::string DxfEncoding::bytesOf(char32_t c) const
{
    if (c < 0x20 || c == 0x7f)
        return {};
    if (c < 0x80 || isUtf8())
        return QString::fromUcs4(&c, 1).toStdString();
    if (!m_encoder) {
        // The range is checked before the cast, which would cut U+120AC down to 0x20ac and write a
        // euro sign.
        const char byte = c <= 0xffff ? toAnsi1252(char16_t(c)) : 0;
        return byte ? std::string(1, byte) : std::string();
    }
    // Clears the error of an earlier character, so that hasError speaks for this one alone.
    m_encoder->resetState();
    const QByteArray bytes = m_encoder->encode(QString::fromUcs4(&c, 1));
    return m_encoder->hasError() ? std::string() : bytes.toStdString();
}

std::string DxfEncoding::encode(const QString& text) const
{
    std::string out;
    for (const char32_t c : text.toUcs4()) {
        const std::string bytes = bytesOf(c);
        out += bytes.empty() ? escaped(c) : bytes;
    }
    return out;
}

} // namespace zu::drafting
