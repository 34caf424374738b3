/*
 * Tests a settings page that edits polar tracking angles and modes, checking it against system
 * variables held by a test host. A test usually plants variables, builds a PolarPage, which reads
 * them while it is constructed, then clicks or types, calls updateDwgState() and compares what the
 * host holds. Variables must therefore be planted before the page exists, unless a test means to
 * imitate a change made behind an open page. Messages and dialogs raised on the way are caught by
 * a ModalWatcher, which has to exist before the step that raises them. Angles are planted in
 * radians in POLARANG and ANGBASE, but as text separated by semicolons in POLARADDANG.
 */
#include "PolarTrackingTab.h"
#include "RerAvurApp.h"

#include "../support/TestHost.h"
#include "PolarPageTesting.h"

#include <ZuxUiControls.h>
#include <ZuxUiDialog.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QtMath>
#include <QtTest>

#include <clocale>
#include <memory>
#include <string>

using namespace polartest;

namespace {

// Messages are compared as whole strings, so this prefix and the final full stop added by
// failure() must match the page's wording exactly.
const QString kPrefix = QStringLiteral("Error: Unable to set system variable: ");
// The order matters as much as the texts, because tests refer to entries by index: 0 is 90, 3 is
// 22.5 and 5 is 15. An increment outside these eight is expected at index 8.
const QStringList kDegreeEntries = { "90", "45", "30", "22.5", "18", "15", "10", "5" };

// Expected when an edited list and the tokens kept aside join to more than 1023 characters. The
// page then refuses to write instead of shortening the text.
const QString kTooMany = QStringLiteral(
    "Too many additional angles: with the further stored angles they take more than 1023 "
    "characters.");

// Builds the expected text, while PolarPage::keptNote() finds the label that shows it. The count
// covers unreadable tokens as well as readable angles beyond the tenth.
QString keptNote(int count)
{
    return QString("Stored angles not shown: %1").arg(count);
}

// Failed reads are expected to give this same message, although it speaks of setting. For example,
// failure("ANGDIR") ends in "variable: ANGDIR."
QString failure(const QString& name)
{
    return kPrefix + name + QLatin1Char('.');
}

// Check boxes and radio buttons take clicks only on their indicator and text.
void click(QAbstractButton* button)
{
    // QVERIFY returns from this helper only. A missing button marks the test as failed, but the
    // calling test runs on to its next statement.
    QVERIFY(button);
    // The x position is 10 pixels, or half the width for a button narrower than 20. The default
    // click position would be the centre, which on a wide check box can lie to the right of its
    // text.
    QTest::mouseClick(
        button, Qt::LeftButton, {}, QPoint(qMin(10, button->width() / 2), button->height() / 2));
}

// The row must exist. Passing Qt::ControlModifier adds the row to the selection instead of
// replacing it.
void clickRow(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = {})
{
    // visualItemRect() gives viewport coordinates, so the click has to go to the viewport and not
    // to the list widget itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
        list->visualItemRect(list->item(row)).center());
}

// The page on its own dialog, shown, as the Drafting Settings dialog holds it.
struct PolarPage {
    // The dialog must be declared before the page. Members are destroyed in reverse order, so the
    // page goes first and takes itself off its parent's child list; the other way round, the
    // dialog would delete a page that is not on the heap.
    ZuxUiDialog dialog;
    PolarTrackingTab page { &dialog };

    // Hidden first, as the dialog's own destructor does: a page destroyed while its
    // dialog shows would hand the focus around among half-destroyed children.
    ~PolarPage() { dialog.hide(); }

    // Needed before anything that depends on real display: mouse clicks, keyboard focus and
    // isVisible(), which is false for every child of a hidden dialog. Tests that only read texts,
    // indexes or variables skip it.
    bool open()
    {
        dialog.show();
        return QTest::qWaitForWindowExposed(&dialog);
    }
    // Matches the full text including the mnemonic ampersand, so "&Absolute" is found and
    // "Absolute" is not. The result is null when nothing matches.
    QAbstractButton* button(const QString& text) const
    {
        const auto buttons = page.findChildren<QAbstractButton*>();
        for (QAbstractButton* button : buttons) {
            if (button->text() == text)
                return button;
        }
        return nullptr;
    }
    QListWidget* list() const { return page.findChild<QListWidget*>(); }
    QComboBox* combo() const { return page.findChild<QComboBox*>(); }
    QAbstractButton* additional() const { return button("A&dditional angles"); }
    QAbstractButton* deleteButton() const { return button("Delete"); }
    // The note is recognised by having no buddy, unlike the increment label, whose buddy is the
    // combo box. Another label without a buddy placed ahead of it on the page would be returned in
    // its stead.
    QLabel* keptNote() const
    {
        const auto labels = page.findChildren<QLabel*>();
        for (QLabel* label : labels) {
            if (label->buddy() == nullptr)
                return label;
        }
        return nullptr;
    }
};

// The page sets ANGBASE and ANGDIR for a while and then puts them back, which adds their names to
// the host's record. Removing them leaves the page's own settings in the order they were written.
QStringList writtenWithoutBracket(const zutest::TestHost& host)
{
    QStringList names = host.writtenNames();
    names.removeAll("ANGBASE");
    names.removeAll("ANGDIR");
    return names;
}

} // namespace

// Qt Test runs the slots in the order declared here. A slot whose name ends in _data fills the
// table for the slot of the same name without that ending, which then runs once for each row.
class tst_PolarTrackingTab : public QObject {
    Q_OBJECT

private slots:
    // This slot and cleanup() are called by name around each test function and each of its data
    // rows, so no row inherits state from the one before.
    void init();
    void cleanup();

    void pageShowsItsControlsAndHelpTopic();
    void controlsSitInTheirFramesWithTheMeasuredSpacing();
    void incrementAngleSelection_data();
    void incrementAngleSelection();
    void incrementEntriesIgnoreTheProcessLocale();
    void incrementEntriesFollowTheAngularUnits_data();
    void incrementEntriesFollowTheAngularUnits();
    void applyWritesOnlyTheOwnedBits_data();
    void applyWritesOnlyTheOwnedBits();
    void aRefusedWriteStopsTheApply_data();
    void aRefusedWriteStopsTheApply();
    void angbaseAndAngdirAreRestoredOnEveryPath_data();
    void angbaseAndAngdirAreRestoredOnEveryPath();
    void theBracketRefusesANullPointer_data();
    void theBracketRefusesANullPointer();
    void storedAdditionalAnglesAreShownAndKept_data();
    void storedAdditionalAnglesAreShownAndKept();
    void anEditedListIsWrittenWithoutLosingAnAngle_data();
    void anEditedListIsWrittenWithoutLosingAnAngle();
    void aMegabyteOfStoredTextOpensAndConfirmsUntouched();
    void writtenTextIsLimitedWithoutCuttingAnAngle_data();
    void writtenTextIsLimitedWithoutCuttingAnAngle();
    void newAngleGoesToItsPlace_data();
    void newAngleGoesToItsPlace();
    void newAngleIsPlacedAndComparedAsAnAngle_data();
    void newAngleIsPlacedAndComparedAsAnAngle();
    void tenEntriesRefuseNewUntilOneIsDeleted();
    void aDialogThatCannotBeBuiltAddsNothing();
    void deleteRemovesEverySelectedEntryAndSelectsTheFirst();
    void deletingTheLastEntryTurnsAdditionalAnglesOff();
    void additionalAnglesBoxEnablesTheList();
    void anAngleAddedUnderAClockwiseBaseIsStoredAndShownInSortedPlace();
};

