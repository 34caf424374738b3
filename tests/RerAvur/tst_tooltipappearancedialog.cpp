/*
 * Checks a Qt dialog that edits three host settings: a tooltip size, a transparency and a scope.
 * Each case plants values in a TestHost before the dialog is built, because the dialog picks them
 * up while it is constructed, and then works the controls found by their visible titles. What the
 * case expects is read back from the fields, sliders and previews, from the writes the host
 * recorded after OK, or from the failures it logged. The order matters throughout: a read refused
 * before construction changes what the dialog shows, while one refused afterwards only affects
 * what OK does.
 */
#include "TooltipAppearanceDialog.h"
#include "TooltipPreview.h"

#include "DynamicInputTesting.h"
#include "SettingsTesting.h"

#include <TestHost.h>
#include <ZuxUiWidget.h>
#include <zuedapi.h>

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>

using namespace dyntest;

namespace {

// The two labels double as lookup keys for the buttons, so they must match the dialog's captions
// to the letter. The first stands for scope 1, the second for scope 0.
const char kAllTooltips[] = "Override OS settings for all drafting tooltips";
const char kDynamicOnly[] = "Use settings only for Dynamic Input tooltips";

// Searches the whole widget tree below the dialog, so nesting does not matter, and takes the first
// box whose title matches exactly. A title that matches no box gives nullptr.
QGroupBox* frame(QWidget* dialog, const QString& title)
{
    for (QGroupBox* box : dialog->findChildren<QGroupBox*>()) {
        if (box->title() == title)
            return box;
    }
    return nullptr;
}

// The title must belong to an existing group box, as the result of frame() is used directly. It
// returns the first line edit in that box, so it relies on each setting having its own box.
QLineEdit* field(QWidget* dialog, const QString& title)
{
    return frame(dialog, title)->findChild<QLineEdit*>();
}

QSlider* slider(QWidget* dialog, const QString& title)
{
    return frame(dialog, title)->findChild<QSlider*>();
}

// Finds previews at any depth, which lets the tests loop over both without knowing how they are
// laid out.
QList<TooltipPreview*> previews(QWidget* dialog)
{
    return dialog->findChildren<TooltipPreview*>();
}

TooltipPreview* preview(QWidget* dialog, const QString& title)
{
    for (TooltipPreview* candidate : previews(dialog)) {
        if (candidate->previewTitle() == title)
            return candidate;
    }
    return nullptr;
}

// Must run before the dialog is constructed, or the controls start from other values. Scope 1
// shows as all tooltips and 0 as Dynamic Input only.
void plant(zutest::TestHost& host, int size, int transparency, int scope)
{
    host.plant("TOOLTIPSIZE", size);
    host.plant("TOOLTIPTRANSPARENCY", transparency);
    host.plant("DYNTOOLTIPS", scope);
}

// Keys as a user presses them into a field with the focus: "<all>" selects all,
// "<home>", "<end>" and "<bs>" are those keys, "<insert:TEXT>" puts TEXT in at once
// as a paste does, and anything else is typed.
void edit(QLineEdit* field, const QStringList& steps)
{
    // Steps run in order on the same field, so the cursor and selection left by one decide where
    // the next acts. After "<all>", typed or inserted text replaces the old content.
    for (const QString& step : steps) {
        if (step == "<all>")
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        else if (step == "<home>")
            QTest::keyClick(field, Qt::Key_Home);
        else if (step == "<end>")
            QTest::keyClick(field, Qt::Key_End);
        else if (step == "<bs>")
            QTest::keyClick(field, Qt::Key_Backspace);
        else if (step.startsWith("<insert:"))
            field->insert(step.mid(8).chopped(1));
        else
            QTest::keyClicks(field, step);
    }
}

} // namespace

// Qt Test runs each slot ending in _data before the slot of the same name and then calls that slot
// once per row. Every row therefore gets its own host and dialog, and nothing carries over between
// rows.
class tst_TooltipAppearanceDialog : public QObject {
    Q_OBJECT

private slots:
    void init();

