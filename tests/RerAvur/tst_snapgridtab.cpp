/*
 * Drives the Snap and Grid page, alone on a dialog or inside the Drafting Settings dialog, and
 * checks what it shows, what it writes and when it complains. The usual path is to plant
 * variables, build a Page, edit through real key and mouse events, then call updateDwgState() or
 * press OK and compare the host's writes and the texts of the message boxes. An apply first checks
 * the fields and then writes in a fixed order, stopping at the first refusal. Failed checks also
 * leave a state behind that validForChange() consults and clears when the page is left, and
 * several tests follow that state from one call to the next.
 */
#include "RerAvurApp.h"
#include "RerAvurDialog.h"
#include "SnapGridTab.h"

#include "../support/TestHost.h"
#include "SettingsTesting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <ZuxUiControls.h>
#include <ZuxUiDialog.h>
#include <ZuxUiNumericEdit.h>

#include <functional>
#include <memory>

namespace {

// These texts serve as lookup keys and are compared in full, so the ampersands have to match the
// page. A label's text also leads to its field, through the label's buddy.
const QString kSnapX = QStringLiteral("Sna&p X spacing:");
const QString kSnapY = QStringLiteral("Snap Y Spa&cing:");
const QString kGridX = QStringLiteral("Grid X spaci&ng:");
const QString kGridY = QStringLiteral("Gr&id Y spacing:");
const QString kPolarDistance = QStringLiteral("Polar &distance:");

const QString kSnapOn = QStringLiteral("&Snap On");
const QString kGridOn = QStringLiteral("&Grid On");
const QString kEqualSpacing = QStringLiteral("Equal &X and Y spacing");
const QString kAdaptive = QStringLiteral("&Adaptive grid");
const QString kSubdivision = QStringLiteral("Allow subdivision &below grid spacing");
const QString kLimits = QStringLiteral("Display grid beyond &Limits");
const QString kDynamicUcs = QStringLiteral("Follow Dynamic &UCS");
const QString kModelDots = QStringLiteral("Dot grid in 2D model space");
const QString kPaperDots = QStringLiteral("Dot grid in paper space");
const QString kGridSnap = QStringLiteral("G&rid snap");
const QString kRectangular = QStringLiteral("R&ectangular snap");
const QString kIsometric = QStringLiteral("Iso&metric snap");
const QString kPolarSnap = QStringLiteral("P&olar snap");

// The text with the note is used when a field is left, and on apply for the four spacings. On
// apply the polar distance gets the shorter text below.
const QString kInvalidWithNote = QStringLiteral(
    "Error: Invalid value. Please try again.\n\nValue must be positive and nonzero.");
const QString kInvalid = QStringLiteral("Error: Invalid value. Please try again.");
const QString kMajorLineRange = QStringLiteral("Please enter an integer from 1 to 100.");

// The sequence in which an apply writes. Tests compare with it directly and also cut it at a
// refused name, so a change of the page's order has to be made here as well.
const QStringList kWriteOrder = { "SNAPSTYL", "SNAPTYPE", "SNAPUNIT", "GRIDUNIT", "SNAPMODE",
    "GRIDMODE", "POLARDIST", "GRIDMAJOR", "GRIDDISPLAY", "GRIDSTYLE" };

// Equal spacing off: SNAPUNIT and GRIDUNIT are written only once changed.
const QVariantMap kUnequalSpacings { { "SNAPUNIT", QPointF(2, 1) },
    { "GRIDUNIT", QPointF(20, 10) } };

using settingstest::exact;
using settingstest::plantAll;

// Later writes of the same name overwrite earlier ones in the loop, so the value returned is what
// the host was last given. Without a write the result is an invalid QVariant, which does not
// compare equal to an expected value.
QVariant lastWrite(const zutest::TestHost& host, const QString& name)
{
    QVariant value;
    for (const zutest::VarWrite& write : host.writes()) {
        if (write.name == name)
            value = write.value;
    }
    return value;
}

// Returns the first match or null. T narrows the search: asking for QAbstractButton covers check
// boxes and radio buttons alike, and leaves out labels.
template <class T> T* findByText(QWidget* root, const QString& text)
{
    const QList<T*> widgets = root->findChildren<T*>();
    for (T* widget : widgets) {
        if (widget->text() == text)
            return widget;
    }
    return nullptr;
}

// The label whose buddy is `widget`, if any.
QLabel* buddyLabelOf(QWidget* widget)
{
    // Searches below the widget's parent, so the label must be a sibling of the field or lie
    // deeper under the same parent. The widget must have a parent.
    const QList<QLabel*> labels = widget->parentWidget()->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        if (label->buddy() == widget)
            return label;
    }
    return nullptr;
}

// A control as the tests name it: a button by its text, a field by its buddy's text.
QString controlName(QWidget* widget)
{
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* box = qobject_cast<QGroupBox*>(widget))
        return box->title();
    // A field has no fixed text, so it gets its label's text in brackets, for example [Polar
    // &distance:]. The brackets keep the field apart from the label itself; a widget without such
    // a label is named by its class.
    QLabel* buddy = buddyLabelOf(widget);
    return QStringLiteral("[%1]").arg(buddy ? buddy->text() : widget->metaObject()->className());
}

// A layout item as text: widgets by name (frames with their contents), spacers with
// their size, boxes as h(...) or v(...). Stretch, alignment and spacer policies other
// than the page's plain ones are spelled out.
QString describe(QLayoutItem* item);

// Works together with the overload for items: this one lists the items of a box, that one calls
// back for nested layouts and frames. A layout that is not a box gives "?", which cannot match an
// expected text.
QString describe(QLayout* layout)
{
    auto* box = qobject_cast<QBoxLayout*>(layout);
    if (!box)
        return QStringLiteral("?");
    QStringList items;
    for (int i = 0; i < box->count(); ++i) {
        QString text = describe(box->itemAt(i));
        // Appended only when set, so a stretch or alignment added to the page later shows up as a
        // difference in the compared text.
        if (box->stretch(i) != 0)
            text += QStringLiteral(" stretch %1").arg(box->stretch(i));
        if (box->itemAt(i)->alignment() != Qt::Alignment())
            text += QStringLiteral(" aligned");
        items << text;
    }
    const bool horizontal = box->direction() == QBoxLayout::LeftToRight;
    return (horizontal ? QStringLiteral("h(") : QStringLiteral("v(")) + items.join(", ") + ")";
}

// An item is a spacer, a widget or a nested layout, and the three cases are tried in that order. A
// group box is followed into its own layout, so its title and contents appear in one text.
QString describe(QLayoutItem* item)
{
    if (QSpacerItem* spacerItem = item->spacerItem()) {
        const QSize size = spacerItem->sizeHint();
        const QSizePolicy policy = spacerItem->sizePolicy();
        QString text = QStringLiteral("spacer %1x%2").arg(size.width()).arg(size.height());
        // Minimum in both directions is the default of QSpacerItem and stays unmentioned. Another
        // policy would let the spacer grow or shrink differently at the same size hint, so it is
        // marked.
        if (policy.horizontalPolicy() != QSizePolicy::Minimum
            || policy.verticalPolicy() != QSizePolicy::Minimum)
            text += QStringLiteral(" not minimum");
        return text;
    }
    if (QWidget* widget = item->widget()) {
        if (auto* frame = qobject_cast<QGroupBox*>(widget))
            return frame->title() + ": " + describe(frame->layout());
        return controlName(widget);
    }
    return describe(item->layout());
}

// The page on a dialog, its controls found by their texts (a field by the label that
// is its buddy).
class Page {
public:
    // The page alone on a dialog of its own.
    Page()
        : dialog(std::make_unique<ZuxUiDialog>())
        , tab(new SnapGridTab(dialog.get()))
    {
        // The dialog gets a fixed size, so the page has room for its controls when a test shows
        // it.
        dialog->resize(640, 480);
    }
    // The page inside the Drafting Settings dialog, opened on `startTab`.
    explicit Page(int startTab)
        : dialog(std::make_unique<RerAvurDialog>(startTab, nullptr))
        , tab(dialog->findChild<SnapGridTab*>())
    {
    }

    QAbstractButton* button(const QString& text) { return findByText<QAbstractButton>(tab, text); }
    QLabel* label(const QString& text) { return findByText<QLabel>(tab, text); }
    // Two steps: the label by its text, then its buddy. The result is null when the label is
    // missing or when its buddy is another kind of control, as with the spin box of the major
    // lines.
    ZuxUiNumericEdit* field(const QString& labelText)
    {
        QLabel* buddyLabel = label(labelText);
        return buddyLabel ? qobject_cast<ZuxUiNumericEdit*>(buddyLabel->buddy()) : nullptr;
    }
    QSpinBox* spin() { return tab->findChild<QSpinBox*>(); }
    QString text(const QString& labelText) { return field(labelText)->text(); }
    QTabWidget* tabs() { return dialog->findChild<QTabWidget*>(); }
    QAbstractButton* dialogButton(QDialogButtonBox::StandardButton which)
    {
        return dialog->findChild<QDialogButtonBox*>()->button(which);
    }

    // Clicks a tab of the Drafting Settings dialog as a user does.
    void clickTab(int index)
    {
        // Sends a mouse click to the middle of the tab instead of setting the index, so a page
        // that refuses to be left can stop the change as it would for a user.
        QTabBar* bar = tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }

    // Shows the dialog as the active window, so that focus changes are real.
    bool show()
    {
        dialog->show();
        return activate();
    }
    // Needed again after a message box, which takes the activation away. Key events and focus
    // changes are not reliable in an inactive window, so callers check the result.
    bool activate()
    {
        dialog->activateWindow();
        return QTest::qWaitForWindowActive(dialog.get());
    }

    // Runs the dialog modally, as the commands do: `steps` drive it from inside its
    // loop once it is active, and whatever they leave open is cancelled.
    int exec(zutest::ModalWatcher& watcher, const std::function<void()>& steps)
    {
        // The callback has to be registered before exec(), which does not return until the dialog
        // is closed.
        watcher.onNextDialog([this, steps](QWidget*) {
            // Calls qVerify() directly because QVERIFY would return from the callback on failure.
            // The dialog would then stay open and exec() below would not come back.
            if (QTest::qVerify(activate(), "activate()", "", __FILE__, __LINE__))
                steps();
            // Also covers steps that stop early at a failed check: the dialog is closed in that
            // case too, and the test ends instead of hanging.
            if (dialog->isVisible())
                dialog->reject();
        });
        return dialog->exec();
    }