void tst_PolarTrackingTab::init()
{
    // The pattern applies only to the running test, so it is set again each time. It turns a
    // failed signal connection, which Qt merely logs, into a test failure.
    QTest::failOnWarning(QRegularExpression("QObject::connect"));
}

void tst_PolarTrackingTab::cleanup()
{
    // The flag is static and would outlast the test that sets it. Clearing it here rather than in
    // that test also covers a comparison that fails and returns early.
    ZuxUiDialog::setCreateControlsFails(false);
    // The test's local objects are gone by now, so a remaining top-level widget is a leaked dialog
    // or one still waiting for deferred deletion. The retrying form runs the event loop and gives
    // the latter time to go.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_PolarTrackingTab::pageShowsItsControlsAndHelpTopic()
{
    zutest::TestHost host;
    PolarPage p;
    QCOMPARE(p.page.whatsThis(), QString("DraftingSettingsDialog_PolarTrackingTab"));
    for (const char* text :
        { "&Polar Tracking On", "A&dditional angles", "New", "Delete", "Track orthogonall&y only",
            "Track using all polar angle setting&s", "&Absolute", "&Relative to last segment" })
        QVERIFY2(p.button(text), qPrintable(text));

    QStringList titles;
    const auto groups = p.page.findChildren<QGroupBox*>();
    for (const QGroupBox* group : groups)
        titles << group->title();
    // Sorting makes the comparison independent of the order in which the groups were created. The
    // sort is case-sensitive, so "Settings" comes before "measurement".
    titles.sort();
    QCOMPARE(titles,
        QStringList({ "Object Snap Tracking Settings", "Polar Angle Settings",
            "Polar Angle measurement" }));

    // findChild() returns the first label it meets, so this also requires the increment label to
    // come ahead of the note about angles not shown.
    auto* label = p.page.findChild<QLabel*>();
    QVERIFY(label);
    QCOMPARE(label->text(), QString("&Increment angle:"));
    QCOMPARE(label->buddy(), p.combo());
    // With no edit triggers an entry cannot be changed in place; angles enter the list through the
    // New button's dialog.
    QCOMPARE(p.list()->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(p.list()->selectionMode(), QAbstractItemView::ExtendedSelection);
}

void tst_PolarTrackingTab::controlsSitInTheirFramesWithTheMeasuredSpacing()
{
    zutest::TestHost host;
    PolarPage p;
    // Gives the title of the group box that is the button's direct parent, or an empty string when
    // the parent is something else. The empty string is how the check for "&Polar Tracking On"
    // shows that it stands outside the frames.
    const auto frameOf = [&p](const QString& text) {
        auto* frame = qobject_cast<QGroupBox*>(p.button(text)->parentWidget());
        return frame ? frame->title() : QString();
    };
    QCOMPARE(frameOf("Track orthogonall&y only"), QString("Object Snap Tracking Settings"));
    QCOMPARE(
        frameOf("Track using all polar angle setting&s"), QString("Object Snap Tracking Settings"));
    QCOMPARE(frameOf("&Absolute"), QString("Polar Angle measurement"));
    QCOMPARE(frameOf("&Relative to last segment"), QString("Polar Angle measurement"));
    QCOMPARE(frameOf("A&dditional angles"), QString("Polar Angle Settings"));
    // The list, the combo box and the button box holding New and Delete have no frame title to ask
    // for, so they are compared by their shared parent.
    QCOMPARE(p.list()->parentWidget(), p.combo()->parentWidget());
    QCOMPARE(p.page.findChild<QDialogButtonBox*>()->parentWidget(), p.combo()->parentWidget());
    QCOMPARE(frameOf("&Polar Tracking On"), QString());

    // The right column's spacing follows the height a radio button has before any
    // layout has run, not its size hint.
    QWidget scratch;
    // The temporary button is measured while it is a child of a widget with no layout, and is
    // destroyed before that widget. The value is taken at run time instead of being written down
    // as a number.
    const int h = ZuxUiRadioButton(QString("&Absolute"), &scratch).height();
    // Returns -1 for a layout item that is not a spacer, a value no expected height can equal. The
    // index must exist in the layout.
    const auto spacerHeight = [](QLayout* layout, int index) {
        QSpacerItem* spacer = layout->itemAt(index)->spacerItem();
        return spacer ? spacer->sizeHint().height() : -1;
    };
    // Item 1 of the page's layout is the right column, whose first item is the spacer checked
    // below.
    QLayout* right = p.page.layout()->itemAt(1)->layout();
    QVERIFY(right);
    QCOMPARE(spacerHeight(right, 0), h);
    const auto groups = p.page.findChildren<QGroupBox*>();
    for (QGroupBox* group : groups) {
        if (group->title() != "Polar Angle Settings")
            QCOMPARE(spacerHeight(group->layout(), 2), 2 * (h + 2));
    }
}

// The index in current counts from 0, so 8 means the ninth entry. An empty ninthEntry means the
// list must stay at the eight standard ones.
void tst_PolarTrackingTab::incrementAngleSelection_data()
{
    QTest::addColumn<double>("polarAng");
    QTest::addColumn<bool>("readFails");
    QTest::addColumn<double>("angBase");
    QTest::addColumn<int>("angDir");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("ninthEntry");

    // 45 degrees is planted as about 0.785 radians and must still be recognised as the standard
    // entry "45" rather than added as a new one.
    QTest::newRow("45 degrees is the second entry")
        << qDegreesToRadians(45.0) << false << 0.0 << 0 << 1 << QString();
    QTest::newRow("22.5 degrees is the fourth entry")
        << qDegreesToRadians(22.5) << false << 0.0 << 0 << 3 << QString();
    QTest::newRow("12 degrees adds a ninth entry")
        << qDegreesToRadians(12.0) << false << 0.0 << 0 << 8 << QString("12");
    // The store holds only finite values, which the host always formats: a value
    // that cannot be had counts as 90 the same way.
    QTest::newRow("an unreadable value counts as 90")
        << qDegreesToRadians(12.0) << true << 0.0 << 0 << 0 << QString();
    // Measured clockwise from a base of 90 degrees, a direction of 30 degrees would read as 60.
    // That is no standard entry, so a page that let the base in would add a ninth one instead of
    // choosing index 2.
    QTest::newRow("a clockwise base does not shift the increment")
        << qDegreesToRadians(30.0) << false << qDegreesToRadians(90.0) << 1 << 2 << QString();
}

void tst_PolarTrackingTab::incrementAngleSelection()
{
    QFETCH(double, polarAng);
    QFETCH(bool, readFails);
    QFETCH(double, angBase);
    QFETCH(int, angDir);
    QFETCH(int, current);
    QFETCH(QString, ninthEntry);

    zutest::TestHost host;
    host.plant("POLARANG", polarAng);
    // The planted 12 degrees stay in the store and only the read fails. If the page got at the
    // value after all, a ninth entry "12" would give it away.
    host.failRead("POLARANG", readFails);
    host.plant("ANGBASE", angBase);
    host.plant("ANGDIR", angDir);
    PolarPage p;

    QStringList expected = kDegreeEntries;
    if (!ninthEntry.isEmpty())
        expected << ninthEntry;
    QCOMPARE(texts(p.combo()), expected);
    QCOMPARE(p.combo()->currentIndex(), current);
    // Filling the combo box changes ANGBASE and ANGDIR for a time, so both must be back at the
    // planted values once the page is built.
    QCOMPARE(host.realValue("ANGBASE"), angBase);
    QCOMPARE(int(host.shortValue("ANGDIR")), angDir);
}

void tst_PolarTrackingTab::incrementEntriesIgnoreTheProcessLocale()
{
    // Puts both locales back however the test ends.
    struct LocaleGuard {
        // The name is copied into a string because the pointer from setlocale() may refer to
        // storage that the next call overwrites.
        std::string c = std::setlocale(LC_ALL, nullptr);
        QLocale qt;
        // Runs on every way out, including the early returns made by QSKIP and by a failed
        // QCOMPARE, so later tests do not run under German settings.
        ~LocaleGuard()
        {
            QLocale::setDefault(qt);
            std::setlocale(LC_ALL, c.c_str());
        }
    } guard;
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        QSKIP("The de_DE.UTF-8 locale is not installed");
    // The C library's locale and Qt's default locale are separate, so both are switched. German
    // writes the decimal separator as a comma, and a conversion that followed either of them could
    // show "22,5" instead of "22.5".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    zutest::TestHost host;
    // 22.5 is the one standard entry with a decimal separator, so it shows an influence of the
    // locale both in the texts and in the choice of index 3.
    host.plant("POLARANG", qDegreesToRadians(22.5));
    PolarPage p;
    QCOMPARE(texts(p.combo()), kDegreeEntries);
    QCOMPARE(p.combo()->currentIndex(), 3);
}

// Entries are the same eight angles in the host's other notations. In grads 90 degrees is 100g, so
// 30 degrees becomes 33.33333333g and the extra 12 degrees becomes 13.33333333g.
void tst_PolarTrackingTab::incrementEntriesFollowTheAngularUnits_data()
{
    QTest::addColumn<int>("aunits");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("current");

    QTest::newRow("degrees, minutes and seconds")
        << 1 << 22.5 << QStringList { "90d", "45d", "30d", "22d30'", "18d", "15d", "10d", "5d" }
        << 3;
    QTest::newRow("grads with a ninth entry")
        << 2 << 12.0
        << QStringList { "100g", "50g", "33.33333333g", "25g", "20g", "16.66666667g",
               "11.11111111g", "5.55555556g", "13.33333333g" }
        << 8;
}

void tst_PolarTrackingTab::incrementEntriesFollowTheAngularUnits()
{
    QFETCH(int, aunits);
    QFETCH(double, degrees);
    QFETCH(QStringList, entries);
    QFETCH(int, current);

    zutest::TestHost host;
    host.plant("AUNITS", aunits);
    // A display precision of 0 must not round the entries. At whole grads 30 degrees would read
    // 33g and would no longer give back the same angle.
    host.plant("AUPREC", 0);
    host.plant("POLARANG", qDegreesToRadians(degrees));
    PolarPage p;
    QCOMPARE(texts(p.combo()), entries);
    QCOMPARE(p.combo()->currentIndex(), current);

    // Applying an untouched page still reads the shown text back into POLARANG. For 13.33333333g
    // the loss is about 3.3e-9 grads, or 5e-11 radians, well inside the tolerance below.
    QVERIFY(p.page.updateDwgState());
    // The shown text is the host's high-precision form: it reads back to the angle
    // within its last decimal.
    QVERIFY2(qAbs(host.realValue("POLARANG") - qDegreesToRadians(degrees)) < 1e-9,
        qPrintable(QString::number(host.realValue("POLARANG"), 'g', 17)));
}

// The page owns bit 8 of AUTOSNAP and bits 1, 2 and 4 of POLARMODE. The expected result is the
// value at apply time with the owned bits replaced by the page's state: in the first row 1|16|32
// gains 8, and 8 gains 1|2|4.
void tst_PolarTrackingTab::applyWritesOnlyTheOwnedBits_data()
{
    QTest::addColumn<int>("autosnap");
    QTest::addColumn<int>("polarMode");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("autosnapAtApply");
    QTest::addColumn<int>("polarModeAtApply");
    QTest::addColumn<int>("expectedAutosnap");
    QTest::addColumn<int>("expectedPolarMode");

    // The *AtApply values stand for other pages' changes after the page was built.
    QTest::newRow("untouched page") << (8 | 1) << (1 | 2 | 4) << QStringList() << (1 | 16 | 32) << 8
                                    << (8 | 1 | 16 | 32) << (8 | 1 | 2 | 4);
    // Starting from 1|4, "&Absolute" clears bit 1, the choice of all angles sets bit 2 and the
    // check box clears bit 4. Together with the foreign bit 8 found at apply time, the result is
    // 8|2.
    QTest::newRow("absolute, all angles, additional off")
        << 0 << (1 | 4)
        << QStringList { "&Absolute", "Track using all polar angle setting&s",
               "A&dditional angles" }
        << (1 | 2 | 4 | 16 | 32) << 8 << (1 | 2 | 4 | 16 | 32) << (8 | 2);
    // Here the other direction is covered: the relative choice sets bit 1, and the orthogonal
    // choice clears the stored bit 2.
    QTest::newRow("polar on, relative, orthogonal")
        << 0 << 2
        << QStringList { "&Polar Tracking On", "&Relative to last segment",
               "Track orthogonall&y only" }
        << 0 << 0 << 8 << 1;
    // Every owned bit starts set and is clicked off. AUTOSNAP goes from 63 to 55 and POLARMODE
    // from 15 to 8, so only the bits of other pages remain.
    QTest::newRow("everything off") << 63 << 15
                                    << QStringList { "&Polar Tracking On", "A&dditional angles",
                                           "&Absolute", "Track orthogonall&y only" }
                                    << (63 & ~8) << 8 << (63 & ~8) << 8;
}

void tst_PolarTrackingTab::applyWritesOnlyTheOwnedBits()
{
    QFETCH(int, autosnap);
    QFETCH(int, polarMode);
    QFETCH(QStringList, clicks);
    QFETCH(int, autosnapAtApply);
    QFETCH(int, polarModeAtApply);
    QFETCH(int, expectedAutosnap);
    QFETCH(int, expectedPolarMode);

    zutest::TestHost host;
    host.plant("AUTOSNAP", autosnap);
    host.plant("POLARMODE", polarMode);
    // With an empty list the page would uncheck the additional angles box by itself, and the
    // clicks and the expected bit 4 would no longer agree.
    host.plant("POLARADDANG", QString("10"));
    PolarPage p;
    QVERIFY(p.open());
    for (const QString& text : clicks)
        click(p.button(text));

    // Planted after the page was built, so a page that wrote back the values it read at
    // construction would fail here. It has to read both variables again when it applies.
    host.plant("AUTOSNAP", autosnapAtApply);
    host.plant("POLARMODE", polarModeAtApply);
    QVERIFY(p.page.updateDwgState());
    QCOMPARE(int(host.shortValue("AUTOSNAP")), expectedAutosnap);
    QCOMPARE(int(host.shortValue("POLARMODE")), expectedPolarMode);
}

// The column named written fixes the order of the apply: AUTOSNAP, POLARMODE, POLARANG,
// POLARADDANG. Each row stops one step later, and nothing behind the refused variable may be
// written.
void tst_PolarTrackingTab::aRefusedWriteStopsTheApply_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("readFails");
    QTest::addColumn<QStringList>("written");

    QTest::newRow("AUTOSNAP refused") << "AUTOSNAP" << false << QStringList();
    QTest::newRow("POLARMODE refused") << "POLARMODE" << false << QStringList { "AUTOSNAP" };
    QTest::newRow("POLARANG refused")
        << "POLARANG" << false << QStringList { "AUTOSNAP", "POLARMODE" };
    QTest::newRow("POLARADDANG refused")
        << "POLARADDANG" << false << QStringList { "AUTOSNAP", "POLARMODE", "POLARANG" };
    // Without the other pages' bits a write would clear them.
    QTest::newRow("AUTOSNAP unreadable") << "AUTOSNAP" << true << QStringList();
    QTest::newRow("POLARMODE unreadable") << "POLARMODE" << true << QStringList { "AUTOSNAP" };
}

void tst_PolarTrackingTab::aRefusedWriteStopsTheApply()
{
    QFETCH(QString, name);
    QFETCH(bool, readFails);
    QFETCH(QStringList, written);

    zutest::TestHost host;
    host.plant("AUTOSNAP", 1);
    host.plant("POLARMODE", 4);
    host.plant("POLARADDANG", QString("30;10"));
    PolarPage p;
    // Building the page has already written ANGBASE and ANGDIR. Clearing the record here leaves
    // only what the apply writes.
    host.clearRecords();
    if (readFails)
        host.failRead(name);
    else
        host.failWrite(name);

    zutest::ModalWatcher watcher;
    QVERIFY(!p.page.updateDwgState());
    QCOMPARE(watcher.texts(), QStringList { failure(name) });
    // The global keeps the name of the variable that failed, in addition to the message shown to
    // the user.
    QCOMPARE(QString::fromStdWString(gszErroneousSysvar), name);
    QCOMPARE(writtenWithoutBracket(host), written);
    // Polar tracking is off in the planted value 1, so AUTOSNAP reads 1 whether or not its write
    // went through. POLARADDANG keeps its unsorted text in every row.
    QCOMPARE(int(host.shortValue("AUTOSNAP")), 1);
    QCOMPARE(host.stringValue("POLARADDANG"), QString("30;10"));
}

// The columns separate messages raised while the page is built from those raised by the apply,
// because both phases change ANGBASE and ANGDIR and can fail separately. polarAngAfter is the
// chosen 15 degrees only where the write goes through.
void tst_PolarTrackingTab::angbaseAndAngdirAreRestoredOnEveryPath_data()
{
    QTest::addColumn<QString>("refusedWrite");
    QTest::addColumn<QString>("failedRead");
    QTest::addColumn<bool>("unreadableText");
    QTest::addColumn<QStringList>("buildMessages");
    QTest::addColumn<QStringList>("applyMessages");
    QTest::addColumn<double>("polarAngAfter");

    const double chosen = qDegreesToRadians(15.0);
    const double stored = qDegreesToRadians(30.0);
    QTest::newRow("nothing fails")
        << QString() << QString() << false << QStringList() << QStringList() << chosen;
    // One refusal, one message: POLARANG is not attempted behind a refused bracket.
    QTest::newRow("ANGBASE refused")
        << "ANGBASE" << QString() << false << QStringList { failure("ANGBASE") }
        << QStringList { failure("ANGBASE") } << stored;
    QTest::newRow("ANGDIR refused")
        << "ANGDIR" << QString() << false << QStringList { failure("ANGDIR") }
        << QStringList { failure("ANGDIR") } << stored;
    QTest::newRow("POLARANG refused") << "POLARANG" << QString() << false << QStringList()
                                      << QStringList { failure("POLARANG") } << stored;
    QTest::newRow("a text the host cannot read") << QString() << QString() << true
                                                 << QStringList()
                                                 << QStringList { failure("POLARANG") } << stored;
    // Without ANGBASE the host shows no angle, so there is nothing to choose; the stored
    // increment stays.
    QTest::newRow("ANGBASE unreadable")
        << QString() << "ANGBASE" << false << QStringList() << QStringList() << stored;
}

void tst_PolarTrackingTab::angbaseAndAngdirAreRestoredOnEveryPath()
{
    QFETCH(QString, refusedWrite);
    QFETCH(QString, failedRead);
    QFETCH(bool, unreadableText);
    QFETCH(QStringList, buildMessages);
    QFETCH(QStringList, applyMessages);
    QFETCH(double, polarAngAfter);

    // Both planted values differ from a plain counter-clockwise zero base. A page that left its
    // temporary values behind would therefore be noticed.
    const double base = qDegreesToRadians(90.0);
    const double polarAng = qDegreesToRadians(30.0);
    zutest::TestHost host;
    host.plant("ANGBASE", base);
    host.plant("ANGDIR", 1);
    host.plant("POLARANG", polarAng);
    if (!refusedWrite.isEmpty())
        host.failWrite(refusedWrite);
    if (!failedRead.isEmpty())
        host.failRead(failedRead);

    // The watcher comes before the page, because a refused ANGBASE or ANGDIR already raises a
    // message during construction.
    zutest::ModalWatcher watcher;
    PolarPage p;
    QCOMPARE(watcher.texts(), buildMessages);
    QCOMPARE(host.realValue("ANGBASE"), base);
    QCOMPARE(int(host.shortValue("ANGDIR")), 1);

    // Another increment, so that a write shows in POLARANG.
    p.combo()->setCurrentIndex(5);
    if (unreadableText) {
        // Adds a text that is not an angle in the host's notation. The apply must report it as a
        // failure of POLARANG and leave the stored 30 degrees alone.
        p.combo()->addItem("30 degrees");
        p.combo()->setCurrentIndex(p.combo()->count() - 1);
    }
    // Drops the messages from construction, so that the comparison below sees those of the apply
    // alone.
    watcher.clear();
    const bool applied = p.page.updateDwgState();
    QCOMPARE(applied, applyMessages.isEmpty());
    QCOMPARE(watcher.texts(), applyMessages);
    // The bracket's own writes never take the name over.
    QCOMPARE(
        QString::fromStdWString(gszErroneousSysvar), QString(applied ? "POLARADDANG" : "POLARANG"));
    QCOMPARE(host.realValue("ANGBASE"), base);
    QCOMPARE(int(host.shortValue("ANGDIR")), 1);
    QCOMPARE(host.realValue("POLARANG"), polarAngAfter);
}

// With restore false the call opens the bracket, and with true it closes it. Each row passes
// exactly one null pointer, so between them both parameters are covered.
void tst_PolarTrackingTab::theBracketRefusesANullPointer_data()
{
    QTest::addColumn<bool>("nullBase");
    QTest::addColumn<bool>("restore");
    QTest::addColumn<QString>("condition");

    QTest::newRow("opening without a base") << true << false << "baseAngle!=NULL";
    QTest::newRow("closing without a direction") << false << true << "direction!=NULL";
}

void tst_PolarTrackingTab::theBracketRefusesANullPointer()
{
    QFETCH(bool, nullBase);
    QFETCH(bool, restore);
    QFETCH(QString, condition);

    zutest::TestHost host;
    host.plant("ANGBASE", qDegreesToRadians(90.0));
    host.plant("ANGDIR", 1);
    PolarPage p;
    // The page's construction wrote ANGBASE and ANGDIR as well, so without this the final check
    // for no writes could not hold.
    host.clearRecords();
    double base = 0.0;
    short direction = 0;
    QVERIFY(
        !p.page.resetAngles(restore, nullBase ? nullptr : &base, nullBase ? &direction : nullptr));
    // Exactly one assertion is expected and no variable may be touched: the pointers are checked
    // before the first write, so a refused call leaves nothing half changed.
    QCOMPARE(host.assertions().size(), 1);
    QCOMPARE(host.assertions().first().condition, condition);
    QCOMPARE(host.assertions().first().source, QString("RerAvur/Source/PolarTrackingTab"));
    QCOMPARE(host.writtenNames(), QStringList());
}

// Here kept counts tokens that are neither empty nor shown, and inUse is the state of the check
// box, which can differ from bit 4 of the stored POLARMODE.
void tst_PolarTrackingTab::storedAdditionalAnglesAreShownAndKept_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("polarMode");
    QTest::addColumn<int>("aunits");
    QTest::addColumn<double>("angBase");
    QTest::addColumn<int>("angDir");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("kept");
    QTest::addColumn<bool>("inUse");
    QTest::addColumn<bool>("deleteEnabled");

    const double base = qDegreesToRadians(90.0);
    QTest::newRow("sorted ascending") << "30;10;20;5" << 4 << 0 << 0.0 << 0
                                      << QStringList { "5", "10", "20", "30" } << 0 << true << true;
    QTest::newRow("sorted as shown under a clockwise base")
        << "30;10;20;5" << 4 << 0 << base << 1 << QStringList { "5", "10", "20", "30" } << 0
        << true << true;
    QTest::newRow("empty tokens skipped")
        << ";10;;30;" << 4 << 0 << 0.0 << 0 << QStringList { "10", "30" } << 0 << true << true;
    // The page unchecks the box itself; the stored bit stays, as the user left it.
    QTest::newRow("empty text turns the list off")
        << "" << 4 << 0 << 0.0 << 0 << QStringList() << 0 << false << false;
    // Unlike an empty text, separators alone leave the box checked. The list is empty all the
    // same, so Delete has nothing to act on.
    QTest::newRow("only separators")
        << ";;;" << 4 << 0 << 0.0 << 0 << QStringList() << 0 << true << false;
    QTest::newRow("list not in use")
        << "20;10" << 0 << 0 << 0.0 << 0 << QStringList { "10", "20" } << 0 << false << false;
    QTest::newRow("unreadable tokens kept aside")
        << "abc;20;x y;zz" << 4 << 0 << 0.0 << 0 << QStringList { "20" } << 3 << true << true;

    // The first ten readable angles in stored order are shown, and only then sorted. From 120 down
    // to 20 that takes 120 to 30, leaving 20 and the unreadable token, hence a kept count of 2.
    const QStringList tenSorted { "30", "40", "50", "60", "70", "80", "90", "100", "110", "120" };
    QTest::newRow("11 angles and an unreadable token")
        << "zz;120;110;100;90;80;70;60;50;40;30;20" << 4 << 0 << 0.0 << 0 << tenSorted << 2
        << true << true;
    QTest::newRow("12 angles") << "120;110;100;90;80;70;60;50;40;30;20;10" << 4 << 0 << 0.0 << 0
                               << tenSorted << 2 << true << true;
    QStringList forty;
    // Gives 40 down to 1, with an unreadable token after each of 40, 32, 24, 16 and 8. The first
    // ten angles are 40 to 31, so 30 angles and 5 tokens make up the 35 kept.
    for (int angle = 40; angle >= 1; --angle) {
        forty << QString::number(angle);
        if (angle % 8 == 0)
            forty << QString("q%1").arg(angle);
    }
    QStringList firstTen;
    for (int angle = 31; angle <= 40; ++angle)
        firstTen << QString::number(angle);
    QTest::newRow("40 angles and five unreadable tokens")
        << forty.join(';') << 4 << 0 << 0.0 << 0 << firstTen << 35 << true << true;
    // Bearings name compass directions whatever ANGBASE says: listed counter-clockwise
    // from east, the quadrants in the order NE, NW, SW, SE.
    QTest::newRow("bearings under a base of 90 degrees")
        << "N 45d W;S 45d W;E;N 45d E;S 45d E" << 4 << 4 << base << 0
        << QStringList { "E", "N 45d E", "N 45d W", "S 45d W", "S 45d E" } << 0 << true << true;
    // Counter-clockwise from east N is 90, W is 180 and S 45d E is 315 degrees, which gives the
    // expected order even though ANGDIR asks for clockwise.
    QTest::newRow("bearings under a clockwise base")
        << "S 45d E;N;W" << 4 << 4 << base << 1 << QStringList { "N", "W", "S 45d E" } << 0 << true
        << true;
}