    void declaresItsSlotsInOrder();
    void showsTheStoredSettings_data();
    void showsTheStoredSettings();
    void okWritesTheSlidersAndTheScopeWhenItDiffers_data();
    void okWritesTheSlidersAndTheScopeWhenItDiffers();
    void typingKeepsEachFieldInStepWithItsSlider_data();
    void typingKeepsEachFieldInStepWithItsSlider();
    void draggingASliderUpdatesItsFieldAndBothPreviews_data();
    void draggingASliderUpdatesItsFieldAndBothPreviews();
    void failuresAreOnlyLogged_data();
    void failuresAreOnlyLogged();
    void previewsKeepTheHostColours();
    void untouchedOkThroughTheCommandKeepsTheSettingsAsStored_data();
    void untouchedOkThroughTheCommandKeepsTheSettingsAsStored();
    void aVariableUnreadWhileBuiltIsReportedAndLeftAsStored_data();
    void aVariableUnreadWhileBuiltIsReportedAndLeftAsStored();
    void aFailedReadAndAFailedWriteOfTheScopeAreReportedApart();
};

void tst_TooltipAppearanceDialog::init()
{
    // A failed connect only prints a warning at run time and leaves the control dead, so such a
    // warning is turned into a test failure. Qt Test drops this setting after each test function,
    // which is why it is set here in init().
    QTest::failOnWarning(QRegularExpression("QObject::connect"));
}

void tst_TooltipAppearanceDialog::declaresItsSlotsInOrder()
{
    // The comparison covers order, parameter types and parameter names, so renaming an argument or
    // adding a slot to the dialog also needs a change here.
    QCOMPARE(ownMethods(TooltipAppearanceDialog::staticMetaObject),
        QStringList({ "onSize(int increment)", "onTransparency(int increment)",
            "onSizeEdited(QString str)", "onTransparencyEdited(QString str)", "doHelp()" }));
}

void tst_TooltipAppearanceDialog::showsTheStoredSettings_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("transparency");
    QTest::addColumn<bool>("unreadable");
    QTest::addColumn<QString>("sizeText");
    QTest::addColumn<int>("increment");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("transparencyText");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("alpha");

    // The point size is 11 plus the increment, so 2 gives 13. The alpha is 255 less the truncated
    // share of 255: 35% of 255 is 89.25, cut to 89, which leaves 166.
    QTest::newRow("2 and 35") << 2 << 35 << false << "2" << 2 << 13 << "35%" << 35 << 166;
    // The increment stops at 6, so a stored 9 shows as 6 and gives 11 + 6 = 17 points.
    QTest::newRow("size 9") << 9 << 0 << false << "6" << 6 << 17 << "0%" << 0 << 255;
    // Both values are pulled to the nearest limit: -5 becomes -3, giving 8 points, and 150 becomes
    // 100, which makes the fill fully clear with alpha 0.
    QTest::newRow("below and above range")
        << -5 << 150 << false << "-3" << -3 << 8 << "100%" << 100 << 0;
    // The planted 4 and 20 differ from the expected 0 and 100%, so the row can tell a fallback
    // from a value that was read after all.
    QTest::newRow("unreadable") << 4 << 20 << true << "0" << 0 << 11 << "100%" << 100 << 0;
}

