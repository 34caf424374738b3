// What the profile holds and the dialog's controls do not, through DSETTINGS with the
// real bundle: values the host keeps aside or would refuse now stay as stored while
// the user leaves their controls alone, and the drawing view tracks the polar
// increment the page shows.

#include "HostAidSettings.h"
#include "Tracking.h"

#include "../support/TestHost.h"
#include "FileTesting.h"
#include "SettingsTesting.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <zudbapi.h>
#include <zuedapi.h>

#include <cmath>

namespace {

using zutest::readFile;
using zutest::writeFile;

// Lookups compare the full text including the ampersand. The two settings buttons differ only in
// where it stands, so dropping it would make them indistinguishable.
const QString kPointerSettings = QStringLiteral("&Settings...");
const QString kDimensionSettings = QStringLiteral("S&ettings...");
const QString kAppearance = QStringLiteral("Drafting Tooltip &Appearance...");
const QString kMajorLineRange = QStringLiteral("Please enter an integer from 1 to 100.");
// acos(-1) is pi, so this is the number of radians in one degree. POLARANG is stored in radians:
// -30 * kDegree is about -0.5236.
const double kDegree = std::acos(-1.0) / 180.0;

using settingstest::exact;

// Runs DSETTINGS, or the settings dialog behind `opener` on the Dynamic Input page.
int runUntouched(zutest::TestHost& host, zutest::ModalWatcher& watcher, const QString& opener)
{
    // An empty opener means that the tested variable belongs to a page of the main dialog, so no
    // further dialog is opened.
    return opener.isEmpty() ? settingstest::runDraftingSettings(host, watcher)
                            : settingstest::runSettingsDialog(host, watcher, opener);
}

// Finds a control through the label that has it as buddy, as the field has no text of its own to
// search for. The first label with the text decides: if its buddy is not a T, the result is null
// and later labels are not tried.
template <class T> T* childByBuddyLabel(QWidget* root, const QString& label)
{
    for (QLabel* candidate : root->findChildren<QLabel*>()) {
        if (candidate->text() == label)
            return qobject_cast<T*>(candidate->buddy());
    }
    return nullptr;
}

void clickButton(QDialog* dialog, const QString& text)
{
    QAbstractButton* button = settingstest::buttonOfText(dialog, text);
    // A failed check returns from this helper only, and the caller goes on. The test is still
    // marked as failed, and the button is not used.
    QVERIFY2(button, qPrintable(text));
    button->click();
}

} // namespace

class tst_RerAvurStoredValues : public QObject {
    Q_OBJECT

private slots:
    void anUntouchedOkLeavesWhatTheHostWouldRefuseAsStored_data();
    void anUntouchedOkLeavesWhatTheHostWouldRefuseAsStored();
    void aMajorLineCountPastTheBoxIsShownAndKept_data();
    void aMajorLineCountPastTheBoxIsShownAndKept();
    void aChangeOverSuchAValueIsJudgedAsAChange();
    void valuesTheProfileKeptAsideSurviveTheOkAndTheHostsEnd_data();
    void valuesTheProfileKeptAsideSurviveTheOkAndTheHostsEnd();
    void theViewTracksThePolarIncrementThePageShows_data();
    void theViewTracksThePolarIncrementThePageShows();
};

