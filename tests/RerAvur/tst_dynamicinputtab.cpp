/*
 * Checks the Dynamic Input page, which shows DYNMODE, DYNPROMPT and DYNINFOTIPS as check boxes and
 * writes them back in updateDwgState, and whose buttons open three settings dialogs. Many tests
 * hold the page alone in a plain dialog through the Page struct; others run the whole Drafting
 * Settings dialog, directly or by its command. The stored values must be planted before the page
 * is built, because it reads them then. Steps for a modal dialog are queued on the watcher before
 * the click that opens it, since the click returns only once that dialog has closed.
 */
#include "DynamicInputTab.h"
#include "DynamicPreview.h"
#include "RerAvurDialog.h"

#include "DynamicInputTesting.h"
#include "SettingsTesting.h"

#include <TestHost.h>
#include <ZuxUiDialog.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QResource>
#include <QSlider>
#include <QTest>
#include <QVBoxLayout>
#include <QtEndian>

using namespace dyntest;

namespace {

const char kPointer[] = "Enable &Pointer Input";
const char kDimension[] = "Enable &Dimension Input where possible";
const char kPrompts[] = "Show &command prompting and input near crosshairs";
const char kTips[] = "Show additional tips with command prompting";
// This text and the next differ only in where the ampersand stands, so a search that dropped the
// mnemonic mark could not tell the two buttons apart.
const char kPointerSettings[] = "&Settings...";
const char kDimensionSettings[] = "S&ettings...";
const char kAppearance[] = "Drafting Tooltip &Appearance...";

// The texts are joined in this fixed order, so an expected value must list its boxes in the same
// order: pointer, dimension, prompts, tips.
QString checkedBoxes(QWidget* page)
{
    QStringList checked;
    for (const char* text : { kPointer, kDimension, kPrompts, kTips }) {
        if (button(page, text)->isChecked())
            checked << text;
    }
    return checked.join(QLatin1Char('|'));
}

void plant(zutest::TestHost& host, int mode, int prompt, int tips)
{
    host.plant("DYNMODE", mode);
    host.plant("DYNPROMPT", prompt);
    host.plant("DYNINFOTIPS", tips);
}

// One change in each settings dialog, found by its title.
void changeSettings(QWidget* dialog)
{
    // Two dialogs are known by their titles; any other is taken for the tooltip one, where the
    // first slider found is moved to 3.
    const QString title = dialog->windowTitle();
    if (title == "Pointer Input Settings")
        button(dialog, "Absolute coordinates")->click();
    else if (title == "Dimension Input Settings")
        button(dialog, "Show only &1 dimension input field at a time")->click();
    else
        dialog->findChild<QSlider*>()->setValue(3);
}

// Bitmap headers are little-endian whatever the machine, and the offset need not be aligned. The
// caller must make sure that four bytes follow `at`.
quint32 u32(const QByteArray& data, int at)
{
    return qFromLittleEndian<quint32>(data.constData() + at);
}

quint16 u16(const QByteArray& data, int at)
{
    return qFromLittleEndian<quint16>(data.constData() + at);
}

// The host with its stored values and the page in a dialog of its own.
struct Page {
    // The values are planted before the page is made, because it reads them in its constructor.
    // The records are cleared last, so that a test sees only what its own steps cause.
    Page(int mode, int prompt, int tips)
    {
        plant(host, mode, prompt, tips);
        page = new DynamicInputTab(&dialog);
        (new QVBoxLayout(&dialog))->addWidget(page);
        host.clearRecords();
    }

    // Members are destroyed from the last to the first, so the dialog goes, and the page with it,
    // while the host still exists. Keep the host first.
    zutest::TestHost host;
    zutest::ModalWatcher watcher;
    ZuxUiDialog dialog;
    DynamicInputTab* page = nullptr; // the dialog's
};

} // namespace