void tst_PolarTrackingTab::storedAdditionalAnglesAreShownAndKept()
{
    QFETCH(QString, stored);
    QFETCH(int, polarMode);
    QFETCH(int, aunits);
    QFETCH(double, angBase);
    QFETCH(int, angDir);
    QFETCH(QStringList, entries);
    QFETCH(int, kept);
    QFETCH(bool, inUse);
    QFETCH(bool, deleteEnabled);

    zutest::TestHost host;
    host.plant("POLARADDANG", stored);
    host.plant("POLARMODE", polarMode);
    host.plant("AUNITS", aunits);
    host.plant("ANGBASE", angBase);
    host.plant("ANGDIR", angDir);
    PolarPage p;
    QVERIFY(p.open());
    QCOMPARE(texts(p.list()), entries);
    // isVisible() needs the dialog on screen, which is why this test opens the page. The note must
    // be hidden and not merely blank when nothing is kept aside.
    QCOMPARE(p.keptNote()->isVisible(), kept > 0);
    if (kept > 0)
        QCOMPARE(p.keptNote()->text(), keptNote(kept));
    QCOMPARE(p.additional()->isChecked(), inUse);
    QCOMPARE(p.list()->isEnabled(), inUse);
    QCOMPARE(p.deleteButton()->isEnabled(), deleteEnabled);
    QVERIFY(p.button("New")->isEnabled());

    zutest::ModalWatcher watcher;
    QVERIFY(p.page.updateDwgState());
    QCOMPARE(watcher.texts(), QStringList());
    // The stored text must come back character for character, with its order, empty tokens and
    // unreadable tokens. Sorting for display must not count as an edit.
    QCOMPARE(host.stringValue("POLARADDANG"), stored);
    QCOMPARE(int(host.shortValue("POLARMODE")), polarMode);
}

