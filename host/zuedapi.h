#pragma once

// Editor services of the host: system variables, the command-line prompt, help,
// the main window, colours, the dialog exit status and the assertion report.

#include "ZuExport.h"

#include <cstddef>
#include <cstdint>

// Result-type codes of a ResultBuffer.
enum ZuResultType : short {
    RTREAL = 5001,  // double
    RTPOINT = 5002, // point of three doubles (X and Y used)
    RTSHORT = 5003, // signed 16-bit integer
    RTSTR = 5005    // zero-terminated wide string
};

// Status codes of the host calls.
enum ZuStatus : int {
    RTNORM = 5100,   // success
    RTERROR = -5001, // the call failed (bad argument, unknown name, refused value)
    RTCAN = -5002,   // cancelled by the user
    RTREJ = -5003,   // rejected: wrong type code, read-only variable
    RTINVALID = -5004 // value out of the accepted range
};

struct ResultBuffer {
    ResultBuffer* rbnext = nullptr; // always null
    short restype = 0;
    union {
        double rreal;
        double rpoint[3];
        short rint;
        wchar_t* rstring;
    } resval = {};
};

// Colour settings of the host; 32-bit colour words, red in the lowest byte.
// Entries 0 and 1 are the model and layout backgrounds, 41 and 42 the tooltip
// borders, 46 and 47 the tooltip colours.
constexpr int kZuColorEntryCount = 48;
struct ZuColorSettings {
    std::uint32_t entries[kZuColorEntryCount];
};

// Reads a system variable. On RTNORM a RTSTR value is a new malloc'ed copy that the
// caller releases with free(). Null name or buffer, unknown name: RTERROR.
ZUHOST_EXPORT int zuedGetVar(const wchar_t* name, ResultBuffer* result) noexcept;

// Writes a system variable; a RTSTR value is copied. Unknown name, null arguments:
// RTERROR; wrong type or read-only: RTREJ; out of range: RTINVALID. A refused write
// changes nothing.
ZUHOST_EXPORT int zuedSetVar(const wchar_t* name, const ResultBuffer* value) noexcept;

// Shows the host's help on a topic (null or empty: the help's start page).
ZUHOST_EXPORT int zuedHelp(const wchar_t* helpFile, const wchar_t* topic, int command) noexcept;

// Asks on the command line. The reply is cut to fit replySize characters including
// the terminator. RTCAN when the user escapes or the input ends.
ZUHOST_EXPORT int zuedGetString(int allowSpaces, const wchar_t* prompt, wchar_t* reply,
                                std::size_t replySize) noexcept;
template <std::size_t N>
int zuedGetString(int allowSpaces, const wchar_t* prompt, wchar_t (&reply)[N]) noexcept
{
    return zuedGetString(allowSpaces, prompt, reply, N);
}

// Writes a text on the command line, where the host's own messages go. Null or
// too long a text: RTERROR.
ZUHOST_EXPORT int zuedPrompt(const wchar_t* text) noexcept;

// The main window's native handle, for QWidget::find; 0 when there is none.
ZUHOST_EXPORT std::uintptr_t pokw_mirlMainWnd() noexcept;

ZUHOST_EXPORT int zuedGetCurrentColors(ZuColorSettings* settings) noexcept;

// Sets DIASTAT, the exit status of the last dialog (1 OK, 0 Cancel).
ZUHOST_EXPORT int SetDiastat(int status) noexcept;

// Writes one line with condition, source and line to the host's log and returns.
ZUHOST_EXPORT void zuutAssertMessage(const wchar_t* condition, const wchar_t* source, int line,
                                     const wchar_t* message) noexcept;