// init and cleanup run around each test function and each of its data rows, so a widget left
// behind is blamed on the row that left it.
class tst_DynamicInputTab : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void declaresItsSlotsInOrder();
    void destroysItsControlsInTheirOrder();

    void showsTheStoredSettings_data();
    void showsTheStoredSettings();
    void okWritesOnlyWhatDiffers_data();
    void okWritesOnlyWhatDiffers();
    void failuresAreOnlyLogged_data();
    void failuresAreOnlyLogged();
    void showsEachPictureAtItsOwnSize_data();
    void showsEachPictureAtItsOwnSize();
    void aMissingPictureLeavesItsWidgetEmptyAndBlack();
    void eachButtonOpensItsDialogAndItsCancelWritesNothing_data();
    void eachButtonOpensItsDialogAndItsCancelWritesNothing();
    void okInASettingsDialogWritesAtOnce_data();
    void okInASettingsDialogWritesAtOnce();
    void settingsOkStandsWhenTheDraftingSettingsAreCancelled();
    void untouchedOkThroughTheCommandKeepsTheSettingsAsStored_data();
    void untouchedOkThroughTheCommandKeepsTheSettingsAsStored();
    void aVariableUnreadWhileBuildingIsLeftAsStored_data();
    void aVariableUnreadWhileBuildingIsLeftAsStored();
};

void tst_DynamicInputTab::init()
{
    QTest::failOnWarning(QRegularExpression("QObject::connect"));
}

// Runs after the locals of the test are gone. QTRY_VERIFY keeps processing events while it waits,
// which gives widgets queued with deleteLater time to disappear.
void tst_DynamicInputTab::cleanup()
{
    // The pictures start without a parent and one dialog has none: none may be left.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_DynamicInputTab::declaresItsSlotsInOrder()
{
    QCOMPARE(ownMethods(DynamicInputTab::staticMetaObject),
        QStringList({ "onPointerSettings()", "onDimensionSettings()", "onDynamicSettings()" }));
    // The picture widget must add no signals or slots of its own.
    QCOMPARE(ownMethods(DynamicPreview::staticMetaObject), QStringList());
}

void tst_DynamicInputTab::destroysItsControlsInTheirOrder()
{
    zutest::TestHost host;
    ZuxUiDialog dialog;
    auto* page = new DynamicInputTab(&dialog);
    (new QVBoxLayout(&dialog))->addWidget(page);
    // The expected order is not that of checkedBoxes: the box for the tips goes last, after the
    // three buttons.
    const QStringList order { kPointer, kDimension, kPrompts, kPointerSettings, kDimensionSettings,
        kAppearance, kTips };
    QStringList destroyed;
    for (const QString& text : order) {
        // The text is captured by value beforehand, because `destroyed` is emitted from the
        // QObject destructor, when the button's own text can no longer be asked for.
        connect(button(page, text), &QObject::destroyed, this,
            [&destroyed, text] { destroyed << text; });
    }

    // Deleting the page by hand takes it out of the dialog's children, so the dialog does not
    // delete it a second time.
    delete page;
    QCOMPARE(destroyed, order);
}

void tst_DynamicInputTab::showsTheStoredSettings_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("prompt");
    QTest::addColumn<int>("tips");
    QTest::addColumn<QString>("unreadable");
    QTest::addColumn<QString>("checked");

    const QString all = QStringList { kPointer, kDimension, kPrompts, kTips }.join('|');
    // The sign is ignored for display: -3 checks the same boxes as 3, which is 1 for pointer input
    // plus 2 for dimension input.
    QTest::newRow("mode -3") << -3 << 1 << 1 << "" << all;
    QTest::newRow("mode 0") << 0 << 0 << 0 << ""
                            << "";
    QTest::newRow("mode 1") << 1 << 0 << 0 << "" << kPointer;
    QTest::newRow("mode 2") << 2 << 0 << 0 << "" << kDimension;
    // The prompt and the tips are not read alike. A prompt of -1 is checked and one of 2 is clear,
    // while tips of 2 are checked.
    QTest::newRow("prompt -1") << 0 << -1 << 0 << "" << kPrompts;
    QTest::newRow("prompt 2") << 0 << 2 << 0 << ""
                              << "";
    QTest::newRow("tips 2") << 0 << 0 << 2 << "" << kTips;
    // An unreadable mode leaves every box as it was built.
    QTest::newRow("mode unreadable") << 3 << 1 << 1 << "DYNMODE"
                                     << "";
    // Unlike an unreadable mode, an unreadable prompt costs only its own box; the tips are still
    // read and shown.
    QTest::newRow("prompt unreadable")
        << 3 << 1 << 1 << "DYNPROMPT" << QStringList { kPointer, kDimension, kTips }.join('|');
    QTest::newRow("tips unreadable")
        << 3 << 1 << 1 << "DYNINFOTIPS" << QStringList { kPointer, kDimension, kPrompts }.join('|');
}