    // Whether `widget` (or its focus proxy) is the dialog's focus widget. The window
    // itself need not be active again after a message box.
    bool holdsFocus(QWidget* widget) const
    {
        // Asks the dialog for its focus widget, which a window remembers while it is inactive.
        // Asking the widget for hasFocus() would fail after a message box has taken the
        // activation.
        QWidget* focus = dialog->focusWidget();
        return focus && (focus == widget || focus == widget->focusProxy());
    }

    // Types into a field that has the keyboard focus, replacing its text.
    void type(ZuxUiNumericEdit* edit, const QString& text)
    {
        // The focus makes it a real edit, and the selection makes the keys replace the old text.
        // An empty text sends no keys and leaves the old text selected.
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // Types and finishes with a key: Tab moves the focus on, Return stays.
    void enter(ZuxUiNumericEdit* edit, const QString& text, Qt::Key key = Qt::Key_Tab)
    {
        // The finishing key is what makes the page take the edit. After type() alone the text
        // stands in the field unchecked.
        type(edit, text);
        QTest::keyClick(edit, key);
    }

    // Declared before `tab` on purpose: members are initialised in the order of declaration, and
    // both constructors use the dialog to obtain the tab. The dialog owns the page, so `tab` must
    // not be deleted separately.
    std::unique_ptr<ZuxUiDialog> dialog;
    SnapGridTab* tab; // a child of the dialog
};

} // namespace

// init() and cleanup() run around each data row. The tests build their own TestHost and Page, with
// the host declared first so that it outlives the page.
class tst_SnapGridTab : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void metaObjectDeclaresTheTenSlotsInOrder();
    void controlsAreCreatedInTheKeyboardFocusOrder();
    void layoutIsTwoColumnsWithSpacersMeasuredAtCreation();
    void readingShowsTheVariablesAndApplyWritesThemBack_data();
    void readingShowsTheVariablesAndApplyWritesThemBack();
    void okWithoutEditingWritesEveryVariableWithTheValueItHeld_data();
    void okWithoutEditingWritesEveryVariableWithTheValueItHeld();
    void aRefusedWriteStopsTheSequenceAndNamesTheVariable_data();
    void aRefusedWriteStopsTheSequenceAndNamesTheVariable();
    void afterARefusedWriteTheEditChecksWaitUntilThePageIsLeft();
    void aPageBuiltAndDestroyedWritesNothing();
    void aVariableUnreadWhileBuildingIsLeftAsStored_data();
    void aVariableUnreadWhileBuildingIsLeftAsStored();
    void anUnreadVariableTakesTheUsersChange_data();
    void anUnreadVariableTakesTheUsersChange();
    void untouchedOkThroughTheCommandKeepsEveryVariableAsStored_data();
    void untouchedOkThroughTheCommandKeepsEveryVariableAsStored();
    void aTypedDistanceIsStoredAsItsTextDenotes_data();
    void aTypedDistanceIsStoredAsItsTextDenotes();
    void xAndYAgreeForTheSameText_data();
    void xAndYAgreeForTheSameText();
    void unitsChangedInPreferencesShowEachDistanceAgain();
    void untouchedUnequalSpacingsAreNotWritten();
    void architecturalTextIsReadInTheCurrentUnits();

    void isometricStyleShowsYDoubledAndDerivesX();
    void isometricEditWritesYHalvedAndXDerivedFromIt();
    void isometricDerivationKeepsXWhenTheHostCannotFormatIt();
    void rectangularClickCopiesYIntoXAndMarksBothChanged();
    void clickingIsometricDerivesBothXSpacingsAndMarksThemChanged();
    void equalSpacingCopiesXIntoYAndUncheckingChangesNothing();
    void aShownTextCopiedToTheOtherFieldKeepsItsDistance();
    void equalSpacingCopiesAnXEditAsTypedAndAYEditConverted();
    void polarSnapSwitchesTheSnapControls();
    void adaptiveGridEnablesSubdivision();

    void rejectedFieldLeftWithTabIsReportedOnceAndUndone_data();
    void rejectedFieldLeftWithTabIsReportedOnceAndUndone();
    void aFieldErrorLeftOntoTheMajorLineReportsOnlyTheField();
    void returnInAValidFieldRepeatsTheSameResult();
    void returnInARejectedFieldReportsOnce_data();
    void returnInARejectedFieldReportsOnce();
    void applyReportsOnlyTheFirstRejectedField_data();
    void applyReportsOnlyTheFirstRejectedField();
    void majorLineOutOfRangeIsRefusedAndHoldsTheEditChecks();
    void majorLineLeftAtZeroIsReported();
    void leavingThePageIsRefusedOnceAfterAReportedError();
    void isometricYStoredAsZeroIsKeptWithoutAReport();

    void okInTheDialogOnAFreshProfileWritesTheValuesHeld();
    void cancelInTheDialogWritesNothing();
    void clickingAnotherTabWithARejectedFieldIsRefusedOnce();
    void anApplyErrorSeenFromAnotherPageRefusesTheNextLeaveOnce();
};

void tst_SnapGridTab::init()
{
    // The page's slots are checked by signature below; a connection that no longer matches one of
    // them would otherwise pass with no more than a warning in the output.
    QTest::failOnWarning(QRegularExpression("QObject::connect"));
}

void tst_SnapGridTab::cleanup()
{
    // A dialog or message box left over would take the activation from the next test. The check is
    // repeated for a while, because widgets may be deleted only once the event loop runs.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_SnapGridTab::metaObjectDeclaresTheTenSlotsInOrder()
{
    // methodOffset() skips what the base classes declare. The order of the list is the order of
    // declaration in the class, so moving a slot fails the test as well.
    const QMetaObject& meta = SnapGridTab::staticMetaObject;
    QStringList slotList;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() == QMetaMethod::Slot && method.access() == QMetaMethod::Private)
            slotList << QString::fromLatin1(method.methodSignature());
    }
    QCOMPARE(slotList,
        QStringList({ "isoCheck()", "snapTypeChange()", "gridEditYChange()", "snapEditYChange()",
            "gridEditXChange()", "snapEditXChange()", "makeUniformSpacing()", "gridAdaptiveCheck()",
            "polarSnapChange()", "majorLineEditChange()" }));
    // The loop above collects private slots only. The total of ten rules out an additional signal,
    // public slot or invokable method that it would have passed over.
    QCOMPARE(meta.methodCount() - meta.methodOffset(), 10);
}

void tst_SnapGridTab::controlsAreCreatedInTheKeyboardFocusOrder()
{
    zutest::TestHost host;
    Page page;
    QCOMPARE(page.tab->whatsThis(), QStringLiteral("DraftingSettingsDialog_SnapAndGridTab"));

    // Every widget of the page in the focus chain, which follows the creation order.
    QStringList order;
    // The focus chain is a ring, so the walk ends when it arrives at the page again.
    for (QWidget* widget = page.tab->nextInFocusChain(); widget != page.tab;
         widget = widget->nextInFocusChain()) {
        // The chain also runs through widgets outside the page, which are left out. The spin box's
        // inner editor is skipped too, so the box is counted once.
        if (page.tab->isAncestorOf(widget) && !qobject_cast<QSpinBox*>(widget->parentWidget()))
            order << controlName(widget);
    }
    // The creation order is not the reading order: within a frame the labels come first and their
    // fields after them, as with the two snap spacings. Tab follows this chain, so changing the
    // creation order changes where Tab goes.
    QCOMPARE(order,
        QStringList(
            { kSnapOn, "Snap spacing", kSnapX, kSnapY, "[" + kSnapX + "]", "[" + kSnapY + "]",
                kEqualSpacing, "Polar spacing", kPolarDistance, "[" + kPolarDistance + "]", kGridOn,
                "Grid style", kModelDots, kPaperDots, "Grid spacing", kGridX, kGridY,
                "Ma&jor line every:", "[" + kGridX + "]", "[" + kGridY + "]",
                "[Ma&jor line every:]", "Snap type", kGridSnap, kRectangular, kIsometric,
                kPolarSnap, "Grid behavior", kAdaptive, kSubdivision, kLimits, kDynamicUcs }));
}

void tst_SnapGridTab::layoutIsTwoColumnsWithSpacersMeasuredAtCreation()
{
    zutest::TestHost host;
    Page page;

    // Sizes as the page's own controls report them right after their creation, before
    // any layout has run.
    QWidget probes;
    // Fresh controls of the same kinds give the reference sizes, so the expected spacers follow
    // the font and style in use instead of fixed pixel numbers.
    const int w = ZuxUiLabel(kSnapX, &probes).width();
    const int hP = ZuxUiNumericEdit(QStringLiteral("0.0000"), &probes).height();
    const int hS = ZuxUiCheckBox(kSnapOn, &probes).height();
    const int hM = ZuxUiCheckBox(kModelDots, &probes).height();
    const int hG = ZuxUiCheckBox(kGridOn, &probes).height();
    // Must produce the same wording as describe() does for a spacer, because the results are
    // compared as text.
    const auto sized = [](int width, int height) {
        return QStringLiteral("spacer %1x%2").arg(width).arg(height);
    };

    // The first arg() call fills %1 to %9 and the second the remaining %10 to %13. The spacer of
    // width 22 is used twice, to indent the rectangular and the isometric button below Grid snap.
    const QString left
        = QStringLiteral("v(%1, Snap spacing: v(h(%2, [%2]), h(%3, [%3]), h(%4, %5)), "
                         "Polar spacing: v(h(%6, [%6]), %7), "
                         "Snap type: v(%8, h(%9, %10), h(%9, %11), %12), %13)")
              .arg(kSnapOn, kSnapX, kSnapY, sized(w + 8, 0), kEqualSpacing, kPolarDistance,
                  sized(0, 2 * hP + 8), kGridSnap, sized(22, 0))
              .arg(kRectangular, kIsometric, kPolarSnap, sized(0, 3 * hS));
    // Filled in the same two steps as the left column. Here the spacer of width 22 indents the
    // subdivision box below Adaptive grid.
    const QString right
        = QStringLiteral("v(%1, Grid style: v(%2, %3, %4), "
                         "Grid spacing: v(h(%5, [%5]), h(%6, [%6]), h(%7, [%7])), "
                         "Grid behavior: v(%8, h(%9, %10), %11, %12), %13)")
              .arg(kGridOn, kModelDots, kPaperDots, sized(0, 2 * hM), kGridX, kGridY,
                  QStringLiteral("Ma&jor line every:"), kAdaptive, sized(22, 0))
              .arg(kSubdivision, kLimits, kDynamicUcs, sized(0, 3 * hG));
    QCOMPARE(describe(page.tab->layout()), QStringLiteral("h(%1, %2)").arg(left, right));
}

