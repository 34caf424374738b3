#pragma once

// Text in DXF files: names and strings arrive as the file's bytes, UTF-8 from 2007 on and
// in the code page that $DWGCODEPAGE names before, with \U+XXXX escapes for what the code
// page lacks. The host holds them as UTF-8.

#include <QString>

#include <memory>
#include <string>
#include <vector>

class QStringDecoder;
class QStringEncoder;

namespace zu::drafting {

class DxfEncoding {
public:
    DxfEncoding(); // ANSI_1252, the usual code page
    ~DxfEncoding();
    DxfEncoding(DxfEncoding&&) noexcept;
    DxfEncoding& operator=(DxfEncoding&&) noexcept;

    // The encoding of a file: UTF-8 from its version AC1021 on, else its code page; a code
    // page the host does not know reads as ANSI_1252, as other readers take it.
    static DxfEncoding forFile(const std::string& version, const std::string& codePage);
    // For writing: the first of the code pages other readers know that holds every one of
    // the texts, or UTF-8 when none does.
    static DxfEncoding holding(const std::vector<QString>& texts);

    bool isUtf8() const;
    std::string codePage() const; // as $DWGCODEPAGE names it; ANSI_1252 beside UTF-8

    // Every character has its bytes: none needs an escape.
    bool holds(const QString& text) const;

    QString decode(const std::string& raw) const;
    // What the encoding lacks, as a \U+XXXX escape.
    std::string encode(const QString& text) const;

private:
    explicit DxfEncoding(std::string codePage);
    std::string bytesOf(char32_t c) const;

    std::string m_codePage; // empty for UTF-8
    std::unique_ptr<QStringDecoder> m_decoder; // none for ANSI_1252 and UTF-8
    std::unique_ptr<QStringEncoder> m_encoder;
};

} // namespace zu::drafting