void tst_DynamicInputTab::showsTheStoredSettings()
{
    QFETCH(int, mode);
    QFETCH(int, prompt);
    QFETCH(int, tips);
    QFETCH(QString, unreadable);
    QFETCH(QString, checked);
    zutest::TestHost host;
    plant(host, mode, prompt, tips);
    if (!unreadable.isEmpty())
        host.failRead(unreadable);
    zutest::ModalWatcher watcher;
    ZuxUiDialog dialog;
    // The page lies on the stack although the dialog is its parent. Declared after the dialog, it
    // is destroyed first and leaves the dialog nothing to delete.
    DynamicInputTab page(&dialog);

    QCOMPARE(page.whatsThis(), QString("DraftingSettingsDialog_DynamicInputTab"));
    QCOMPARE(checkedBoxes(&page), checked);
    // One failed read gives one report, even for the mode, whose failure leaves the other boxes
    // unset too.
    QCOMPARE(host.assertions().size(), unreadable.isEmpty() ? 0 : 1);
    QVERIFY(watcher.boxes().isEmpty());
}

void tst_DynamicInputTab::okWritesOnlyWhatDiffers_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("prompt");
    QTest::addColumn<int>("tips");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("written");

    QTest::newRow("mode -3 untouched") << -3 << 1 << 1 << QStringList() << QStringList();
    // Once a box changes, the mode is made from the boxes: without the pointer only 2 is left, and
    // the minus sign is gone.
    QTest::newRow("mode -3, pointer cleared")
        << -3 << 1 << 1 << QStringList { kPointer } << QStringList { "DYNMODE=2" };
    QTest::newRow("mode 0, dimension checked")
        << 0 << 1 << 1 << QStringList { kDimension } << QStringList { "DYNMODE=2" };
    QTest::newRow("prompt -1 kept") << 3 << -1 << 1 << QStringList() << QStringList();
    QTest::newRow("prompt 2 left clear") << 3 << 2 << 1 << QStringList() << QStringList();
    // A stored 2 shows as a clear box, so checking it counts as a change and writes 1; left alone
    // in the row above, the 2 stays.
    QTest::newRow("prompt 2 checked")
        << 3 << 2 << 1 << QStringList { kPrompts } << QStringList { "DYNPROMPT=1" };
    QTest::newRow("tips 2 kept") << 3 << 1 << 2 << QStringList() << QStringList();
    // The box is checked for a stored 2, so one click clears it and writes 0.
    QTest::newRow("tips 2 cleared")
        << 3 << 1 << 2 << QStringList { kTips } << QStringList { "DYNINFOTIPS=0" };
    // 7 has a bit that no box shows. It survives because the boxes were not touched.
    QTest::newRow("mode 7 kept") << 7 << 1 << 1 << QStringList() << QStringList();
    // Clearing the pointer takes 1 from 3. The list also fixes the order of the writes: mode,
    // prompt, tips.
    QTest::newRow("all three") << 3 << 1 << 1 << QStringList { kPointer, kPrompts, kTips }
                               << QStringList { "DYNMODE=2", "DYNPROMPT=0", "DYNINFOTIPS=0" };
}

void tst_DynamicInputTab::okWritesOnlyWhatDiffers()
{
    QFETCH(int, mode);
    QFETCH(int, prompt);
    QFETCH(int, tips);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, written);
    Page p(mode, prompt, tips);

    clickAll(p.page, clicks);
    // Clicking must not reach the host; only updateDwgState writes the boxes back.
    QVERIFY(p.host.writes().isEmpty());
    QVERIFY(p.page->updateDwgState());
    QCOMPARE(writes(p.host), written);
    QVERIFY(p.host.assertions().isEmpty());
}