void tst_SnapGridTab::readingShowsTheVariablesAndApplyWritesThemBack_data()
{
    QTest::addColumn<QVariantMap>("planted");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QStringList>("unchecked");
    QTest::addColumn<QStringList>("disabled");
    // Compared with the host after an apply without edits. An empty map means that the row checks
    // the display only.
    QTest::addColumn<QVariantMap>("stored"); // after the apply

    // A value the host would not take now stays as stored while its controls are left alone.
    QTest::newRow("SNAPSTYL 2 is rectangular")
        << QVariantMap { { "SNAPSTYL", 2 } } << QStringList { kRectangular }
        << QStringList { kIsometric } << QStringList {} << QVariantMap { { "SNAPSTYL", 2 } };
    // Equal spacing has no use in isometric style, where X follows from Y, so its box is disabled.
    QTest::newRow("SNAPSTYL 1 is isometric")
        << QVariantMap { { "SNAPSTYL", 1 } } << QStringList { kIsometric }
        << QStringList { kRectangular } << QStringList { kEqualSpacing }
        << QVariantMap { { "SNAPSTYL", 1 } };
    // A type other than 0 counts as polar snap here, and the two grid snap styles are disabled
    // with it.
    QTest::newRow("SNAPTYPE 5 is polar snap")
        << QVariantMap { { "SNAPTYPE", 5 } } << QStringList { kPolarSnap }
        << QStringList { kGridSnap } << QStringList { kRectangular, kIsometric }
        << QVariantMap { { "SNAPTYPE", 5 } };
    // The value 2 is not zero and still reads as off, so the page does not simply test for
    // nonzero.
    QTest::newRow("SNAPMODE 2 is snap off")
        << QVariantMap { { "SNAPMODE", 2 } } << QStringList {} << QStringList { kSnapOn }
        << QStringList {} << QVariantMap { { "SNAPMODE", 2 } };
    QTest::newRow("SNAPMODE 1 and GRIDMODE 1 are on")
        << QVariantMap { { "SNAPMODE", 1 }, { "GRIDMODE", 1 } } << QStringList { kSnapOn, kGridOn }
        << QStringList {} << QStringList {} << QVariantMap { { "SNAPMODE", 1 }, { "GRIDMODE", 1 } };
    QTest::newRow("GRIDMODE 0 is grid off")
        << QVariantMap { { "GRIDMODE", 0 } } << QStringList {} << QStringList { kGridOn }
        << QStringList {} << QVariantMap { { "GRIDMODE", 0 } };
    // Bit value 4 is the subdivision box. It shows as checked although Adaptive grid, which
    // enables it, is off: the stored bit is displayed regardless of whether the user can change
    // it.
    QTest::newRow("GRIDDISPLAY 4 checks a disabled subdivision")
        << QVariantMap { { "GRIDDISPLAY", 4 } } << QStringList { kSubdivision }
        << QStringList { kAdaptive, kLimits, kDynamicUcs } << QStringList { kSubdivision }
        << QVariantMap { { "GRIDDISPLAY", 4 } };
    QTest::newRow("GRIDDISPLAY 16 checks nothing")
        << QVariantMap { { "GRIDDISPLAY", 16 } } << QStringList {}
        << QStringList { kAdaptive, kSubdivision, kLimits, kDynamicUcs }
        << QStringList { kSubdivision } << QVariantMap { { "GRIDDISPLAY", 16 } };
    // 15 is 1 + 2 + 4 + 8, one bit for each of the four boxes. The 16 of the row before lies
    // outside them and checks nothing.
    QTest::newRow("GRIDDISPLAY 15 checks all four")
        << QVariantMap { { "GRIDDISPLAY", 15 } }
        << QStringList { kAdaptive, kSubdivision, kLimits, kDynamicUcs } << QStringList {}
        << QStringList {} << QVariantMap { { "GRIDDISPLAY", 15 } };
    // Bit value 2 has no box; it stays as stored.
    QTest::newRow("GRIDSTYLE 2 checks no dot grid")
        << QVariantMap { { "GRIDSTYLE", 2 } } << QStringList {}
        << QStringList { kModelDots, kPaperDots } << QStringList {}
        << QVariantMap { { "GRIDSTYLE", 2 } };
    // 7 is 1 + 2 + 4: model space dots are bit value 1 and paper space dots 4.
    QTest::newRow("GRIDSTYLE 7 checks both dot grids")
        << QVariantMap { { "GRIDSTYLE", 7 } } << QStringList { kModelDots, kPaperDots }
        << QStringList {} << QStringList {} << QVariantMap { { "GRIDSTYLE", 7 } };
    // 9 is 8 + 1, so only the model space box is checked, and the 8 must survive the apply.
    QTest::newRow("GRIDSTYLE 9 checks the model space dot grid")
        << QVariantMap { { "GRIDSTYLE", 9 } } << QStringList { kModelDots }
        << QStringList { kPaperDots } << QStringList {} << QVariantMap { { "GRIDSTYLE", 9 } };
    // Outside the range for a typed count. Nobody typed it, so the apply neither complains nor
    // corrects it.
    QTest::newRow("GRIDMAJOR 250")
        << QVariantMap { { "GRIDMAJOR", 250 } } << QStringList {} << QStringList {}
        << QStringList {} << QVariantMap { { "GRIDMAJOR", 250 } };
    QTest::newRow("equal spacings check equal spacing")
        << QVariantMap { { "SNAPUNIT", QPointF(10, 10) }, { "GRIDUNIT", QPointF(10, 10) } }
        << QStringList { kEqualSpacing } << QStringList {} << QStringList {}
        << QVariantMap { { "SNAPUNIT", QPointF(10, 10) }, { "GRIDUNIT", QPointF(10, 10) } };
    // One unequal pair is enough to leave the box unchecked, even though the snap spacing is
    // equal.
    QTest::newRow("unequal grid spacing leaves it unchecked")
        << QVariantMap { { "SNAPUNIT", QPointF(10, 10) }, { "GRIDUNIT", QPointF(10, 5) } }
        << QStringList {} << QStringList { kEqualSpacing } << QStringList {} << QVariantMap {};
}

void tst_SnapGridTab::readingShowsTheVariablesAndApplyWritesThemBack()
{
    QFETCH(QVariantMap, planted);
    QFETCH(QStringList, checked);
    QFETCH(QStringList, unchecked);
    QFETCH(QStringList, disabled);
    QFETCH(QVariantMap, stored);

    zutest::TestHost host;
    plantAll(host, planted);
    Page page;

    for (const QString& text : checked) {
        // Checked before use, so a misspelt text fails with its name rather than with a crash on
        // the next line.
        QVERIFY2(page.button(text), qPrintable(text));
        QVERIFY2(page.button(text)->isChecked(), qPrintable(text));
    }
    for (const QString& text : unchecked)
        QVERIFY2(!page.button(text)->isChecked(), qPrintable(text));
    for (const QString& text : disabled)
        QVERIFY2(!page.button(text)->isEnabled(), qPrintable(text));

    // No control was touched, so the apply has to succeed even for rows whose stored value is out
    // of range.
    QVERIFY(page.tab->updateDwgState());
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        QCOMPARE(exact(host.value(it.key())), exact(it.value()));
}

void tst_SnapGridTab::okWithoutEditingWritesEveryVariableWithTheValueItHeld_data()
{
    // X and Y are equal in the rows that set spacings, which turns equal spacing on; SNAPUNIT and
    // GRIDUNIT are then written without an edit. With unequal pairs the two names would be missing
    // from the sequence.
    QTest::addColumn<QVariantMap>("planted");

    QTest::newRow("fresh profile") << QVariantMap {};
    QTest::newRow("decimal, thirds") << QVariantMap { { "SNAPUNIT", QPointF(1.0 / 3, 1.0 / 3) },
        { "GRIDUNIT", QPointF(0.1, 0.1) }, { "POLARDIST", 2.0 / 3 } };
    // 0.3 is 76.8/256 and 1/7 is no sixteenth or 256th either, so a value rebuilt from a rounded
    // architectural text would differ from the stored one.
    QTest::newRow("architectural, values finer than a 256th")
        << QVariantMap { { "LUNITS", 4 }, { "LUPREC", 4 }, { "SNAPUNIT", QPointF(0.3, 0.3) },
               { "GRIDUNIT", QPointF(15.5, 15.5) }, { "POLARDIST", 1.0 / 7 } };
    QTest::newRow("engineering") << QVariantMap { { "LUNITS", 3 }, { "LUPREC", 2 },
        { "SNAPUNIT", QPointF(11.999, 11.999) }, { "GRIDUNIT", QPointF(1e-7, 1e-7) },
        { "POLARDIST", 12.0 } };
    QTest::newRow("scientific and fractional") << QVariantMap { { "LUNITS", 1 }, { "LUPREC", 0 },
        { "SNAPUNIT", QPointF(123456.789, 123456.789) }, { "GRIDUNIT", QPointF(2.0 / 9, 2.0 / 9) },
        { "POLARDIST", 0.0 } };
    QTest::newRow("fractional") << QVariantMap { { "LUNITS", 5 }, { "LUPREC", 8 },
        { "SNAPUNIT", QPointF(0.01, 0.01) }, { "GRIDUNIT", QPointF(1e6 / 3, 1e6 / 3) },
        { "POLARDIST", 0.5 } };
}

void tst_SnapGridTab::okWithoutEditingWritesEveryVariableWithTheValueItHeld()
{
    QFETCH(QVariantMap, planted);

    zutest::TestHost host;
    plantAll(host, planted);
    QVariantMap before;
    // Taken from the host after planting and before the page exists, so variables a row does not
    // mention are covered with their defaults.
    for (const QString& name : kWriteOrder)
        before.insert(name, host.value(name));
    zutest::ModalWatcher watcher;
    Page page;

    QVERIFY(page.tab->updateDwgState());

    QCOMPARE(watcher.texts(), QStringList {});
    // Equal lists mean that each variable is written exactly once and in sequence.
    QCOMPARE(host.writtenNames(), kWriteOrder);
    for (const QString& name : kWriteOrder)
        QCOMPARE(exact(lastWrite(host, name)), exact(before.value(name)));
}

void tst_SnapGridTab::aRefusedWriteStopsTheSequenceAndNamesTheVariable_data()
{
    QTest::addColumn<int>("position");
    // One row per place in the sequence, so a refusal is tried at the first write, at the last one
    // and at those between.
    for (int i = 0; i < kWriteOrder.size(); ++i)
        QTest::newRow(qPrintable(kWriteOrder.at(i))) << i;
}

