#pragma once

// What the Dynamic Input page and its settings dialogs share. Their failed reads
// and writes go only to the assertion log, as "FALSE" at `source` and `line`.

#include <optional>

namespace DynamicInput {
bool readShort(const wchar_t* name, short& value, const wchar_t* source, int line);
bool writeShort(const wchar_t* name, short value, const wchar_t* source, int line);
// Reads the variable and writes `value` only when it differs from what was read; a
// failed read is reported at `readLine`, a failed write at `writeLine`, so the log
// tells them apart. Nothing at all when `unreadShown` holds `value`: the controls
// then still show the fallback of a read that failed while they were built.
void writeShortIfChanged(const wchar_t* name, short value, std::optional<short> unreadShown,
    const wchar_t* source, int readLine, int writeLine);
} // namespace DynamicInput
