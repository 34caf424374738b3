// Opening a drawing of 100,000 and of 1,000,000 lines in zuhost, beside dxflib's own read
// of the same file, each side in a fresh process of its own, and a repaint of the view at
// 100,000; run by hand (CTest does not run it). Each row is the median of a few runs; the
// exit status is 1 when a goal is missed: the open within 1.15 times dxflib's read, a full
// repaint under 16 ms.
//
//   cmake --build <build> --target bench_dxf && taskset -c 13 <build>/bench/bench_dxf
//
// `bench_dxf library|read|open <file>` are the runs it starts: each prints its
// milliseconds.

#include "BenchDrawing.h"
#include "BenchTiming.h"
#include "DrawingView.h"
#include "DxfReader.h"
#include "DxfWriter.h"
#include "FileCommands.h"
#include "Host.h"
#include "ViewTransform.h"

#include "dl_creationadapter.h"
#include "dl_dxf.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace dr = zu::drafting;

namespace {

constexpr int kSizes[] = { 100000, 1000000 };
constexpr double kSide = 10000.0; // the drawing's extent, drawing units
constexpr int kRuns = 5;
constexpr int kRepaints = 40;
constexpr double kOpenGoal = 1.15; // times dxflib's read
constexpr double kRepaintGoalMilliseconds = 16.0;
const QSize kViewSize(1000, 700);

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Lines as long as a part drawing's; their make-up is printed at the scale of the
// whole drawing in view.
bool writeDrawing(const QString& path, int count)
{
    const std::vector<QLineF> shapes = bench::partDrawingLines(count, kSide, 17);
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

// A host as the window has it, without a window: its commands and a view of the drawing.
struct Session {
    explicit Session(const QString& profileDir)
        : host(options(profileDir))
        , commands(prompter(), host.vars())
        , files(prompter(), commands, host.vars())
        , view(host.vars())
    {
        view.resize(kViewSize);
        view.setCommands(&commands);
    }

    static zu::HostOptions options(const QString& profileDir)
    {
        zu::HostOptions options;
        options.profileDir = profileDir;
        return options;
    }
    static DrawingCommands::Prompter prompter()
    {
        DrawingCommands::Prompter prompter;
        prompter.ask = [](const QString&, QString&) { return false; };
        prompter.say = [](const QString&) {};
        prompter.fail = [](const QString& line) { std::printf("%s\n", qPrintable(line)); };
        return prompter;
    }

    zu::Host host;
    DrawingCommands commands;
    FileCommands files;
    DrawingView view;
};

// One run in this process: the milliseconds of dxflib's read, of the host's reader alone
// (the file checked and parsed, no drawing built), or of the host's open (read, drawing
// and index built, the view framed) and of the first paint after it; the count of lines.
int runOne(const QString& what, const QString& path)
{
    if (what == QLatin1String("library")) {
        LineKeeper keeper;
        const double ms = bench::millisecondsEach(1, [&] {
            DL_Dxf dxf;
            dxf.in(QFile::encodeName(path).toStdString(), &keeper);
        })[0];
        std::printf("%.3f 0 %zu\n", ms, keeper.lines.size());
        return 0;
    }
    if (what == QLatin1String("read")) {
        dr::DxfReadResult read;
        const double ms = bench::millisecondsEach(1, [&] { read = dr::DxfReader::read(path); })[0];
        std::printf("%.3f 0 %zu\n", ms, read.content.model.size());
        return read.ok ? 0 : 1;
    }
    QTemporaryDir dir;
    Session session(dir.filePath(QStringLiteral("profile")));
    bool opened = false;
    const double ms = bench::millisecondsEach(1, [&] { opened = session.files.openFile(path); })[0];
    QImage image(kViewSize, QImage::Format_ARGB32_Premultiplied);
    const double paint = bench::millisecondsEach(1, [&] { session.view.render(&image); })[0];
    std::printf("%.3f %.3f %zu\n", ms, paint, opened ? session.commands.drawing().size() : 0);
    return opened ? 0 : 1;
}

struct Run {
    double ms = 0.0;
    double paint = 0.0;
    std::size_t lines = 0;
};

bool runFresh(const QString& what, const QString& path, Run& run)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), { what, path });
    if (!child.waitForFinished(-1) || child.exitCode() != 0) {
        std::printf("the %s run failed: %s\n", qPrintable(what), child.readAll().constData());
        return false;
    }
    return std::sscanf(child.readAllStandardOutput().constData(), "%lf %lf %zu", &run.ms,
               &run.paint, &run.lines)
        == 3;
}