void tst_PolarTrackingTab::anEditedListIsWrittenWithoutLosingAnAngle_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("written"); // after the first entry is deleted

    // The ten angles from 120 to 30 are shown, and deleting the first entry removes 30. The rest
    // is written in sorted order, followed by the kept tokens in stored order, with 45.0 spelled
    // as it was.
    QTest::newRow("kept tokens after the list")
        << "zz;120;110;100;90;80;70;60;50;40;30;20;45.0"
        << "40;50;60;70;80;90;100;110;120;zz;20;45.0";
    // The host's form 0.12345679 would read as another angle: the stored text stays.
    QTest::newRow("an angle finer than shown")
        << "0.123456789123;20;0.0001;10" << "0.123456789123;10;20";
}

void tst_PolarTrackingTab::anEditedListIsWrittenWithoutLosingAnAngle()
{
    QFETCH(QString, stored);
    QFETCH(QString, written);

    zutest::TestHost host;
    host.plant("POLARADDANG", stored);
    host.plant("POLARMODE", 4);
    PolarPage p;
    QVERIFY(p.open());
    // Entries are sorted, so row 0 is the smallest shown angle, not the first stored one: 30 in
    // the first case and 0.0001 in the second.
    clickRow(p.list(), 0);
    click(p.deleteButton());
    QVERIFY(p.page.updateDwgState());
    QCOMPARE(host.stringValue("POLARADDANG"), written);
}