void tst_TooltipAppearanceDialog::showsTheStoredSettings()
{
    QFETCH(int, size);
    QFETCH(int, transparency);
    QFETCH(bool, unreadable);
    QFETCH(QString, sizeText);
    QFETCH(int, increment);
    QFETCH(int, points);
    QFETCH(QString, transparencyText);
    QFETCH(int, percent);
    QFETCH(int, alpha);
    zutest::TestHost host;
    plant(host, size, transparency, 1);
    // The reads have to fail before the dialog exists, since these rows are about what it shows
    // when construction cannot get the values.
    if (unreadable) {
        host.failRead("TOOLTIPSIZE");
        host.failRead("TOOLTIPTRANSPARENCY");
    }
    ZuxUiWidget page;
    TooltipAppearanceDialog dialog(&page);

    QCOMPARE(dialog.windowTitle(), QString("Tooltip Appearance"));
    QCOMPARE(field(&dialog, "Size")->text(), sizeText);
    QCOMPARE(slider(&dialog, "Size")->value(), increment);
    QCOMPARE(field(&dialog, "Transparency")->text(), transparencyText);
    QCOMPARE(slider(&dialog, "Transparency")->value(), percent);
    QCOMPARE(previews(&dialog).size(), 2);
    for (TooltipPreview* shown : previews(&dialog)) {
        QCOMPARE(shown->size(), QSize(160, 80));
        QCOMPARE(shown->tooltipFont()->pointSize(), points);
        QCOMPARE(shown->fillAlpha(), alpha);
    }
}

void tst_TooltipAppearanceDialog::okWritesTheSlidersAndTheScopeWhenItDiffers_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("scope");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("click");
    QTest::addColumn<QStringList>("written");

    // Size and transparency are written on OK even when they equal what is stored, size first. The
    // scope follows them, and only when the choice differs from the stored one.
    const QStringList sliders { "TOOLTIPSIZE=2", "TOOLTIPTRANSPARENCY=35" };
    QTest::newRow("unchanged") << 2 << 1 << kAllTooltips << "" << sliders;
    // A value the controls cannot show stays as stored while they are left alone.
    QTest::newRow("stored 9") << 9 << 1 << kAllTooltips << ""
                              << QStringList { "TOOLTIPTRANSPARENCY=35" };
    QTest::newRow("dynamic input only chosen")
        << 2 << 1 << kAllTooltips << kDynamicOnly << (QStringList(sliders) << "DYNTOOLTIPS=0");
    QTest::newRow("dynamic input only kept") << 2 << 0 << kDynamicOnly << "" << sliders;
    QTest::newRow("all chosen") << 2 << 0 << kDynamicOnly << kAllTooltips
                                << (QStringList(sliders) << "DYNTOOLTIPS=1");
    // Any write of the scope here would replace the stored 2 with 1, though the user chose
    // nothing. The row expects the 2 to survive because the button already shown was left alone.
    QTest::newRow("stored 2 shown as all") << 2 << 2 << kAllTooltips << "" << sliders;
    QTest::newRow("stored 2, dynamic input only chosen")
        << 2 << 2 << kAllTooltips << kDynamicOnly << (QStringList(sliders) << "DYNTOOLTIPS=0");
}

void tst_TooltipAppearanceDialog::okWritesTheSlidersAndTheScopeWhenItDiffers()
{
    QFETCH(int, size);
    QFETCH(int, scope);
    QFETCH(QString, shown);
    QFETCH(QString, click);
    QFETCH(QStringList, written);
    zutest::TestHost host;
    plant(host, size, 35, scope);
    ZuxUiWidget page;
    TooltipAppearanceDialog dialog(&page);

    QVERIFY(button(&dialog, shown)->isChecked());
    // The other button must be unchecked, which rules out a dialog that shows both scopes at once.
    QVERIFY(!button(&dialog, shown == kAllTooltips ? kDynamicOnly : kAllTooltips)->isChecked());
    if (!click.isEmpty())
        button(&dialog, click)->click();
    confirm(dialog);
    QCOMPARE(writes(host), written);
    QVERIFY(host.assertions().isEmpty());
}

