#pragma once

// Text in DXF files: names and strings arrive as the file's bytes, UTF-8 from 2007 on and
// in the code page before, with \U+XXXX escapes for what the code page lacks.

#include <QString>

#include <string>

namespace zu::drafting {

// Older files are read in ANSI_1252, the usual code page, whatever $DWGCODEPAGE says.
QString decodeDxfText(const std::string& raw, bool utf8);
// For the R12 files the host writes (ANSI_1252): what the code page has as its byte, every
// other character as a \U+XXXX escape.
std::string encodeDxfText(const QString& text);

} // namespace zu::drafting