void tst_PolarTrackingTab::aMegabyteOfStoredTextOpensAndConfirmsUntouched()
{
    QString stored;
    const QString pattern = QStringLiteral("12;;abc;7;");
    // The pattern has ten characters, so the loop stops at 1048580 characters after 104858
    // repeats.
    while (stored.size() < 1024 * 1024)
        stored += pattern;
    // Each repeat holds three tokens that count, 12, abc and 7; the empty one is skipped. That
    // makes 314574, of which ten are shown.
    const int tokens = 3 * int(stored.size() / pattern.size());

    zutest::TestHost host;
    host.plant("POLARADDANG", stored);
    host.plant("POLARMODE", 4);
    PolarPage p;
    QVERIFY(p.open());
    // Five repeats supply the ten readable angles. Stored duplicates are shown as they are; only a
    // newly typed angle is refused for repeating an entry.
    QCOMPARE(texts(p.list()),
        QStringList({ "7", "7", "7", "7", "7", "12", "12", "12", "12", "12" }));
    QCOMPARE(p.keptNote()->text(), keptNote(tokens - 10));

    host.clearRecords();
    zutest::ModalWatcher watcher;
    QVERIFY(p.page.updateDwgState());
    QCOMPARE(watcher.texts(), QStringList());
    // The text is far over 1023 characters, so confirming an untouched list succeeds by not
    // attempting the write.
    QVERIFY(!host.writtenNames().contains("POLARADDANG"));
    QCOMPARE(host.stringValue("POLARADDANG"), stored);

    // Emptying the list leaves the kept tokens, which do not fit: the message says so.
    p.list()->setFocus();
    // The shortcut selects all ten entries at once, and it reaches the list only when the list has
    // the focus.
    QTest::keyClick(p.list(), Qt::Key_A, Qt::ControlModifier);
    click(p.deleteButton());
    QCOMPARE(p.list()->count(), 0);
    QVERIFY(!p.page.updateDwgState());
    QCOMPARE(watcher.texts(), QStringList { kTooMany });
    QCOMPARE(QString::fromStdWString(gszErroneousSysvar), QString("POLARADDANG"));
    QCOMPARE(host.stringValue("POLARADDANG"), stored);
}