void tst_SnapGridTab::aRefusedWriteStopsTheSequenceAndNamesTheVariable()
{
    QFETCH(int, position);
    const QString refused = kWriteOrder.at(position);

    zutest::TestHost host;
    // Equal pairs, so that both spacings take part in the sequence. Unequal and untouched they
    // would be skipped, and their rows would have no write to refuse.
    host.plant("SNAPUNIT", QPointF(2, 2));
    host.plant("GRIDUNIT", QPointF(20, 20));
    host.failWrite(refused);
    zutest::ModalWatcher watcher;
    Page page;

    QVERIFY(!page.tab->updateDwgState());

    QCOMPARE(watcher.texts(),
        QStringList { QStringLiteral("Error: Unable to set system variable: %1.").arg(refused) });
    // The name is also left in this global, where code outside the page can pick it up after a
    // failed apply.
    QCOMPARE(QString::fromStdWString(gszErroneousSysvar), refused);
    // Names before the refused one stay written; nothing is rolled back and nothing after it is
    // tried. For SNAPMODE at position 4, the first four names are expected.
    QCOMPARE(host.writtenNames(), kWriteOrder.mid(0, position));
}

void tst_SnapGridTab::afterARefusedWriteTheEditChecksWaitUntilThePageIsLeft()
{
    zutest::TestHost host;
    // Unequal spacings keep equal spacing off, so the edits of snap X below do not spread to Y.
    plantAll(host, kUnequalSpacings);
    host.failWrite("SNAPMODE");
    zutest::ModalWatcher watcher;
    Page page;
    QVERIFY(page.show());
    // This apply fails at a write, after its field checks have passed. That is a different state
    // from a rejected field, as the following steps show.
    QVERIFY(!page.tab->updateDwgState());
    QCOMPARE(watcher.texts().size(), 1);
    QVERIFY(page.activate()); // the box took the activation away

    // The checks passed, so the guard they set is still held.
    ZuxUiNumericEdit* snapX = page.field(kSnapX);
    // A zero would normally be rejected when the field is left. While the guard is held, it is
    // neither reported nor undone.
    page.enter(snapX, "0");
    QCOMPARE(watcher.texts().size(), 1);
    QCOMPARE(snapX->text(), QStringLiteral("0"));

    // No field error was reported: leaving is allowed, and the checks work again.
    QVERIFY(page.tab->validForChange());
    page.enter(snapX, "-1");
    QTRY_COMPARE(watcher.texts().size(), 2);
    QCOMPARE(watcher.texts().last(), kInvalidWithNote);
    // Undoing restores the text from before this edit, and that was the zero which went through
    // unchecked above.
    QCOMPARE(snapX->text(), QStringLiteral("0"));
}

void tst_SnapGridTab::aPageBuiltAndDestroyedWritesNothing()
{
    zutest::TestHost host;
    host.plant("SNAPSTYL", 1); // building derives the X spacings, which must write nothing
    {
        // The typed 3 is left in the field without finishing the edit, so destroying the page with
        // an edit pending is covered too.
        Page page;
        QTest::keyClicks(page.field(kSnapY), "3");
    }
    QCOMPARE(host.writtenNames(), QStringList {});
}

void tst_SnapGridTab::aVariableUnreadWhileBuildingIsLeftAsStored_data()
{
    // Each row names one variable that cannot be read, together with what its controls show
    // instead: empty fields or unchecked boxes. The stored values would show differently, which
    // proves that they were not read.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QStringList>("emptyFields");
    QTest::addColumn<QStringList>("uncheckedBoxes");

    const QStringList none;
    QTest::newRow("SNAPUNIT") << "SNAPUNIT" << QVariant(QPointF(0.75, 0.25))
                              << QStringList { kSnapX, kSnapY } << none;
    QTest::newRow("GRIDUNIT") << "GRIDUNIT" << QVariant(QPointF(7.5, 2.5))
                              << QStringList { kGridX, kGridY } << none;
    QTest::newRow("POLARDIST") << "POLARDIST" << QVariant(2.5) << QStringList { kPolarDistance }
                               << none;
    QTest::newRow("SNAPSTYL") << "SNAPSTYL" << QVariant(1) << none << QStringList { kIsometric };
    QTest::newRow("SNAPTYPE") << "SNAPTYPE" << QVariant(1) << none << QStringList { kPolarSnap };
    QTest::newRow("SNAPMODE") << "SNAPMODE" << QVariant(1) << none << QStringList { kSnapOn };
    QTest::newRow("GRIDMODE") << "GRIDMODE" << QVariant(1) << none << QStringList { kGridOn };
    // The count has no empty state to look for, so this row checks only that 7 is still stored and
    // that one report is made.
    QTest::newRow("GRIDMAJOR") << "GRIDMAJOR" << QVariant(7) << none << none;
    QTest::newRow("GRIDDISPLAY") << "GRIDDISPLAY" << QVariant(15) << none
                                 << QStringList { kAdaptive, kSubdivision, kLimits, kDynamicUcs };
    QTest::newRow("GRIDSTYLE") << "GRIDSTYLE" << QVariant(7) << none
                               << QStringList { kModelDots, kPaperDots };
}

void tst_SnapGridTab::aVariableUnreadWhileBuildingIsLeftAsStored()
{
    QFETCH(QString, name);
    QFETCH(QVariant, stored);
    QFETCH(QStringList, emptyFields);
    QFETCH(QStringList, uncheckedBoxes);

    zutest::TestHost host;
    host.plant(name, stored);
    // The read is refused just while the page is built and allowed again before OK. The apply
    // could therefore read the variable, and must still not replace it with what the controls
    // show.
    host.failRead(name);
    zutest::ModalWatcher watcher;
    Page page(0);
    host.failRead(name, false);

    for (const QString& label : emptyFields)
        QCOMPARE(page.text(label), QString());
    for (const QString& text : uncheckedBoxes)
        QVERIFY2(!page.button(text)->isChecked(), qPrintable(text));
    const int result = page.exec(watcher,
        [&] { QTest::mouseClick(page.dialogButton(QDialogButtonBox::Ok), Qt::LeftButton); });

    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(watcher.texts(), QStringList {});
    QCOMPARE(exact(host.value(name)), exact(stored));
    QList<zutest::Assertion> reports = host.assertions();
    // Other sources may report the same unreadable variable; only this page's own report is
    // counted.
    reports.removeIf([](const zutest::Assertion& report) {
        return report.source != QStringLiteral("RerAvur/Source/SnapGridTab");
    });
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().condition, QStringLiteral("FALSE"));
}

void tst_SnapGridTab::anUnreadVariableTakesTheUsersChange_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("control"); // a field's label, or a box
    QTest::addColumn<QString>("typed"); // empty: the box is clicked
    QTest::addColumn<QVariant>("written");

    // Only the clicked box's bit changes: the bits of the boxes that showed the fallback
    // and bit value 2, which has no box, stay as stored.
    QTest::newRow("GRIDSTYLE keeps the bits of the boxes left alone")
        << "GRIDSTYLE" << QVariant(6) << kModelDots << QString() << QVariant(7);
    // 1 + 4 + 8 is 13, and the click on Adaptive grid adds bit value 2, giving 15. Starting from
    // the unchecked boxes instead would have stored 2 alone.
    QTest::newRow("GRIDDISPLAY keeps the bits of the boxes left alone")
        << "GRIDDISPLAY" << QVariant(1 | 4 | 8) << kAdaptive << QString() << QVariant(15);
    QTest::newRow("SNAPMODE") << "SNAPMODE" << QVariant(0) << kSnapOn << QString() << QVariant(1);
    // Only X is typed. The empty Y field must not be taken as a distance; the stored 0.25 is used
    // for it.
    QTest::newRow("SNAPUNIT keeps the spacing nobody typed")
        << "SNAPUNIT" << QVariant(QPointF(0.75, 0.25)) << kSnapX << "3"
        << QVariant(QPointF(3, 0.25));
    QTest::newRow("POLARDIST") << "POLARDIST" << QVariant(2.5) << kPolarDistance << "4"
                               << QVariant(4.0);
}

void tst_SnapGridTab::anUnreadVariableTakesTheUsersChange()
{
    QFETCH(QString, name);
    QFETCH(QVariant, stored);
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(QVariant, written);

    zutest::TestHost host;
    host.plant("SNAPTYPE", 1); // the polar distance field takes typing
    host.plant("SNAPUNIT", QPointF(2, 1));
    // Planted last, so that in the SNAPUNIT row this value replaces the (2, 1) from the line
    // before.
    host.plant(name, stored);
    host.failRead(name);
    zutest::ModalWatcher watcher;
    Page page(0);
    host.failRead(name, false);
    // SNAPTYPE was planted as polar snap, which disables the snap spacing fields. Grid snap has to
    // be chosen before X can be typed into.
    if (name == QStringLiteral("SNAPUNIT"))
        QTest::mouseClick(page.button(kGridSnap), Qt::LeftButton);

    const int result = page.exec(watcher, [&] {
        // Clicks near the left edge, where the check mark is. A check box can be wider than its
        // text, and a click in the middle of such a box may hit nothing.
        if (typed.isEmpty())
            QTest::mouseClick(page.button(control), Qt::LeftButton, {}, QPoint(8, 8));
        else
            page.enter(page.field(control), typed);
        QTest::mouseClick(page.dialogButton(QDialogButtonBox::Ok), Qt::LeftButton);
    });

    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(watcher.texts(), QStringList {});
    QCOMPARE(exact(host.value(name)), exact(written));
}