void tst_DynamicInputTab::failuresAreOnlyLogged_data()
{
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("written");

    // A failed read of the mode ends the whole save, so the pending changes of the prompt and the
    // tips are not written either.
    QTest::newRow("mode read") << true << "DYNMODE" << QStringList();
    // A refused write does not end it: the two variables that follow are still written.
    QTest::newRow("mode write") << false << "DYNMODE"
                                << QStringList { "DYNPROMPT=0", "DYNINFOTIPS=0" };
    // The mode was handled before the failing read and stays written; the tips come after it and
    // are never reached.
    QTest::newRow("prompt read") << true << "DYNPROMPT" << QStringList { "DYNMODE=2" };
    QTest::newRow("tips write") << false << "DYNINFOTIPS"
                                << QStringList { "DYNMODE=2", "DYNPROMPT=0" };
}

void tst_DynamicInputTab::failuresAreOnlyLogged()
{
    QFETCH(bool, read);
    QFETCH(QString, name);
    QFETCH(QStringList, written);
    // All three start switched on and are then cleared, so the pending values are mode 2, prompt 0
    // and tips 0. The refusal comes after the page is built, which makes the failing call one of
    // updateDwgState.
    Page p(3, 1, 1);
    for (const char* text : { kPointer, kPrompts, kTips })
        button(p.page, text)->click();
    refuse(p.host, read, name);

    // The false result is how the caller learns of a failure that is otherwise only logged.
    QVERIFY(!p.page->updateDwgState());
    QCOMPARE(writes(p.host), written);
    verifyLoggedOnce(p.host, "FALSE", "RerAvur/Source/DynamicInputTab");
    QVERIFY(p.watcher.boxes().isEmpty());
}

void tst_DynamicInputTab::showsEachPictureAtItsOwnSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("group");
    QTest::newRow("pointer input") << ":/pointerinput.bmp"
                                   << "Pointer Input";
    QTest::newRow("dimension input") << ":/diminput.bmp"
                                     << "Dimension Input";
    QTest::newRow("dynamic prompt") << ":/dynprompt.bmp"
                                    << "Dynamic Prompts";
}

void tst_DynamicInputTab::showsEachPictureAtItsOwnSize()
{
    QFETCH(QString, path);
    QFETCH(QString, group);
    // 32 bits a pixel, uncompressed (BI_RGB), 177 by 72.
    const QByteArray data = QResource(path).uncompressedData();
    // The fields read below lie within the first 54 bytes, the two bitmap headers together, so the
    // size is checked before any of them.
    QVERIFY(data.size() >= 54);
    QCOMPARE(data.left(2), QByteArray("BM"));
    // 40 is the length of the plain BITMAPINFOHEADER, which fixes where the fields after it lie:
    // width at 18, height at 22, bits a pixel at 28 and compression at 30.
    QCOMPARE(u32(data, 14), quint32(40));
    QCOMPARE(u32(data, 18), quint32(177));
    QCOMPARE(u32(data, 22), quint32(72));
    QCOMPARE(u16(data, 28), quint16(32));
    QCOMPARE(u32(data, 30), quint32(0));
    // 177 * 72 * 4 is 50976, and with the headers 51030. Rows need no padding, since four bytes a
    // pixel always end on a multiple of four.
    QCOMPARE(data.size(), 54 + 177 * 72 * 4);

    Page p(3, 1, 1);
    QGroupBox* frame = nullptr;
    for (QGroupBox* candidate : p.page->findChildren<QGroupBox*>()) {
        if (candidate->title() == group)
            frame = candidate;
    }
    QVERIFY(frame);
    auto* picture = frame->findChild<DynamicPreview*>();
    QVERIFY(picture);
    // Equal minimum and maximum sizes keep a layout from stretching or shrinking the picture.
    QCOMPARE(picture->minimumSize(), QSize(177, 72));
    QCOMPARE(picture->maximumSize(), QSize(177, 72));

    QImage shown(picture->size(), QImage::Format_RGB32);
    // Magenta marks what the widget does not paint, so a gap at an edge shows up as a difference.
    shown.fill(Qt::magenta);
    picture->render(&shown);
    // QImage counts images of different formats as unequal, so the loaded picture is converted to
    // the format of the rendered one.
    QCOMPARE(shown, QImage(path).convertToFormat(QImage::Format_RGB32));
}

