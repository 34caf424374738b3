/*
 * Runs the Polar Tracking page against a test host and checks that opening, confirming or
 * cancelling it leaves the stored system variables exact to the last bit unless the user changed
 * them. A test plants variables, takes a stored() snapshot, opens the whole dialog or the bare
 * page, plays the user through a lambda or act(), and compares a second snapshot with the first.
 * The modal watcher answers dialogs and collects message texts, while the host records writes and
 * assertions, so silent success can be told from a reported failure. Planting has to come before
 * the dialog or page is built, and records are cleared between the two where writes are counted.
 */
#include "PolarTrackingTab.h"
#include "RerAvurDialog.h"

#include "../support/TestHost.h"
#include "FrameTesting.h"
#include "PolarPageTesting.h"

#include <ZuxUiDialog.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QRegularExpression>
#include <QtMath>
#include <QtTest>

#include <cmath>

using namespace frametest;
using namespace polartest;

namespace {

// The variables the Polar Tracking page reads, and the bracket's two.
const QStringList kPageVariables
    = { "AUTOSNAP", "POLARMODE", "POLARANG", "POLARADDANG", "ANGBASE", "ANGDIR" };

// Each variable as a text that tells apart every stored bit pattern of a finite real,
// -0 from 0 included (QCOMPARE on doubles would forgive the last bits).
QMap<QString, QString> stored(const zutest::TestHost& host)
{
    QMap<QString, QString> values;
    for (const QString& name : kPageVariables) {
        const QVariant value = host.value(name);
        // Seventeen significant digits are enough to give each finite double its own text, and
        // minus zero prints as "-0". Other types go through toString(), so a snapshot compares
        // values and not the types they are stored under.
        values[name] = value.typeId() == QMetaType::Double
            ? QString::number(value.toDouble(), 'g', 17)
            : value.toString();
    }
    return values;
}

// The same format as in stored(), so a result of this function can be put into a snapshot as the
// expected text of a real variable.
QString realForm(double value)
{
    return QString::number(value, 'g', 17);
}

// Compares the raw text, so a caller has to include the mnemonic sign, as in "&Polar Tracking On".
// Returns the first match, or null if there is none.
QAbstractButton* buttonWithText(QWidget* root, const QString& text)
{
    const auto buttons = root->findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// The page itself, or the one inside a dialog.
PolarTrackingTab* pageOf(QWidget* root)
{
    // findChild() searches only below its root, so a root that is the page itself has to be
    // recognised by the cast first.
    auto* page = qobject_cast<PolarTrackingTab*>(root);
    return page ? page : root->findChild<PolarTrackingTab*>();
}

// Takes the first combo box found under the page, with no name to choose by. A second combo box on
// the page could make this pick the wrong one.
QComboBox* incrementOf(QWidget* root)
{
    return pageOf(root)->findChild<QComboBox*>();
}

QListWidget* listOf(QWidget* root)
{
    // Found by type alone, like the increment, so it relies on the page's first list being the one
    // with the additional angles.
    return pageOf(root)->findChild<QListWidget*>();
}

// One user action on the page, written as "click:<text>", "choose:<entry>" or
// "add:<angle>"; the empty action touches nothing.
void act(zutest::ModalWatcher& watcher, QWidget* root, const QString& action)
{
    const QString what = action.section(':', 0, 0);
    // Everything after the first colon belongs to the argument: "choose:2" splits into "choose"
    // and "2". An empty action gives an empty verb, which matches no branch.
    const QString arg = action.section(':', 1);
    if (what == "click") {
        QAbstractButton* button = buttonWithText(root, arg);
        // A failed check returns from act() only. The calling test goes on with the failure
        // recorded, so it still reaches its own comparisons.
        QVERIFY2(button, qPrintable(arg));
        button->click();
    } else if (what == "choose") {
        incrementOf(root)->setCurrentIndex(arg.toInt());
    } else if (what == "add") {
        // The answer is prepared before the click, because the click may not return until the
        // dialog it opens has been closed.
        typeNextAngle(watcher, arg);
        buttonWithText(root, "New")->click();
    }
}

// Opens the Drafting Settings dialog on the Polar Tracking page, lets `action` drive
// it, and presses OK; the dialog's result.
int confirmDialog(zutest::ModalWatcher& watcher, std::function<void(QDialog*)> action = {})
{
    RerAvurDialog dialog(1, nullptr);
    return runModal(watcher, dialog, [action](QDialog* shown) {
        // Calling an empty std::function would throw, and the default argument is an empty one:
        // that is how a test asks for an untouched OK.
        if (action)
            action(shown);
        // OK is pressed after the action has returned, so whatever the action changed on the page
        // is part of what gets confirmed.
        buttonOf(shown, QDialogButtonBox::Ok)->click();
    });
}

} // namespace

// Qt Test calls init() and cleanup() around each data row, not just around each test function, so
// no planted value, failure switch or record passes from one row to the next. A slot ending in
// _data supplies the rows for the slot of the same name without the suffix.
class tst_PolarTrackingValues : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void untouchedOkKeepsEveryStoredValue_data();
    void untouchedOkKeepsEveryStoredValue();
    void openingAndCancellingWritesOnlyWhatTheBracketMust_data();
    void openingAndCancellingWritesOnlyWhatTheBracketMust();
    void aChosenIncrementIsStoredExactly_data();
    void aChosenIncrementIsStoredExactly();
    void aFailedReadLeavesTheVariableAsStored_data();
    void aFailedReadLeavesTheVariableAsStored();
    void aBracketRefusedOnOkStopsNothing();
    void aDirectionTheHostNoLongerTakesIsNeverChanged_data();
    void aDirectionTheHostNoLongerTakesIsNeverChanged();
    void anIncrementConvertedOnOkLeavesADirectionTheHostNoLongerTakes_data();
    void anIncrementConvertedOnOkLeavesADirectionTheHostNoLongerTakes();
    void anAngleAddedAndDeletedAgainLeavesTheStoredText_data();
    void anAngleAddedAndDeletedAgainLeavesTheStoredText();
    void preferencesShowsEveryAngleAgainInTheNewUnits_data();
    void preferencesShowsEveryAngleAgainInTheNewUnits();

private:
    std::unique_ptr<zutest::TestHost> m_host;
    std::unique_ptr<zutest::ModalWatcher> m_watcher;
};