void tst_RerAvurStoredValues::anUntouchedOkLeavesWhatTheHostWouldRefuseAsStored_data()
{
    QTest::addColumn<QVariantMap>("planted");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("opener"); // the Dynamic Input page's settings button, if any

    // Builds one row around the variable under test. `others` is taken by value, so inserting the
    // name changes this row's map only, and a shared map such as polarSnap can be passed again.
    const auto row = [](const char* tag, const QString& name, const QVariant& value,
                         const QString& opener = {}, QVariantMap others = {}) {
        others.insert(name, value);
        QTest::newRow(tag) << others << name << opener;
    };
    const QVariantMap polarSnap { { "SNAPTYPE", 1 } };
    // Snap and Grid
    row("SNAPUNIT with X 0", "SNAPUNIT", QPointF(0, 0.5));
    row("SNAPUNIT negative, equal spacing", "GRIDUNIT", QPointF(-1, -1), {},
        { { "SNAPUNIT", QPointF(-1, -1) } });
    row("isometric SNAPUNIT with Y 0", "SNAPUNIT", QPointF(1, 0), {}, { { "SNAPSTYL", 1 } });
    row("GRIDUNIT with Y negative", "GRIDUNIT", QPointF(1, -2));
    row("SNAPSTYL 5", "SNAPSTYL", 5);
    row("SNAPTYPE 7", "SNAPTYPE", 7);
    row("SNAPMODE 2", "SNAPMODE", 2);
    row("GRIDMODE -1", "GRIDMODE", -1);
    // The same negative distance is tried with grid snap and with polar snap, because the field
    // can be edited only with polar snap and both states have to keep the value.
    row("POLARDIST negative, grid snap", "POLARDIST", -2.0);
    row("POLARDIST negative, polar snap", "POLARDIST", -2.0, {}, polarSnap);
    row("GRIDMAJOR 200", "GRIDMAJOR", 200);
    row("GRIDMAJOR 0", "GRIDMAJOR", 0);
    row("GRIDMAJOR -5", "GRIDMAJOR", -5);
    row("GRIDDISPLAY 99", "GRIDDISPLAY", 99);
    row("GRIDSTYLE 9", "GRIDSTYLE", 9);
    // Polar Tracking and Object Snap
    row("AUTOSNAP 200", "AUTOSNAP", 200);
    row("AUTOSNAP -1", "AUTOSNAP", -1);
    row("POLARMODE 99", "POLARMODE", 99);
    row("POLARMODE -1", "POLARMODE", -1);
    row("POLARANG -30 degrees", "POLARANG", -30 * kDegree);
    // Dynamic Input and its dialogs
    row("DYNMODE 7", "DYNMODE", 7);
    row("DYNINFOTIPS 2", "DYNINFOTIPS", 2);
    // From here on the rows name a button, since these variables are handled by dialogs opened
    // from the Dynamic Input page.
    row("DYNPIFORMAT 5", "DYNPIFORMAT", 5, kPointerSettings);
    row("DYNPIVIS -1", "DYNPIVIS", -1, kPointerSettings);
    row("DYNDIVIS 9", "DYNDIVIS", 9, kDimensionSettings);
    row("DYNDIGRIP 99", "DYNDIGRIP", 99, kDimensionSettings);
    row("TOOLTIPSIZE 10", "TOOLTIPSIZE", 10, kAppearance);
    row("TOOLTIPTRANSPARENCY 200", "TOOLTIPTRANSPARENCY", 200, kAppearance);
    row("DYNTOOLTIPS 4", "DYNTOOLTIPS", 4, kAppearance);
}

void tst_RerAvurStoredValues::anUntouchedOkLeavesWhatTheHostWouldRefuseAsStored()
{
    QFETCH(QVariantMap, planted);
    QFETCH(QString, name);
    QFETCH(QString, opener);
    zutest::TestHost host;
    zutest::ModalWatcher watcher;
    // Has to come before the run, as the dialog reads the variables while it is being built.
    settingstest::plantAll(host, planted);

    const int result = runUntouched(host, watcher, opener);

    QCOMPARE(watcher.texts(), QStringList());
    QCOMPARE(result, int(QDialog::Accepted));
    // QCOMPARE accepts a small difference between doubles. Comparing the results of exact()
    // instead keeps a slightly rounded value, such as an angle read back from its text, from
    // passing.
    QCOMPARE(exact(host.value(name)), exact(planted.value(name)));
}

// The box shows the stored count; only a count the user typed is checked.
void tst_RerAvurStoredValues::aMajorLineCountPastTheBoxIsShownAndKept_data()
{
    // An empty `typed` leaves the box alone. With 150 typed over 200, the range message appears
    // and 200 stays stored; with 50 typed there is no message and 50 is stored.
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("after");

    QTest::newRow("200 untouched") << 200 << QString() << QStringList() << 200;
    QTest::newRow("-5 untouched") << -5 << QString() << QStringList() << -5;
    QTest::newRow("200, 50 typed") << 200 << "50" << QStringList() << 50;
    QTest::newRow("200, 150 typed") << 200 << "150" << QStringList { kMajorLineRange } << 200;
    QTest::newRow("200, 0 typed") << 200 << "0" << QStringList { kMajorLineRange } << 200;
}

