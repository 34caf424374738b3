#pragma once

// What the Dynamic Input page and its settings dialogs share. Their failed reads
// and writes go only to the assertion log, as "FALSE" at `source` and `line`.

#include <optional>

namespace DynamicInput {
bool readShort(const wchar_t* name, short& value, const wchar_t* source, int line);
bool writeShort(const wchar_t* name, short value, const wchar_t* source, int line);
// What the controls give for a variable they do not show as stored, when they were
// built: its read failed, or they cannot show its value. None when they show it.
std::optional<short> unshown(bool read, short stored, short shown);
// Reads the variable and writes `value` only when it differs from what was read; a
// failed read is reported at `readLine`, a failed write at `writeLine`, so the log
// tells them apart. Nothing at all when `unshown` holds `value`: the controls then
// still give what they gave for a variable they could not show, which stays as stored.
void writeShortIfChanged(const wchar_t* name, short value, std::optional<short> unshown,
    const wchar_t* source, int readLine, int writeLine);
} // namespace DynamicInput
