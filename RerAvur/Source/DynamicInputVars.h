#pragma once

// What the Dynamic Input page and its settings dialogs share. Their failed reads
// and writes go only to the assertion log, as "FALSE" at `source` and `line`.

namespace DynamicInput {
bool readShort(const wchar_t* name, short& value, const wchar_t* source, int line);
bool writeShort(const wchar_t* name, short value, const wchar_t* source, int line);
// Reads the variable and writes `value` only when it differs from what was read.
void writeShortIfChanged(const wchar_t* name, short value, const wchar_t* source, int line);
} // namespace DynamicInput
