/*
 * Converts DXF strings between the file's bytes and QString. Decoding turns all bytes into
 * characters first and resolves the escapes afterwards; encoding goes character by character and
 * escapes what has no byte. Both directions share one table, read by index when decoding and
 * searched by value when encoding.
 */
#include "DxfText.h"

#include <QRegularExpression>

#include <cstdio>

namespace zu::drafting {
namespace {

// ANSI_1252 where it differs from Latin-1: the characters of bytes 0x80 to 0x9f (0 where
// the code page has none).
constexpr char16_t kAnsi1252High[32] = { 0x20ac, 0, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021,
    0x02c6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017d, 0, 0, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
    0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0, 0x017e, 0x0178 };

QString fromAnsi1252(const std::string& raw)
{
    QString text = QString::fromLatin1(raw);
    for (QChar& c : text) {
        if (c.unicode() >= 0x80 && c.unicode() < 0xa0 && kAnsi1252High[c.unicode() - 0x80])
            c = QChar(kAnsi1252High[c.unicode() - 0x80]);
    }
    return text;
}

// The byte of ANSI_1252 for the character; 0 where the code page has none.
char toAnsi1252(char16_t c)
{
    // Control characters fall through to 0 and so become escapes: a line feed is written as
    // \U+000A and cannot split the value's line.
    if ((c >= 0x20 && c < 0x7f) || (c >= 0xa0 && c <= 0xff))
        return char(c);
    for (int i = 0; i < 32; ++i) {
        // The lower bound keeps U+0000 from matching the table's empty entries, which would give
        // it byte 0x81.
        if (c >= 0x100 && kAnsi1252High[i] == c)
            return char(0x80 + i);
    }
    return 0;
}

} // namespace

QString decodeDxfText(const std::string& raw, bool utf8)
{
    QString text = utf8 ? QString::fromUtf8(raw) : fromAnsi1252(raw);
    static const QRegularExpression escape(QStringLiteral("\\\\U\\+([0-9A-Fa-f]{4})"));
    QRegularExpressionMatch match;
    qsizetype from = 0;
    while ((match = escape.match(text, from)).hasMatch()) {
        const QChar c(char16_t(match.captured(1).toUShort(nullptr, 16)));
        text.replace(match.capturedStart(), match.capturedLength(), c);
        // Continues after the new character, so a decoded backslash starts no second escape:
        // \U+005CU+0041 gives the text \U+0041, not A.
        from = match.capturedStart() + 1;
    }
    return text;
}

std::string encodeDxfText(const QString& text)
{
    std::string out;
    // Goes by UTF-16 units: U+1F600 becomes \U+D83D\U+DE00, and decoding puts the two halves side
    // by side again.
    for (const QChar c : text) {
        if (const char byte = toAnsi1252(c.unicode())) {
            out += byte;
        } else {
            char escape[16];
            std::snprintf(escape, sizeof escape, "\\U+%04X", unsigned(c.unicode()));
            out += escape;
        }
    }
    return out;
}

} // namespace zu::drafting