void tst_PolarTrackingValues::init()
{
    // Turns a warning about a broken signal connection into a test failure. Qt Test drops this
    // setting after each test function, so it has to be made again here.
    QTest::failOnWarning(QRegularExpression("QObject::connect"));
    m_host = std::make_unique<zutest::TestHost>();
    m_watcher = std::make_unique<zutest::ModalWatcher>();
}

void tst_PolarTrackingValues::cleanup()
{
    // The watcher goes before the host, the reverse of the order in which init() made them.
    m_watcher.reset();
    m_host.reset();
    // Keeps the event loop running for a while, so that windows waiting for deferred deletion can
    // go. A window still left then fails the row, instead of getting in the way of the next one.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_PolarTrackingValues::untouchedOkKeepsEveryStoredValue_data()
{
    QTest::addColumn<int>("aunits");
    QTest::addColumn<int>("auprec");
    QTest::addColumn<double>("polarAng");
    QTest::addColumn<QString>("addAng");
    QTest::addColumn<int>("polarMode");
    QTest::addColumn<int>("autosnap");
    QTest::addColumn<double>("angBase");
    QTest::addColumn<int>("angDir");

    struct Case {
        const char* name;
        double polarAng;
        const char* addAng;
        int polarMode;
        int autosnap;
        double angBase;
        int angDir;
    };
    const double base = qDegreesToRadians(90.0);
    // Each case holds something that a careless rewrite would lose: order, empty tokens, leading
    // zeros, spare bits or the last bits of a real. For example, 63 & ~8 is 55, and nextafter()
    // gives the very next double above a quarter turn, which looks like 90 degrees in any short
    // format.
    const Case cases[] = {
        { "a full turn, unsorted angles", 2.0 * M_PI, "30;10;20;5", 4 | 8, 63 & ~8, 0.0, 0 },
        { "two turns, empty and unreadable tokens", 4.0 * M_PI, ";10;;30;zz", 1 | 2 | 4, 8,
            base, 1 },
        { "1e-12 rad, an empty list in use", 1e-12, "", 4, 0, base, 0 },
        { "a hair above 90 degrees, angles finer than shown", std::nextafter(M_PI / 2, 4.0),
            "0.123456789123;45.00000000001;045", 4, 63, -0.0, 1 },
        { "12 degrees, twelve angles", qDegreesToRadians(12.0),
            "120;110;100;90;80;70;60;50;40;30;20;10", 2 | 4, 16, 1e-12, 0 },
        { "22.5 degrees, 2 bearings", qDegreesToRadians(22.5), "N 45d E;S 10d W", 0, 8, base,
            1 },
        // Stored before the host refused them: kept, and no reason to refuse OK.
        { "0, which the host no longer takes", 0.0, "10", 4, 8, 0.0, 0 },
        { "-15 degrees, which the host no longer takes", -qDegreesToRadians(15.0), "", 0, 8,
            base, 1 },
    };
    // The index into this table is the AUNITS value planted for the row.
    const char* kinds[] = { "degrees", "DMS", "grads", "radians", "surveyor's" };
    // Five unit kinds, two precisions and eight cases make 80 rows. The stored values must survive
    // however coarsely or in whatever units the page shows them.
    for (int aunits = 0; aunits < 5; ++aunits) {
        for (int auprec : { 0, 5 }) {
            for (const Case& c : cases) {
                QTest::addRow("%s at %d, %s", kinds[aunits], auprec, c.name)
                    << aunits << auprec << c.polarAng << QString(c.addAng) << c.polarMode
                    << c.autosnap << c.angBase << c.angDir;
            }
        }
    }
}

void tst_PolarTrackingValues::untouchedOkKeepsEveryStoredValue()
{
    QFETCH(int, aunits);
    QFETCH(int, auprec);
    QFETCH(double, polarAng);
    QFETCH(QString, addAng);
    QFETCH(int, polarMode);
    QFETCH(int, autosnap);
    QFETCH(double, angBase);
    QFETCH(int, angDir);

    m_host->plant("AUNITS", aunits);
    m_host->plant("AUPREC", auprec);
    m_host->plant("POLARANG", polarAng);
    m_host->plant("POLARADDANG", addAng);
    m_host->plant("POLARMODE", polarMode);
    m_host->plant("AUTOSNAP", autosnap);
    m_host->plant("ANGBASE", angBase);
    m_host->plant("ANGDIR", angDir);
    // Taken after planting and before the dialog exists, so writes made while it opens are
    // compared as well as those made by OK.
    const QMap<QString, QString> before = stored(*m_host);

    QCOMPARE(confirmDialog(*m_watcher), int(QDialog::Accepted));
    // An empty list means that no message was shown: OK has to succeed quietly, even for an
    // increment of 0 or -15 degrees.
    QCOMPARE(m_watcher->texts(), QStringList());
    QCOMPARE(stored(*m_host), before);
    QCOMPARE(m_host->assertions().size(), 0);
}

void tst_PolarTrackingValues::openingAndCancellingWritesOnlyWhatTheBracketMust_data()
{
    QTest::addColumn<double>("angBase");
    QTest::addColumn<int>("angDir");
    QTest::addColumn<QStringList>("writes");

    QTest::newRow("base 0, counter-clockwise") << 0.0 << 0 << QStringList();
    // Minus zero counts as zero here and needs no write. The snapshot would show it if it came
    // back as plain 0.
    QTest::newRow("base -0, counter-clockwise") << -0.0 << 0 << QStringList();
    // What is not zero is first written again as it stands: proof that it can be put back.
    QTest::newRow("base 0, clockwise")
        << 0.0 << 1 << QStringList { "ANGDIR=1", "ANGDIR=0", "ANGDIR=1" };
    // Gives "ANGBASE=1.5707963267948966", the same text that the test builds from a recorded
    // write.
    const QString base = "ANGBASE=" + realForm(qDegreesToRadians(90.0));
    QTest::newRow("base 90 degrees, counter-clockwise")
        << qDegreesToRadians(90.0) << 0 << QStringList { base, "ANGBASE=0", base };
    // The base is written once as it stands and never set to 0. With a direction that cannot be
    // put back, the bracket is not opened at all, so nothing is left to restore.
    QTest::newRow("base 90 degrees, a direction the host no longer takes")
        << qDegreesToRadians(90.0) << 5 << QStringList { base };
}

void tst_PolarTrackingValues::openingAndCancellingWritesOnlyWhatTheBracketMust()
{
    QFETCH(double, angBase);
    QFETCH(int, angDir);
    QFETCH(QStringList, writes);

    m_host->plant("ANGBASE", angBase);
    m_host->plant("ANGDIR", angDir);
    m_host->plant("POLARADDANG", QString("30;10"));
    // Planting is over, so from here on the records hold only what the dialog writes.
    m_host->clearRecords();
    const QMap<QString, QString> before = stored(*m_host);
    {
        // The inner scope destroys the dialog before the writes are read, so anything written
        // during its destruction is counted too.
        RerAvurDialog dialog(1, nullptr);
        runModal(*m_watcher, dialog,
            [](QDialog* shown) { buttonOf(shown, QDialogButtonBox::Cancel)->click(); });
    }
    QStringList written;
    for (const zutest::VarWrite& write : m_host->writes()) {
        // DIASTAT is left out because the test is about the bracket's writes. The rest are
        // compared in order, since both the proving write and the restoring one matter.
        if (write.name != "DIASTAT") {
            written << write.name + "="
                    + (write.value.typeId() == QMetaType::Double ? realForm(write.value.toDouble())
                                                                 : write.value.toString());
        }
    }
    QCOMPARE(written, writes);
    QCOMPARE(stored(*m_host), before);
}

void tst_PolarTrackingValues::aChosenIncrementIsStoredExactly_data()
{
    QTest::addColumn<int>("aunits");
    QTest::addColumn<int>("auprec");
    QTest::addColumn<int>("entry");
    QTest::addColumn<double>("radians");

    // Entries 0, 3 and 7 of the increment list stand for 90, 22.5 and 5 degrees.
    const char* kinds[] = { "degrees", "DMS", "grads", "radians", "surveyor's" };
    for (int aunits = 0; aunits < 5; ++aunits) {
        for (int auprec : { 0, 4 }) {
            QTest::addRow("%s at %d: 90", kinds[aunits], auprec)
                << aunits << auprec << 0 << M_PI / 2;
            QTest::addRow("%s at %d: 22.5", kinds[aunits], auprec)
                << aunits << auprec << 3 << qDegreesToRadians(22.5);
            QTest::addRow("%s at %d: 5", kinds[aunits], auprec)
                << aunits << auprec << 7 << qDegreesToRadians(5.0);
        }
    }
}

void tst_PolarTrackingValues::aChosenIncrementIsStoredExactly()
{
    QFETCH(int, aunits);
    QFETCH(int, auprec);
    QFETCH(int, entry);
    QFETCH(double, radians);

    m_host->plant("AUNITS", aunits);
    m_host->plant("AUPREC", auprec);
    // 12 degrees is not one of the eight table angles, so each row makes a real change. The turned
    // base and the clockwise direction would spoil the result if the chosen entry were converted
    // wrongly.
    m_host->plant("POLARANG", qDegreesToRadians(12.0));
    m_host->plant("ANGBASE", qDegreesToRadians(30.0));
    m_host->plant("ANGDIR", 1);
    QCOMPARE(confirmDialog(*m_watcher,
                 [entry](QDialog* shown) { incrementOf(shown)->setCurrentIndex(entry); }),
        int(QDialog::Accepted));
    // Compared to the last bit: an angle read back from a rounded text such as 0.39269908r would
    // not equal 22.5 degrees in radians and would fail here.
    QCOMPARE(realForm(m_host->realValue("POLARANG")), realForm(radians));

    // The stored angle is a table angle again: no extra entry on the next opening.
    RerAvurDialog reopened(1, nullptr);
    // Eight is the number of table angles. A ninth entry would mean that the stored value no
    // longer matches any of them.
    QCOMPARE(incrementOf(&reopened)->count(), 8);
    QCOMPARE(incrementOf(&reopened)->currentIndex(), entry);
}

void tst_PolarTrackingValues::aFailedReadLeavesTheVariableAsStored_data()
{
    QTest::addColumn<QString>("unread");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("changed");
    QTest::addColumn<QString>("changedTo");

    for (const QString& name : kPageVariables)
        QTest::addRow("%s, untouched", qPrintable(name)) << name << QString() << QString()
                                                         << QString();
    // The user's change is written over the value as it is read again at OK: the bits
    // the page does not show, and those it showed from the fallback, stay.
    QTest::newRow("AUTOSNAP, polar tracking switched on")
        << "AUTOSNAP" << "click:&Polar Tracking On" << "AUTOSNAP" << QString::number(1 | 16 | 8);
    // The stored 2 | 4 | 8 is 14, and choosing relative adds bit 1, which gives 15. Starting from
    // a fallback instead would lose some of the stored bits.
    QTest::newRow("POLARMODE, relative chosen") << "POLARMODE" << "click:&Relative to last segment"
                                                << "POLARMODE" << QString::number(2 | 4 | 8 | 1);
    QTest::newRow("POLARANG, 30 chosen")
        << "POLARANG" << "choose:2" << "POLARANG" << realForm(qDegreesToRadians(30.0));
    // The list is not merged the way the bits are: after the failed read, the expected text is the
    // added 25 alone, without the stored 20 and 10.
    QTest::newRow("POLARADDANG, an angle added")
        << "POLARADDANG" << "add:25" << "POLARADDANG" << "25";
}

void tst_PolarTrackingValues::aFailedReadLeavesTheVariableAsStored()
{
    QFETCH(QString, unread);
    QFETCH(QString, action);
    QFETCH(QString, changed);
    QFETCH(QString, changedTo);

    m_host->plant("AUTOSNAP", 1 | 16);
    m_host->plant("POLARMODE", 2 | 4 | 8);
    m_host->plant("POLARANG", qDegreesToRadians(12.0));
    m_host->plant("POLARADDANG", QString("20;10"));
    m_host->plant("ANGBASE", qDegreesToRadians(90.0));
    m_host->plant("ANGDIR", 1);
    // Starts from the planted values and replaces at most the one variable the user changed, so a
    // write to any other variable shows up as a difference.
    QMap<QString, QString> expected = stored(*m_host);
    if (!changed.isEmpty())
        expected[changed] = changedTo;

    // The page alone: the Object Snap page reads AUTOSNAP too, and has its own rule.
    m_host->failRead(unread);
    // Reading fails only while the page is being built. It works again before updateDwgState(),
    // which is what lets the page fetch the true value at that point. The dialog is the page's
    // parent and deletes it.
    ZuxUiDialog dialog;
    auto* page = new PolarTrackingTab(&dialog);
    m_host->failRead(unread, false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    act(*m_watcher, page, action);
    QVERIFY(page->updateDwgState());
    dialog.hide();
    QCOMPARE(m_watcher->texts(), QStringList());
    QCOMPARE(stored(*m_host), expected);
    // Just one assertion, the one from the failed read. A second would mean that confirming had
    // reported the same trouble again.
    QCOMPARE(m_host->assertions().size(), 1);
    QCOMPARE(m_host->assertions().first().condition, unread);
    QCOMPARE(m_host->assertions().first().source, QString("RerAvur/Source/PolarTrackingTab"));
}

void tst_PolarTrackingValues::aBracketRefusedOnOkStopsNothing()
{
    // The chosen entry carries its angle: OK has nothing to convert and so no reason to
    // touch ANGBASE or ANGDIR.
    const double base = qDegreesToRadians(90.0);
    m_host->plant("ANGBASE", base);
    m_host->plant("ANGDIR", 1);
    const int result = confirmDialog(*m_watcher, [this](QDialog* shown) {
        // The failure is switched on only once the dialog is open, so that the bracket used for
        // filling the page still works. Clearing the records here leaves just the writes made from
        // now on.
        m_host->failWrite("ANGBASE");
        m_host->clearRecords();
        // Entry 5 is 15 degrees.
        incrementOf(shown)->setCurrentIndex(5);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(m_watcher->texts(), QStringList());
    QCOMPARE(realForm(m_host->realValue("POLARANG")), realForm(qDegreesToRadians(15.0)));
    QVERIFY(!m_host->writtenNames().contains("ANGDIR"));
    QCOMPARE(realForm(m_host->realValue("ANGBASE")), realForm(base));
}

void tst_PolarTrackingValues::aDirectionTheHostNoLongerTakesIsNeverChanged_data()
{
    QTest::addColumn<int>("aunits");
    QTest::addColumn<double>("angBase");
    QTest::addColumn<int>("angDir");
    QTest::addColumn<int>("entry"); // -1: untouched
    QTest::addColumn<bool>("confirm");

    const char* kinds[] = { "degrees", "DMS", "grads", "radians", "surveyor's" };
    // Three rows for each unit kind. Both 5 and -1 are tried, so a direction out of range on
    // either side of 0 and 1 is covered.
    for (int aunits = 0; aunits < 5; ++aunits) {
        QTest::addRow("%s, ANGDIR 5, cancelled", kinds[aunits])
            << aunits << 0.0 << 5 << -1 << false;
        QTest::addRow("%s, ANGDIR 5, untouched OK", kinds[aunits])
            << aunits << 0.0 << 5 << -1 << true;
        QTest::addRow("%s, ANGDIR -1, base 30 degrees, 22.5 chosen", kinds[aunits])
            << aunits << qDegreesToRadians(30.0) << -1 << 3 << true;
    }
}

void tst_PolarTrackingValues::aDirectionTheHostNoLongerTakesIsNeverChanged()
{
    QFETCH(int, aunits);
    QFETCH(double, angBase);
    QFETCH(int, angDir);
    QFETCH(int, entry);
    QFETCH(bool, confirm);

    m_host->plant("AUNITS", aunits);
    m_host->plant("POLARANG", qDegreesToRadians(12.0));
    m_host->plant("POLARADDANG", QString("20;10"));
    m_host->plant("ANGBASE", angBase);
    // Any direction but 0 is clockwise: the page must show what it shows for 1.
    m_host->plant("ANGDIR", 1);
    QStringList shownClockwise;
    {
        // This dialog is built but never shown: the texts of its increment list are all that is
        // needed from it.
        RerAvurDialog reference(1, nullptr);
        shownClockwise = texts(incrementOf(&reference));
    }
    m_host->plant("ANGDIR", angDir);
    // Taken after the odd direction has been planted, so the comparison demands that very number
    // back and not the 1 used for the reference.
    QMap<QString, QString> expected = stored(*m_host);
    if (entry >= 0)
        expected["POLARANG"] = realForm(qDegreesToRadians(22.5));
    m_host->clearRecords();

    QStringList shown;
    {
        RerAvurDialog dialog(1, nullptr);
        runModal(*m_watcher, dialog, [&](QDialog* open) {
            // Read before an entry is chosen, so the list is compared as the page first filled it.
            shown = texts(incrementOf(open));
            if (entry >= 0)
                incrementOf(open)->setCurrentIndex(entry);
            buttonOf(open, confirm ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
        QCOMPARE(dialog.result(), confirm ? int(QDialog::Accepted) : int(QDialog::Rejected));
    }
    QCOMPARE(shown, shownClockwise);
    QCOMPARE(m_watcher->texts(), QStringList());
    QCOMPARE(stored(*m_host), expected);
    // One report for the whole life of the dialog, whether it is cancelled, confirmed untouched or
    // confirmed with a new increment.
    QCOMPARE(m_host->assertions().size(), 1);
    QCOMPARE(m_host->assertions().first().condition, QString("ANGDIR"));
}

void tst_PolarTrackingValues::anIncrementConvertedOnOkLeavesADirectionTheHostNoLongerTakes_data()
{
    QTest::addColumn<QString>("entry"); // empty: the 22.5 entry
    QTest::addColumn<double>("radians");

    QTest::newRow("a table entry") << QString() << qDegreesToRadians(22.5);
    // Read as the drawing measures angles: 40 degrees clockwise from the base.
    QTest::newRow("another text") << "40" << qDegreesToRadians(40.0);
}

void tst_PolarTrackingValues::anIncrementConvertedOnOkLeavesADirectionTheHostNoLongerTakes()
{
    QFETCH(QString, entry);
    QFETCH(double, radians);

    // A base refused while the page is built gives the entries no angle of their own:
    // OK converts the chosen text, without the bracket the host could not close.
    m_host->plant("POLARANG", qDegreesToRadians(12.0));
    m_host->plant("ANGBASE", qDegreesToRadians(30.0));
    m_host->plant("ANGDIR", 5);
    QMap<QString, QString> expected = stored(*m_host);
    // The refusal lasts only while the page is being built. Writing ANGBASE is possible again at
    // OK, so it is the direction alone that rules out the bracket there.
    m_host->failWrite("ANGBASE");
    ZuxUiDialog dialog;
    auto* page = new PolarTrackingTab(&dialog);
    m_host->failWrite("ANGBASE", false);
    QCOMPARE(m_watcher->texts(), QStringList { "Error: Unable to set system variable: ANGBASE." });
    // The message about ANGBASE was expected. It is dropped so that the later check sees only what
    // updateDwgState() reports.
    m_watcher->clear();
    QComboBox* increment = incrementOf(page);
    if (entry.isEmpty()) {
        increment->setCurrentIndex(3);
    } else {
        // The item is added with text alone and no angle attached, so the page has to convert "40"
        // itself. With a base of 30 degrees and a clockwise direction, the absolute angle would be
        // 30 - 40 = -10 degrees, but the increment has to come out as 40.
        increment->addItem(entry);
        increment->setCurrentIndex(increment->count() - 1);
    }
    QVERIFY(page->updateDwgState());

    QCOMPARE(m_watcher->texts(), QStringList());
    const double written = m_host->realValue("POLARANG");
    // A table entry has to give its exact angle even without one attached. Free text goes through
    // a real conversion, so rounding in the last bits is allowed there.
    if (entry.isEmpty())
        QCOMPARE(realForm(written), realForm(radians));
    else
        QVERIFY2(std::fabs(written - radians) < 1e-12, qPrintable(realForm(written)));
    // The increment has been checked above, so the written value is taken over and the snapshot
    // comparison tests the other variables.
    expected["POLARANG"] = realForm(written);
    QCOMPARE(stored(*m_host), expected);
    QCOMPARE(m_host->assertions().size(), 1);
    QCOMPARE(m_host->assertions().first().condition, QString("ANGDIR"));
}

void tst_PolarTrackingValues::anAngleAddedAndDeletedAgainLeavesTheStoredText_data()
{
    QTest::addColumn<QString>("addAng");
    QTest::newRow("empty and unreadable tokens") << ";30;zz;10;;5;";
    // Longer than the page may write: the list as read is no reason to refuse OK.
    QTest::newRow("past the written length") << "30;10;" + QString("zz;").repeated(400);
}

void tst_PolarTrackingValues::anAngleAddedAndDeletedAgainLeavesTheStoredText()
{
    QFETCH(QString, addAng);
    m_host->plant("POLARADDANG", addAng);
    m_host->plant("POLARMODE", 4);

    const int result = confirmDialog(*m_watcher, [this](QDialog* shown) {
        QListWidget* list = listOf(shown);
        // The count is taken before adding, because unreadable and empty tokens make it differ
        // from the number of tokens in the text.
        const int read = list->count();
        act(*m_watcher, shown, "add:15");
        const QList<QListWidgetItem*> added = list->findItems("15", Qt::MatchExactly);
        // A failed check here leaves only the lambda. confirmDialog() still presses OK, so the
        // dialog closes and the test does not hang.
        QCOMPARE(added.size(), 1);
        // Makes the new angle the current item, so that Delete takes away that one and not an
        // angle that was read from the host.
        list->setCurrentItem(added.first());
        act(*m_watcher, shown, "click:Delete");
        QCOMPARE(list->count(), read);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(m_watcher->texts(), QStringList());
    // The text has to come back with its stray tokens and its order, not as a list rebuilt from
    // the angles shown.
    QCOMPARE(m_host->value("POLARADDANG").toString(), addAng);
}

void tst_PolarTrackingValues::preferencesShowsEveryAngleAgainInTheNewUnits_data()
{
    QTest::addColumn<int>("choose"); // -1: the increment is left alone
    QTest::addColumn<double>("polarAng");

    QTest::newRow("untouched") << -1 << qDegreesToRadians(22.5);
    QTest::newRow("90 chosen in the new units") << 0 << M_PI / 2;
}

void tst_PolarTrackingValues::preferencesShowsEveryAngleAgainInTheNewUnits()
{
    QFETCH(int, choose);
    QFETCH(double, polarAng);
    // The Preferences dialog comes from a separately built module, so the test is skipped where
    // that module is absent instead of failing.
    if (!QFile::exists(ZU_BIN_DIR "/ZuPreferencesUi.bundle"))
        QSKIP("The Preferences module is not built");

    m_host->plant("POLARANG", qDegreesToRadians(22.5));
    m_host->plant("POLARADDANG", QString("45;30"));
    m_host->plant("POLARMODE", 4);
    QStringList increments;
    QStringList additional;
    const int result = confirmDialog(*m_watcher, [&](QDialog* shown) {
        // Set up before the click below, since the handler has to be waiting when the Preferences
        // dialog appears.
        m_watcher->onNextDialog([](QWidget* preferences) {
            // Index 3 is radians, as the AUNITS check below confirms.
            preferences->findChild<QComboBox*>("angularKind")->setCurrentIndex(3);
            preferences->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        buttonWithText(shown, "Preferences...")->click();
        // Read while the Drafting Settings dialog is still open: its lists have to change as soon
        // as Preferences closes, not on the next opening.
        increments = texts(incrementOf(shown));
        additional = texts(listOf(shown));
        if (choose >= 0)
            incrementOf(shown)->setCurrentIndex(choose);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(m_watcher->texts(), QStringList());
    QCOMPARE(m_host->shortValue("AUNITS"), short(3));
    // The eight table angles from 90 down to 5 degrees, rounded to eight decimals: 22.5 degrees,
    // for instance, is 0.39269908r.
    QCOMPARE(increments,
        QStringList({ "1.57079633r", "0.78539816r", "0.52359878r", "0.39269908r", "0.31415927r",
            "0.26179939r", "0.17453293r", "0.08726646r" }));
    // Sorted by size, 30 degrees before 45, although the text was planted as "45;30".
    QCOMPARE(additional, QStringList({ "0.52359878r", "0.78539816r" }));
    QCOMPARE(realForm(m_host->realValue("POLARANG")), realForm(polarAng));
    // The angles are kept, in a form that names them exactly in radians.
    QCOMPARE(m_host->stringValue("POLARADDANG"), QString("30d;45d"));

    // Opens once more with radians in force, to show that "30d;45d" is still read as degrees and
    // gives the same two angles.
    RerAvurDialog reopened(1, nullptr);
    QCOMPARE(texts(listOf(&reopened)), additional);
    QCOMPARE(incrementOf(&reopened)->count(), 8);
}

// Supplies a main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(tst_PolarTrackingValues)
#include "tst_polartrackingvalues.moc"