void tst_TooltipAppearanceDialog::typingKeepsEachFieldInStepWithItsSlider_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    // The size starts at 2, the transparency at 35.
    QTest::newRow("size: a lone minus") << "Size" << QStringList { "<all>", "-" } << "0" << 0;
    QTest::newRow("size: cleared") << "Size" << QStringList { "<all>", "<bs>" } << "0" << 0;
    QTest::newRow("size: cleared, then 5")
        << "Size" << QStringList { "<all>", "<bs>", "5" } << "5" << 5;
    // 7 is above the limit of 6, so the key is refused and the selected 2 stays in place.
    QTest::newRow("size: 7") << "Size" << QStringList { "<all>", "7" } << "2" << 2;
    QTest::newRow("size: percent sign") << "Size" << QStringList { "<end>", "%" } << "2" << 2;
    QTest::newRow("size: minus before the digit")
        << "Size" << QStringList { "<home>", "-" } << "-2" << -2;
    // Typed key by key, 1 and 15 are accepted and the final 0 is refused because 150 exceeds 100,
    // leaving 15%. Inserted at once in the next row, 150 is refused whole and the old 35% remains.
    QTest::newRow("transparency: 150 typed")
        << "Transparency" << QStringList { "<all>", "150" } << "15%" << 15;
    QTest::newRow("transparency: 150 at once")
        << "Transparency" << QStringList { "<all>", "<insert:150>" } << "35%" << 35;
    QTest::newRow("transparency: no percent sign")
        << "Transparency" << QStringList { "<all>", "40" } << "40%" << 40;
    // Each Backspace removes a digit, never the percent sign that would come back.
    QTest::newRow("transparency: backspaces, then 4")
        << "Transparency" << QStringList { "<end>", "<bs>", "<bs>", "<bs>", "4" } << "4%" << 4;
}

void tst_TooltipAppearanceDialog::typingKeepsEachFieldInStepWithItsSlider()
{
    QFETCH(QString, frame);
    QFETCH(QStringList, steps);
    QFETCH(QString, text);
    QFETCH(int, value);
    zutest::TestHost host;
    plant(host, 2, 35, 1);
    ZuxUiWidget page;
    TooltipAppearanceDialog dialog(&page);
    // The field can take the focus only in a window that is really on screen, so the test waits
    // for exposure before typing.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QLineEdit* typed = field(&dialog, frame);
    typed->setFocus();

    edit(typed, steps);
    QCOMPARE(typed->text(), text);
    QCOMPARE(slider(&dialog, frame)->value(), value);
    for (TooltipPreview* shown : previews(&dialog)) {
        if (frame == "Size")
            QCOMPARE(shown->fontIncrement(), value);
        else
            QCOMPARE(shown->fillAlpha(), 255 - int(double(float(value * 0.01)) * 255));
    }
    // Typing changes the controls and previews only. Nothing may reach the host before OK.
    QVERIFY(host.writes().isEmpty());
}

void tst_TooltipAppearanceDialog::draggingASliderUpdatesItsFieldAndBothPreviews_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::newRow("size") << "Size" << 5 << "5";
    QTest::newRow("transparency") << "Transparency" << 50 << "50%";
}

void tst_TooltipAppearanceDialog::draggingASliderUpdatesItsFieldAndBothPreviews()
{
    QFETCH(QString, frame);
    QFETCH(int, position);
    QFETCH(QString, text);
    zutest::TestHost host;
    plant(host, 0, 0, 1);
    ZuxUiWidget page;
    TooltipAppearanceDialog dialog(&page);
    QSlider* dragged = slider(&dialog, frame);

    // Still held down: the previews follow while the handle moves.
    dragged->setSliderDown(true);
    dragged->setSliderPosition(position);
    QCOMPARE(field(&dialog, frame)->text(), text);
    for (TooltipPreview* shown : previews(&dialog)) {
        // The setting that is not dragged must stay at its planted 0, which means increment 0 and
        // alpha 255. At 50%, half of 255 is 127.5, cut to 127, which leaves 128.
        QCOMPARE(shown->fontIncrement(), frame == "Size" ? 5 : 0);
        QCOMPARE(shown->fillAlpha(), frame == "Size" ? 255 : 128);
    }
    dragged->setSliderDown(false);
}

