// The drawing units against the standard library, and the host's unit calls against
// the library calls they wrap, each timed in the same run on the same doubles. Prints
// one line per case with its ratio to the goal; exits 1 when a goal is missed.
//
//   cmake --build <build> --target bench_units && <build>/bench/bench_units

#include "BenchTiming.h"
#include "UnitsTestData.h"
#include "ZuUnits.h"

#include "Host.h"
#include "zudbapi.h"

#include <QTemporaryDir>

#include <charconv>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

using namespace zu::units;

namespace {

const std::vector<double> g_values = unitstest::sampleValues(500, 1u);

// The limit: the shortest text of each double and the double read back from it.
void standardRoundTrips()
{
    for (const double v : g_values) {
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, v).ptr;
        double back = 0.0;
        std::from_chars(text, end, back);
        bench::keep(back);
    }
}

void distanceRoundTrips(int kind, int precision, bool highPrecision)
{
    std::wstring text;
    for (const double v : g_values) {
        double back = 0.0;
        if (highPrecision)
            formatDistanceHighPrecision(v, kind, precision, text);
        else
            formatDistance(v, kind, precision, text);
        parseDistance(text, back);
        bench::keep(back);
    }
}

void angleRoundTrips(const AngleSettings& settings, bool highPrecision)
{
    std::wstring text;
    for (const double v : g_values) {
        double back = 0.0;
        if (highPrecision)
            formatAngleHighPrecision(v, settings, text);
        else
            formatAngle(v, settings, text);
        parseAngle(text, settings, back);
        bench::keep(back);
    }
}

void hostDistanceCalls()
{
    for (const double v : g_values) {
        wchar_t text[64] = {};
        double back = 0.0;
        zudbRToSHighPrecision(v, -1, text, 64);
        zudbDisToF(text, -1, &back);
        bench::keep(back);
    }
}

void hostAngleCalls()
{
    for (const double v : g_values) {
        wchar_t text[64] = {};
        double back = 0.0;
        zudbAngToSHighPrecision(v, -1, text, 64);
        zudbAngToF(text, -1, &back);
        bench::keep(back);
    }
}

const char* const kLinearKinds[]
    = { "", "scientific", "decimal", "engineering", "architectural", "fractional" };
const char* const kAngularKinds[] = { "decimal degrees", "dms", "grads", "radians", "surveyor's" };

// Every kind at every precision: the worst precision of each kind is what counts.
void roundTrips(bench::Report& report)
{
    for (int kind = 1; kind <= 5; ++kind) {
        for (int precision = 0; precision <= 8; ++precision) {
            report.throughput(
                std::string("distance ") + kLinearKinds[kind] + " at " + std::to_string(precision),
                [&] { distanceRoundTrips(kind, precision, false); }, standardRoundTrips, 0.25);
        }
        report.throughput(
            std::string("distance ") + kLinearKinds[kind] + ", high precision from 0",
            [&] { distanceRoundTrips(kind, 0, true); }, standardRoundTrips, 0.1);
    }
    for (int kind = 0; kind <= 4; ++kind) {
        for (int precision = 0; precision <= 8; ++precision) {
            const AngleSettings settings { kind, precision, 0.5, true };
            report.throughput(
                std::string("angle ") + kAngularKinds[kind] + " at " + std::to_string(precision),
                [&] { angleRoundTrips(settings, false); }, standardRoundTrips, 0.25);
        }
        const AngleSettings settings { kind, 0, 0.5, true };
        report.throughput(
            std::string("angle ") + kAngularKinds[kind] + ", high precision from 0",
            [&] { angleRoundTrips(settings, true); }, standardRoundTrips, 0.1);
    }
}

// The host calls in the drawing's current units (the defaults: decimal at 4, decimal
// degrees at 0) against the library calls with the same settings.
void hostCalls(bench::Report& report)
{
    QTemporaryDir profile;
    zu::HostOptions options;
    options.profileDir = profile.path();
    zu::Host host(options);
    report.slowdown(
        "host calls, distance: zudbRToSHighPrecision + zudbDisToF", hostDistanceCalls,
        [] { distanceRoundTrips(2, 4, true); }, 1.5);
    report.slowdown(
        "host calls, angle: zudbAngToSHighPrecision + zudbAngToF", hostAngleCalls,
        [] {
            angleRoundTrips(AngleSettings { 0, 0, 0.0, false }, true);
        },
        1.5);
}

// Outside input of a megabyte, taken as the host calls take it (a terminated text whose
// length is counted first): refused, or read when all but one number is blanks, in
// linear time: within 50 times the cost of counting its length (a reader that went
// back over the text for each character would take some 100,000 times as long).
void aMegabyte(bench::Report& report)
{
    const std::size_t megabyte = 1 << 20;
    const std::wstring everyByte = unitstest::everyByteMegabyte();
    const std::wstring digits(megabyte, L'7');
    const std::wstring padded
        = std::wstring(megabyte / 2, L' ') + L"5" + std::wstring(megabyte / 2, L'\t');
    const AngleSettings settings { 1, 0, 0.0, false };
    struct Case {
        const char* name;
        const std::wstring& text;
        bool angle;
    };
    const Case cases[] = { { "a megabyte of digits, refused as a distance", digits, false },
        { "a megabyte of every byte, refused as a distance", everyByte, false },
        { "a number in a megabyte of blanks, read as a distance", padded, false },
        { "a megabyte of digits, refused as an angle", digits, true },
        { "a number in a megabyte of blanks, read as an angle", padded, true } };
    for (const Case& c : cases) {
        const auto counted = [&c] { bench::keep(double(std::wcslen(c.text.c_str()))); };
        const auto taken = [&c, &settings] {
            const std::wstring_view text(c.text.c_str(), std::wcslen(c.text.c_str()));
            double value = 0.0;
            const bool read
                = c.angle ? parseAngle(text, settings, value) : parseDistance(text, value);
            bench::keep(read ? value : -1.0);
        };
        report.slowdown(std::string(c.name) + ", against counting it", taken, counted, 50.0);
    }
}

} // namespace

int main()
{
    bench::Report report;
    roundTrips(report);
    hostCalls(report);
    aMegabyte(report);
    return report.finish();
}
