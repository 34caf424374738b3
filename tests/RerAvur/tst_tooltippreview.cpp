/*
 * Checks TooltipPreview through its getters and through the pixels it paints. A test builds a
 * preview on a ZuxUiDialog or ZuxUiWidget, hands it a font increment, a transparency or colours,
 * then reads values back or renders it into an image. Pixel tests take the expected rectangles
 * from placeTooltips(), fed with measurements of the preview's own font, so no glyph size is fixed
 * here. In these images the caption fills rows 0 to 19 and the drawing area starts at row 20.
 */
#include "TooltipAppearanceDialog.h"
#include "TooltipPreview.h"

#include "DynamicInputTesting.h"

#include <TestHost.h>
#include <ZuxUiDialog.h>
#include <ZuxUiWidget.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>

#include <limits>

namespace {

const QColor kModelArea(33, 40, 48);
const QColor kLayoutArea(255, 255, 255);
const QColor kCaption(156, 181, 214);

// A fill of `source` with `alpha` over an opaque `below`.
QColor blend(const QColor& source, int alpha, const QColor& below)
{
    // Adding 127 rounds to the nearest value where plain integer division would cut off. White at
    // alpha 166 over red 33 gives (42330 + 2937 + 127) / 255 = 178 instead of 177.
    const auto mix = [alpha](int top, int bottom) {
        return (top * alpha + bottom * (255 - alpha) + 127) / 255;
    };
    return QColor(mix(source.red(), below.red()), mix(source.green(), below.green()),
        mix(source.blue(), below.blue()));
}

// Allows two steps per channel, because the painter's alpha arithmetic may round differently from
// blend(). Alpha itself is not compared.
bool near(const QColor& actual, const QColor& expected)
{
    return qAbs(actual.red() - expected.red()) <= 2 && qAbs(actual.green() - expected.green()) <= 2
        && qAbs(actual.blue() - expected.blue()) <= 2;
}

// A macro, so that a failure is reported at the calling line and leaves the calling test. Both
// arguments appear twice in the expansion and should have no side effects.
#define QCOMPARE_COLOR(actual, expected)                                                           \
    QVERIFY2(near(actual, expected),                                                               \
        qPrintable(QStringLiteral("%1 is not near %2").arg((actual).name(), (expected).name())))

QImage painted(TooltipPreview& preview)
{
    // With the widget's own size, image and widget coordinates agree. The transparent start means
    // that a pixel left unpainted cannot compare equal to an opaque expected colour.
    QImage image(preview.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    preview.render(&image);
    return image;
}

QColor at(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

// Where the preview's own font places the tooltips.
TooltipPreview::Tooltips placed(const TooltipPreview& preview)
{
    // Needs a font, so a preview on a dialog must have had setFontIncrement() called first. The
    // longer text sets the size of both tooltips, the shorter one the width of the highlight.
    const QFontMetrics metrics(*preview.tooltipFont());
    return TooltipPreview::placeTooltips(preview.size(),
        metrics.boundingRect(QStringLiteral("< 4.655")).size(),
        metrics.boundingRect(QStringLiteral("2.34")).width());
}

// Coming in from either side along the row through the tooltips' middle, the first
// pixel that is not the drawing area must be an outline, and every dark text pixel
// must lie between those outlines: empty when the tooltips are whole.
QString wholeTooltipsFault(const QImage& image, const QColor& area, const QColor& outline)
{
    // The area's rows run from 20 to height - 1. A height of 80 gives row 49, which crosses both
    // tooltips.
    const int y = (20 + image.height() - 1) / 2;
    int left = 0;
    while (left < image.width() && at(image, left, y) == area)
        ++left;
    int right = image.width() - 1;
    while (right > left && at(image, right, y) == area)
        --right;
    if (left >= right)
        return QStringLiteral("no tooltips on row %1").arg(y);
    // A tooltip too wide for the widget loses its outer edge, so the scan meets a fill or text at
    // the image border instead.
    if (at(image, left, y) != outline || at(image, right, y) != outline)
        return QStringLiteral("outer outline missing: %1 at %2, %3 at %4")
            .arg(at(image, left, y).name())
            .arg(left)
            .arg(at(image, right, y).name())
            .arg(right);
    for (int row = 20; row < image.height(); ++row) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = at(image, x, row);
            // The model area has a lightness of about 40, under the limit of 60, so it has to be
            // excluded by its colour, as does the outline.
            if (pixel.lightness() < 60 && pixel != outline && pixel != area
                && (x <= left || x >= right))
                return QStringLiteral("text outside the tooltips at %1, %2").arg(x).arg(row);
        }
    }
    return QString();
}

} // namespace