// The column length is that of the stored text. Adding "20;" takes three more characters, so 1020
// just fits at 1023 and 1021 goes over at 1024.
void tst_PolarTrackingTab::writtenTextIsLimitedWithoutCuttingAnAngle_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("addAngle");
    QTest::addColumn<QString>("message");

    QTest::newRow("untouched 1023 characters") << 1023 << false << QString();
    QTest::newRow("untouched 1024 characters") << 1024 << false << QString();
    QTest::newRow("an added angle within 1023 characters") << 1020 << true << QString();
    QTest::newRow("an added angle past 1023 characters") << 1021 << true << kTooMany;
}

void tst_PolarTrackingTab::writtenTextIsLimitedWithoutCuttingAnAngle()
{
    QFETCH(int, length);
    QFETCH(bool, addAngle);
    QFETCH(QString, message);
    // "10;" and a token the host cannot read, kept as it stands.
    const QString stored = "10;" + QString(length - 3, QLatin1Char('x'));

    zutest::TestHost host;
    host.plant("POLARADDANG", stored);
    host.plant("POLARMODE", 4);
    PolarPage p;
    QVERIFY(p.open());
    zutest::ModalWatcher watcher;
    if (addAngle) {
        // Queues the typing before the click, because the click does not return until the dialog
        // it opens has closed.
        typeNextAngle(watcher, "20");
        click(p.button("New"));
    }
    host.clearRecords();
    QCOMPARE(p.page.updateDwgState(), message.isEmpty());
    QCOMPARE(watcher.texts(), message.isEmpty() ? QStringList() : QStringList { message });
    // Untouched, a text the host would refuse again is not written at all.
    QCOMPARE(host.writtenNames().contains("POLARADDANG"), message.isEmpty() && length <= 1023);
    // The new angle goes after 10 and ahead of the unreadable token, whose text is everything from
    // the fourth stored character on. A refused write must leave the stored text whole.
    const QString expected = addAngle && message.isEmpty() ? "10;20;" + stored.mid(3) : stored;
    QCOMPARE(host.stringValue("POLARADDANG"), expected);
}

