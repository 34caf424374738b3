#pragma once

// Values for the round-trip tests: drawn from a fixed seed so that a failure repeats.
// Half spread evenly over the magnitudes from 1e-6 to 1e6, half "round" values that
// some precision shows exactly (quarters, thousandths, whole numbers), with their
// negatives.

#include <QRandomGenerator>
#include <QString>

#include <cmath>
#include <string>
#include <vector>

namespace unitstest {

inline std::vector<double> sampleValues(int count, quint32 seed)
{
    QRandomGenerator random(seed);
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(count) * 2);
    for (int i = 0; i < count; ++i) {
        double v = std::pow(10.0, random.bounded(12.0) - 6.0);
        if (i % 2 == 1) {
            const double steps[] = { 1.0, 4.0, 16.0, 256.0, 10.0, 1000.0 };
            const double step = steps[random.bounded(6)];
            v = std::round(v * step) / step;
        }
        values.push_back(v);
        values.push_back(-v);
    }
    return values;
}

// A megabyte that runs through every byte value but zero, over and over.
inline std::wstring everyByteMegabyte()
{
    std::wstring text(std::size_t(1) << 20, L' ');
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<wchar_t>(1 + i % 255);
    return text;
}

inline QString shown(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

inline QString describe(double value)
{
    return QString::number(value, 'g', 17);
}

} // namespace unitstest