// QtTest runs the private slots and pairs a test with its rows by name, so renaming a test means
// renaming its _data function too. init() runs before each test and row.
class tst_TooltipPreview : public QObject {
    Q_OBJECT

private slots:
    void init();

    void declaresNoSlots();
    void aDialogPreviewGetsItsFontFromTheFirstIncrement();
    void setsTheSampleFontSize_data();
    void setsTheSampleFontSize();
    void refusesAnIncrementOutsideMinus3To6_data();
    void refusesAnIncrementOutsideMinus3To6();
    void setsTheFillAlphaFromTheTransparency_data();
    void setsTheFillAlphaFromTheTransparency();
    void refusesATransparencyOutside0To1_data();
    void refusesATransparencyOutside0To1();
    void placesTheWorkedExample();
    void tooltipsGrowOutwardFromTheMiddle_data();
    void tooltipsGrowOutwardFromTheMiddle();
    void paintsTheTooltipsWhereTheyArePlaced_data();
    void paintsTheTooltipsWhereTheyArePlaced();
    void fullyTransparentFillsKeepOutlinesAndTexts();
    void showsBothTooltipsWholeAtEverySizeOfTheDialog();
    void captionFollowsTheModelFlagNotTheTitle();
    void keepsHandedColoursWithRedInTheLowestByte();
};

void tst_TooltipPreview::init()
{
    QTest::failOnWarning(QRegularExpression("QObject::connect"));
}

void tst_TooltipPreview::declaresNoSlots()
{
    QCOMPARE(dyntest::ownMethods(TooltipPreview::staticMetaObject), QStringList());
}

void tst_TooltipPreview::aDialogPreviewGetsItsFontFromTheFirstIncrement()
{
    ZuxUiDialog dialog;
    TooltipPreview preview(&dialog, 80, true, "Model Preview");
    // The number handed to the constructor is the height; the width is twice that, so 50 gives 100
    // by 50.
    QCOMPARE(preview.size(), QSize(160, 80));
    QVERIFY(!preview.tooltipFont());
    // Painting before then still shows tooltips, in the font to come.
    const QImage early = painted(preview);
    QCOMPARE(at(early, 0, 79), kModelArea);
    QVERIFY(preview.setFontIncrement(0));
    QVERIFY(preview.tooltipFont());
    QCOMPARE(painted(preview), early);

    // On a plain widget the font exists from the start, at the 11 points of increment 0, and the
    // fills start opaque.
    ZuxUiWidget owner;
    const TooltipPreview ownFont(&owner, 50, false, "Layout Preview");
    QCOMPARE(ownFont.size(), QSize(100, 50));
    QVERIFY(ownFont.tooltipFont());
    QCOMPARE(ownFont.tooltipFont()->pointSize(), 11);
    QCOMPARE(ownFont.fillAlpha(), 255);
}

void tst_TooltipPreview::setsTheSampleFontSize_data()
{
    // The points are 11 plus the increment: -3 gives 8, 2 gives 13 and 6 gives 17.
    QTest::addColumn<int>("increment");
    QTest::addColumn<int>("points");
    QTest::newRow("smallest") << -3 << 8;
    QTest::newRow("two") << 2 << 13;
    QTest::newRow("largest") << 6 << 17;
}

void tst_TooltipPreview::setsTheSampleFontSize()
{
    QFETCH(int, increment);
    QFETCH(int, points);
    ZuxUiWidget owner;
    TooltipPreview preview(&owner, 80, true, "Model Preview");
    QVERIFY(preview.setFontIncrement(increment));
    QCOMPARE(preview.fontIncrement(), increment);
    QCOMPARE(preview.tooltipFont()->pointSize(), points);
    QCOMPARE(preview.tooltipFont()->family(), QString("Lucida Grande"));
    QVERIFY(!preview.tooltipFont()->italic());
    // Whatever stands in for the family, the sample is never drawn in a hairline face.
    const QFontInfo used(*preview.tooltipFont());
    QVERIFY2(used.weight() >= QFont::Normal,
        qPrintable(QStringLiteral("%1 %2").arg(used.family(), used.styleName())));
}

