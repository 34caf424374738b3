// The view's picture of a drawing file beside python3-ezdxf's own picture of it: where
// one shows ink, the other shows ink within a few pixels.

#include "DrawingCommands.h"
#include "DrawingView.h"
#include "dxf/DxfReader.h"

#include <TestHost.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <vector>

namespace dr = zu::drafting;

namespace {

// At 2000 by 1400 pixels and 100 by 70 drawing units, both sides share the ratio 10:7, so one
// scale of about 20 pixels a unit serves both axes. Change one of the two constants and the other
// must follow.
const QSize kPicture(2000, 1400);
const QRectF kShown(QPointF(-10, -55), QPointF(90, 15)); // of the every-kind fixture
constexpr int kNear = 3; // pixels

// Pixels that differ from the picture's background (its most common colour).
std::vector<bool> inkOf(const QImage& picture)
{
    // In RGB32 each pixel is one QRgb, which the cast of the scan line below relies on.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    // The bottom right pixel is taken as the background, so the shown region must leave that
    // corner free of ink.
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    std::vector<bool> ink(std::size_t(image.width() * image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = row[x];
            // The three channel differences are summed, from 0 to 765. A faint edge 20 off in each
            // channel gives 60 and is no ink; 61 is.
            const int d = std::abs(qRed(c) - qRed(background))
                + std::abs(qGreen(c) - qGreen(background)) + std::abs(qBlue(c) - qBlue(background));
            ink[std::size_t(y * image.width() + x)] = d > 60;
        }
    }
    return ink;
}

// The ink grown by `reach` pixels along one axis: `length` pixels a line, `step` apart in
// the array, the lines `stride` apart.
std::vector<bool> grownAlong(
    const std::vector<bool>& ink, int length, int lines, int step, int stride, int reach)
{
    // The result goes to its own array: grown in place, new ink would be read again and spread
    // along the whole line.
    std::vector<bool> out(ink.size());
    for (int line = 0; line < lines; ++line) {
        for (int at = 0; at < length; ++at) {
            bool any = false;
            // The window is cut off at the ends of the line, so ink never wraps into the next one:
            // with a reach of 3, position 1 looks at 0 to 4.
            for (int d = std::max(0, at - reach); d <= std::min(length - 1, at + reach) && !any;
                 ++d)
                any = ink[std::size_t(line * stride + d * step)];
            out[std::size_t(line * stride + at * step)] = any;
        }
    }
    return out;
}

// The ink grown by `reach` pixels each way.
std::vector<bool> grown(const std::vector<bool>& ink, int width, int height, int reach)
{
    // Growing the rows and then growing that result down the columns fills a square, 7 by 7 pixels
    // for a reach of 3, with at most 14 reads a pixel instead of 49. The second call swaps length
    // and lines, and step and stride.
    const std::vector<bool> across = grownAlong(ink, width, height, 1, width, reach);
    return grownAlong(across, height, width, width, 1, reach);
}

// One direction of the comparison only: swapping the two pictures gives another result.
struct Coverage {
    double share = 1.0; // of all ink
    QString worst; // the tiles of much ink with the least near the other's
};

// How much of `ink` lies near `other`, overall and in tiles of 100 pixels.
Coverage coverage(
    const std::vector<bool>& ink, const std::vector<bool>& other, int width, int height)
{
    const std::vector<bool> near = grown(other, width, height, kNear);
    constexpr int tile = 100;
    // Rounded up, so that a partial tile at the edge counts too: 2000 pixels give 20 columns, 2001
    // would give 21.
    const int columns = (width + tile - 1) / tile;
    const int rows = (height + tile - 1) / tile;
    std::vector<int> inked(std::size_t(columns * rows)), met(inked.size());
    long total = 0, matched = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t i = std::size_t(y * width + x);
            if (!ink[i])
                continue;
            // With 20 columns, pixel (250, 130) falls in tile 1 * 20 + 2 = 22, which is reported
            // by its top left corner (200, 100).
            const std::size_t t = std::size_t(y / tile * columns + x / tile);
            ++inked[t];
            ++total;
            if (near[i]) {
                ++met[t];
                ++matched;
            }
        }
    }
    Coverage c;
    // A picture without ink has nothing unmatched and counts as 1.0, which also avoids dividing by
    // zero. The opposite direction then reveals the missing ink.
    c.share = total == 0 ? 1.0 : double(matched) / double(total);
    for (std::size_t t = 0; t < inked.size(); ++t) {
        // A tile with enough ink to be more than a stray glyph must mostly match.
        if (inked[t] >= 200 && met[t] < inked[t] * 7 / 10)
            c.worst += QStringLiteral(" tile (%1, %2): %3 of %4;")
                           .arg(int(t) % columns * tile)
                           .arg(int(t) / columns * tile)
                           .arg(met[t])
                           .arg(inked[t]);
    }
    return c;
}