// Fresh processes side by side, run after run, so that both meet the same load of the
// machine; false when a goal is missed or a run failed.
bool compareOpen(const QString& path, int count)
{
    std::vector<double> library;
    std::vector<double> read;
    std::vector<double> open;
    std::vector<double> paint;
    for (int i = 0; i < kRuns; ++i) {
        Run bare;
        Run reader;
        Run host;
        if (!runFresh(QStringLiteral("library"), path, bare)
            || !runFresh(QStringLiteral("read"), path, reader)
            || !runFresh(QStringLiteral("open"), path, host))
            return false;
        if (bare.lines != std::size_t(count) || reader.lines != bare.lines
            || host.lines != bare.lines) {
            std::printf("the drawing did not open whole (%zu and %zu lines, dxflib %zu)\n",
                reader.lines, host.lines, bare.lines);
            return false;
        }
        library.push_back(bare.ms);
        read.push_back(reader.ms);
        open.push_back(host.ms);
        paint.push_back(host.paint);
    }
    const double ratio = median(open) / median(library);
    std::printf("%d lines, %.1f MB, medians of %d fresh processes each\n", count,
        QFile(path).size() / 1e6, kRuns);
    std::printf("dxflib's read                %8.1f ms\n", median(library));
    std::printf("zuhost: read, no drawing     %8.1f ms  x%.2f\n", median(read),
        median(read) / median(library));
    std::printf("zuhost: open, no paint       %8.1f ms  x%.2f  (goal x%.2f)%s\n", median(open),
        ratio, kOpenGoal, ratio <= kOpenGoal ? "" : "  MISSED");
    std::printf("first paint after it         %8.1f ms\n", median(paint));
    return ratio <= kOpenGoal;
}

// The grid and the drawing painted whole, as after a zoom: at the extents, and zoomed in
// on half and a tenth of the drawing's width.
bool repaints(const QString& path)
{
    QTemporaryDir dir;
    Session session(dir.filePath(QStringLiteral("profile")));
    if (!session.files.openFile(path))
        return false;
    DrawingView& view = session.view;
    QImage image(kViewSize, QImage::Format_ARGB32_Premultiplied);
    const auto repaint = [&] {
        return bench::millisecondsEach(kRepaints, [&] {
            view.refresh(); // the scene painted whole
            view.render(&image);
        });
    };
    const auto zoomedTo = [&](double share) {
        ViewTransform zoomed;
        zoomed.fit(QRectF(kSide * (1 - share) / 2, kSide * (1 - share) / 2, kSide * share,
                       kSide * share * 0.7),
            ViewTransform::pixelArea(QRect(QPoint(), kViewSize)));
        view.setTransform(zoomed);
        return repaint();
    };
    view.render(&image);
    const auto whole = repaint();
    const auto half = zoomedTo(0.5);
    const auto tenth = zoomedTo(0.1);
    const double slowest = whole.back();
    std::printf("full repaint at extents      %8.2f ms  (slowest %.2f ms, goal %.0f ms)%s\n",
        median(whole), slowest, kRepaintGoalMilliseconds,
        slowest < kRepaintGoalMilliseconds ? "" : "  MISSED");
    std::printf(
        "full repaint, half in view   %8.2f ms  (slowest %.2f ms)\n", median(half), half.back());
    std::printf(
        "full repaint, a tenth in view %8.2f ms  (slowest %.2f ms)\n", median(tenth), tenth.back());
    return slowest < kRepaintGoalMilliseconds;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3)
        return runOne(args[1], args[2]);

    QTemporaryDir dir;
    bool met = true;
    for (const int count : kSizes) {
        const QString path = dir.filePath(QStringLiteral("lines%1.dxf").arg(count));
        if (!writeDrawing(path, count))
            return 1;
        met = compareOpen(path, count) && met;
        if (count == kSizes[0])
            met = repaints(path) && met;
        QFile::remove(path);
        std::fflush(stdout);
    }
    return met ? 0 : 1;
}