void tst_SnapGridTab::untouchedOkThroughTheCommandKeepsEveryVariableAsStored_data()
{
    QTest::addColumn<QVariantMap>("planted");

    const double third = 1.0 / 3;
    // With eight decimals, 1/3 shows as 0.33333333, the same text as the polar distance. Equal
    // texts therefore stand for different distances here, and each field has to keep its own.
    QTest::newRow("decimal, a polar distance that shows like the thirds beside it")
        << QVariantMap { { "LUPREC", 8 }, { "SNAPUNIT", QPointF(third, third) },
               { "GRIDUNIT", QPointF(third, third) }, { "POLARDIST", 0.33333333 } };
    // The same trap in architectural units: 0.3 is 76.8/256, which rounds to 77/256, or
    // 0.30078125.
    QTest::newRow("architectural, 77/256 beside 0.3")
        << QVariantMap { { "LUNITS", 4 }, { "LUPREC", 8 }, { "SNAPUNIT", QPointF(0.3, 0.3) },
               { "GRIDUNIT", QPointF(0.3, 77.0 / 256) }, { "POLARDIST", 77.0 / 256 } };
    QTest::newRow("decimal, finer than any shown place")
        << QVariantMap { { "SNAPUNIT", QPointF(1e-12, 1e-12) },
               { "GRIDUNIT", QPointF(1e-12, 3e-12) }, { "POLARDIST", 1e-12 } };
    QTest::newRow("scientific at 0")
        << QVariantMap { { "LUNITS", 1 }, { "LUPREC", 0 },
               { "SNAPUNIT", QPointF(123456.789, 0.1) }, { "GRIDUNIT", QPointF(1e6 / 3, 1e6 / 3) },
               { "POLARDIST", 2.0 / 3 } };
    QTest::newRow("engineering at 2")
        << QVariantMap { { "LUNITS", 3 }, { "LUPREC", 2 }, { "SNAPUNIT", QPointF(11.999, 11.999) },
               { "GRIDUNIT", QPointF(1e-7, 0.1) }, { "POLARDIST", 12.0000001 } };
    QTest::newRow("fractional at 8")
        << QVariantMap { { "LUNITS", 5 }, { "LUPREC", 8 }, { "SNAPUNIT", QPointF(0.01, 0.3) },
               { "GRIDUNIT", QPointF(0.3, 0.3) }, { "POLARDIST", 0.3 } };
    // Stored X equals Y, although isometric style would derive X from Y. As long as nobody edits,
    // the derived value must not replace the stored one.
    QTest::newRow("isometric, equal spacings")
        << QVariantMap { { "LUNITS", 4 }, { "SNAPSTYL", 1 }, { "SNAPUNIT", QPointF(1, 1) },
               { "GRIDUNIT", QPointF(0.1, 0.1) }, { "POLARDIST", 0.1 } };
    // 13 is 1 + 4 + 8, subdivision without the adaptive grid that enables it. The 6 for GRIDSTYLE
    // is paper space dots plus bit value 2.
    QTest::newRow("every flag, and the grid style bit without a box")
        << QVariantMap { { "SNAPTYPE", 1 }, { "SNAPMODE", 1 }, { "GRIDMODE", 0 },
               { "GRIDMAJOR", 100 }, { "GRIDDISPLAY", 13 }, { "GRIDSTYLE", 6 } };
}

void tst_SnapGridTab::untouchedOkThroughTheCommandKeepsEveryVariableAsStored()
{
    QFETCH(QVariantMap, planted);

    zutest::TestHost host;
    zutest::ModalWatcher watcher;
    plantAll(host, planted);
    // Stored values are compared here, not writes. Unequal spacings are not written at all, so a
    // write list would say nothing about them.
    const QStringList before = settingstest::storedTexts(host, kWriteOrder);

    QCOMPARE(settingstest::runDraftingSettings(host, watcher), int(QDialog::Accepted));

    QCOMPARE(watcher.texts(), QStringList {});
    QCOMPARE(settingstest::storedTexts(host, kWriteOrder), before);
}

void tst_SnapGridTab::aTypedDistanceIsStoredAsItsTextDenotes_data()
{
    QTest::addColumn<QVariantMap>("planted");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown"); // the field's text once the edit is taken
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("stored");

    // Texts of distances finer than the shown precision, in each kind. A Y field takes
    // the host's form only where it reads back as the same distance (scientific here).
    struct Kind {
        const char* name;
        int lunits;
        const char* typed;
        // What a Y field shows after the edit, where it may differ from the typed text. The other
        // fields keep the text as typed.
        const char* shownInY;
        double value;
    };
    // In the scientific entry the Y form has the exponent E-01 instead of E-1. In the other four,
    // no converted form stands for the same distance, so the typed text remains.
    const Kind kinds[] = { { "scientific", 1, "1.23456789E-1", "1.23456789E-01", 0.123456789 },
        { "decimal", 2, "0.123456789", "0.123456789", 0.123456789 },
        { "engineering", 3, "0.123456789\"", "0.123456789\"", 0.123456789 },
        { "architectural", 4, "0.1", "0.1", 0.1 }, { "fractional", 5, "0.3", "0.3", 0.3 } };
    struct Field {
        QString label;
        const char* name;
        QPointF stored; // the component typed into is replaced
        int component; // 0 X, 1 Y, -1 a real
    };
    const Field fields[] = { { kSnapX, "SNAPUNIT", QPointF(2, 1), 0 },
        { kSnapY, "SNAPUNIT", QPointF(2, 1), 1 }, { kGridX, "GRIDUNIT", QPointF(20, 10), 0 },
        { kGridY, "GRIDUNIT", QPointF(20, 10), 1 }, { kPolarDistance, "POLARDIST", {}, -1 } };
    // Five kinds of units times five fields give 25 rows.
    for (const Kind& kind : kinds) {
        for (const Field& field : fields) {
            // The spacings are unequal to keep equal spacing off. The polar distance needs
            // SNAPTYPE 1 to be editable, the snap fields need 0.
            const QVariantMap planted { { "LUNITS", kind.lunits }, { "LUPREC", 2 },
                { "SNAPUNIT", QPointF(2, 1) }, { "GRIDUNIT", QPointF(20, 10) },
                { "SNAPTYPE", field.component < 0 ? 1 : 0 } };
            // Typing 0.123456789 into grid Y, for example, turns (20, 10) into (20, 0.123456789).
            // For the polar distance the point is not used; the plain number is expected.
            QPointF point = field.stored;
            (field.component == 0 ? point.rx() : point.ry()) = kind.value;
            QTest::addRow("%s %s", kind.name, qPrintable(field.label))
                << planted << field.label << kind.typed
                << (field.component == 1 ? kind.shownInY : kind.typed) << field.name
                << (field.component < 0 ? QVariant(kind.value) : QVariant(point));
        }
    }

    QVariantMap architectural { { "LUNITS", 4 }, { "SNAPUNIT", QPointF(2, 1) },
        { "GRIDUNIT", QPointF(20, 10) } };
    // The host's own form replaces a text only where it stands for the same distance.
    QTest::newRow("architectural grid Y, an exact sixteenth")
        << architectural << kGridY << "0.3125" << "5/16\"" << "GRIDUNIT"
        << QVariant(QPointF(20, 0.3125));
    QTest::newRow("architectural grid X, feet and inches")
        << architectural << kGridX << "1'-3 1/2\"" << "1'-3 1/2\"" << "GRIDUNIT"
        << QVariant(QPointF(15.5, 10));
    QTest::newRow("engineering grid X, feet") << QVariantMap { { "LUNITS", 3 },
        { "SNAPUNIT", QPointF(2, 1) }, { "GRIDUNIT", QPointF(20, 10) } }
                                              << kGridX << "2.5'" << "2.5'" << "GRIDUNIT"
                                              << QVariant(QPointF(30, 10));
    // Added after the rectangular rows, which already hold their own copies of the map. In
    // isometric style the Y field shows twice the stored value, so a typed 0.1 stores Y as 0.05
    // and X as 0.1 times the square root of 3.
    architectural.insert("SNAPSTYL", 1);
    QTest::newRow("isometric architectural snap Y, a tenth")
        << architectural << kSnapY << "0.1" << "0.1" << "SNAPUNIT"
        << QVariant(QPointF(0.1 * 1.7320508075688772, 0.05));
}

void tst_SnapGridTab::aTypedDistanceIsStoredAsItsTextDenotes()
{
    QFETCH(QVariantMap, planted);
    QFETCH(QString, label);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, name);
    QFETCH(QVariant, stored);

    zutest::TestHost host;
    plantAll(host, planted);
    zutest::ModalWatcher watcher;
    Page page(0);
    QString taken;

    const int result = page.exec(watcher, [&] {
        // Leaving the field with Tab is what makes the page take and perhaps rewrite the text, so
        // it is read after that and before OK closes the dialog.
        page.enter(page.field(label), typed);
        taken = page.text(label);
        QTest::mouseClick(page.dialogButton(QDialogButtonBox::Ok), Qt::LeftButton);
    });

    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(watcher.texts(), QStringList {});
    QCOMPARE(taken, shown);
    QCOMPARE(exact(host.value(name)), exact(stored));
}

void tst_SnapGridTab::xAndYAgreeForTheSameText_data()
{
    QTest::addColumn<int>("lunits");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("distance");

    QTest::newRow("scientific") << 1 << "3.3E-1" << 0.33;
    QTest::newRow("decimal") << 2 << "0.123456789" << 0.123456789;
    // One foot and half an inch is 12.5 inches, the unit in which distances are stored.
    QTest::newRow("engineering") << 3 << "1'-0.5\"" << 12.5;
    QTest::newRow("architectural") << 4 << "0.1" << 0.1;
    QTest::newRow("fractional") << 5 << "0.3" << 0.3;
}

void tst_SnapGridTab::xAndYAgreeForTheSameText()
{
    QFETCH(int, lunits);
    QFETCH(QString, typed);
    QFETCH(double, distance);

    zutest::TestHost host;
    host.plant("LUNITS", lunits);
    // Equal spacing has to be off. Otherwise the edit of X would fill Y, and the test would not
    // show that both fields read the text the same way.
    plantAll(host, kUnequalSpacings);
    zutest::ModalWatcher watcher;
    Page page(0);

    const int result = page.exec(watcher, [&] {
        page.enter(page.field(kGridX), typed);
        page.enter(page.field(kGridY), typed);
        QTest::mouseClick(page.dialogButton(QDialogButtonBox::Ok), Qt::LeftButton);
    });

    QCOMPARE(result, int(QDialog::Accepted));
    // Compared exactly: the two components must be the same double, not just close to each other.
    QCOMPARE(exact(host.value("GRIDUNIT")), exact(QPointF(distance, distance)));
}

void tst_SnapGridTab::unitsChangedInPreferencesShowEachDistanceAgain()
{
    zutest::TestHost host;
    zutest::ModalWatcher watcher;
    const double third = 1.0 / 3;
    // Chosen for the change to architectural units: 0.3125 is 5/16 and 77/256 has an exact form,
    // while 1/3 has none. Grid Y is edited before the units change.
    plantAll(host,
        { { "SNAPUNIT", QPointF(0.3125, third) }, { "GRIDUNIT", QPointF(10, 0.3) },
            { "POLARDIST", 77.0 / 256 } });
    QStringList texts;

    const int result = settingstest::runDraftingSettings(host, watcher, [&](QDialog* dialog) {
        settingstest::typeInto(settingstest::fieldOfLabel(dialog, kGridY), "0.1");
        // Registered before the click, because the preferences open as a modal dialog and the
        // click does not return until that is closed.
        watcher.onNextDialog([](QWidget* preferences) {
            settingstest::choosePreferencesLinearKind(static_cast<QDialog*>(preferences), 4);
        });
        settingstest::clickPreferences(dialog);
        for (const QString& label : { kSnapX, kSnapY, kGridX, kGridY, kPolarDistance })
            texts << settingstest::fieldOfLabel(dialog, label)->text();
    });

    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(host.shortValue("LUNITS"), short(4));
    // Exact architectural forms where there are, the decimal form where there are none.
    QCOMPARE(texts,
        QStringList({ "5/16\"", "0.33333333", "10\"", "0.1000", "77/256\"" }));
    QCOMPARE(exact(host.value("SNAPUNIT")), exact(QPointF(0.3125, third)));
    // The 0.1 typed under the old units is still the stored distance; showing it again in the new
    // ones must not round it.
    QCOMPARE(exact(host.value("GRIDUNIT")), exact(QPointF(10, 0.1)));
    QCOMPARE(exact(host.value("POLARDIST")), exact(77.0 / 256));
}

