// The memory a drawing holds, per object, for each kind a drawing is mostly made of: a file
// of N objects of one kind is opened in a fresh process, whose peak resident size, less that
// of the same process opening an empty drawing, is divided by N. Run by hand (CTest does not
// run it); the exit status is 1 when lines take more than 200 bytes each at 1,000,000.
//
//   cmake --build <build> --target bench_memory && <build>/bench/bench_memory [count]
//   <build>/bench/bench_memory --write <kind> <count> <file.dxf>   # the file alone
//
// Two ways in, each in its own process:
// - open: the host's OPEN, as a person runs it (the file read whole, its objects going into
//   the drawing as they are parsed, the view's first paint at the extents);
// - loader: the same objects appended one by one into the drawing's Loader, and the same
//   first paint; no file is read.

#include "BenchDrawing.h"
#include "DrawingView.h"
#include "DxfWriter.h"
#include "FileCommands.h"
#include "Host.h"
#include "ViewTransform.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace dr = zu::drafting;

namespace {

constexpr int kDefaultCount = 1000000;
constexpr double kSide = 10000.0;
constexpr double kLineGoalBytes = 200.0;
const QSize kViewSize(1000, 700);

const char* const kKinds[] = { "lines", "arcs", "polylines", "texts", "inserts" };

// The layers the objects lie on, each name made once and shared, as a reader that shares
// repeated texts gives them.
const std::vector<QString>& layerNames()
{
    static const std::vector<QString> names { QStringLiteral("0"), QStringLiteral("outline"),
        QStringLiteral("hidden"), QStringLiteral("centre"), QStringLiteral("dimensions") };
    return names;
}

dr::DrawingTables tables()
{
    dr::DrawingTables out;
    for (const QString& name : layerNames())
        out.layers.push_back(dr::Layer { name });
    // A bolt seen from above: its head, its shank's circle and a cross of centre lines.
    dr::Block bolt { QStringLiteral("bolt") };
    const double r = 8.0;
    for (const QLineF& edge :
        { QLineF(-r, -r, r, -r), QLineF(r, -r, r, r), QLineF(r, r, -r, r), QLineF(-r, r, -r, -r),
            QLineF(-1.5 * r, 0, 1.5 * r, 0), QLineF(0, -1.5 * r, 0, 1.5 * r) })
        bolt.entities.push_back(dr::Entity { 0, dr::Line { edge.p1(), edge.p2() }, {}, {} });
    bolt.entities.push_back(dr::Entity { 0, dr::Circle { { 0, 0 }, 0.6 * r }, {}, {} });
    out.blocks.push_back(bolt);
    return out;
}

// Gives `count` objects of the kind, the same ones for the same kind and count.
void makeObjects(const QString& kind, int count, const std::function<void(dr::Entity)>& take)
{
    std::mt19937 random(23);
    std::uniform_real_distribution<double> where(0.0, kSide);
    std::uniform_real_distribution<double> turn(0.0, 2.0 * M_PI);
    std::lognormal_distribution<double> share(std::log(0.01), 1.0);
    const auto layer = [&] { return layerNames()[random() % layerNames().size()]; };
    const auto place = [&] { return QPointF(where(random), where(random)); };
    if (kind == QLatin1String("lines")) {
        bench::forEachPartDrawingLine(count, kSide, 17, [&](const QLineF& line) {
            take(dr::Entity { 0, dr::Line { line.p1(), line.p2() }, layer(), {} });
        });
    } else if (kind == QLatin1String("arcs")) {
        for (int i = 0; i < count; ++i) {
            const double start = turn(random);
            take(dr::Entity { 0,
                dr::Arc {
                    place(), std::min(0.25, share(random)) * kSide, start, start + turn(random) },
                layer(), {} });
        }
    } else if (kind == QLatin1String("polylines")) {
        // Six vertices each, the outline of a small part: straight but for one round corner.
        for (int i = 0; i < count; ++i) {
            dr::Polyline polyline;
            QPointF at = place();
            const double step = std::min(0.05, share(random)) * kSide;
            for (int v = 0; v < 6; ++v) {
                polyline.vertices.push_back(dr::Vertex { at, v == 2 ? 0.4 : 0.0 });
                at += QPointF(std::cos(v * M_PI / 3), std::sin(v * M_PI / 3)) * step;
            }
            polyline.closed = true;
            take(dr::Entity { 0, std::move(polyline), layer(), {} });
        }
    } else if (kind == QLatin1String("texts")) {
        for (int i = 0; i < count; ++i) {
            dr::Text text;
            text.text = QStringLiteral("Pos. %1").arg(i % 1000);
            text.position = place();
            text.height = 2.5;
            text.style = QStringLiteral("Standard");
            take(dr::Entity { 0, std::move(text), layer(), {} });
        }
    } else if (kind == QLatin1String("inserts")) {
        for (int i = 0; i < count; ++i) {
            dr::Insert insert;
            insert.block = QStringLiteral("bolt");
            insert.position = place();
            insert.rotation = turn(random);
            take(dr::Entity { 0, std::move(insert), layer(), {} });
        }
    }
}

const char* makeUp(const QString& kind)
{
    if (kind == QLatin1String("lines"))
        return "lines of a part drawing's lengths";
    if (kind == QLatin1String("arcs"))
        return "arcs, radius log-normal (median 1% of the side), any sweep";
    if (kind == QLatin1String("polylines"))
        return "closed lightweight polylines of 6 vertices, one bulge";
    if (kind == QLatin1String("texts"))
        return "single-line texts of 6 to 8 characters (\"Pos. 123\")";
    return "inserts of one block (6 lines and a circle), turned";
}

bool writeFile(const QString& path, const QString& kind, int count)
{
    dr::Drawing::Loader loader;
    loader.reserve(std::size_t(count));
    makeObjects(kind, count, [&](dr::Entity e) { loader.append(std::move(e)); });
    loader.setTables(tables());
    const dr::Drawing drawing = loader.finish();
    QString error;
    if (!dr::DxfWriter::write(path, drawing, {}, &error)) {
        std::printf("cannot write the drawing: %s\n", qPrintable(error));
        return false;
    }
    return true;
}

// The process's own peak, VmHWM: getrusage's ru_maxrss would count the parent's size too,
// which a child started by fork and exec takes over until its exec.
long peakKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// The child: opens the drawing one way, paints it once, prints its peak resident size (in
// kilobytes) and the number of objects it holds.
int child(int argc, char* argv[])
{
    const QString way = QString::fromLocal8Bit(argv[2]);
    const QString kind = QString::fromLocal8Bit(argv[3]);
    const int count = std::atoi(argv[4]);
    const QString path = QString::fromLocal8Bit(argv[5]);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir profile;
    zu::HostOptions options;
    options.profileDir = profile.path();
    zu::Host host(options);
    DrawingCommands::Prompter prompter;
    prompter.ask = [](const QString&, QString&) { return false; };
    prompter.say = [](const QString&) {};
    prompter.fail = [](const QString& line) { std::fprintf(stderr, "%s\n", qPrintable(line)); };
    DrawingCommands commands(prompter, host.vars());
    FileCommands files(prompter, commands, host.vars());
    DrawingView view(host.vars());
    view.resize(kViewSize);
    view.setCommands(&commands);
    QImage image(kViewSize, QImage::Format_ARGB32_Premultiplied);
    if (way == QLatin1String("open")) {
        if (!files.openFile(path))
            return 2;
    } else {
        dr::Drawing::Loader loader;
        makeObjects(kind, count, [&](dr::Entity e) { loader.append(std::move(e)); });
        loader.setTables(tables());
        commands.replaceDrawing(loader.finish(), DrawingCommands::Framing::Extents);
    }
    view.render(&image);
    std::printf("%ld %zu\n", peakKilobytes(), commands.drawing().size());
    return 0;
}

struct Peak {
    long kilobytes = -1;
    std::size_t objects = 0;
};

Peak run(const QString& way, const QString& kind, int count, const QString& path)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--child"), way, kind, QString::number(count), path });
    process.waitForFinished(-1);
    Peak peak;
    const QList<QByteArray> words = process.readAllStandardOutput().simplified().split(' ');
    if (process.exitCode() == 0 && words.size() == 2) {
        peak.kilobytes = words[0].toLong();
        peak.objects = std::size_t(words[1].toULongLong());
    }
    return peak;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 6 && qstrcmp(argv[1], "--child") == 0)
        return child(argc, argv);
    QCoreApplication app(argc, argv);
    // The file alone, for measuring another build's host on it (/usr/bin/time -v).
    if (argc == 5 && qstrcmp(argv[1], "--write") == 0)
        return writeFile(QString::fromLocal8Bit(argv[4]), QString::fromLocal8Bit(argv[2]),
                   std::atoi(argv[3]))
            ? 0
            : 1;
    const int count = argc > 1 ? std::atoi(argv[1]) : kDefaultCount;
    if (count <= 0) {
        std::printf("usage: bench_memory [objects per kind]\n");
        return 2;
    }
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("empty.dxf"));
    if (!writeFile(empty, QStringLiteral("lines"), 0))
        return 1;
    const Peak emptyOpen = run(QStringLiteral("open"), QStringLiteral("lines"), 0, empty);
    const Peak emptyLoader = run(QStringLiteral("loader"), QStringLiteral("lines"), 0, empty);
    std::printf("%d objects per kind; an empty drawing peaks at %.1f MB opened, %.1f MB "
                "through the loader\n",
        count, emptyOpen.kilobytes / 1024.0, emptyLoader.kilobytes / 1024.0);
    std::printf(
        "%-10s %10s %12s %12s  %s\n", "kind", "file MB", "open B/obj", "loader B/obj", "make-up");
    bool met = true;
    for (const char* name : kKinds) {
        const QString kind = QString::fromLatin1(name);
        const QString path = dir.filePath(kind + QStringLiteral(".dxf"));
        if (!writeFile(path, kind, count))
            return 1;
        const double megabytes = QFile(path).size() / 1e6;
        if (kind == QLatin1String("lines")) {
            ViewTransform whole;
            whole.fit(
                QRectF(0, 0, kSide, kSide), ViewTransform::pixelArea(QRect(QPoint(), kViewSize)));
            bench::printMakeUp(bench::partDrawingLines(count, kSide, 17), whole.scale());
        }
        const Peak open = run(QStringLiteral("open"), kind, count, path);
        QFile::remove(path);
        const Peak loader = run(QStringLiteral("loader"), kind, count, path);
        if (open.objects != std::size_t(count) || loader.objects != std::size_t(count)) {
            std::printf("%s: the drawing did not open whole (%zu and %zu objects)\n", name,
                open.objects, loader.objects);
            return 1;
        }
        const auto perObject = [&](const Peak& peak, const Peak& base) {
            return double(peak.kilobytes - base.kilobytes) * 1024.0 / count;
        };
        const double openBytes = perObject(open, emptyOpen);
        const double loaderBytes = perObject(loader, emptyLoader);
        std::printf("%-10s %10.1f %12.0f %12.0f  %s\n", name, megabytes, openBytes, loaderBytes,
            makeUp(kind));
        if (kind == QLatin1String("lines") && count >= kDefaultCount) {
            const bool fits = loaderBytes <= kLineGoalBytes && openBytes <= kLineGoalBytes;
            std::printf("lines: goal %.0f bytes each, through the loader %s, opened as the host "
                        "does %s\n",
                kLineGoalBytes, loaderBytes <= kLineGoalBytes ? "met" : "MISSED",
                openBytes <= kLineGoalBytes ? "met" : "MISSED");
            met = met && fits;
        }
    }
    return met ? 0 : 1;
}