void tst_DynamicInputTab::aMissingPictureLeavesItsWidgetEmptyAndBlack()
{
    DynamicPreview picture(nullptr);
    // A picture that cannot be loaded must report 0 by 0, which is not the same as the invalid -1
    // by -1 of a default QSize.
    QCOMPARE(picture.setImage(":/missing.bmp"), QSize(0, 0));
    picture.resize(8, 4);
    QImage shown(picture.size(), QImage::Format_RGB32);
    // The fill differs from the expected black, so a pixel the widget left unpainted would fail
    // the comparison.
    shown.fill(Qt::magenta);
    picture.render(&shown);
    QImage black(picture.size(), QImage::Format_RGB32);
    black.fill(Qt::black);
    QCOMPARE(shown, black);
}

void tst_DynamicInputTab::eachButtonOpensItsDialogAndItsCancelWritesNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("topic");
    QTest::newRow("pointer") << kPointerSettings << "Pointer Input Settings"
                             << "PointerInputSettingsDialog";
    QTest::newRow("dimension") << kDimensionSettings << "Dimension Input Settings"
                               << "DimensionInputSettingsDialog";
    QTest::newRow("appearance") << kAppearance << "Tooltip Appearance"
                                << "TooltipAppearanceDialog";
}

void tst_DynamicInputTab::eachButtonOpensItsDialogAndItsCancelWritesNothing()
{
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QString, topic);
    Page p(3, 1, 1);
    QString shownTitle;
    bool openAfterHelp = false;
    // The steps run inside the click below. Help comes first and must leave the dialog open; then
    // a real change is made, so that the lack of writes shows Cancel dropping it and not merely an
    // unchanged dialog.
    p.watcher.onNextDialog([&](QWidget* dialog) {
        shownTitle = dialog->windowTitle();
        standardButton(dialog, QDialogButtonBox::Help)->click();
        openAfterHelp = dialog->isVisible();
        changeSettings(dialog);
        standardButton(dialog, QDialogButtonBox::Cancel)->click();
    });
    button(p.page, text)->click();

    // Without this check a button that opened nothing would leave its steps queued, and the test
    // for no writes would pass for the wrong reason.
    QCOMPARE(p.watcher.pendingActions(), 0);
    QCOMPARE(shownTitle, title);
    QVERIFY(openAfterHelp);
    QCOMPARE(p.host.helpTopics(), QStringList { topic });
    QVERIFY(p.host.writes().isEmpty());
}

void tst_DynamicInputTab::okInASettingsDialogWritesAtOnce_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("written");
    QTest::newRow("pointer") << kPointerSettings << QStringList { "DYNPICOORDS=1" };
    QTest::newRow("dimension") << kDimensionSettings << QStringList { "DYNDIVIS=0" };
    // One slider is moved, yet two writes are expected: the transparency is written along with the
    // size.
    QTest::newRow("appearance") << kAppearance
                                << QStringList { "TOOLTIPSIZE=3", "TOOLTIPTRANSPARENCY=0" };
}

// updateDwgState is not called here, so the writes can come only from the OK of the settings
// dialog itself.
void tst_DynamicInputTab::okInASettingsDialogWritesAtOnce()
{
    QFETCH(QString, text);
    QFETCH(QStringList, written);
    Page p(3, 1, 1);
    p.watcher.onNextDialog([](QWidget* dialog) {
        changeSettings(dialog);
        standardButton(dialog, QDialogButtonBox::Ok)->click();
    });
    button(p.page, text)->click();

    QCOMPARE(p.watcher.pendingActions(), 0);
    QCOMPARE(writes(p.host), written);
    QVERIFY(p.host.assertions().isEmpty());
}

