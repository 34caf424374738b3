// How long the Polar Tracking page takes to open with a megabyte of stored
// POLARADDANG, beside the same page with ten stored angles, measured in one run.

#include "PolarTrackingTab.h"

#include "BenchHost.h"

#include <ZuxUiDialog.h>

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 11;
constexpr int kMegabyte = 1024 * 1024;

QString repeatedTo(const QString& pattern, int size)
{
    QString text;
    text.reserve(size + pattern.size());
    while (text.size() < size)
        text += pattern;
    return text;
}

// The median time of building the page (which reads its variables) and taking it down.
double openingMilliseconds(zu::Host& host, const QString& stored)
{
    host.vars().plant("POLARADDANG", stored);
    host.vars().plant("POLARMODE", 4);
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        {
            ZuxUiDialog dialog;
            PolarTrackingTab page(&dialog);
        }
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::ScratchHost scratch;
    zu::Host& host = scratch.host;

    const double ten = openingMilliseconds(host, "10;20;30;40;50;60;70;80;90;100");
    std::printf("%-44s %9.2f ms\n", "ten stored angles", ten);
    const struct {
        const char* name;
        QString text;
    } large[] = {
        { "1 MB of angles, empty and unreadable tokens", repeatedTo("12;;abc;7;", kMegabyte) },
        { "1 MB of unreadable tokens", repeatedTo("zz;", kMegabyte) },
    };
    for (const auto& c : large) {
        const double ms = openingMilliseconds(host, c.text);
        std::printf("%-44s %9.2f ms  %7.1f x ten angles\n", c.name, ms, ms / ten);
    }
    return 0;
}
