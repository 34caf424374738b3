// Speed of the units library, run by hand (CTest does not run it): formatting and
// reading in every kind, and refusing or reading a megabyte. Each line shows the
// time per call against its goal; the exit status is 1 when a goal is missed.
//
//   cmake --build <build> --target bench_units && <build>/tests/bench_units

#include "UnitsTestData.h"
#include "ZuUnits.h"

#include <chrono>
#include <cstdio>
#include <cwchar>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

using namespace zu::units;

namespace {

using Clock = std::chrono::steady_clock;

// Keeps the optimiser from dropping calls whose results go nowhere else.
volatile double g_sink = 0.0;

bool g_allMet = true;

// Runs `call` `repeats` times and reports the mean time of one of the `calls` it makes.
void measure(const char* what, int repeats, double calls, double goalMicroseconds,
    const std::function<void()>& call)
{
    call(); // warm up
    const auto start = Clock::now();
    for (int i = 0; i < repeats; ++i)
        call();
    const double micros
        = std::chrono::duration<double, std::micro>(Clock::now() - start).count() / repeats / calls;
    const bool met = micros <= goalMicroseconds;
    g_allMet = g_allMet && met;
    std::printf("%-56s %10.3f us  (goal %8.1f us)%s\n", what, micros, goalMicroseconds,
        met ? "" : "  MISSED");
}

void formatting(const std::vector<double>& values)
{
    const double perPrecision = static_cast<double>(values.size());
    const char* kinds[]
        = { "", "scientific", "decimal", "engineering", "architectural", "fractional" };
    for (int kind = 1; kind <= 5; ++kind) {
        const std::string name = std::string("format distance, ") + kinds[kind];
        measure(name.c_str(), 20, 9 * perPrecision, 5.0, [&] {
            std::wstring text;
            for (int precision = 0; precision <= 8; ++precision) {
                for (const double v : values)
                    g_sink = g_sink + (formatDistance(v, kind, precision, text) ? text.size() : 0);
            }
        });
    }
    measure("format distance, high precision, decimal from 4", 20, perPrecision, 40.0, [&] {
        std::wstring text;
        for (const double v : values)
            g_sink = g_sink + (formatDistanceHighPrecision(v, 2, 4, text) ? text.size() : 0);
    });

    const char* angleKinds[] = { "decimal degrees", "dms", "grads", "radians", "surveyor's" };
    for (int kind = 0; kind <= 4; ++kind) {
        const std::string name = std::string("format angle, ") + angleKinds[kind];
        measure(name.c_str(), 20, 9 * perPrecision, 5.0, [&] {
            std::wstring text;
            for (int precision = 0; precision <= 8; ++precision) {
                const AngleSettings settings { kind, precision, 0.5, true };
                for (const double v : values)
                    g_sink = g_sink + (formatAngle(v, settings, text) ? text.size() : 0);
            }
        });
    }
    measure("format angle, high precision, dms from 0", 20, perPrecision, 40.0, [&] {
        std::wstring text;
        const AngleSettings settings { 1, 0, 0.0, false };
        for (const double v : values)
            g_sink = g_sink + (formatAngleHighPrecision(v, settings, text) ? text.size() : 0);
    });
}

void reading()
{
    const std::wstring distances[] = { L"15.5000", L"1'-3 1/2\"", L"-10'5\"", L"1.5500E+01",
        L"102'-10.5678\"", L"2-1/4", L"1/3" };
    for (const std::wstring& text : distances) {
        const std::string name = "read distance " + std::string(text.begin(), text.end());
        measure(name.c_str(), 200000, 1, 5.0, [&] {
            double value = 0.0;
            g_sink = g_sink + (parseDistance(text, value) ? value : 0.0);
        });
    }
    const AngleSettings settings { 0, 0, 0.3, true };
    const std::wstring angles[]
        = { L"45.5042", L"45d30'15.00\"", L"50.5602g", L"0.7942r", L"N 44d29'45.00\" E", L"S45dW" };
    for (const std::wstring& text : angles) {
        const std::string name = "read angle " + std::string(text.begin(), text.end());
        measure(name.c_str(), 200000, 1, 5.0, [&] {
            double value = 0.0;
            g_sink = g_sink + (parseAngle(text, settings, value) ? value : 0.0);
        });
    }
}

// Outside input of a megabyte, taken as the host calls take it (a terminated text
// whose length is counted first): refused, or read when all but one number is blanks.
void aMegabyte()
{
    const std::size_t megabyte = 1 << 20;
    const std::wstring everyByte = unitstest::everyByteMegabyte();
    const std::wstring digits(megabyte, L'7');
    const std::wstring blanks(megabyte, L' ');
    const std::wstring padded
        = std::wstring(megabyte / 2, L' ') + L"5" + std::wstring(megabyte / 2, L'\t');
    const AngleSettings settings { 1, 0, 0.0, false };
    struct Case {
        const char* name;
        const std::wstring& text;
        bool angle;
    };
    const Case cases[] = { { "refuse a megabyte of digits as a distance", digits, false },
        { "refuse a megabyte of every byte as a distance", everyByte, false },
        { "refuse a megabyte of blanks as a distance", blanks, false },
        { "read a number in a megabyte of blanks as a distance", padded, false },
        { "refuse a megabyte of digits as an angle", digits, true },
        { "refuse a megabyte of every byte as an angle", everyByte, true },
        { "read a number in a megabyte of blanks as an angle", padded, true } };
    for (const Case& c : cases) {
        measure(c.name, 20, 1, 20000.0, [&] {
            const std::wstring_view text(c.text.c_str(), std::wcslen(c.text.c_str()));
            double value = 0.0;
            const bool read
                = c.angle ? parseAngle(text, settings, value) : parseDistance(text, value);
            g_sink = g_sink + (read ? value : -1.0);
        });
    }
}

} // namespace

int main()
{
    formatting(unitstest::sampleValues(100, 1u));
    reading();
    aMegabyte();
    std::printf(g_allMet ? "every goal met\n" : "some goals missed\n");
    return g_allMet ? 0 : 1;
}