void tst_DynamicInputTab::settingsOkStandsWhenTheDraftingSettingsAreCancelled()
{
    zutest::TestHost host;
    zutest::ModalWatcher watcher;
    RerAvurDialog dialog(4, nullptr);
    host.clearRecords();
    // The first action drives Drafting Settings, the second the dialog it opens. Its click on the
    // settings button runs the second action to the end before Cancel is reached, so the two must
    // be queued in this order.
    watcher.onNextDialog([](QWidget* settings) {
        button(settings, kPointer)->click();
        button(settings, kPointerSettings)->click();
        standardButton(settings, QDialogButtonBox::Cancel)->click();
    });
    watcher.onNextDialog([](QWidget* pointer) {
        changeSettings(pointer);
        standardButton(pointer, QDialogButtonBox::Ok)->click();
    });

    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(watcher.pendingActions(), 0);
    // The coordinates confirmed in the inner dialog stay written, while the click on the pointer
    // box is dropped with the outer one. Nothing was planted, so the 3 below is the value the host
    // began with.
    QCOMPARE(writes(host), QStringList { "DYNPICOORDS=1" });
    QCOMPARE(host.shortValue("DYNPICOORDS"), short(1));
    QCOMPARE(host.shortValue("DYNMODE"), short(3));
}

void tst_DynamicInputTab::untouchedOkThroughTheCommandKeepsTheSettingsAsStored_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("prompt");
    QTest::addColumn<int>("tips");
    // Negative modes are the risky rows: the boxes cannot show a sign, so a save that wrote their
    // sum would turn -3 into 3.
    QTest::newRow("both off for now") << -3 << 1 << 1;
    QTest::newRow("pointer off for now") << -1 << 0 << 1;
    QTest::newRow("dimension off for now") << -2 << 1 << 0;
    QTest::newRow("off") << 0 << 0 << 0;
    QTest::newRow("pointer") << 1 << 1 << 0;
    QTest::newRow("dimension") << 2 << 0 << 1;
    QTest::newRow("both") << 3 << 1 << 1;
}

void tst_DynamicInputTab::untouchedOkThroughTheCommandKeepsTheSettingsAsStored()
{
    QFETCH(int, mode);
    QFETCH(int, prompt);
    QFETCH(int, tips);
    zutest::TestHost host;
    zutest::ModalWatcher watcher;
    plant(host, mode, prompt, tips);

    QCOMPARE(settingstest::runDraftingSettings(host, watcher), int(QDialog::Accepted));

    // The cast gives both sides the same type, which QCOMPARE requires, and keeps the sign of a
    // negative mode.
    QCOMPARE(int(host.shortValue("DYNMODE")), mode);
    QCOMPARE(int(host.shortValue("DYNPROMPT")), prompt);
    QCOMPARE(int(host.shortValue("DYNINFOTIPS")), tips);
}

void tst_DynamicInputTab::aVariableUnreadWhileBuildingIsLeftAsStored_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("mode");

    // An unread DYNMODE also leaves the two prompt boxes unread and cleared.
    QTest::newRow("DYNMODE") << "DYNMODE" << QStringList {} << 3;
    QTest::newRow("DYNPROMPT") << "DYNPROMPT" << QStringList {} << 3;
    QTest::newRow("DYNINFOTIPS") << "DYNINFOTIPS" << QStringList {} << 3;
    // The boxes start cleared because the mode was not read. Checking one is a real change, so the
    // mode becomes 1 and the stored 3 is given up.
    QTest::newRow("DYNMODE, then pointer input checked")
        << "DYNMODE" << QStringList { kPointer } << 1;
}

void tst_DynamicInputTab::aVariableUnreadWhileBuildingIsLeftAsStored()
{
    QFETCH(QString, name);
    QFETCH(QStringList, clicks);
    QFETCH(int, mode);
    zutest::TestHost host;
    zutest::ModalWatcher watcher;
    plant(host, 3, 1, 1);

    // The read works again before the clicks and OK, so a save that trusted the cleared boxes
    // could overwrite all three values. They are planted as 3, 1 and 1 to make such a write
    // visible.
    const int result = settingstest::runWithReadFailingWhileBuilt(
        host, watcher, name, [&](QDialog* dialog) { clickAll(dialog, clicks); });

    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(int(host.shortValue("DYNMODE")), mode);
    QCOMPARE(host.shortValue("DYNPROMPT"), short(1));
    QCOMPARE(host.shortValue("DYNINFOTIPS"), short(1));
    // The one report comes from building the page; the later OK must not add another.
    QCOMPARE(settingstest::reportsFrom(host, "RerAvur/Source/DynamicInputTab"), 1);
}

QTEST_MAIN(tst_DynamicInputTab)
#include "tst_dynamicinputtab.moc"