void tst_TooltipPreview::refusesAnIncrementOutsideMinus3To6_data()
{
    QTest::addColumn<int>("increment");
    QTest::newRow("7") << 7;
    QTest::newRow("-4") << -4;
}

void tst_TooltipPreview::refusesAnIncrementOutsideMinus3To6()
{
    QFETCH(int, increment);
    ZuxUiWidget owner;
    TooltipPreview preview(&owner, 80, true, "Model Preview");
    QVERIFY(preview.setFontIncrement(2));
    // Kept to show that a refused increment leaves the same font object in place, and does not
    // fall back to increment 0.
    const QFont* font = preview.tooltipFont();
    QVERIFY(!preview.setFontIncrement(increment));
    QCOMPARE(preview.fontIncrement(), 2);
    QCOMPARE(preview.tooltipFont(), font);
    QCOMPARE(preview.tooltipFont()->pointSize(), 13);
}

void tst_TooltipPreview::setsTheFillAlphaFromTheTransparency_data()
{
    // The alpha is 255 * (1 - transparency), rounded to the nearest: 0.35 gives 165.75, so 166,
    // and 0.5 gives 127.5, so 128.
    QTest::addColumn<float>("transparency");
    QTest::addColumn<int>("alpha");
    QTest::newRow("opaque") << 0.0f << 255;
    QTest::newRow("35 %") << float(35 * 0.01) << 166;
    QTest::newRow("half") << 0.5f << 128;
    QTest::newRow("invisible") << 1.0f << 0;
}

void tst_TooltipPreview::setsTheFillAlphaFromTheTransparency()
{
    QFETCH(float, transparency);
    QFETCH(int, alpha);
    ZuxUiWidget owner;
    TooltipPreview preview(&owner, 80, true, "Model Preview");
    QVERIFY(preview.setTransparency(transparency));
    QCOMPARE(preview.fillAlpha(), alpha);
}

void tst_TooltipPreview::refusesATransparencyOutside0To1_data()
{
    QTest::addColumn<float>("transparency");
    QTest::newRow("-0.1") << -0.1f;
    QTest::newRow("1.1") << 1.1f;
    // Neither below 0 nor above 1, so a check for those two cases alone would let it pass.
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN();
}

void tst_TooltipPreview::refusesATransparencyOutside0To1()
{
    QFETCH(float, transparency);
    ZuxUiWidget owner;
    TooltipPreview preview(&owner, 80, true, "Model Preview");
    QVERIFY(preview.setTransparency(0.5f));
    QVERIFY(!preview.setTransparency(transparency));
    QCOMPARE(preview.fillAlpha(), 128);
}

void tst_TooltipPreview::placesTheWorkedExample()
{
    // A QRect made from two points includes both corners. Each tooltip is 40 - 2 = 38 wide and 14
    // + 4 = 18 high, and columns 78 to 81 around the middle stay free. The highlight is 26 + 4 =
    // 30 wide, centred in the first tooltip. Rows 41 to 58 leave 21 rows above and 21 below within
    // the area's rows 20 to 79.
    const TooltipPreview::Tooltips tips
        = TooltipPreview::placeTooltips(QSize(160, 80), QSize(40, 14), 26);
    QCOMPARE(tips.first, QRect(QPoint(40, 41), QPoint(77, 58)));
    QCOMPARE(tips.highlight, QRect(QPoint(44, 43), QPoint(73, 56)));
    QCOMPARE(tips.second, QRect(QPoint(82, 41), QPoint(119, 58)));
}

void tst_TooltipPreview::tooltipsGrowOutwardFromTheMiddle_data()
{
    QTest::addColumn<QSize>("sample");
    QTest::newRow("small") << QSize(30, 11);
    QTest::newRow("odd width") << QSize(51, 17);
    QTest::newRow("large") << QSize(62, 22);
}

