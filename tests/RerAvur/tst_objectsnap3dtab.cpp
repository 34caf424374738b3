/*
 * Checks the settings page that edits 3DOSMODE: how the stored bits become check boxes, where the
 * boxes and glyphs stand, and what OK stores. The page tests build a Page around a stored value,
 * click boxes by their text, call updateDwgState() and compare what the test host then holds; the
 * last two tests run the whole drafting settings dialog instead. Bit 0x0001 means off, so the On
 * box shows its inverse, and bits 0x0002 to 0x0040 belong to the six modes. Bits above those have
 * no box and must come through a write unchanged.
 */
#include "ObjectSnap3DTab.h"
#include "SettingsTesting.h"
#include "SnapPageTesting.h"

#include <ZuxUiCueTip.h>

#include <QApplication>
#include <QGroupBox>
#include <QRegularExpression>

#include <algorithm>

using namespace snaptest;

namespace {

// Text, 3DOSMODE bit and marker kind of each mode, in the order of the rows on the page. The
// layout test takes an entry's index as its expected row, so the entries cannot be sorted by
// marker. Together the bits make 0x7E.
const Mode kModes[] = {
    { "&Vertex", 0x0002, 15 },
    { "&Midpoint on edge", 0x0004, 17 },
    { "&Center of face", 0x0008, 18 },
    { "&Knot", 0x0010, 16 },
    { "&Perpendicular", 0x0020, 19 },
    { "&Nearest to face", 0x0040, 20 },
};

// The box is checked while bit 0x0001 is clear: a stored 0 shows it checked, a stored 127 shows it
// cleared.
const char kOn[] = "3D Object Snap &On";

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        // False passes the event on to the view, so counting a paint does not prevent it.
        return false;
    }
};

struct Page : ShownPage<ObjectSnap3DTab> {
    explicit Page(int mode)
        : ShownPage({ { "3DOSMODE", mode } })
    {
    }
};

} // namespace

// Qt Test runs a function whose name ends in _data first and then calls its partner once for each
// row. The names must therefore stay in pairs.
class tst_ObjectSnap3DTab : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsTheStoredSettings_data();
    void showsTheStoredSettings();
    void listsEachModeInOneColumnBesideItsGlyph_data();
    void listsEachModeInOneColumnBesideItsGlyph();
    void framesTheModesWithTheButtonsAndHint();
    void declaresClearAllThenSelectAllAsItsSlots();
    void okWritesTheBoxesAndKeepsTheOtherBits_data();
    void okWritesTheBoxesAndKeepsTheOtherBits();
    void repaintsTheGlyphsAfterASuccessfulWriteOnly_data();
    void repaintsTheGlyphsAfterASuccessfulWriteOnly();
    void untouchedOkThroughTheCommandKeepsTheModesAsStored_data();
    void untouchedOkThroughTheCommandKeepsTheModesAsStored();
    void unreadModesAreLeftAsStoredUntilTheUserChangesThem_data();
    void unreadModesAreLeftAsStoredUntilTheUserChangesThem();
};

void tst_ObjectSnap3DTab::init()
{
    // A string-based connect that finds no matching signal or slot only prints a warning at run
    // time; this makes it fail the test. The setting ends with the running test function, so it is
    // made again before each one.
    QTest::failOnWarning(QRegularExpression("QObject::connect"));
}

void tst_ObjectSnap3DTab::cleanup()
{
    // Waits instead of looking once, because widgets released through deleteLater() go only when
    // the event loop runs.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_ObjectSnap3DTab::showsTheStoredSettings_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("modes");

    QTest::newRow("0") << 0 << true << 0;
    // 127 is 0x7E + 1: all six modes are set, and the off bit clears the On box.
    QTest::newRow("127") << 127 << false << 0x7E;
    QTest::newRow("vertex and nearest") << 0x0042 << true << 0x0042;
    // The sum is negative because the variable is a signed 16-bit value with its top bit set. Of
    // its bits only 0x0004 has a box.
    QTest::newRow("bits above 64 ignored") << -32768 + 0x0180 + 0x0004 << true << 0x0004;
}