void tst_SnapGridTab::untouchedUnequalSpacingsAreNotWritten()
{
    zutest::TestHost host;
    plantAll(host, kUnequalSpacings);
    Page page;

    QVERIFY(page.tab->updateDwgState());

    QStringList expected = kWriteOrder;
    // With equal spacing off and no edit, these two are left out, and the other eight keep their
    // order.
    expected.removeAll("SNAPUNIT");
    expected.removeAll("GRIDUNIT");
    QCOMPARE(host.writtenNames(), expected);
}

void tst_SnapGridTab::architecturalTextIsReadInTheCurrentUnits()
{
    zutest::TestHost host;
    host.plant("LUNITS", 4);
    host.plant("LUPREC", 4);
    // Unequal, so the edit of X leaves Y at 2, as the expected pair shows.
    host.plant("SNAPUNIT", QPointF(1, 2));
    zutest::ModalWatcher watcher;
    Page page;
    QVERIFY(page.show());
    ZuxUiNumericEdit* snapX = page.field(kSnapX);

    // One foot is 12, plus 3 1/2 inches gives 15.5.
    page.enter(snapX, QStringLiteral("1'-3 1/2\""));
    QVERIFY(page.tab->updateDwgState());

    QCOMPARE(watcher.texts(), QStringList {});
    QCOMPARE(exact(lastWrite(host, "SNAPUNIT")), exact(QPointF(15.5, 2)));
}

void tst_SnapGridTab::isometricStyleShowsYDoubledAndDerivesX()
{
    zutest::TestHost host;
    host.plant("SNAPSTYL", 1);
    host.plant("SNAPUNIT", QPointF(0.5, 0.5));
    host.plant("GRIDUNIT", QPointF(5, 5));
    Page page;

    // In isometric style the Y fields show twice the stored value, 0.5 as 1 and 5 as 10. X is then
    // the square root of 3 times the shown Y: 1.73205081 and 17.32050808.
    QCOMPARE(page.text(kSnapY), QStringLiteral("1.0000"));
    QCOMPARE(page.text(kGridY), QStringLiteral("10.0000"));
    QCOMPARE(page.text(kSnapX), QStringLiteral("1.73205081"));
    QCOMPARE(page.text(kGridX), QStringLiteral("17.32050808"));
    // X follows from Y here, so its fields are locked, and only Y takes input.
    QVERIFY(!page.field(kSnapX)->isEnabled());
    QVERIFY(!page.field(kGridX)->isEnabled());
    QVERIFY(page.field(kSnapY)->isEnabled());
    QVERIFY(!page.button(kEqualSpacing)->isEnabled());
}

void tst_SnapGridTab::isometricEditWritesYHalvedAndXDerivedFromIt()
{
    zutest::TestHost host;
    host.plant("SNAPSTYL", 1);
    host.plant("SNAPUNIT", QPointF(1, 0.5));
    host.plant("GRIDUNIT", QPointF(8, 5));
    zutest::ModalWatcher watcher;
    Page page;
    QVERIFY(page.show());

    page.enter(page.field(kSnapY), "2");
    QCOMPARE(page.text(kSnapY), QStringLiteral("2.0000"));
    // The X field follows as soon as the edit of Y is finished, without an apply: 2 times the
    // square root of 3 is 3.46410162.
    QCOMPARE(page.text(kSnapX), QStringLiteral("3.46410162"));
    QVERIFY(page.tab->updateDwgState());

    QCOMPARE(watcher.texts(), QStringList {});
    // X is derived from the typed distance itself, not from the rounded text.
    QCOMPARE(exact(lastWrite(host, "SNAPUNIT")), exact(QPointF(2 * 1.7320508075688772, 1)));
    // The grid was derived while building, but nobody changed it.
    QVERIFY(!host.writtenNames().contains("GRIDUNIT"));
}

void tst_SnapGridTab::isometricDerivationKeepsXWhenTheHostCannotFormatIt()
{
    zutest::TestHost host;
    host.plant("SNAPSTYL", 1);
    host.plant("SNAPUNIT", QPointF(1, 0.5)); // equal spacing would copy the Y text
    zutest::ModalWatcher watcher;
    Page page;
    QVERIFY(page.show());
    // The stored Y of 0.5 shows as 1, so this is 1.73205081, the text that has to survive the
    // edit.
    const QString derivedBefore = page.text(kSnapX);

    // Valid in itself, but √3 times it is no longer a finite double.
    page.enter(page.field(kSnapY), "1.5e308", Qt::Key_Return);

    QCOMPARE(watcher.texts(), QStringList {});
    // 1.5e308 times the square root of 3 is about 2.6e308, above the largest double of about
    // 1.8e308. The derivation is then given up without a message, and X is not replaced by a copy
    // of Y.
    QCOMPARE(page.text(kSnapX), derivedBefore);
}

void tst_SnapGridTab::rectangularClickCopiesYIntoXAndMarksBothChanged()
{
    zutest::TestHost host;
    plantAll(host, kUnequalSpacings);
    Page page;
    QVERIFY(page.button(kRectangular)->isChecked());

    // Rectangular is checked already, and clicking it again still acts. The copy goes from Y to X,
    // the opposite direction to that of equal spacing.
    QTest::mouseClick(page.button(kRectangular), Qt::LeftButton);
    QCOMPARE(page.text(kSnapX), page.text(kSnapY));
    QCOMPARE(page.text(kGridX), page.text(kGridY));
    QVERIFY(page.tab->updateDwgState());

    // (2, 1) becomes (1, 1) and (20, 10) becomes (10, 10). Both pairs are written because the
    // click counts as a change to them.
    QCOMPARE(exact(lastWrite(host, "SNAPUNIT")), exact(QPointF(1, 1)));
    QCOMPARE(exact(lastWrite(host, "GRIDUNIT")), exact(QPointF(10, 10)));
}

void tst_SnapGridTab::clickingIsometricDerivesBothXSpacingsAndMarksThemChanged()
{
    zutest::TestHost host;
    plantAll(host, kUnequalSpacings);
    zutest::ModalWatcher watcher;
    Page page;

    // Coming from rectangular style, the Y texts stay as they are and change their meaning: the 1
    // that was the stored Y is now twice the stored Y.
    QTest::mouseClick(page.button(kIsometric), Qt::LeftButton);

    QCOMPARE(watcher.texts(), QStringList {});
    QCOMPARE(page.text(kSnapX), QStringLiteral("1.73205081"));
    QCOMPARE(page.text(kGridX), QStringLiteral("17.32050808"));
    QVERIFY(!page.field(kSnapX)->isEnabled());
    QVERIFY(!page.field(kGridX)->isEnabled());
    QVERIFY(!page.button(kEqualSpacing)->isEnabled());
    QVERIFY(page.tab->updateDwgState());

    // The Y fields now hold the shown, doubled value: half of it is stored.
    QCOMPARE(exact(lastWrite(host, "SNAPSTYL")), exact(1));
    QCOMPARE(exact(lastWrite(host, "SNAPUNIT")), exact(QPointF(1.7320508075688772, 0.5)));
    QCOMPARE(exact(lastWrite(host, "GRIDUNIT")), exact(QPointF(10 * 1.7320508075688772, 5)));
}

void tst_SnapGridTab::equalSpacingCopiesXIntoYAndUncheckingChangesNothing()
{
    zutest::TestHost host;
    plantAll(host, kUnequalSpacings);
    Page page;
    QAbstractButton* equal = page.button(kEqualSpacing);
    QVERIFY(!equal->isChecked());

    // Checking copies X over Y, so the pairs become (2, 2) and (20, 20).
    QTest::mouseClick(equal, Qt::LeftButton);
    QCOMPARE(page.text(kSnapY), page.text(kSnapX));
    QCOMPARE(page.text(kGridY), page.text(kGridX));
    // Set from code without finishing an edit, so the page does not copy it to Y. Y still has its
    // 2 when the box is unchecked.
    page.field(kSnapX)->setText("7");
    QTest::mouseClick(equal, Qt::LeftButton);
    QVERIFY(!equal->isChecked());
    QCOMPARE(page.text(kSnapY), QStringLiteral("2.0000"));
    QVERIFY(page.tab->updateDwgState());

    // Checking marked both spacings changed.
    QCOMPARE(exact(lastWrite(host, "SNAPUNIT")), exact(QPointF(7, 2)));
    QCOMPARE(exact(lastWrite(host, "GRIDUNIT")), exact(QPointF(20, 20)));
}

void tst_SnapGridTab::aShownTextCopiedToTheOtherFieldKeepsItsDistance()
{
    zutest::TestHost host;
    host.plant("LUNITS", 4);
    host.plant("LUPREC", 4);
    host.plant("SNAPUNIT", QPointF(0.3, 0.2)); // finer than any architectural text
    // 1/3 cannot be written exactly as a decimal or as a binary fraction of an inch. If Y were
    // read back from the copied text, it could not equal X.
    host.plant("GRIDUNIT", QPointF(1.0 / 3, 1));
    Page page;

    QTest::mouseClick(page.button(kEqualSpacing), Qt::LeftButton);
    QCOMPARE(page.text(kSnapY), page.text(kSnapX));
    QVERIFY(page.tab->updateDwgState());

    QCOMPARE(exact(lastWrite(host, "SNAPUNIT")), exact(QPointF(0.3, 0.3)));
    QCOMPARE(exact(lastWrite(host, "GRIDUNIT")), exact(QPointF(1.0 / 3, 1.0 / 3)));
}