void tst_TooltipPreview::tooltipsGrowOutwardFromTheMiddle()
{
    QFETCH(QSize, sample);
    const TooltipPreview::Tooltips tips = TooltipPreview::placeTooltips(QSize(160, 80), sample, 20);
    // The inner edges stay put and the width goes outward: a sample 51 wide gives 49 columns, so
    // 29 to 77 and 82 to 130.
    QCOMPARE(tips.first.right(), 77);
    QCOMPARE(tips.second.left(), 82);
    QCOMPARE(tips.first.width(), sample.width() - 2);
    QCOMPARE(tips.second.size(), tips.first.size());
    QCOMPARE(tips.second.top(), tips.first.top());
    QVERIFY(tips.first.contains(tips.highlight));
    // Centred in the drawing area below the caption, give or take a pixel.
    QVERIFY(qAbs((tips.first.top() - 20) - (79 - tips.first.bottom())) <= 1);
}

void tst_TooltipPreview::paintsTheTooltipsWhereTheyArePlaced_data()
{
    QTest::addColumn<bool>("model");
    QTest::addColumn<QColor>("area");
    QTest::addColumn<QColor>("outline");
    QTest::newRow("model") << true << kModelArea << QColor(0, 0, 0);
    QTest::newRow("layout") << false << kLayoutArea << QColor(146, 146, 146);
}

void tst_TooltipPreview::paintsTheTooltipsWhereTheyArePlaced()
{
    QFETCH(bool, model);
    QFETCH(QColor, area);
    QFETCH(QColor, outline);
    ZuxUiDialog dialog;
    TooltipPreview preview(&dialog, 80, model, "title");
    QVERIFY(preview.setFontIncrement(2));
    QVERIFY(preview.setTransparency(float(35 * 0.01)));
    const QImage image = painted(preview);
    const TooltipPreview::Tooltips tips = placed(preview);

    QCOMPARE(at(image, 0, 0), kCaption);
    QCOMPARE(at(image, 159, 19), kCaption);
    QCOMPARE(at(image, 0, 20), area);
    QCOMPARE(at(image, 159, 79), area);

    // The outline must show at two corners and halfway down both sides, with plain area just
    // outside. Between the tooltips, this also checks both borders of the gap.
    for (const QRect& tip : { tips.first, tips.second }) {
        const int middle = tip.center().y();
        QCOMPARE(at(image, tip.left(), tip.top()), outline);
        QCOMPARE(at(image, tip.right(), tip.bottom()), outline);
        QCOMPARE(at(image, tip.left(), middle), outline);
        QCOMPARE(at(image, tip.right(), middle), outline);
        QCOMPARE(at(image, tip.left() - 1, middle), area);
        QCOMPARE(at(image, tip.right() + 1, middle), area);
        QCOMPARE(at(image, tip.left() + 2, tip.top() - 1), area);
        QCOMPARE(at(image, tip.left() + 2, tip.bottom() + 1), area);
    }
    // The fills at alpha 166, the highlight over the first one.
    const QColor firstFill = blend(QColor(255, 255, 255), 166, area);
    // The samples sit in corners, away from the texts. Under the highlight two layers are blended
    // in turn: on the model area red goes from 33 to 178 with the white fill, then to 94 with the
    // highlight's 49.
    QCOMPARE_COLOR(at(image, tips.first.left() + 1, tips.first.top() + 1), firstFill);
    QCOMPARE_COLOR(at(image, tips.second.left() + 1, tips.second.top() + 1),
        blend(QColor(192, 192, 192), 166, area));
    QCOMPARE_COLOR(at(image, tips.highlight.left(), tips.highlight.top()),
        blend(QColor(49, 157, 255), 166, firstFill));
    QCOMPARE_COLOR(at(image, tips.highlight.left() - 1, tips.highlight.top()), firstFill);
}

void tst_TooltipPreview::fullyTransparentFillsKeepOutlinesAndTexts()
{
    ZuxUiDialog dialog;
    TooltipPreview preview(&dialog, 80, true, "Model Preview");
    QVERIFY(preview.setFontIncrement(0));
    QVERIFY(preview.setTransparency(1.0f));
    const QImage image = painted(preview);
    const TooltipPreview::Tooltips tips = placed(preview);

    QCOMPARE(at(image, tips.highlight.left(), tips.highlight.top()), kModelArea);
    QCOMPARE(at(image, tips.second.left() + 1, tips.second.top() + 1), kModelArea);
    QCOMPARE(at(image, tips.first.left(), tips.first.top()), QColor(0, 0, 0));
    for (const QRect& tip : { tips.first, tips.second }) {
        int dark = 0;
        // The outline is black as well, so it is left out of the count. The area's lightness of
        // about 40 is above the limit of 20, so bare area does not count either.
        const QRect inside = tip.adjusted(1, 1, -1, -1);
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x)
                dark += at(image, x, y).lightness() < 20 ? 1 : 0;
        }
        QVERIFY2(dark > 5, "the text is drawn in opaque black");
    }
}