void tst_RerAvurStoredValues::aMajorLineCountPastTheBoxIsShownAndKept()
{
    QFETCH(int, stored);
    QFETCH(QString, typed);
    QFETCH(QStringList, boxes);
    QFETCH(int, after);
    zutest::TestHost host;
    zutest::ModalWatcher watcher;
    host.plant("GRIDMAJOR", stored);

    settingstest::runDraftingSettings(host, watcher, [&](QDialog* dialog) {
        auto* spin = childByBuddyLabel<QSpinBox>(dialog, QStringLiteral("Ma&jor line every:"));
        QVERIFY(spin);
        // The box must be able to hold 200 and -5 although a typed count is limited to 1 to 100. A
        // box that clamped its value would show 100 or 1 here.
        QCOMPARE(spin->value(), stored);
        if (typed.isEmpty())
            return;
        // Selecting the text first makes the keys replace it; otherwise typing 50 would add digits
        // to the stored 200.
        spin->setFocus(Qt::OtherFocusReason);
        spin->selectAll();
        QTest::keyClicks(spin, typed);
    });

    QCOMPARE(watcher.texts(), boxes);
    QCOMPARE(int(host.shortValue("GRIDMAJOR")), after);
}

// What the user did change is the host's to take or refuse.
void tst_RerAvurStoredValues::aChangeOverSuchAValueIsJudgedAsAChange()
{
    zutest::TestHost host;
    zutest::ModalWatcher watcher;
    host.plant("POLARMODE", 99); // relative measurement among the bits

    // One click is enough to make the value the user's change. It is then written, and the host's
    // refusal is shown instead of being passed over.
    const int result = settingstest::runDraftingSettings(
        host, watcher, [](QDialog* dialog) { clickButton(dialog, QStringLiteral("&Absolute")); });

    QCOMPARE(result, -1); // OK left the dialog open
    QCOMPARE(watcher.texts(),
        QStringList { QStringLiteral("Error: Unable to set system variable: POLARMODE.") });
    // The refused write must leave the old number in place, not a partly changed one.
    QCOMPARE(host.shortValue("POLARMODE"), short(99));
}

void tst_RerAvurStoredValues::valuesTheProfileKeptAsideSurviveTheOkAndTheHostsEnd_data()
{
    QTest::addColumn<QByteArray>("stored"); // the file before
    QTest::addColumn<QString>("click"); // on the dialog, before OK
    QTest::addColumn<QVariantMap>("changed"); // in the file afterwards

    // Holds entries of the wrong kind, such as text for OSMODE and a single number for SNAPUNIT,
    // an escaped null character inside POLARADDANG and the additional name FUTUREVAR. The adjacent
    // literals join into one line of JSON.
    const QByteArray kept = R"({"POLARADDANG": "15;\u0000;30", "OSMODE": "many", )"
                            R"("AUTOSNAP": "all", "POLARDIST": "far", "SNAPUNIT": 2, )"
                            R"("GRIDUNIT": "wide", "FUTUREVAR": 1})";
    QTest::newRow("untouched") << kept << QString() << QVariantMap();
    QTest::newRow("another setting changed")
        << kept << QStringLiteral("&Snap On") << QVariantMap { { "SNAPMODE", 1 } };
    // A new value of the variable itself replaces what was kept.
    QTest::newRow("the kept variable changed")
        << kept << QStringLiteral("&Endpoint") << QVariantMap { { "OSMODE", 4132 } };
    // A stored value equal to the default is the user's too: neither the dialog's own
    // DIASTAT nor another setting's change drops it.
    const QByteArray defaults = R"({"SNAPTYPE": 0, "GRIDMODE": 1, "GRIDMAJOR": 200})";
    QTest::newRow("defaults, untouched") << defaults << QString() << QVariantMap();
    QTest::newRow("defaults, another setting changed")
        << defaults << QStringLiteral("&Snap On") << QVariantMap { { "SNAPMODE", 1 } };
}