void tst_ObjectSnap3DTab::showsTheStoredSettings()
{
    QFETCH(int, mode);
    QFETCH(bool, on);
    QFETCH(int, modes);

    Page p(mode);

    QCOMPARE(button(p.page, kOn)->isChecked(), on);
    QCOMPARE(checkedModeBits(p.page, kModes), modes);
}

void tst_ObjectSnap3DTab::listsEachModeInOneColumnBesideItsGlyph_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("marker");
    QTest::addColumn<int>("row");

    for (int i = 0; i < int(std::size(kModes)); ++i)
        QTest::newRow(kModes[i].text) << QString(kModes[i].text) << kModes[i].marker << i;
}

void tst_ObjectSnap3DTab::listsEachModeInOneColumnBesideItsGlyph()
{
    QFETCH(QString, text);
    QFETCH(int, marker);
    QFETCH(int, row);

    Page p(0);
    // Positions are compared below, and the layout has surely placed the widgets only once the
    // window is shown.
    QVERIFY(QTest::qWaitForWindowExposed(&p.dialog));
    QAbstractButton* box = button(p.page, text);
    auto* frame = qobject_cast<QGroupBox*>(box->parentWidget());
    QVERIFY(frame);
    QCOMPARE(frame->title(), QString("Object Snap modes"));

    QList<int> rows;
    for (const Mode& mode : kModes) {
        QAbstractButton* other = button(p.page, mode.text);
        QCOMPARE(other->x(), box->x());
        rows << other->y();
    }
    std::sort(rows.begin(), rows.end());
    // The index in the sorted heights is the row seen on screen. Two boxes at the same height
    // would share the first index, so the later one of them would fail here.
    QCOMPARE(rows.indexOf(box->y()), row);

    QCOMPARE(frame->findChildren<MarkerView*>().size(), 6);
    MarkerView* beside = glyphBeside(box);
    QVERIFY(beside);
    // The glyph is square, with the height of a check box as its side, so the expected size
    // follows the running style instead of a fixed number.
    const int side = newCheckBoxHeight();
    QCOMPARE(beside->size(), QSize(side, side));
    QVERIFY(drawsKind(beside, marker));
}

void tst_ObjectSnap3DTab::framesTheModesWithTheButtonsAndHint()
{
    Page p(0);
    QVERIFY(QTest::qWaitForWindowExposed(&p.dialog));

    QCOMPARE(p.page->whatsThis(), QString("DraftingSettingsDialog_3DObjectSnapTab"));
    QCOMPARE(button(p.page, kOn)->parentWidget(), p.page);
    auto* frame = p.page->findChild<QGroupBox*>();
    QAbstractButton* selectAll = button(p.page, "Select All");
    QAbstractButton* clearAll = button(p.page, "Clear All");
    QVERIFY(selectAll->y() < clearAll->y());
    // The button need not be a direct child of the frame, so its corner is first mapped into the
    // frame's coordinates, in which the mode box's geometry is already given. mapTo() needs the
    // frame to be an ancestor of the button.
    QVERIFY(
        selectAll->mapTo(frame, QPoint()).x() > button(p.page, kModes[0].text)->geometry().right());

    auto* hint = p.page->findChild<ZuxUiCueTip*>();
    QCOMPARE(hint->hint(),
        QString("Because 3D object snaps can slow performance, it is recommended that you "
                "select only the ones you need."));
    QVERIFY(hint->y() > frame->geometry().bottom());
}

void tst_ObjectSnap3DTab::declaresClearAllThenSelectAllAsItsSlots()
{
    // Comparing lists counts the order too, so clearAll() has to come before selectAll().
    QCOMPARE(
        ownSlots(ObjectSnap3DTab::staticMetaObject), QStringList({ "clearAll()", "selectAll()" }));
}