void tst_TooltipPreview::showsBothTooltipsWholeAtEverySizeOfTheDialog()
{
    zutest::TestHost host;
    TooltipAppearanceDialog dialog(nullptr);
    // Found by type alone, so the first QSlider in the dialog must be the one for the font size.
    QSlider* size = dialog.findChild<QSlider*>();
    QCOMPARE(size->minimum(), -3);
    // Gathered rather than failing at the first, so one run names the sizes and previews that do
    // not fit.
    QStringList faults;
    for (int increment = size->minimum(); increment <= size->maximum(); ++increment) {
        size->setValue(increment);
        for (TooltipPreview* preview : dialog.findChildren<TooltipPreview*>()) {
            QCOMPARE(preview->fontIncrement(), increment);
            const QImage image = painted(*preview);
            // The first pixel below the caption tells which kind of preview this is.
            const bool model = at(image, 0, 20) == kModelArea;
            const QString fault = wholeTooltipsFault(image,
                model ? kModelArea : kLayoutArea,
                model ? QColor(0, 0, 0) : QColor(146, 146, 146));
            if (!fault.isEmpty())
                faults << QStringLiteral("%1 at %2: %3")
                              .arg(model ? "model" : "layout")
                              .arg(increment)
                              .arg(fault);
        }
    }
    QCOMPARE(faults, QStringList());
}

void tst_TooltipPreview::captionFollowsTheModelFlagNotTheTitle()
{
    ZuxUiDialog dialog;
    TooltipPreview preview(&dialog, 80, false, "Model Preview");
    QVERIFY(preview.setFontIncrement(0));
    const QImage caption = painted(preview).copy(0, 0, 160, 20);

    // Draws the expected caption with the preview's own font and foreground colour. Size and
    // format match the piece cut from the preview, because the two images are compared whole.
    const auto drawn = [&preview](const QString& text) {
        QImage image(160, 20, QImage::Format_ARGB32);
        image.fill(kCaption);
        QPainter painter(&image);
        painter.setFont(preview.font());
        painter.setPen(preview.palette().color(preview.foregroundRole()));
        painter.drawText(QRect(0, 0, 160, 20), Qt::AlignCenter, text);
        return image;
    };
    QCOMPARE(caption, drawn("Layout Preview"));
    // Shows that the comparison above can tell the two texts apart.
    QVERIFY(caption != drawn("Model Preview"));
}

void tst_TooltipPreview::keepsHandedColoursWithRedInTheLowestByte()
{
    // The byte 0x56 is red, 0x34 green and 0x12 blue, the reverse of the channel order in a QRgb.
    const unsigned long word = 0xFF123456;
    QCOMPARE(redColor(word), 0x56);
    QCOMPARE(greenColor(word), 0x34);
    QCOMPARE(blueColor(word), 0x12);

    ZuxUiDialog dialog;
    TooltipPreview preview(&dialog, 80, true, "Model Preview");
    QCOMPARE(preview.backgroundColor(), QColor(Qt::black));
    QCOMPARE(preview.tooltipBorderColor(), QColor(Qt::white));
    // Pure channels expose a swap: 0x0000FF must come back as red and 0xFF0000 as blue.
    preview.setTooltipColor(0x0000FF);
    preview.setTooltipTextColor(0x00FF00);
    preview.setTooltipBorderColor(0xFF0000);
    preview.setBackgroundColor(word);
    QCOMPARE(preview.tooltipColor(), QColor(255, 0, 0));
    QCOMPARE(preview.tooltipTextColor(), QColor(0, 255, 0));
    QCOMPARE(preview.tooltipBorderColor(), QColor(0, 0, 255));
    QCOMPARE(preview.backgroundColor(), QColor(0x56, 0x34, 0x12));
}

// The tests create widgets, which need the GUI application object that this main() sets up.
QTEST_MAIN(tst_TooltipPreview)
#include "tst_tooltippreview.moc"
