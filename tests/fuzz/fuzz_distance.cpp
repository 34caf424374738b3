// The distance reader on any text: it refuses or reads a finite value, never more.

#include "FuzzInput.h"
#include "ZuUnits.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (const bool wide : { false, true }) {
        fuzzinput::Bytes bytes(data, size);
        const std::wstring text = bytes.text(wide);
        double value = 0.0;
        if (zu::units::parseDistance(text, value)) {
            fuzzinput::check(std::isfinite(value));
            // Blanks around the text never change what it says.
            double padded = 0.0;
            fuzzinput::check(zu::units::parseDistance(L" " + text + L"\t", padded));
            fuzzinput::check(padded == value);
        }
    }
    return 0;
}