void tst_ObjectSnap3DTab::okWritesTheBoxesAndKeepsTheOtherBits_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("written");

    // The six bits add up to 126, and the On box stays checked, so bit 0x0001 stays clear.
    QTest::newRow("on with all six") << 0 << QStringList { "Select All" } << 126;
    // Clear All takes 126 to 0, then the click clears On and sets the off bit, which leaves 1.
    QTest::newRow("clear all with on cleared") << 126 << QStringList { "Clear All", kOn } << 1;
    // Select All adds 126 to the stored 1 and does not switch the snap on.
    QTest::newRow("select all leaves on cleared") << 1 << QStringList { "Select All" } << 127;
    QTest::newRow("clear all leaves on checked") << 0x7E << QStringList { "Clear All" } << 0;
    // Clicks toggle: Vertex was set and goes, Knot was clear and comes, while 0x0100 has no box
    // and stays.
    QTest::newRow("bits above 64 kept")
        << 0x0100 + 0x0002 << QStringList { "&Vertex", "&Knot" } << 0x0100 + 0x0010;
    QTest::newRow("top bit kept, nothing changed")
        << -32768 + 0x0080 + 0x0021 << QStringList {} << -32768 + 0x0080 + 0x0021;
}

void tst_ObjectSnap3DTab::okWritesTheBoxesAndKeepsTheOtherBits()
{
    QFETCH(int, mode);
    QFETCH(QStringList, clicks);
    QFETCH(int, written);

    Page p(mode);
    QVERIFY(QTest::qWaitForWindowExposed(&p.dialog));
    for (const QString& text : clicks)
        click(p.page, text);

    QVERIFY(p.page->updateDwgState());

    // One write is expected in every row, even in the last, where nothing was clicked.
    QCOMPARE(p.host.writtenNames(), QStringList { "3DOSMODE" });
    QCOMPARE(int(p.host.shortValue("3DOSMODE")), written);
    QVERIFY(p.watcher.texts().isEmpty());
}

void tst_ObjectSnap3DTab::repaintsTheGlyphsAfterASuccessfulWriteOnly_data()
{
    QTest::addColumn<bool>("writeFails");
    QTest::addColumn<bool>("readFails");
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QStringList>("messages");

    const QStringList failure { "Error: Unable to set system variable: 3DOSMODE." };
    // The click on Vertex adds 0x0002 to the stored 0x0100.
    QTest::newRow("written") << false << false << true << 0x0102 << QStringList {};
    QTest::newRow("refused") << true << false << false << 0x0100 << failure;
    // Without the stored value its other bits would be lost: nothing is written.
    QTest::newRow("unreadable") << false << true << false << 0x0100 << failure;
}

void tst_ObjectSnap3DTab::repaintsTheGlyphsAfterASuccessfulWriteOnly()
{
    QFETCH(bool, writeFails);
    QFETCH(bool, readFails);
    QFETCH(bool, written);
    QFETCH(int, stored);
    QFETCH(QStringList, messages);

    Page p(0x0100);
    QVERIFY(QTest::qWaitForWindowExposed(&p.dialog));
    click(p.page, "&Vertex");
    // The failures start only after the page has been built and clicked, so they hit
    // updateDwgState() and not the first reading.
    p.host.failWrite("3DOSMODE", writeFails);
    p.host.failRead("3DOSMODE", readFails);
    // Paints still pending from showing the page and from the click are delivered before counting
    // starts; otherwise they would pass for a repaint after the write.
    QCoreApplication::processEvents();
    PaintCounter painted;
    for (MarkerView* view : p.page->findChildren<MarkerView*>())
        view->installEventFilter(&painted);

    QCOMPARE(p.page->updateDwgState(), written);
    // A repaint asked for with update() is only queued, so the event loop must run before the
    // count means anything.
    QCoreApplication::processEvents();

    // Tests for some paint or none, since Qt may merge several requests into one event.
    QCOMPARE(painted.count > 0, written);
    QCOMPARE(p.watcher.texts(), messages);
    QCOMPARE(p.host.writtenNames().size(), written ? 1 : 0);
    // Reading works again from here, so the unreadable row can also be checked to still hold
    // 0x0100.
    p.host.failRead("3DOSMODE", false);
    QCOMPARE(int(p.host.shortValue("3DOSMODE")), stored);
}