void tst_SnapGridTab::equalSpacingCopiesAnXEditAsTypedAndAYEditConverted()
{
    zutest::TestHost host;
    host.plant("SNAPUNIT", QPointF(1, 1));
    host.plant("GRIDUNIT", QPointF(1, 1));
    zutest::ModalWatcher watcher;
    Page page;
    QVERIFY(page.show());

    // The two directions differ in form. X is copied to Y as typed, so Y shows 3; an edit of Y is
    // first put into the host's form, so both grid fields show 4.0000.
    page.enter(page.field(kSnapX), "3");
    QCOMPARE(page.text(kSnapY), QStringLiteral("3"));
    page.enter(page.field(kGridY), "4");

    QCOMPARE(watcher.texts(), QStringList {});
    QCOMPARE(page.text(kGridY), QStringLiteral("4.0000"));
    QCOMPARE(page.text(kGridX), QStringLiteral("4.0000"));
}

void tst_SnapGridTab::polarSnapSwitchesTheSnapControls()
{
    zutest::TestHost host;
    host.plant("SNAPSTYL", 1);
    Page page;
    // SNAPTYPE is left at its default, grid snap, in which the polar distance has no effect and is
    // disabled.
    QVERIFY(!page.field(kPolarDistance)->isEnabled());
    QVERIFY(!page.label(kPolarDistance)->isEnabled());

    QTest::mouseClick(page.button(kPolarSnap), Qt::LeftButton);
    QVERIFY(page.field(kPolarDistance)->isEnabled());
    QVERIFY(page.label(kPolarDistance)->isEnabled());
    // The casts give the list a single element type, since buttons, labels and fields are mixed in
    // it.
    for (QWidget* control : { static_cast<QWidget*>(page.button(kRectangular)),
             static_cast<QWidget*>(page.button(kIsometric)),
             static_cast<QWidget*>(page.label(kSnapX)), static_cast<QWidget*>(page.label(kSnapY)),
             static_cast<QWidget*>(page.field(kSnapX)), static_cast<QWidget*>(page.field(kSnapY)),
             static_cast<QWidget*>(page.button(kEqualSpacing)) })
        QVERIFY2(!control->isEnabled(), control->metaObject()->className());
    // The snap type concerns snapping alone; the grid spacing stays editable.
    QVERIFY(page.field(kGridY)->isEnabled());

    // Going back does not enable everything: isometric style was planted and is still chosen, so X
    // and equal spacing remain locked.
    QTest::mouseClick(page.button(kGridSnap), Qt::LeftButton);
    QVERIFY(!page.field(kPolarDistance)->isEnabled());
    QVERIFY(page.button(kRectangular)->isEnabled());
    QVERIFY(page.label(kSnapX)->isEnabled());
    QVERIFY(page.field(kSnapY)->isEnabled());
    QVERIFY(!page.field(kSnapX)->isEnabled()); // only in rectangular style
    QVERIFY(!page.button(kEqualSpacing)->isEnabled());

    QTest::mouseClick(page.button(kRectangular), Qt::LeftButton);
    QTest::mouseClick(page.button(kPolarSnap), Qt::LeftButton);
    QVERIFY(page.button(kEqualSpacing)->isEnabled()); // rectangular, whatever the snap type
    QTest::mouseClick(page.button(kGridSnap), Qt::LeftButton);
    QVERIFY(page.field(kSnapX)->isEnabled());
}

void tst_SnapGridTab::adaptiveGridEnablesSubdivision()
{
    zutest::TestHost host;
    // 6 is 2 for the adaptive grid plus 4 for subdivision.
    host.plant("GRIDDISPLAY", 6);
    Page page;
    QAbstractButton* subdivision = page.button(kSubdivision);
    QVERIFY(subdivision->isEnabled());

    QTest::mouseClick(page.button(kAdaptive), Qt::LeftButton);
    QVERIFY(!subdivision->isEnabled());
    QVERIFY(subdivision->isChecked());
    QVERIFY(page.tab->updateDwgState());
    // Unchecking Adaptive grid takes away 2 and leaves 4. Subdivision is disabled but still
    // checked, and its bit is stored all the same.
    QCOMPARE(lastWrite(host, "GRIDDISPLAY").toInt(), 4);

    QTest::mouseClick(page.button(kAdaptive), Qt::LeftButton);
    QVERIFY(subdivision->isEnabled());
}

void tst_SnapGridTab::rejectedFieldLeftWithTabIsReportedOnceAndUndone_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("backwards"); // Shift+Tab

    QTest::newRow("snap X zero") << kSnapX << "0" << false;
    QTest::newRow("snap X not a distance") << kSnapX << "abc" << false;
    QTest::newRow("snap Y negative") << kSnapY << "-2" << false;
    QTest::newRow("grid X trailing text") << kGridX << "5 apples" << false;
    // An empty field is rejected like a zero. The test needs an additional key for it, as typing
    // nothing changes nothing.
    QTest::newRow("grid Y empty") << kGridY << "" << false;
    QTest::newRow("polar distance negative") << kPolarDistance << "-1" << false;
    // Giving the focus back leaves the X field: its slot must stay quiet.
    QTest::newRow("snap Y left onto snap X") << kSnapY << "0" << true;
    QTest::newRow("grid Y left onto grid X") << kGridY << "0" << true;
}

void tst_SnapGridTab::rejectedFieldLeftWithTabIsReportedOnceAndUndone()
{
    QFETCH(QString, label);
    QFETCH(QString, typed);
    QFETCH(bool, backwards);

    zutest::TestHost host;
    // The polar distance can be edited only with polar snap, the snap spacings only with grid
    // snap.
    host.plant("SNAPTYPE", label == kPolarDistance ? 1 : 0);
    plantAll(host, kUnequalSpacings);
    host.plant("POLARDIST", 3.0);
    zutest::ModalWatcher watcher;
    Page page;
    QVERIFY(page.show());
    ZuxUiNumericEdit* edit = page.field(label);
    const QString before = edit->text();

    page.type(edit, typed);
    // type() sent no keys for the empty text but left the old one selected, so Delete clears it.
    if (typed.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClick(edit, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);

    // Waits for the box, as it may appear only after the key event has been handled.
    QTRY_COMPARE(watcher.texts(), QStringList { kInvalidWithNote });
    QCOMPARE(edit->text(), before);
    QTRY_VERIFY(page.holdsFocus(edit));
    // The undone text is valid again, so the apply passes and the error is not reported a second
    // time.
    QVERIFY(page.tab->updateDwgState());
    QCOMPARE(watcher.texts().size(), 1);
    // The spacings were unequal and the rejected edit marked nothing changed.
    QVERIFY(!host.writtenNames().contains("SNAPUNIT"));
    QVERIFY(!host.writtenNames().contains("GRIDUNIT"));
}

void tst_SnapGridTab::aFieldErrorLeftOntoTheMajorLineReportsOnlyTheField()
{
    zutest::TestHost host;
    zutest::ModalWatcher watcher;
    Page page;
    QVERIFY(page.show());
    // A second error in the control that Tab reaches next. The focus is taken back to grid Y at
    // once, so the spin box is left again with a count out of range, and must stay silent.
    page.spin()->setValue(0);
    ZuxUiNumericEdit* gridY = page.field(kGridY);

    page.enter(gridY, "0");
    QTRY_COMPARE(watcher.texts(), QStringList { kInvalidWithNote });
    QTRY_VERIFY(page.holdsFocus(gridY));

    // The count is still wrong and is reported now, by the apply.
    QVERIFY(!page.tab->updateDwgState());
    QCOMPARE(watcher.texts(), QStringList({ kInvalidWithNote, kMajorLineRange }));
}

void tst_SnapGridTab::returnInAValidFieldRepeatsTheSameResult()
{
    zutest::TestHost host;
    host.plant("SNAPUNIT", QPointF(1, 1));
    host.plant("GRIDUNIT", QPointF(1, 1));
    zutest::ModalWatcher watcher;
    Page page;
    QVERIFY(page.show());
    ZuxUiNumericEdit* snapY = page.field(kSnapY);

    page.enter(snapY, "2.5", Qt::Key_Return);
    QCOMPARE(page.text(kSnapY), QStringLiteral("2.5000"));
    QCOMPARE(page.text(kSnapX), QStringLiteral("2.5000"));
    // Leaving the field finishes the same edit a second time after Return. Repeating it must not
    // change the result: X and Y remain at 2.5.
    QTest::keyClick(snapY, Qt::Key_Tab);

    QCOMPARE(watcher.texts(), QStringList {});
    QCOMPARE(page.text(kSnapX), QStringLiteral("2.5000"));
    QVERIFY(page.tab->updateDwgState());
    QCOMPARE(exact(lastWrite(host, "SNAPUNIT")), exact(QPointF(2.5, 2.5)));
}

void tst_SnapGridTab::returnInARejectedFieldReportsOnce_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("typed");

    QTest::newRow("snap X") << kSnapX << "0";
    QTest::newRow("snap Y") << kSnapY << "0";
    QTest::newRow("grid X") << kGridX << "-3";
    QTest::newRow("grid Y") << kGridY << "0";
    QTest::newRow("polar distance") << kPolarDistance << "-1";
}

void tst_SnapGridTab::returnInARejectedFieldReportsOnce()
{
    QFETCH(QString, label);
    QFETCH(QString, typed);

    zutest::TestHost host;
    plantAll(host, kUnequalSpacings);
    // Planted after the spacings and before the page is built, so the field of this row is
    // enabled.
    host.plant("SNAPTYPE", label == kPolarDistance ? 1 : 0);
    zutest::ModalWatcher watcher;
    Page page;
    QVERIFY(page.show());
    ZuxUiNumericEdit* edit = page.field(label);
    const QString before = edit->text();

    page.enter(edit, typed, Qt::Key_Return);

    QTRY_COMPARE(watcher.texts(), QStringList { kInvalidWithNote });
    QCOMPARE(edit->text(), before);
    QTRY_VERIFY(page.holdsFocus(edit));
    // Gives a second report time to arrive. The message box takes the focus from the field, which
    // could finish the same edit once more.
    QTest::qWait(50);
    QCOMPARE(watcher.texts().size(), 1);
}

