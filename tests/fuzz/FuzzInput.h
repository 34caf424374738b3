#pragma once

// Turns a fuzzer's bytes into what the units readers and formatters take.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace fuzzinput {

// Stops the run so that the fuzzer records the input.
inline void check(bool condition)
{
    if (!condition)
        std::abort();
}

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    std::uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }

    double real()
    {
        std::uint8_t raw[sizeof(double)] = {};
        for (std::uint8_t& b : raw)
            b = byte();
        double value = 0.0;
        std::memcpy(&value, raw, sizeof value);
        return value;
    }

    // The rest, one character per byte (every Latin-1 character), or one per two
    // bytes when `wide`, which reaches characters beyond.
    std::wstring text(bool wide)
    {
        std::wstring out;
        while (m_pos < m_size) {
            wchar_t c = byte();
            if (wide)
                c = static_cast<wchar_t>(c | (byte() << 8));
            out += c;
        }
        return out;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

} // namespace fuzzinput