// A newRow of -1 marks the cases where nothing is added.
void tst_PolarTrackingTab::newAngleGoesToItsPlace_data()
{
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("newRow");

    const QStringList unchanged { "10", "20", "30" };
    QTest::newRow("25 before 30") << -1 << "25" << true << QStringList { "10", "20", "25", "30" }
                                  << 2;
    QTest::newRow("5 first") << -1 << "5" << true << QStringList { "5", "10", "20", "30" } << 0;
    // The greatest goes last, wherever the current entry is.
    QTest::newRow("40 with no current entry last")
        << -1 << "40" << true << QStringList { "10", "20", "30", "40" } << 3;
    QTest::newRow("40 with the first entry current last")
        << 0 << "40" << true << QStringList { "10", "20", "30", "40" } << 3;
    QTest::newRow("a repeated angle is refused") << 1 << "20" << true << unchanged << -1;
    QTest::newRow("a cancelled dialog adds nothing") << 1 << "25" << false << unchanged << -1;
}

void tst_PolarTrackingTab::newAngleGoesToItsPlace()
{
    QFETCH(int, currentRow);
    QFETCH(QString, angle);
    QFETCH(bool, confirm);
    QFETCH(QStringList, entries);
    QFETCH(int, newRow);

    zutest::TestHost host;
    host.plant("POLARADDANG", QString("30;10;20"));
    // Additional angles start switched off, so the checks below also show that adding an angle
    // turns them on and that a refused or cancelled one does not.
    host.plant("POLARMODE", 0);
    PolarPage p;
    QVERIFY(p.open());
    p.list()->setCurrentRow(currentRow);

    // A repeated or cancelled angle must leave the selection as it was, and in two rows that
    // includes a selected entry.
    const QList<QListWidgetItem*> selectedBefore = p.list()->selectedItems();

    zutest::ModalWatcher watcher;
    typeNextAngle(watcher, angle, confirm ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    click(p.button("New"));
    // Zero pending actions means that the angle dialog really appeared and used up the queued
    // input. Without this, a New button that did nothing would pass the rows expecting no change.
    QCOMPARE(watcher.pendingActions(), 0);
    // A repeated angle is refused silently, so no message is expected in any row.
    QCOMPARE(watcher.texts(), QStringList());
    QCOMPARE(texts(p.list()), entries);

    const bool added = newRow >= 0;
    QCOMPARE(p.additional()->isChecked(), added);
    QCOMPARE(p.list()->isEnabled(), added);
    QCOMPARE(p.deleteButton()->isEnabled(), added);
    if (added) {
        QCOMPARE(p.list()->selectedItems(), QList<QListWidgetItem*> { p.list()->item(newRow) });
        // The focus may move to the list only after the angle dialog has closed and events have
        // been processed, hence the retrying form.
        QTRY_VERIFY(p.list()->hasFocus());
    } else {
        QCOMPARE(p.list()->selectedItems(), selectedBefore);
    }
}

// Comparing texts would not do here: "45" and "45.00" differ as strings but are one angle. The
// typed text carries no unit, while the entries beside it are in the host's notation.
void tst_PolarTrackingTab::newAngleIsPlacedAndComparedAsAnAngle_data()
{
    QTest::addColumn<int>("aunits");
    QTest::addColumn<int>("auprec");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after"); // empty: refused, the list unchanged

    const auto row = [](const char* name, int aunits, int auprec, const char* stored,
                         const char* typed, const QStringList& before, const QStringList& after) {
        QTest::newRow(name) << aunits << auprec << QString(stored) << QString(typed) << before
                            << after;
    };
    // The display precision is 0 here, yet 22.5 must be shown in full. Otherwise the list would
    // hold an angle other than the stored one.
    row("degrees: before a decimal text", 0, 0, "45;22.5", "10", { "22.5", "45" },
        { "10", "22.5", "45" });
    row("degrees at 2: between", 0, 2, "30;10", "20", { "10.00", "30.00" },
        { "10.00", "20", "30.00" });
    row("degrees at 2: 45 beside 45.00", 0, 2, "45", "45", { "45.00" }, {});
    row("degrees: 045 beside 45", 0, 0, "45", "045", { "45" }, {});
    row("DMS: between", 1, 0, "30;10", "20", { "10d", "30d" }, { "10d", "20", "30d" });
    row("DMS at 4: between", 1, 4, "30;10", "20", { "10d0'0.00\"", "30d0'0.00\"" },
        { "10d0'0.00\"", "20", "30d0'0.00\"" });
    row("DMS: 45 beside 45d0'0\"", 1, 0, "45d0'0\"", "45", { "45d" }, {});
    row("grads: between", 2, 0, "300;100", "200", { "100g", "300g" }, { "100g", "200", "300g" });
    row("grads at 2: 50 beside 50.00g", 2, 2, "50", "50", { "50.00g" }, {});
    row("radians: between", 3, 0, "3;1", "2", { "1r", "3r" }, { "1r", "2", "3r" });
    row("radians at 2: 2 beside 2.00r", 3, 2, "2r", "2", { "2.00r" }, {});
    // N 80d E lies 10 degrees counter-clockwise from east and N 60d E lies 30, so a typed 20
    // belongs between them although the numbers in the bearings fall.
    row("bearings: between", 4, 0, "N 60d E;N 80d E", "20", { "N 80d E", "N 60d E" },
        { "N 80d E", "20", "N 60d E" });
    row("bearings at 2: 45 beside N 45d E", 4, 2, "N 45d E", "45", { "N 45d0'0\" E" }, {});
}

void tst_PolarTrackingTab::newAngleIsPlacedAndComparedAsAnAngle()
{
    QFETCH(int, aunits);
    QFETCH(int, auprec);
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);

    zutest::TestHost host;
    host.plant("AUNITS", aunits);
    host.plant("AUPREC", auprec);
    host.plant("POLARADDANG", stored);
    host.plant("POLARMODE", 4);
    PolarPage p;
    QVERIFY(p.open());
    QCOMPARE(texts(p.list()), before);

    zutest::ModalWatcher watcher;
    typeNextAngle(watcher, typed);
    click(p.button("New"));
    QCOMPARE(watcher.pendingActions(), 0);
    QCOMPARE(watcher.texts(), QStringList());
    QCOMPARE(texts(p.list()), after.isEmpty() ? before : after);

    // Typed means stored: the new angle as typed, the others in the host's form, which
    // reads back as each of them.
    QVERIFY(p.page.updateDwgState());
    // After an accepted angle the list is written as shown, so in the second row "30;10" becomes
    // "10.00;20;30.00". After a refused one the stored text is unchanged, even where its spelling
    // differs from the shown form.
    QCOMPARE(host.stringValue("POLARADDANG"), after.isEmpty() ? stored : after.join(';'));
}