// Only tries the imports, so that a machine without these modules skips the test, while a script
// that fails later still fails it.
bool hasEzdxfDrawing(QString& why)
{
    QProcess python;
    python.start(QStringLiteral(ZU_PYTHON3),
        { "-c",
            "import ezdxf, matplotlib; from ezdxf.addons.drawing.matplotlib import "
            "MatplotlibBackend" });
    // A start that fails or a run over 60 seconds makes the wait return false. The exit code means
    // something only after a normal exit, hence the order.
    if (python.waitForFinished(60000) && python.exitStatus() == QProcess::NormalExit
        && python.exitCode() == 0)
        return true;
    why = QStringLiteral(
              "python3-ezdxf cannot draw without python3-matplotlib (scripts/setup.sh): ")
        + QString::fromUtf8(python.readAllStandardError()).trimmed();
    return false;
}

bool runPython(const QStringList& arguments, QString& failure)
{
    QProcess python;
    python.start(QStringLiteral(ZU_PYTHON3), arguments);
    if (python.waitForFinished(120000) && python.exitStatus() == QProcess::NormalExit
        && python.exitCode() == 0)
        return true;
    // If the interpreter did not start, its error output is empty and only errorString() tells
    // why.
    failure = QString::fromUtf8(python.readAllStandardError()) + python.errorString();
    return false;
}

} // namespace

class tst_EzdxfPicture : public QObject {
    Q_OBJECT

private slots:
    void theViewDrawsWhatEzdxfDraws();
};

void tst_EzdxfPicture::theViewDrawsWhatEzdxfDraws()
{
    QString why;
    if (!hasEzdxfDrawing(why))
        QSKIP(qPrintable(why));
    QTemporaryDir dir;
    const QString file = dir.filePath("every.dxf");
    const QString theirs = dir.filePath("ezdxf.png");
    QString failure;
    QVERIFY2(runPython({ QStringLiteral(ZU_TEST_SCRIPTS "/dxf_every_kind.py"), file }, failure),
        qPrintable(failure));
    QVERIFY2(runPython({ QStringLiteral(ZU_TEST_SCRIPTS "/ezdxf_picture.py"), file, theirs,
                           QString::number(kPicture.width()), QString::number(kPicture.height()),
                           QString::number(kShown.left()), QString::number(kShown.top()),
                           QString::number(kShown.right()), QString::number(kShown.bottom()),
                           QStringLiteral("XLINE;RAY;IMAGE;SPLINE[flags==11]") },
                 failure),
        qPrintable(failure));

    dr::DxfReadResult read = dr::DxfReader::read(file);
    QVERIFY2(read.ok, qPrintable(read.error));
    zutest::TestHost host;
    // A grid in the view's picture would be ink that the other picture lacks.
    host.plant("GRIDMODE", 0);
    DrawingCommands commands({}, host.host().vars());
    // The tables go into the model before finish() hands over the drawing built from it.
    read.content.model.setTables(std::move(read.content.tables));
    commands.replaceDrawing(read.content.model.finish(), DrawingCommands::Framing::Kept);
    DrawingView view(host.host().vars());
    view.resize(kPicture);
    view.setCommands(&commands);
    // The scale is 1999 / 100 = 19.99, which puts x = -10 on pixel 0 and x = 90 on pixel 1999, the
    // last one.
    view.setTransform(ViewTransform(kShown.topLeft(), (kPicture.width() - 1) / kShown.width()));
    QImage ours(kPicture, QImage::Format_ARGB32_Premultiplied);
    view.render(&ours);
    const QImage ezdxf(theirs);
    // Both ink arrays are indexed with the same width and height. A picture that failed to load is
    // null and stops here as well.
    QCOMPARE(ezdxf.size(), kPicture);

    const std::vector<bool> a = inkOf(ours);
    const std::vector<bool> b = inkOf(ezdxf);
    // Ours near theirs finds what the view draws too much, theirs near ours what it leaves out.
    const Coverage oursNearTheirs = coverage(a, b, kPicture.width(), kPicture.height());
    const Coverage theirsNearOurs = coverage(b, a, kPicture.width(), kPicture.height());
    // Saved ahead of the checks, so that the pictures of a failing run are kept too.
    if (!qEnvironmentVariableIsEmpty("ZU_KEEP_PICTURES")) {
        ours.save(qEnvironmentVariable("ZU_KEEP_PICTURES") + "/ours.png");
        ezdxf.save(qEnvironmentVariable("ZU_KEEP_PICTURES") + "/ezdxf.png");
    }
    qInfo("ours near ezdxf's: %.3f, ezdxf's near ours: %.3f", oursNearTheirs.share,
        theirsNearOurs.share);
    // The tiles are checked before the shares: a small object missing altogether may cost far less
    // than 5 percent of all ink, and the tile also says where to look.
    QVERIFY2(oursNearTheirs.worst.isEmpty(),
        qPrintable("ours, not near ezdxf's:" + oursNearTheirs.worst));
    QVERIFY2(theirsNearOurs.worst.isEmpty(),
        qPrintable("ezdxf's, not near ours:" + theirsNearOurs.worst));
    QVERIFY(oursNearTheirs.share >= 0.95);
    QVERIFY(theirsNearOurs.share >= 0.95);
}

QTEST_MAIN(tst_EzdxfPicture)
#include "tst_ezdxfpicture.moc"