void tst_ObjectSnap3DTab::untouchedOkThroughTheCommandKeepsTheModesAsStored_data()
{
    QTest::addColumn<int>("mode");
    // 11 is 1 + 2 + 8: off, with Vertex and Center of face set.
    QTest::newRow("default") << 11;
    QTest::newRow("off, two modes") << 10 + 1;
    QTest::newRow("on, two modes") << 10;
    QTest::newRow("off alone") << 1;
    // All sixteen bits set read back as -1, so the comparison also covers the sign.
    QTest::newRow("every bit") << -1;
    QTest::newRow("bits without a box") << 0x0180 + 0x0004;
}

void tst_ObjectSnap3DTab::untouchedOkThroughTheCommandKeepsTheModesAsStored()
{
    QFETCH(int, mode);

    zutest::TestHost host;
    zutest::ModalWatcher watcher;
    host.plant("3DOSMODE", mode);

    QCOMPARE(settingstest::runDraftingSettings(host, watcher), int(QDialog::Accepted));

    QCOMPARE(int(host.shortValue("3DOSMODE")), mode);
}

void tst_ObjectSnap3DTab::unreadModesAreLeftAsStoredUntilTheUserChangesThem_data()
{
    QTest::addColumn<QString>("clicked"); // empty: nothing
    QTest::addColumn<int>("stored");

    QTest::newRow("untouched") << QString() << 10;
    // Only the clicked box's bit changes: the modes that showed the fallback, the on
    // state and the bit without a box stay as stored.
    QTest::newRow("a mode checked") << "&Knot" << 0x0080 + 0x0002 + 0x0010;
    // The click can switch the snap on because the unread page showed the box cleared. Only 0x0001
    // goes: 0x0083 becomes 0x0082.
    QTest::newRow("3D object snap switched on") << "3D Object Snap &On" << 0x0080 + 0x0002;
}

void tst_ObjectSnap3DTab::unreadModesAreLeftAsStoredUntilTheUserChangesThem()
{
    QFETCH(QString, clicked);
    QFETCH(int, stored);

    zutest::TestHost host;
    zutest::ModalWatcher watcher;
    // Plants 10 for the untouched row, 0x0082 for the Knot row and 0x0083 for the On row, which
    // has to start switched off for its click to change anything.
    host.plant("3DOSMODE",
        clicked.isEmpty() ? 10 : 0x0080 + 0x0002 + (clicked.contains("&On") ? 0x0001 : 0));

    // The first reading fails and the page shows its fallback, but the stored value can be read
    // again by the time OK needs it for the untouched bits.
    const int result = settingstest::runWithReadFailingWhileBuilt(
        host, watcher, "3DOSMODE", [&](QDialog* dialog) {
            if (!clicked.isEmpty())
                settingstest::buttonOfText(dialog, clicked)->click();
        });

    QCOMPARE(result, int(QDialog::Accepted));
    // The user sees no message for the failed reading; it leaves just the one report checked
    // below.
    QCOMPARE(watcher.texts(), QStringList {});
    QCOMPARE(int(host.shortValue("3DOSMODE")), stored);
    QCOMPARE(settingstest::reportsFrom(host, "RerAvur/Source/ObjectSnap3DTab"), 1);
}

// The test class has Q_OBJECT and is defined in this source file, so the output of moc must be
// included after it.
QTEST_MAIN(tst_ObjectSnap3DTab)
#include "tst_objectsnap3dtab.moc"