void tst_PolarTrackingTab::tenEntriesRefuseNewUntilOneIsDeleted()
{
    zutest::TestHost host;
    host.plant("POLARADDANG", QString("1;2;3;4;5;6;7;8;9;10"));
    host.plant("POLARMODE", 4);
    PolarPage p;
    QVERIFY(p.open());

    zutest::ModalWatcher watcher;
    // Queued once and used only by the second click on New, after a place has become free.
    typeNextAngle(watcher, "11");
    click(p.button("New"));
    QCOMPARE(watcher.texts(),
        QStringList { "Reached the limit of Additional Polar Angles.\nPlease delete an existing "
                      "one first." });
    // The action is still waiting, so the limit is checked before the angle dialog opens and the
    // user does not type an angle in vain.
    QCOMPARE(watcher.pendingActions(), 1);
    QCOMPARE(p.list()->count(), 10);

    clickRow(p.list(), 0);
    click(p.deleteButton());
    QCOMPARE(p.list()->count(), 9);
    click(p.button("New"));
    QCOMPARE(watcher.pendingActions(), 0);
    QCOMPARE(p.list()->count(), 10);
    QVERIFY(texts(p.list()).contains("11"));
}

void tst_PolarTrackingTab::aDialogThatCannotBeBuiltAddsNothing()
{
    zutest::TestHost host;
    host.plant("POLARADDANG", QString("10"));
    host.plant("POLARMODE", 4);
    PolarPage p;
    QVERIFY(p.open());

    zutest::ModalWatcher watcher;
    typeNextAngle(watcher, "20");
    // Set after the page's own dialog is up, so that it affects only the angle dialog opened by
    // New.
    ZuxUiDialog::setCreateControlsFails(true);
    click(p.button("New"));
    // The queued input was never used, because no dialog appeared. The failure shows up as one
    // recorded assertion, and the list stays as it was.
    QCOMPARE(watcher.pendingActions(), 1);
    QCOMPARE(texts(p.list()), QStringList { "10" });
    QCOMPARE(host.assertions().size(), 1);
    QCOMPARE(host.assertions().first().source, QString("RerAvur/Source/PolarTrackingTab"));
}

void tst_PolarTrackingTab::deleteRemovesEverySelectedEntryAndSelectsTheFirst()
{
    zutest::TestHost host;
    host.plant("POLARADDANG", QString("10;20;30;40"));
    host.plant("POLARMODE", 4);
    PolarPage p;
    QVERIFY(p.open());

    clickRow(p.list(), 1);
    // Selecting two rows next to each other catches a deletion that goes on with row numbers that
    // shifted after the first removal.
    clickRow(p.list(), 2, Qt::ControlModifier);
    click(p.deleteButton());
    QCOMPARE(texts(p.list()), QStringList({ "10", "40" }));
    // The first entry left, 10, becomes the selection although it was not next to the click, so
    // Delete stays usable.
    QCOMPARE(p.list()->selectedItems(), QList<QListWidgetItem*> { p.list()->item(0) });
    QTRY_VERIFY(p.list()->hasFocus());
    QVERIFY(p.additional()->isChecked());
    QVERIFY(p.deleteButton()->isEnabled());

    QVERIFY(p.page.updateDwgState());
    QCOMPARE(host.stringValue("POLARADDANG"), QString("10;40"));
}

void tst_PolarTrackingTab::deletingTheLastEntryTurnsAdditionalAnglesOff()
{
    zutest::TestHost host;
    host.plant("POLARADDANG", QString("10"));
    // Bit 8 belongs to another page and is there to show that only bit 4 is cleared.
    host.plant("POLARMODE", 4 | 8);
    PolarPage p;
    QVERIFY(p.open());

    clickRow(p.list(), 0);
    click(p.deleteButton());
    QCOMPARE(p.list()->count(), 0);
    QVERIFY(!p.additional()->isChecked());
    QVERIFY(!p.list()->isEnabled());
    QVERIFY(!p.deleteButton()->isEnabled());
    // New must stay available, since it is the way to fill the list again and switch additional
    // angles back on.
    QVERIFY(p.button("New")->isEnabled());

    QVERIFY(p.page.updateDwgState());
    QCOMPARE(host.stringValue("POLARADDANG"), QString());
    // Emptying the list by hand clears bit 4 in the store. A text that was already empty when the
    // page opened leaves that bit alone.
    QCOMPARE(int(host.shortValue("POLARMODE")), 8);
}

void tst_PolarTrackingTab::additionalAnglesBoxEnablesTheList()
{
    zutest::TestHost host;
    host.plant("POLARADDANG", QString("10"));
    host.plant("POLARMODE", 0);
    PolarPage p;
    QVERIFY(p.open());
    QVERIFY(!p.list()->isEnabled());
    QVERIFY(!p.deleteButton()->isEnabled());

    click(p.additional());
    QVERIFY(p.list()->isEnabled());
    QVERIFY(p.deleteButton()->isEnabled());
    click(p.additional());
    QVERIFY(!p.list()->isEnabled());
    QVERIFY(!p.deleteButton()->isEnabled());
    // New does not follow the check box, because adding an angle is itself a way of turning the
    // list on.
    QVERIFY(p.button("New")->isEnabled());
}

void tst_PolarTrackingTab::anAngleAddedUnderAClockwiseBaseIsStoredAndShownInSortedPlace()
{
    const double base = qDegreesToRadians(90.0);
    zutest::TestHost host;
    host.plant("ANGBASE", base);
    host.plant("ANGDIR", 1);
    host.plant("POLARADDANG", QString("30;10"));
    host.plant("POLARMODE", 4);
    {
        PolarPage p;
        QVERIFY(p.open());
        QCOMPARE(texts(p.list()), QStringList({ "10", "30" }));
        zutest::ModalWatcher watcher;
        typeNextAngle(watcher, "25");
        click(p.button("New"));
        QVERIFY(p.page.updateDwgState());
        QCOMPARE(watcher.texts(), QStringList());
    }
    QCOMPARE(host.realValue("ANGBASE"), base);
    QCOMPARE(int(host.shortValue("ANGDIR")), 1);
    // Additional angles are stored as typed and not converted for the base. Measured clockwise
    // from 90 degrees, 25 would otherwise turn into 65 and land last.
    QCOMPARE(host.stringValue("POLARADDANG"), QString("10;25;30"));

    PolarPage reopened;
    QCOMPARE(texts(reopened.list()), QStringList({ "10", "25", "30" }));
}

// Supplies main() with a QApplication, which the widgets need. The moc output has to be included
// below because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(tst_PolarTrackingTab)
#include "tst_polartrackingtab.moc"