void tst_TooltipAppearanceDialog::failuresAreOnlyLogged_data()
{
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QStringList>("written");

    // Each row refuses one access and lists the writes that still have to arrive, so one failure
    // must not stop the others. The condition is the text expected in the log: "bRet" for the two
    // slider settings, "FALSE" for the scope.
    QTest::newRow("size write") << false << "TOOLTIPSIZE"
                                << "bRet"
                                << QStringList { "TOOLTIPTRANSPARENCY=60", "DYNTOOLTIPS=0" };
    QTest::newRow("transparency write")
        << false << "TOOLTIPTRANSPARENCY"
        << "bRet" << QStringList { "TOOLTIPSIZE=-1", "DYNTOOLTIPS=0" };
    // OK reads the scope again to see whether the choice differs. When that read fails there is
    // nothing to compare with, so the scope is not written even though the user changed it.
    QTest::newRow("scope read") << true << "DYNTOOLTIPS"
                                << "FALSE"
                                << QStringList { "TOOLTIPSIZE=-1", "TOOLTIPTRANSPARENCY=60" };
    QTest::newRow("scope write") << false << "DYNTOOLTIPS"
                                 << "FALSE"
                                 << QStringList { "TOOLTIPSIZE=-1", "TOOLTIPTRANSPARENCY=60" };
}

void tst_TooltipAppearanceDialog::failuresAreOnlyLogged()
{
    QFETCH(bool, read);
    QFETCH(QString, name);
    QFETCH(QString, condition);
    QFETCH(QStringList, written);
    zutest::TestHost host;
    plant(host, -1, 60, 1);
    ZuxUiWidget page;
    TooltipAppearanceDialog dialog(&page);
    // Choosing the other scope makes a scope write due, without which the scope rows would have
    // nothing to fail. The refusal comes only after construction, so the dialog has already read
    // its values normally.
    button(&dialog, kDynamicOnly)->click();
    refuse(host, read, name);

    // Watches from before OK so that a message box raised on failure would be caught. The failure
    // belongs in the log only.
    zutest::ModalWatcher watcher;
    confirm(dialog);
    QCOMPARE(writes(host), written);
    verifyLoggedOnce(host, condition, "RerAvur/Source/TooltipAppearanceDialog");
    QVERIFY(watcher.boxes().isEmpty());
}

void tst_TooltipAppearanceDialog::previewsKeepTheHostColours()
{
    zutest::TestHost host;
    ZuxUiWidget page;
    TooltipAppearanceDialog dialog(&page);
    ZuColorSettings colors;
    QCOMPARE(zuedGetCurrentColors(&colors), int(RTNORM));
    // The host keeps each colour packed in one word, so it is split into red, green and blue to
    // compare with the QColor a preview holds.
    const auto color = [&colors](int entry) {
        const unsigned long word = colors.entries[entry];
        return QColor(redColor(word), greenColor(word), blueColor(word));
    };

    const TooltipPreview* model = preview(&dialog, "Model Preview");
    const TooltipPreview* layout = preview(&dialog, "Layout Preview");
    // preview() gives nullptr for an unknown title, and QVERIFY leaves the test at once, so the
    // comparisons below never touch a null pointer.
    QVERIFY(model && layout);
    // Fill and text share one entry, 46 for the model and 47 for the layout. Border and background
    // also come from separate entries for each preview, so the two cannot use one common set.
    QCOMPARE(model->tooltipColor(), color(46));
    QCOMPARE(model->tooltipTextColor(), color(46));
    QCOMPARE(model->tooltipBorderColor(), color(41));
    QCOMPARE(model->backgroundColor(), color(0));
    QCOMPARE(layout->tooltipColor(), color(47));
    QCOMPARE(layout->tooltipTextColor(), color(47));
    QCOMPARE(layout->tooltipBorderColor(), color(42));
    QCOMPARE(layout->backgroundColor(), color(1));
}