// Texts put into the fields without leaving them, so that only the apply checks them.
void tst_SnapGridTab::applyReportsOnlyTheFirstRejectedField_data()
{
    // Each row leaves out the field the previous row reported, which brings out the order of the
    // checks: grid Y, grid X, snap Y, snap X, polar distance.
    QTest::addColumn<QVariantMap>("texts");
    QTest::addColumn<QString>("reported");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("polarSnap"); // the polar distance can be edited, the spacings not

    const QVariantMap allRejected { { kSnapX, "0" }, { kSnapY, "-1" }, { kGridX, "0" },
        { kGridY, "0" }, { kPolarDistance, "-1" } };
    QTest::newRow("grid Y first") << allRejected << kGridY << kInvalidWithNote << false;
    QTest::newRow("then grid X") << QVariantMap { { kSnapX, "0" }, { kSnapY, "0" },
        { kGridX, "0" } } << kGridX
                                 << kInvalidWithNote << false;
    QTest::newRow("then snap Y") << QVariantMap { { kSnapX, "0" }, { kSnapY, "0" },
        { kPolarDistance, "-1" } }
                                 << kSnapY << kInvalidWithNote << false;
    QTest::newRow("then snap X") << QVariantMap { { kSnapX, "0" }, { kPolarDistance, "-1" } }
                                 << kSnapX << kInvalidWithNote << false;
    QTest::newRow("polar distance last, without the note")
        << QVariantMap { { kPolarDistance, "-1" } } << kPolarDistance << kInvalid << true;
}

void tst_SnapGridTab::applyReportsOnlyTheFirstRejectedField()
{
    QFETCH(QVariantMap, texts);
    QFETCH(QString, reported);
    QFETCH(QString, message);
    QFETCH(bool, polarSnap);

    zutest::TestHost host;
    host.plant("SNAPTYPE", polarSnap ? 1 : 0);
    zutest::ModalWatcher watcher;
    Page page;
    QVERIFY(page.show());
    // setText() changes the fields without finishing an edit, so nothing is checked yet; the
    // comparison after the loop confirms that no box has appeared.
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        page.field(it.key())->setText(it.value().toString());
    QCOMPARE(watcher.texts(), QStringList {});

    QVERIFY(!page.tab->updateDwgState());

    QCOMPARE(watcher.texts(), QStringList { message });
    QTRY_VERIFY(page.holdsFocus(page.field(reported)));
    // The checks come before the first write, so a rejected field leaves the host untouched.
    QCOMPARE(host.writtenNames(), QStringList {});
}

void tst_SnapGridTab::majorLineOutOfRangeIsRefusedAndHoldsTheEditChecks()
{
    zutest::TestHost host;
    plantAll(host, kUnequalSpacings);
    zutest::ModalWatcher watcher;
    Page page;
    QVERIFY(page.show());
    page.spin()->setValue(0);

    QVERIFY(!page.tab->updateDwgState());
    QCOMPARE(watcher.texts(), QStringList { kMajorLineRange });
    QTRY_VERIFY(page.holdsFocus(page.spin()));
    // Unlike a rejected distance, a wrong count is not undone; the user finds it as entered.
    QCOMPARE(page.spin()->value(), 0);
    QVERIFY(page.activate()); // the box took the activation away

    // The checks stay held: a rejected spacing shows nothing when it is left.
    ZuxUiNumericEdit* gridX = page.field(kGridX);
    page.enter(gridX, "-4");
    QCOMPARE(watcher.texts().size(), 1);
    QCOMPARE(gridX->text(), QStringLiteral("-4"));

    // The next apply reports it, before the major line.
    QVERIFY(!page.tab->updateDwgState());
    QCOMPARE(watcher.texts(), QStringList({ kMajorLineRange, kInvalidWithNote }));
    QTRY_VERIFY(page.holdsFocus(gridX));
    // The rejected -4 was still in the field until this apply, which reports it and puts back the
    // text from before the edit.
    QCOMPARE(gridX->text(), QStringLiteral("20.0000"));
    QCOMPARE(host.writtenNames(), QStringList {});

    page.spin()->setValue(10);
    QVERIFY(page.tab->updateDwgState());
    // With both errors gone, one apply passes and writes the new count.
    QCOMPARE(lastWrite(host, "GRIDMAJOR").toInt(), 10);
}

void tst_SnapGridTab::majorLineLeftAtZeroIsReported()
{
    zutest::TestHost host;
    zutest::ModalWatcher watcher;
    Page page;
    QVERIFY(page.show());
    QSpinBox* spin = page.spin();
    spin->setFocus(Qt::OtherFocusReason);
    // Without the real focus, Tab would not leave the spin box, and the check on leaving would not
    // run.
    QTRY_VERIFY(spin->hasFocus());

    spin->selectAll();
    // Typing over the selected text leaves 0 in the box. The box accepts it, so the page has to
    // check the range when the field is left.
    QTest::keyClick(spin, Qt::Key_0);
    QTest::keyClick(spin, Qt::Key_Tab);

    QTRY_COMPARE(watcher.texts(), QStringList { kMajorLineRange });
    QTRY_VERIFY(page.holdsFocus(spin));
    QCOMPARE(spin->value(), 0);
}

void tst_SnapGridTab::leavingThePageIsRefusedOnceAfterAReportedError()
{
    zutest::TestHost host;
    zutest::ModalWatcher watcher;
    Page page;
    // Without an earlier error, leaving is allowed at once.
    QVERIFY(page.tab->validForChange());
    page.field(kSnapX)->setText("0");

    QVERIFY(!page.tab->updateDwgState());
    QCOMPARE(watcher.texts(), QStringList { kInvalidWithNote });
    page.field(kSnapX)->setText("1");
    // The refusal looks at the error reported before, not at the field, which holds a valid 1 by
    // now. Refusing uses the report up, so the next call succeeds.
    QVERIFY(!page.tab->validForChange());
    QVERIFY(page.tab->validForChange());

    // A later apply whose checks pass clears the report.
    page.field(kSnapX)->setText("0");
    QVERIFY(!page.tab->updateDwgState());
    page.field(kSnapX)->setText("1");
    QVERIFY(page.tab->updateDwgState());
    QVERIFY(page.tab->validForChange());
}

// The derived X of a stored Y that the host would refuse is no more the user's than Y.
void tst_SnapGridTab::isometricYStoredAsZeroIsKeptWithoutAReport()
{
    zutest::TestHost host;
    host.plant("SNAPSTYL", 1);
    // A Y of 0 gives a derived X of 0 as well, and both would be rejected if typed. Neither was,
    // so the apply passes and (1, 0) stays.
    host.plant("SNAPUNIT", QPointF(1, 0));
    zutest::ModalWatcher watcher;
    Page page;

    QVERIFY(page.tab->validForChange());
    QVERIFY(page.tab->updateDwgState());
    QCOMPARE(watcher.texts(), QStringList {});
    QCOMPARE(exact(host.value("SNAPUNIT")), QStringLiteral("(1, 0)"));
}

void tst_SnapGridTab::okInTheDialogOnAFreshProfileWritesTheValuesHeld()
{
    zutest::TestHost host;
    QVariantMap before;
    for (const QString& name : kWriteOrder)
        before.insert(name, host.value(name));
    zutest::ModalWatcher watcher;
    Page page(0);

    const int result = page.exec(watcher,
        [&] { QTest::mouseClick(page.dialogButton(QDialogButtonBox::Ok), Qt::LeftButton); });

    QCOMPARE(watcher.texts(), QStringList {});
    QCOMPARE(result, int(QDialog::Accepted));
    QStringList pageWrites = host.writtenNames();
    // OK applies the other pages of the dialog too; their writes are removed, and what is left
    // must still be the full sequence in order.
    pageWrites.removeIf([](const QString& name) { return !kWriteOrder.contains(name); });
    QCOMPARE(pageWrites, kWriteOrder);
    for (const QString& name : kWriteOrder)
        QCOMPARE(exact(lastWrite(host, name)), exact(before.value(name)));
}

void tst_SnapGridTab::cancelInTheDialogWritesNothing()
{
    zutest::TestHost host;
    zutest::ModalWatcher watcher;
    Page page(0);
    host.clearRecords(); // other pages may write and restore while they are built

    const int result = page.exec(watcher, [&] {
        // A finished edit and a clicked button, so there are changes on the page that an OK would
        // have stored.
        page.enter(page.field(kSnapX), "3");
        QTest::mouseClick(page.button(kPolarSnap), Qt::LeftButton);
        QTest::mouseClick(page.dialogButton(QDialogButtonBox::Cancel), Qt::LeftButton);
    });

    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(watcher.texts(), QStringList {});
    QCOMPARE(host.writtenNames(), QStringList {});
}

void tst_SnapGridTab::clickingAnotherTabWithARejectedFieldIsRefusedOnce()
{
    zutest::TestHost host;
    plantAll(host, kUnequalSpacings);
    zutest::ModalWatcher watcher;
    Page page(0);

    page.exec(watcher, [&] {
        ZuxUiNumericEdit* snapY = page.field(kSnapY);
        // The edit is left open. It is the click on the tab that ends it, so the rejected field
        // and the change of page meet in one event.
        page.type(snapY, "0");
        page.clickTab(1);

        QTRY_COMPARE(watcher.texts(), QStringList { kInvalidWithNote });
        QCOMPARE(page.tabs()->currentIndex(), 0);
        // The rejected 0 has been undone, so the second click leaves a page that is valid again
        // and needs no message.
        QCOMPARE(snapY->text(), QStringLiteral("1.0000"));

        page.clickTab(1);
        QCOMPARE(page.tabs()->currentIndex(), 1);
        QCOMPARE(watcher.texts().size(), 1);
    });
    QCOMPARE(watcher.texts().size(), 1);
}

void tst_SnapGridTab::anApplyErrorSeenFromAnotherPageRefusesTheNextLeaveOnce()
{
    zutest::TestHost host;
    zutest::ModalWatcher watcher;
    // Opens on another page, so Snap and Grid is built but hidden while OK applies it.
    Page page(1);
    host.clearRecords(); // other pages may write and restore while they are built

    page.exec(watcher, [&] {
        page.field(kSnapX)->setText("0"); // left unchecked on the hidden page
        QTest::mouseClick(page.dialogButton(QDialogButtonBox::Ok), Qt::LeftButton);
        QTRY_COMPARE(watcher.texts(), QStringList { kInvalidWithNote });
        QVERIFY(page.dialog->isVisible());
        QCOMPARE(host.writtenNames(), QStringList {});

        // The page in front had no error and can be left. The pending refusal belongs to Snap and
        // Grid and shows only when that page is left in turn.
        page.clickTab(0);
        QCOMPARE(page.tabs()->currentIndex(), 0);
        page.field(kSnapX)->setText("1");
        // Refused although the field was corrected the line before, and without a message. This
        // uses up the report, so the same click succeeds the next time.
        page.clickTab(2);
        QCOMPARE(page.tabs()->currentIndex(), 0);
        page.clickTab(2);
        QCOMPARE(page.tabs()->currentIndex(), 2);
        QCOMPARE(watcher.texts().size(), 1);
    });
    QCOMPARE(watcher.texts().size(), 1);
}

QTEST_MAIN(tst_SnapGridTab)
#include "tst_snapgridtab.moc"
