#pragma once

// How a group's value reads as a number, for the byte check and the reader alike.

#include <string>
#include <utility>

namespace zu::drafting {

// The number's characters: without the blanks some writers pad values with, and without
// a leading '+', which from_chars does not take.
inline std::pair<const char*, const char*> numberText(const std::string& text)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin != end && (*begin == ' ' || *begin == '\t'))
        ++begin;
    while (end != begin && (end[-1] == ' ' || end[-1] == '\t'))
        --end;
    if (begin != end && *begin == '+')
        ++begin;
    return { begin, end };
}

inline bool isRealCode(long code)
{
    return (code >= 10 && code <= 59) || (code >= 110 && code <= 149)
        || (code >= 210 && code <= 239) || (code >= 460 && code <= 469)
        || (code >= 1010 && code <= 1059);
}

inline bool isCoordinateCode(long code)
{
    return code >= 10 && code <= 39;
}

} // namespace zu::drafting