void tst_RerAvurStoredValues::valuesTheProfileKeptAsideSurviveTheOkAndTheHostsEnd()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, click);
    QFETCH(QVariantMap, changed);
    QTemporaryDir profile;
    const QString path = profile.path() + "/variables.json";
    // The file has to exist before the host is created on this folder, since the host takes its
    // stored values from there.
    writeFile(path, stored);
    {
        // The inner block ends the host before the file is read again below, so whatever the host
        // writes while shutting down is part of the check.
        zutest::TestHost host(profile.path(), false);
        zutest::ModalWatcher watcher;
        const int result = settingstest::runDraftingSettings(host, watcher, [&](QDialog* dialog) {
            if (!click.isEmpty())
                clickButton(dialog, click);
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(watcher.texts(), QStringList());
        // Checked while the host is still running, byte for byte: an untouched OK must not even
        // reformat the file.
        if (changed.isEmpty())
            QCOMPARE(readFile(path), stored);
    }
    if (changed.isEmpty()) {
        QCOMPARE(readFile(path), stored);
        return;
    }
    // After a change the file may be laid out differently, so both sides are compared as JSON
    // objects. The expectation is the old content with the changed keys put in: "many" under
    // OSMODE becomes 4132, while SNAPMODE is simply added.
    QJsonObject expected = QJsonDocument::fromJson(stored).object();
    for (auto it = changed.cbegin(); it != changed.cend(); ++it)
        expected.insert(it.key(), it.value().toInt());
    QCOMPARE(QJsonDocument::fromJson(readFile(path)).object(), expected);
}

// Every POLARANG the page keeps as stored: the view tracks along the increment the page
// shows, read back from its text.
void tst_RerAvurStoredValues::theViewTracksThePolarIncrementThePageShows_data()
{
    // The shown text is the stored angle brought into one turn: -30 gives 330, 401 gives 41, and a
    // full turn gives 0.
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shown");

    QTest::newRow("-30 degrees") << -30 * kDegree << "330.00000000";
    QTest::newRow("-15 degrees") << -15 * kDegree << "345.00000000";
    QTest::newRow("0") << 0.0 << "0.00000000";
    QTest::newRow("a full turn") << 360 * kDegree << "0.00000000";
    QTest::newRow("-270 degrees, shown as the table's 90") << -270 * kDegree << "90.00000000";
    QTest::newRow("401 degrees") << 401 * kDegree << "41.00000000";
    QTest::newRow("17 degrees") << 17 * kDegree << "17.00000000";
}

void tst_RerAvurStoredValues::theViewTracksThePolarIncrementThePageShows()
{
    QFETCH(double, stored);
    QFETCH(QString, shown);
    zutest::TestHost host;
    zutest::ModalWatcher watcher;
    // Eight decimals in the shown angle, as in the expected texts. The angle is read back from
    // that text below, so a coarser display would also make the comparison coarser.
    host.plant("AUPREC", 8);
    host.plant("POLARANG", stored);
    host.plant("POLARMODE", 0); // no additional angles: only the increment's steps

    QString text;
    const int result = settingstest::runDraftingSettings(host, watcher, [&](QDialog* dialog) {
        auto* increment = childByBuddyLabel<QComboBox>(dialog, QStringLiteral("&Increment angle:"));
        QVERIFY(increment);
        // Copied here because the combo box belongs to the dialog and cannot be used after the
        // run.
        text = increment->currentText();
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(text, shown);
    QCOMPARE(exact(host.value("POLARANG")), exact(stored));

    double radians = 0.0;
    QCOMPARE(zudbAngToF(text.toStdWString().c_str(), -1, &radians), int(RTNORM));
    // The directions come from the host's variables as they stand after OK, so this compares the
    // stored angle, not the shown one, with what the page displayed.
    const zu::drafting::DirectionSet directions
        = zu::drafting::polarDirections(readAidSettings(host.host().vars()), std::nullopt);
    // The cursor along the shown angle tracks along it, and beside it along the nearest step.
    const std::optional<double> along = zu::drafting::nearestDirection(directions, radians, false);
    // Must come before the value is used: an empty optional means that nothing was found to track
    // along.
    QVERIFY(along);
    QVERIFY2(std::abs(zu::drafting::normalizedAngle(*along) - radians) < 1e-9,
        qPrintable(QString::number(*along / kDegree, 'g', 17)));
    // Two degrees beside the shown angle, the nearest direction must still be that angle: for 17
    // degrees, a cursor at 19 tracks along 17.
    const std::optional<double> beside
        = zu::drafting::nearestDirection(directions, radians + 2 * kDegree, false);
    QVERIFY(beside);
    QVERIFY(std::abs(zu::drafting::normalizedAngle(*beside) - radians) < 1e-9);
}

QTEST_MAIN(tst_RerAvurStoredValues)
#include "tst_reravurstoredvalues.moc"
