/*
 * Checks ZuxUiCueTip, a widget that shows a hint text beside a light bulb picture. The tests reach
 * its two labels through findChildren, where index 0 is the bulb and index 1 the hint, so they
 * depend on that order. They look at the bulb's pixels, at the sizes a layout gives the tip, and
 * at where the text is really painted. The last test compares the hint's height for a given width
 * with that of a plain QLabel, before and after a setting changes.
 */
#include <ZuxUiCueTip.h>
#include <ZuxUiDialog.h>
#include <ZuxUiWidget.h>

#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QVBoxLayout>

class tst_ZuxUiCueTip : public QObject {
    Q_OBJECT

private slots:
    void init();

    void showsTheHintBesideALightBulb();
    void trackingSizeIsTheLeastTheLayoutGives();
    void theHintStaysBesideTheBulbWhenTheTipIsTall();
    void theHintsHeightFollowsWhatItDependsOn_data();
    void theHintsHeightFollowsWhatItDependsOn();
};

void tst_ZuxUiCueTip::init()
{
    QTest::failOnWarning(QRegularExpression("QObject::connect"));
}

void tst_ZuxUiCueTip::showsTheHintBesideALightBulb()
{
    ZuxUiDialog dialog;
    const QString hint("Press TAB to switch dimension field.");
    auto* tip = new ZuxUiCueTip(hint, &dialog);
    QCOMPARE(tip->parentWidget(), &dialog);
    QCOMPARE(tip->hint(), hint);

    const QList<QLabel*> labels = tip->findChildren<QLabel*>();
    QCOMPARE(labels.size(), 2);
    const QImage bulb = labels.at(0)->pixmap().toImage();
    QCOMPARE(bulb.size(), QSize(16, 16));
    // Samples a pixel in the glass and accepts a span of yellows: 255, 215, 0 would pass, while
    // white fails on its blue part.
    const QColor glass = bulb.pixelColor(8, 5);
    QVERIFY2(
        glass.red() > 200 && glass.green() > 180 && glass.blue() < 120, qPrintable(glass.name()));
    // Equal red, green and blue mean a grey, whatever its brightness.
    const QColor base = bulb.pixelColor(8, 11);
    QVERIFY2(base.red() == base.green() && base.green() == base.blue(), qPrintable(base.name()));
    QCOMPARE(labels.at(1)->text(), hint);
    QVERIFY(labels.at(1)->wordWrap());
}

void tst_ZuxUiCueTip::trackingSizeIsTheLeastTheLayoutGives()
{
    ZuxUiWidget page;
    auto* tip = new ZuxUiCueTip("In a dynamic prompt, press the Down Arrow key to access options. "
                                "Another sentence makes the hint need several lines.",
        &page);
    // 20 pixels is too low for a hint of several lines, so the layout has to go beyond the
    // tracking size for the text to fit.
    tip->setTrackingSize(QSize(tip->width(), 20));
    QCOMPARE(tip->trackingSize(), QSize(tip->width(), 20));
    QCOMPARE(tip->size(), tip->trackingSize());

    auto* column = new QVBoxLayout(&page);
    column->addWidget(tip);
    page.resize(160, 200);
    page.show();
    // Sizes are read after the window is exposed, because the layout has been applied by then.
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    const QLabel* text = tip->findChildren<QLabel*>().at(1);
    QVERIFY(tip->width() >= tip->trackingSize().width());
    QVERIFY(tip->height() > 20);
    QVERIFY(text->height() >= text->heightForWidth(text->width()));
}

// The first row of the label's picture that holds ink, or -1.
static int firstInkedRow(const QImage& image)
{
    // Rows are scanned from the top, so the first dark pixel found gives the answer. Ink means a
    // grey value below 128, which presumes dark text on a light ground.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return y;
    return -1;
}