void tst_TooltipAppearanceDialog::untouchedOkThroughTheCommandKeepsTheSettingsAsStored_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("transparency");
    QTest::addColumn<int>("scope");
    // All rows hold values the controls can show exactly, from both limits to just inside them, so
    // a round trip through the dialog must give back the same numbers.
    QTest::newRow("smallest, opaque, Dynamic Input only") << -3 << 0 << 0;
    QTest::newRow("largest, clear, all tooltips") << 6 << 100 << 1;
    QTest::newRow("between") << 4 << 35 << 1;
    QTest::newRow("one short of the ends") << 5 << 99 << 0;
}

void tst_TooltipAppearanceDialog::untouchedOkThroughTheCommandKeepsTheSettingsAsStored()
{
    QFETCH(int, size);
    QFETCH(int, transparency);
    QFETCH(int, scope);
    zutest::TestHost host;
    verifyUntouchedOkKeepsAsStored(host,
        { { "TOOLTIPSIZE", size }, { "TOOLTIPTRANSPARENCY", transparency },
            { "DYNTOOLTIPS", scope } },
        "Drafting Tooltip &Appearance...");
}

void tst_TooltipAppearanceDialog::aVariableUnreadWhileBuiltIsReportedAndLeftAsStored_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sizeTyped"); // empty: nothing typed
    QTest::addColumn<int>("size");

    // Unread, the size shows 0, the transparency 100% and the scope all tooltips.
    QTest::newRow("TOOLTIPSIZE") << "TOOLTIPSIZE" << QString() << 4;
    QTest::newRow("TOOLTIPTRANSPARENCY") << "TOOLTIPTRANSPARENCY" << QString() << 4;
    QTest::newRow("DYNTOOLTIPS") << "DYNTOOLTIPS" << QString() << 4;
    // Typing makes the size the user's own choice, so OK writes 2 although the original could not
    // be read.
    QTest::newRow("TOOLTIPSIZE typed by the user") << "TOOLTIPSIZE" << "2" << 2;
}

void tst_TooltipAppearanceDialog::aVariableUnreadWhileBuiltIsReportedAndLeftAsStored()
{
    QFETCH(QString, name);
    QFETCH(QString, sizeTyped);
    QFETCH(int, size);
    zutest::TestHost host;
    zutest::ModalWatcher watcher;
    plant(host, 4, 35, 0);

    const int result = settingstest::runSettingsDialog(host, watcher,
        "Drafting Tooltip &Appearance...", name, [&](QDialog* dialog) {
            if (!sizeTyped.isEmpty())
                edit(field(dialog, "Size"), { "<all>", sizeTyped });
        });

    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(int(host.shortValue("TOOLTIPSIZE")), size);
    QCOMPARE(host.shortValue("TOOLTIPTRANSPARENCY"), short(35));
    QCOMPARE(host.shortValue("DYNTOOLTIPS"), short(0));
    // Exactly one report is expected from the dialog's source, so a failed read must be neither
    // silent nor logged again on OK.
    QCOMPARE(settingstest::reportsFrom(host, "RerAvur/Source/TooltipAppearanceDialog"), 1);
    QCOMPARE(host.assertions().last().condition, QStringLiteral("FALSE"));
}

void tst_TooltipAppearanceDialog::aFailedReadAndAFailedWriteOfTheScopeAreReportedApart()
{
    // Starting at scope 1 and choosing the Dynamic Input button makes the choice differ from the
    // stored value. Otherwise OK would have no scope write that could fail.
    verifyReadAndWriteReportedApart<TooltipAppearanceDialog>(
        { { "DYNTOOLTIPS", 1 } }, kDynamicOnly, "DYNTOOLTIPS");
}

QTEST_MAIN(tst_TooltipAppearanceDialog)
#include "tst_tooltipappearancedialog.moc"
