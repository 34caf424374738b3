// Opening a drawing of 100,000 lines in zuhost and showing it, beside dxflib's own read of
// the same file, and a repaint of the view at that size; run by hand (CTest does not run
// it). Each row is the median of a few runs; the exit status is 1 when a goal is missed:
// the open within 3 times dxflib's read, a full repaint under 16 ms.
//
//   cmake --build <build> --target bench_dxf && <build>/bench/bench_dxf

#include "BenchDrawing.h"
#include "BenchTiming.h"
#include "DrawingView.h"
#include "DxfWriter.h"
#include "FileCommands.h"
#include "Host.h"
#include "ViewTransform.h"

#include "dl_creationadapter.h"
#include "dl_dxf.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace dr = zu::drafting;

namespace {

constexpr int kLines = 100000;
constexpr double kSide = 10000.0; // the drawing's extent, drawing units
constexpr int kRuns = 5;
constexpr int kRepaints = 40;
constexpr double kOpenGoal = 3.0; // times dxflib's read
constexpr double kRepaintGoalMilliseconds = 16.0;
const QSize kViewSize(1000, 700);

double median(const std::vector<double>& sorted)
{
    return sorted[sorted.size() / 2];
}

// Lines as long as a part drawing's; their make-up is printed at the scale of the
// whole drawing in view.
bool writeDrawing(const QString& path)
{
    const std::vector<QLineF> shapes = bench::partDrawingLines(kLines, kSide, 17);
    ViewTransform whole;
    whole.fit(QRectF(0, 0, kSide, kSide), ViewTransform::pixelArea(QRect(QPoint(), kViewSize)));
    bench::printMakeUp(shapes, whole.scale());
    std::vector<dr::Entity> lines;
    lines.reserve(shapes.size());
    for (const QLineF& line : shapes)
        lines.push_back({ 0, dr::Line { line.p1(), line.p2() }, {}, {} });
    dr::Drawing drawing;
    drawing.addAll(std::move(lines));
    QString error;
    if (!dr::DxfWriter::write(path, drawing, {}, &error)) {
        std::printf("cannot write the drawing: %s\n", qPrintable(error));
        return false;
    }
    return true;
}

// dxflib alone: every line handed over and kept, as little as a reader can do.
class LineKeeper : public DL_CreationAdapter {
public:
    std::vector<DL_LineData> lines;
    void addLine(const DL_LineData& data) override { lines.push_back(data); }
};

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lines.dxf"));
    if (!writeDrawing(path))
        return 1;
    const QByteArray localPath = QFile::encodeName(path);

    zu::HostOptions options;
    options.profileDir = dir.filePath(QStringLiteral("profile"));
    zu::Host host(options);
    DrawingCommands::Prompter prompter;
    prompter.ask = [](const QString&, QString&) { return false; };
    prompter.say = [](const QString&) {};
    prompter.fail = [](const QString& line) { std::printf("%s\n", qPrintable(line)); };
    DrawingCommands commands(prompter, host.vars());
    FileCommands files(prompter, commands, host.vars());
    DrawingView view(host.vars());
    view.resize(kViewSize);
    view.setCommands(&commands);
    QImage image(kViewSize, QImage::Format_ARGB32_Premultiplied);

    // Side by side, run after run, so that both meet the same load of the machine.
    std::size_t keptByLibrary = 0;
    bool opened = true;
    std::vector<double> library;
    std::vector<double> open;
    for (int run = 0; run < kRuns; ++run) {
        library.push_back(bench::millisecondsEach(1, [&] {
            LineKeeper keeper;
            DL_Dxf dxf;
            dxf.in(localPath.toStdString(), &keeper);
            keptByLibrary = keeper.lines.size();
        })[0]);
        open.push_back(bench::millisecondsEach(1, [&] {
            opened = files.openFile(path) && opened;
            view.render(&image); // the first full paint of what was read, at its extents
        })[0]);
    }
    std::sort(library.begin(), library.end());
    std::sort(open.begin(), open.end());
    if (!opened || commands.drawing().size() != keptByLibrary) {
        std::printf("the drawing did not open whole (%zu lines, dxflib %zu)\n",
            commands.drawing().size(), keptByLibrary);
        return 1;
    }

    // The grid and the drawing painted whole, as after a zoom: at the extents,
    // and zoomed in on a tenth of the drawing's width.
    const auto repaint = bench::millisecondsEach(kRepaints, [&] {
        view.refresh(); // the scene painted whole
        view.render(&image);
    });
    const auto zoomedTo = [&](double share) {
        ViewTransform zoomed;
        zoomed.fit(QRectF(kSide * (1 - share) / 2, kSide * (1 - share) / 2, kSide * share,
                       kSide * share * 0.7),
            ViewTransform::pixelArea(QRect(QPoint(), kViewSize)));
        view.setTransform(zoomed);
        return bench::millisecondsEach(kRepaints, [&] {
            view.refresh();
            view.render(&image);
        });
    };
    const auto halfRepaint = zoomedTo(0.5);
    const auto zoomedRepaint = zoomedTo(0.1);

    const double ratio = median(open) / median(library);
    const double slowest = repaint.back();
    std::printf("%d lines, %.1f MB\n", kLines, QFile(path).size() / 1e6);
    std::printf("dxflib's read                %8.1f ms\n", median(library));
    std::printf("zuhost: open and show        %8.1f ms  x%.2f  (goal x%.0f)%s\n", median(open),
        ratio, kOpenGoal, ratio <= kOpenGoal ? "" : "  MISSED");
    std::printf("full repaint at extents      %8.2f ms  (slowest %.2f ms, goal %.0f ms)%s\n",
        median(repaint), slowest, kRepaintGoalMilliseconds,
        slowest < kRepaintGoalMilliseconds ? "" : "  MISSED");
    std::printf("full repaint, half in view   %8.2f ms  (slowest %.2f ms)\n", median(halfRepaint),
        halfRepaint.back());
    std::printf("full repaint, a tenth in view %8.2f ms  (slowest %.2f ms)\n",
        median(zoomedRepaint), zoomedRepaint.back());
    return ratio <= kOpenGoal && slowest < kRepaintGoalMilliseconds ? 0 : 1;
}