void tst_ZuxUiCueTip::theHintStaysBesideTheBulbWhenTheTipIsTall()
{
    ZuxUiWidget page;
    auto* tip = new ZuxUiCueTip("Press TAB to switch dimension field.", &page);
    auto* column = new QVBoxLayout(&page);
    column->addWidget(tip);
    page.resize(400, 200);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Makes sure the tip really was stretched; in a low tip the text would be beside the bulb
    // wherever it was aligned.
    QVERIFY(tip->height() > 150);

    const QList<QLabel*> labels = tip->findChildren<QLabel*>();
    QLabel* bulb = labels.at(0);
    QLabel* text = labels.at(1);
    // Adds the row inside the label to the label's own position, so it can be compared with the
    // bulb. A picture without ink gives -1 and so a value above the label, which the next check
    // catches.
    const int inkTop = text->y() + firstInkedRow(text->grab().toImage());
    QVERIFY(inkTop >= text->y());
    QVERIFY2(inkTop < bulb->y() + bulb->height(),
        qPrintable(QString("text ink at %1, bulb at %2").arg(inkTop).arg(bulb->y())));
}

// The height a plain label with the same text and settings takes at that width.
static int plainHeightForWidth(const QLabel* text, int width)
{
    // Copies the settings that the height depends on from the label under test, so that the two
    // differ in nothing but their class. A setting added to the data rows has to be copied here
    // too.
    QLabel plain(text->text());
    plain.setTextFormat(text->textFormat());
    plain.setWordWrap(text->wordWrap());
    plain.setAlignment(text->alignment());
    plain.setFont(text->font());
    plain.setMargin(text->margin());
    plain.setIndent(text->indent());
    plain.setContentsMargins(text->contentsMargins());
    return plain.heightForWidth(width);
}

void tst_ZuxUiCueTip::theHintsHeightFollowsWhatItDependsOn_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("text") << "text";
    QTest::newRow("font of the tip") << "font";
    QTest::newRow("margin") << "margin";
    QTest::newRow("contents margins") << "contents";
    QTest::newRow("word wrap") << "wrap";
    QTest::newRow("text format") << "format";
}

void tst_ZuxUiCueTip::theHintsHeightFollowsWhatItDependsOn()
{
    QFETCH(QString, change);
    ZuxUiWidget page;
    // The bold and italic tags matter for the format row: read as plain text they take up room,
    // read as rich text they do not.
    auto* tip = new ZuxUiCueTip("Press <b>TAB</b> to switch <i>dimension</i> field.", &page);
    QLabel* text = tip->findChildren<QLabel*>().at(1);
    const QList<int> widths { 60, 120, 240 };
    QList<int> before;
    for (int width : widths) {
        // Asking before the change gives a label that remembers heights the chance to store them,
        // so an outdated answer would show up in the second round.
        before << text->heightForWidth(width);
        QCOMPARE(text->heightForWidth(width), before.last()); // asked again
    }

    if (change == "text")
        text->setText("Press TAB to switch dimension field, and Shift+TAB to come back.");
    else if (change == "font") {
        // The font is set on the tip and not on the label, so the new size has to reach the label
        // by inheritance.
        QFont larger = tip->font();
        larger.setPointSize(larger.pointSize() * 2);
        tip->setFont(larger);
    } else if (change == "margin")
        text->setMargin(12);
    else if (change == "contents")
        text->setContentsMargins(0, 20, 0, 20);
    else if (change == "wrap")
        text->setWordWrap(false);
    else if (change == "format")
        text->setTextFormat(Qt::RichText);

    // A change may leave the height the same at one width, for instance when the line count stays
    // equal, so a difference at one of the three widths is enough. Without any, the row would
    // prove nothing.
    bool changed = false;
    for (int i = 0; i < widths.size(); ++i) {
        const int after = text->heightForWidth(widths.at(i));
        QCOMPARE(after, plainHeightForWidth(text, widths.at(i)));
        changed = changed || after != before.at(i);
    }
    QVERIFY(changed);
}

QTEST_MAIN(tst_ZuxUiCueTip)
#include "tst_zuxuicuetip.moc"
