#include "SnapGridTab.h"

#include "RerAvurUtils.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QVBoxLayout>

#include <Zux.h>
#include <ZuxUiControls.h>
#include <ZuxUiDialog.h>
#include <ZuxUiNumericEdit.h>
#include <zudbapi.h>
#include <zuedapi.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>

namespace {

const wchar_t kSource[] = L"RerAvur/Source/SnapGridTab";

const wchar_t kSnapUnit[] = L"SNAPUNIT";
const wchar_t kSnapStyle[] = L"SNAPSTYL";
const wchar_t kGridUnit[] = L"GRIDUNIT";
const wchar_t kSnapType[] = L"SNAPTYPE";
const wchar_t kSnapMode[] = L"SNAPMODE";
const wchar_t kGridMode[] = L"GRIDMODE";
const wchar_t kPolarDistance[] = L"POLARDIST";
const wchar_t kGridMajor[] = L"GRIDMAJOR";
const wchar_t kGridDisplay[] = L"GRIDDISPLAY";
const wchar_t kGridStyle[] = L"GRIDSTYLE";

// Unit code of the form in which stored distances are shown.
constexpr int kShownUnit = 2;
constexpr int kCurrentUnit = -1;
constexpr double kSqrt3 = 1.7320508075688772;

// GRIDDISPLAY bits
constexpr short kGridBeyondLimits = 1;
constexpr short kGridAdaptive = 2;
constexpr short kGridSubdivision = 4;
constexpr short kGridFollowUcs = 8;
// GRIDSTYLE bits
constexpr short kDotGridModel = 1;
constexpr short kDotGridPaper = 4;

// A row indented by a spacer of that width.
QHBoxLayout* indentedRow(int width, QWidget* widget)
{
    auto* layout = new QHBoxLayout;
    layout->addItem(spacer(width, 0));
    layout->addWidget(widget);
    return layout;
}

// Reads that report their failure once, at the line that asked.
bool readShort(const wchar_t* name, short& value, int line)
{
    return RerAvurUtils::getShortReported(name, value, kSource, line);
}

bool readReal(const wchar_t* name, double& value, int line)
{
    return RerAvurUtils::getRealReported(name, value, kSource, line);
}

template <class Point> bool readPoint(const wchar_t* name, Point& point, int line)
{
    return RerAvurUtils::getPointReported(name, point.x, point.y, kSource, line);
}

short bitIf(const QAbstractButton* box, short bit)
{
    return box->isChecked() ? bit : 0;
}

bool isReturnPress(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

SnapGridTab::SnapGridTab(ZuxUiDialog* parent)
    : ZuxUiWidget(parent)
{
    setWhatsThis(QStringLiteral("DraftingSettingsDialog_SnapAndGridTab"));
    createAndLayoutControls();
    connectAllControls();
    updateDlgState();
}

// The frames and the sizes measured as the controls were made, before any layout
// has run: the columns are laid out from them.
struct SnapGridTab::Frames {
    QGroupBox* snapSpacing;
    QGroupBox* polarSpacing;
    QGroupBox* gridStyle;
    QGroupBox* gridSpacing;
    QGroupBox* snapType;
    QGroupBox* gridBehavior;
    ZuxUiLabel* majorLineLabel;
    int snapOnHeight;
    int snapXLabelWidth;
    int polarDistanceHeight;
    int gridOnHeight;
    int modelDotHeight;
};

void SnapGridTab::createAndLayoutControls()
{
    const Frames frames = createControls();
    QVBoxLayout* leftColumn = layoutSnapColumn(frames);
    QVBoxLayout* rightColumn = layoutGridColumn(frames);
    auto* pageLayout = new QHBoxLayout;
    pageLayout->addLayout(leftColumn);
    pageLayout->addLayout(rightColumn);
    setLayout(pageLayout);
}

SnapGridTab::Frames SnapGridTab::createControls()
{
    Frames frames {};
    // Created in the keyboard focus order; layouts re-parent into the frames later.
    m_snapOnCheck = new ZuxUiCheckBox(tr("&Snap On"), this);
    frames.snapOnHeight = m_snapOnCheck->height();
    frames.snapSpacing = new QGroupBox(tr("Snap spacing"), this);
    m_snapXLabel = new ZuxUiLabel(tr("Sna&p X spacing:"), this);
    frames.snapXLabelWidth = m_snapXLabel->width();
    m_snapYLabel = new ZuxUiLabel(tr("Snap Y Spa&cing:"), this);
    m_snapXEdit = new ZuxUiNumericEdit(this);
    m_snapYEdit = new ZuxUiNumericEdit(this);
    m_equalSpacingCheck = new ZuxUiCheckBox(tr("Equal &X and Y spacing"), this);
    m_snapXLabel->setBuddy(m_snapXEdit);
    m_snapYLabel->setBuddy(m_snapYEdit);

    frames.polarSpacing = new QGroupBox(tr("Polar spacing"), this);
    m_polarDistanceLabel = new ZuxUiLabel(tr("Polar &distance:"), this);
    m_polarDistanceEdit = new ZuxUiNumericEdit(tr("0.0000"), this);
    frames.polarDistanceHeight = m_polarDistanceEdit->height();
    m_polarDistanceLabel->setBuddy(m_polarDistanceEdit);

    m_gridOnCheck = new ZuxUiCheckBox(tr("&Grid On"), this);
    frames.gridOnHeight = m_gridOnCheck->height();
    frames.gridStyle = new QGroupBox(tr("Grid style"), this);
    m_modelDotCheck = new ZuxUiCheckBox(tr("Dot grid in 2D model space"), this);
    frames.modelDotHeight = m_modelDotCheck->height();
    m_paperDotCheck = new ZuxUiCheckBox(tr("Dot grid in paper space"), this);

    frames.gridSpacing = new QGroupBox(tr("Grid spacing"), this);
    m_gridXLabel = new ZuxUiLabel(tr("Grid X spaci&ng:"), this);
    m_gridYLabel = new ZuxUiLabel(tr("Gr&id Y spacing:"), this);
    frames.majorLineLabel = new ZuxUiLabel(tr("Ma&jor line every:"), this);
    m_gridXEdit = new ZuxUiNumericEdit(this);
    m_gridYEdit = new ZuxUiNumericEdit(this);
    m_majorLineSpin = new QSpinBox(this);
    m_majorLineSpin->setMaximum(100);
    m_gridXLabel->setBuddy(m_gridXEdit);
    m_gridYLabel->setBuddy(m_gridYEdit);
    frames.majorLineLabel->setBuddy(m_majorLineSpin);

    frames.snapType = new QGroupBox(tr("Snap type"), this);
    m_gridSnapRadio = new ZuxUiRadioButton(tr("G&rid snap"), this);
    m_rectangularRadio = new ZuxUiRadioButton(tr("R&ectangular snap"), this);
    m_isometricRadio = new ZuxUiRadioButton(tr("Iso&metric snap"), this);
    m_polarSnapRadio = new ZuxUiRadioButton(tr("P&olar snap"), this);
    // Two independent pairs, although all four sit in one frame.
    auto* snapTypeGroup = new QButtonGroup(this);
    snapTypeGroup->addButton(m_gridSnapRadio);
    snapTypeGroup->addButton(m_polarSnapRadio);
    auto* snapStyleGroup = new QButtonGroup(this);
    snapStyleGroup->addButton(m_rectangularRadio);
    snapStyleGroup->addButton(m_isometricRadio);

    frames.gridBehavior = new QGroupBox(tr("Grid behavior"), this);
    m_adaptiveCheck = new ZuxUiCheckBox(tr("&Adaptive grid"), this);
    m_subdivisionCheck = new ZuxUiCheckBox(tr("Allow subdivision &below grid spacing"), this);
    m_limitsCheck = new ZuxUiCheckBox(tr("Display grid beyond &Limits"), this);
    m_dynamicUcsCheck = new ZuxUiCheckBox(tr("Follow Dynamic &UCS"), this);

    m_gridXEdit->setType(ZuxUiNumericEdit::GridSpacing);
    m_gridYEdit->setType(ZuxUiNumericEdit::GridSpacing);
    m_snapXEdit->setType(ZuxUiNumericEdit::SnapSpacing);
    m_snapYEdit->setType(ZuxUiNumericEdit::SnapSpacing);
    m_polarDistanceEdit->setType(ZuxUiNumericEdit::NonNegativeDistance);
    return frames;
}

// Snap on, snap spacing, polar spacing and snap type.
QVBoxLayout* SnapGridTab::layoutSnapColumn(const Frames& frames)
{
    auto* snapSpacingLayout = new QVBoxLayout(frames.snapSpacing);
    snapSpacingLayout->addLayout(rowOf(m_snapXLabel, m_snapXEdit));
    snapSpacingLayout->addLayout(rowOf(m_snapYLabel, m_snapYEdit));
    snapSpacingLayout->addLayout(indentedRow(frames.snapXLabelWidth + 8, m_equalSpacingCheck));

    auto* polarSpacingLayout = new QVBoxLayout(frames.polarSpacing);
    polarSpacingLayout->addLayout(rowOf(m_polarDistanceLabel, m_polarDistanceEdit));
    polarSpacingLayout->addItem(spacer(0, 2 * frames.polarDistanceHeight + 8));

    auto* snapTypeLayout = new QVBoxLayout(frames.snapType);
    snapTypeLayout->addWidget(m_gridSnapRadio);
    snapTypeLayout->addLayout(indentedRow(22, m_rectangularRadio));
    snapTypeLayout->addLayout(indentedRow(22, m_isometricRadio));
    snapTypeLayout->addWidget(m_polarSnapRadio);

    return columnOf({ m_snapOnCheck, frames.snapSpacing, frames.polarSpacing, frames.snapType },
        spacer(0, 3 * frames.snapOnHeight));
}

// Grid on, grid style, grid spacing and grid behaviour.
QVBoxLayout* SnapGridTab::layoutGridColumn(const Frames& frames)
{
    auto* gridStyleLayout = new QVBoxLayout(frames.gridStyle);
    gridStyleLayout->addWidget(m_modelDotCheck);
    gridStyleLayout->addWidget(m_paperDotCheck);
    gridStyleLayout->addItem(spacer(0, 2 * frames.modelDotHeight));

    auto* gridSpacingLayout = new QVBoxLayout(frames.gridSpacing);
    gridSpacingLayout->addLayout(rowOf(m_gridXLabel, m_gridXEdit));
    gridSpacingLayout->addLayout(rowOf(m_gridYLabel, m_gridYEdit));
    gridSpacingLayout->addLayout(rowOf(frames.majorLineLabel, m_majorLineSpin));

    auto* gridBehaviorLayout = new QVBoxLayout(frames.gridBehavior);
    gridBehaviorLayout->addWidget(m_adaptiveCheck);
    gridBehaviorLayout->addLayout(indentedRow(22, m_subdivisionCheck));
    gridBehaviorLayout->addWidget(m_limitsCheck);
    gridBehaviorLayout->addWidget(m_dynamicUcsCheck);

    return columnOf({ m_gridOnCheck, frames.gridStyle, frames.gridSpacing, frames.gridBehavior },
        spacer(0, 3 * frames.gridOnHeight));
}

void SnapGridTab::connectAllControls()
{
    connect(m_gridSnapRadio, &QAbstractButton::clicked, this, &SnapGridTab::snapTypeChange);
    connect(m_polarSnapRadio, &QAbstractButton::clicked, this, &SnapGridTab::snapTypeChange);
    connect(m_rectangularRadio, &QAbstractButton::clicked, this, &SnapGridTab::isoCheck);
    connect(m_isometricRadio, &QAbstractButton::clicked, this, &SnapGridTab::isoCheck);
    connect(m_equalSpacingCheck, &QAbstractButton::clicked, this, &SnapGridTab::makeUniformSpacing);
    connect(m_adaptiveCheck, &QAbstractButton::clicked, this, &SnapGridTab::gridAdaptiveCheck);
    connect(m_gridYEdit, &QLineEdit::editingFinished, this, &SnapGridTab::gridEditYChange);
    connect(m_gridXEdit, &QLineEdit::editingFinished, this, &SnapGridTab::gridEditXChange);
    connect(m_snapXEdit, &QLineEdit::editingFinished, this, &SnapGridTab::snapEditXChange);
    connect(m_snapYEdit, &QLineEdit::editingFinished, this, &SnapGridTab::snapEditYChange);
    connect(m_gridYEdit, &QLineEdit::returnPressed, this, &SnapGridTab::gridEditYChange);
    connect(m_gridXEdit, &QLineEdit::returnPressed, this, &SnapGridTab::gridEditXChange);
    connect(m_snapXEdit, &QLineEdit::returnPressed, this, &SnapGridTab::snapEditXChange);
    connect(m_snapYEdit, &QLineEdit::returnPressed, this, &SnapGridTab::snapEditYChange);
    connect(m_polarDistanceEdit, &QLineEdit::editingFinished, this, &SnapGridTab::polarSnapChange);
    connect(m_polarDistanceEdit, &QLineEdit::returnPressed, this, &SnapGridTab::polarSnapChange);
    connect(m_majorLineSpin, &QAbstractSpinBox::editingFinished, this,
        &SnapGridTab::majorLineEditChange);
    for (QWidget* field : std::initializer_list<QWidget*> { m_gridYEdit, m_gridXEdit, m_snapYEdit,
             m_snapXEdit, m_polarDistanceEdit, m_majorLineSpin })
        field->installEventFilter(this);
}

void SnapGridTab::updateDlgState()
{
    const bool isometric = readSpacings();

    short value = 0;
    const bool typeRead = readShort(kSnapType, value, __LINE__);
    const bool polar = typeRead && value != 0;
    m_polarSnapRadio->setChecked(polar);
    m_gridSnapRadio->setChecked(!polar);
    remember(kSnapType, typeRead, value, &SnapGridTab::snapTypeValue);

    const bool snapModeRead = readShort(kSnapMode, value, __LINE__);
    m_snapOnCheck->setChecked(snapModeRead && value == 1);
    remember(kSnapMode, snapModeRead, value, &SnapGridTab::snapModeValue);
    const bool gridModeRead = readShort(kGridMode, value, __LINE__);
    m_gridOnCheck->setChecked(gridModeRead && value == 1);
    remember(kGridMode, gridModeRead, value, &SnapGridTab::gridModeValue);

    readPolarDistance();

    m_snapXEdit->setEnabled(!isometric);
    m_gridXEdit->setEnabled(!isometric);
    if (isometric) {
        snapEditYChange();
        gridEditYChange();
    }

    const bool majorRead = readShort(kGridMajor, value, __LINE__);
    if (majorRead) {
        // A stored count past the box's range is shown as it is, not cut to the range.
        m_majorLineSpin->setRange(std::min(0, int(value)), std::max(100, int(value)));
        m_majorLineSpin->setValue(value);
    }
    remember(kGridMajor, majorRead, value, &SnapGridTab::gridMajorValue);
    readGridFlags();

    snapTypeChange();

    // The isometric derivation above marks the spacings changed; a page nobody has
    // touched writes them only when equal spacing is on.
    m_snapChanged = false;
    m_gridChanged = false;
}

// Snap spacing, snap style and grid spacing, in that order; true when isometric.
bool SnapGridTab::readSpacings()
{
    m_snapUnit.read = readPoint(kSnapUnit, m_snapUnit, __LINE__);

    short value = 0;
    const bool styleRead = readShort(kSnapStyle, value, __LINE__);
    const bool isometric = styleRead && value == 1;
    m_rectangularRadio->setChecked(!isometric);
    m_isometricRadio->setChecked(isometric);
    remember(kSnapStyle, styleRead, value, &SnapGridTab::snapStyleValue);
    const double shownY = isometric ? 2.0 : 1.0;

    // A spacing that could not be read is shown empty and stands for nothing: it is
    // neither checked nor written until the user types one.
    wchar_t spacingText[256] = {};
    if (m_snapUnit.read) {
        showDistance(
            m_snapXEdit, storedDistance(m_snapUnit.x), spacingText, std::size(spacingText));
        showDistance(m_snapYEdit, storedDistance(m_snapUnit.y * shownY), spacingText,
            std::size(spacingText));
    }

    m_gridUnit.read = readPoint(kGridUnit, m_gridUnit, __LINE__);
    if (m_gridUnit.read) {
        showDistance(
            m_gridXEdit, storedDistance(m_gridUnit.x), spacingText, std::size(spacingText));
        showDistance(m_gridYEdit, storedDistance(m_gridUnit.y * shownY), spacingText,
            std::size(spacingText));
    }

    m_equalSpacingCheck->setChecked(m_snapUnit.read && m_gridUnit.read
        && m_snapUnit.x == m_snapUnit.y && m_gridUnit.x == m_gridUnit.y);
    m_equalSpacingCheck->setEnabled(!isometric);
    return isometric;
}

void SnapGridTab::readPolarDistance()
{
    double polarDistance = 0.0;
    if (readReal(kPolarDistance, polarDistance, __LINE__)) {
        wchar_t polarText[1024] = {};
        showDistance(
            m_polarDistanceEdit, storedDistance(polarDistance), polarText, std::size(polarText));
    } else {
        // setText, unlike clear(), leaves no undo step back to the text it was made with.
        m_polarDistanceEdit->setText(QString());
    }
}

// The grid behaviour boxes from GRIDDISPLAY, then the dot grid boxes from GRIDSTYLE;
// a value that cannot be read leaves its boxes as they are.
void SnapGridTab::readGridFlags()
{
    short value = 0;
    const bool displayRead = readShort(kGridDisplay, value, __LINE__);
    if (displayRead) {
        m_adaptiveCheck->setChecked((value & kGridAdaptive) != 0);
        m_subdivisionCheck->setChecked((value & kGridSubdivision) != 0);
        m_subdivisionCheck->setEnabled((value & kGridAdaptive) != 0);
        m_limitsCheck->setChecked((value & kGridBeyondLimits) != 0);
        m_dynamicUcsCheck->setChecked((value & kGridFollowUcs) != 0);
    }
    remember(kGridDisplay, displayRead, value, &SnapGridTab::gridDisplayValue);

    const bool styleRead = readShort(kGridStyle, value, __LINE__);
    if (styleRead) {
        m_modelDotCheck->setChecked((value & kDotGridModel) != 0);
        m_paperDotCheck->setChecked((value & kDotGridPaper) != 0);
    }
    remember(kGridStyle, styleRead, value, &SnapGridTab::gridStyleBoxes);
}

void SnapGridTab::remember(
    const wchar_t* name, bool read, short value, short (SnapGridTab::*shown)() const)
{
    m_built.insert(QString::fromWCharArray(name),
        BuiltShort { (this->*shown)(), read ? std::optional<short>(value) : std::nullopt });
}

bool SnapGridTab::untouched(const wchar_t* name, short value) const
{
    const auto built = m_built.constFind(QString::fromWCharArray(name));
    return built != m_built.constEnd() && built->shown == value;
}

short SnapGridTab::snapStyleValue() const
{
    return m_rectangularRadio->isChecked() ? 0 : 1;
}

short SnapGridTab::snapTypeValue() const
{
    return m_polarSnapRadio->isChecked() ? 1 : 0;
}

short SnapGridTab::snapModeValue() const
{
    return m_snapOnCheck->isChecked() ? 1 : 0;
}

short SnapGridTab::gridModeValue() const
{
    return m_gridOnCheck->isChecked() ? 1 : 0;
}

short SnapGridTab::gridMajorValue() const
{
    return short(m_majorLineSpin->value());
}

short SnapGridTab::gridDisplayValue() const
{
    return bitIf(m_adaptiveCheck, kGridAdaptive) + bitIf(m_subdivisionCheck, kGridSubdivision)
        + bitIf(m_limitsCheck, kGridBeyondLimits) + bitIf(m_dynamicUcsCheck, kGridFollowUcs);
}

short SnapGridTab::gridStyleBoxes() const
{
    return bitIf(m_modelDotCheck, kDotGridModel) + bitIf(m_paperDotCheck, kDotGridPaper);
}

bool SnapGridTab::updateDwgState()
{
    m_editGuard = false;
    if (!validateValues() || !validateMajorLine())
        return false;

    const QString failure = tr("Error: Unable to set system variable: ");
    if (!writeSetting(kSnapStyle, snapStyleValue(), failure)
        || !writeSetting(kSnapType, snapTypeValue(), failure))
        return false;

    const bool equalSpacing = m_equalSpacingCheck->isChecked();
    if (!writeSpacing(kSnapUnit, m_snapUnit, m_snapXEdit, m_snapYEdit, m_snapChanged, equalSpacing,
            failure)
        || !writeSpacing(kGridUnit, m_gridUnit, m_gridXEdit, m_gridYEdit, m_gridChanged,
            equalSpacing, failure))
        return false;

    if (!writeSetting(kSnapMode, snapModeValue(), failure)
        || !writeSetting(kGridMode, gridModeValue(), failure))
        return false;
    const Distance polarDistance = currentDistance(m_polarDistanceEdit);
    if (polarDistance.known
        && !(polarDistance.asStored ? RerAvurUtils::writeBackReal : RerAvurUtils::writeReal)(
            this, kPolarDistance, polarDistance.value, failure))
        return false;
    return writeSetting(kGridMajor, gridMajorValue(), failure)
        && writeFlags(kGridDisplay, gridDisplayValue(), failure)
        && writeFlags(kGridStyle, gridStyleBoxes(), failure);
}

// Untouched, the variable gets the point as read, also where isometric style shows
// a derived X; a component nobody could read is read again and written as stored.
bool SnapGridTab::writeSpacing(const wchar_t* name, const StoredPoint& stored,
    ZuxUiNumericEdit* xField, ZuxUiNumericEdit* yField, bool changed, bool equalSpacing,
    const QString& failure)
{
    if (!changed)
        return !equalSpacing || !stored.read
            || RerAvurUtils::writeBackPoint(this, name, stored.x, stored.y, failure);

    const Distance x = currentDistance(xField);
    const Distance y = currentDistance(yField);
    if (!x.known && !y.known)
        return true;
    const double yFactor = m_rectangularRadio->isChecked() ? 1.0 : 0.5;
    StoredPoint written { x.value, y.value * yFactor, true };
    if (!x.known || !y.known) {
        StoredPoint reread;
        if (!RerAvurUtils::getPoint(name, reread.x, reread.y))
            return RerAvurUtils::reportRefusedWrite(this, name, failure);
        written.x = x.known ? written.x : reread.x;
        written.y = y.known ? written.y : reread.y;
    }
    return RerAvurUtils::writePoint(this, name, written.x, written.y, failure);
}

// Untouched, a variable is written back as read, even where the host would no longer
// take that value, and not at all when it could not be read.
bool SnapGridTab::writeSetting(const wchar_t* name, short value, const QString& failure)
{
    const BuiltShort built = m_built.value(QString::fromWCharArray(name));
    if (built.shown != value)
        return RerAvurUtils::writeShort(this, name, value, failure);
    return !built.stored || RerAvurUtils::writeBackShort(this, name, *built.stored, failure);
}

// A variable of several bits takes only the bits of the boxes the user changed, over
// the value it holds; bits without a box (GRIDSTYLE's 2) stay as stored.
bool SnapGridTab::writeFlags(const wchar_t* name, short value, const QString& failure)
{
    const BuiltShort built = m_built.value(QString::fromWCharArray(name));
    if (built.shown == value)
        return writeSetting(name, value, failure);
    return RerAvurUtils::writeChangedBits(this, name, built.shown, value, failure);
}

bool SnapGridTab::validForChange()
{
    m_editGuard = false;
    runSkippedCheck();
    if (m_pageValid)
        return true;
    m_pageValid = true;
    return false;
}

void SnapGridTab::isoCheck()
{
    const bool rectangular = m_rectangularRadio->isChecked();
    m_snapXEdit->setEnabled(rectangular);
    m_gridXEdit->setEnabled(rectangular);
    m_equalSpacingCheck->setEnabled(rectangular);
    if (rectangular) {
        setDistance(m_snapXEdit, currentDistance(m_snapYEdit));
        setDistance(m_gridXEdit, currentDistance(m_gridYEdit));
        m_snapChanged = true;
        m_gridChanged = true;
    } else {
        snapEditYChange();
        gridEditYChange();
    }
}

void SnapGridTab::snapTypeChange()
{
    const bool polar = m_polarSnapRadio->isChecked();
    m_polarDistanceLabel->setEnabled(polar);
    m_polarDistanceEdit->setEnabled(polar);
    m_rectangularRadio->setEnabled(!polar);
    m_isometricRadio->setEnabled(!polar);
    m_snapXLabel->setEnabled(!polar);
    m_snapYLabel->setEnabled(!polar);
    m_snapXEdit->setEnabled(!polar && m_rectangularRadio->isChecked());
    m_snapYEdit->setEnabled(!polar);
    m_equalSpacingCheck->setEnabled(!m_isometricRadio->isChecked());
}

void SnapGridTab::gridEditYChange()
{
    ySpacingEdited(m_gridYEdit, m_gridXEdit, m_gridChanged);
}

void SnapGridTab::snapEditYChange()
{
    ySpacingEdited(m_snapYEdit, m_snapXEdit, m_snapChanged);
}

void SnapGridTab::gridEditXChange()
{
    xSpacingEdited(m_gridXEdit, m_gridYEdit, m_gridChanged);
}

void SnapGridTab::snapEditXChange()
{
    xSpacingEdited(m_snapXEdit, m_snapYEdit, m_snapChanged);
}

void SnapGridTab::makeUniformSpacing()
{
    if (!m_equalSpacingCheck->isChecked())
        return;
    setDistance(m_snapYEdit, currentDistance(m_snapXEdit));
    setDistance(m_gridYEdit, currentDistance(m_gridXEdit));
    m_snapChanged = true;
    m_gridChanged = true;
}

void SnapGridTab::gridAdaptiveCheck()
{
    m_subdivisionCheck->setEnabled(m_adaptiveCheck->isChecked());
}

void SnapGridTab::polarSnapChange()
{
    if (!beginEditCheck(m_polarDistanceEdit))
        return;
    if (!validateEditControl(m_polarDistanceEdit)) {
        notifyError(m_polarDistanceEdit, true);
        return;
    }
    m_editGuard = false;
}

void SnapGridTab::majorLineEditChange()
{
    if (!beginEditCheck(m_majorLineSpin))
        return;
    if (validateMajorLine())
        m_editGuard = false;
}

// Sets the guard for `field`'s check; false when the slot must do nothing: the
// guard is already set, or the user is leaving without saving (a field check would
// only stand in the way of Cancel, Escape or the close control).
bool SnapGridTab::beginEditCheck(QWidget* field)
{
    if (m_editGuard || leavingWithoutSaving(field))
        return false;
    m_editGuard = true;
    return true;
}

// A click on Cancel moves the focus to it before the field's editing ends; Escape
// and the close control hide the dialog, which takes the focus from the field.
// The focus on Cancel does not yet say that Cancel is used: the skipped check runs
// once the focus leaves Cancel in an open dialog, or the page is left.
bool SnapGridTab::leavingWithoutSaving(QWidget* field)
{
    const QWidget* dialog = window();
    if (dialog->testAttribute(Qt::WA_WState_ExplicitShowHide) && dialog->isHidden())
        return true;
    auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    auto* box = button ? qobject_cast<QDialogButtonBox*>(button->parentWidget()) : nullptr;
    if (m_runningSkippedCheck || !box || box->window() != dialog
        || box->buttonRole(button) != QDialogButtonBox::RejectRole)
        return false;
    m_skippedCheck = field;
    button->installEventFilter(this);
    return true;
}

// Runs the check that a focused Cancel held back, as the field's editing ending now;
// back in the field, its editing goes on and ends as any other.
void SnapGridTab::runSkippedCheck()
{
    QWidget* field = m_skippedCheck;
    m_skippedCheck = nullptr;
    if (!field || !window()->isVisible() || field->hasFocus())
        return;
    // The focus may still be on Cancel, which is plainly not being used.
    const QScopedValueRollback<bool> running(m_runningSkippedCheck, true);
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        emit edit->editingFinished();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(field))
        emit spin->editingFinished();
}

// Return in a rejected field is answered where it is typed, and goes no further:
// the dialog's default button would otherwise apply every page with the field undone,
// or report the major line a second time.
bool SnapGridTab::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && qobject_cast<QAbstractButton*>(watched)) {
        // A Cancel that closes the dialog has hidden it by now.
        watched->removeEventFilter(this);
        runSkippedCheck();
        return false;
    }
    auto* field = qobject_cast<ZuxUiNumericEdit*>(watched);
    if ((!field && watched != m_majorLineSpin) || !isReturnPress(event)
        || !beginEditCheck(static_cast<QWidget*>(watched)))
        return ZuxUiWidget::eventFilter(watched, event);
    if (field ? validateEditControl(field) : validateMajorLine()) {
        m_editGuard = false; // the field's own Return runs its slot next
        return false;
    }
    if (field)
        notifyError(field, true);
    return true;
}

// Leaves the guard set whatever the result: the focus changes that a warning box
// or the dialog's apply cause must not run the edit slots again. Whoever goes on
// (an edit slot, restoreEditFocus, the next apply or tab change) clears it.
// A field still showing its distance is judged by that distance, not by its text:
// a stored 1e-12 shows as zero but is no zero. One nobody could read, or one still
// showing the stored value, is not the user's doing and is not checked.
bool SnapGridTab::validateEditControl(ZuxUiNumericEdit* field)
{
    m_editGuard = true;
    QString text = field->text();
    const auto shown = m_distances.constFind(field);
    if (shown != m_distances.constEnd() && shown->text == text)
        return !shown->known || shown->asStored || field->accepts(shown->value);
    if (text.isEmpty() && shown == m_distances.constEnd())
        return true;
    return field->validate(text);
}

bool SnapGridTab::notifyError(ZuxUiNumericEdit* field, bool addNote)
{
    RerAvurUtils::RerAvurMesssageBox(this, tr("Error: Invalid value. Please try again."),
        addNote ? tr("\n\nValue must be positive and nonzero") : QString());
    m_pageValid = false;
    restoreEditFocus(field);
    return false;
}

void SnapGridTab::restoreEditFocus(ZuxUiNumericEdit* field)
{
    field->undo();
    field->setFocus(Qt::OtherFocusReason);
    field->setSelection(0, -1);
    m_editGuard = false;
}

bool SnapGridTab::validateValues()
{
    m_pageValid = true;
    for (ZuxUiNumericEdit* field : { m_gridYEdit, m_gridXEdit, m_snapYEdit, m_snapXEdit }) {
        if (!validateEditControl(field))
            return notifyError(field, true);
    }
    if (!validateEditControl(m_polarDistanceEdit))
        return notifyError(m_polarDistanceEdit, false);
    return true;
}

bool SnapGridTab::validateMajorLine()
{
    const int lines = m_majorLineSpin->value();
    if (!m_majorLineSpin->text().isEmpty() && lines >= 1 && lines <= 100)
        return true;
    // A GRIDMAJOR that nobody changed is kept as stored (or not written when unread).
    if (untouched(kGridMajor, gridMajorValue()))
        return true;
    RerAvurUtils::RerAvurMesssageBox(this, tr("Please enter an integer from 1 to 100."), QString());
    m_majorLineSpin->setFocus(Qt::OtherFocusReason);
    m_editGuard = true;
    return false;
}

void SnapGridTab::xSpacingEdited(ZuxUiNumericEdit* xField, ZuxUiNumericEdit* yField, bool& changed)
{
    if (!beginEditCheck(xField))
        return;
    if (!validateEditControl(xField)) {
        notifyError(xField, true);
        return;
    }
    m_editGuard = false;
    // A field only passed through keeps its distance and changes nothing.
    if (takeTypedDistance(xField))
        changed = true;
    if (m_equalSpacingCheck->isChecked() && yField->text() != xField->text()) {
        setDistance(yField, currentDistance(xField));
        changed = true;
    }
}

void SnapGridTab::ySpacingEdited(ZuxUiNumericEdit* yField, ZuxUiNumericEdit* xField, bool& changed)
{
    if (!beginEditCheck(yField))
        return;
    if (!validateEditControl(yField)) {
        notifyError(yField, true);
        return;
    }
    const bool typed = takeTypedDistance(yField);
    convertKeepingDistance(yField);
    const Distance xBefore = currentDistance(xField);

    // The X spacing is derived from the distance the Y field stands for, never from
    // its rounded text.
    Distance t = currentDistance(yField);
    if (!m_rectangularRadio->isChecked() && t.known) {
        wchar_t derived[1024] = {};
        if (zudbRToSHighPrecision(t.value * kSqrt3, kCurrentUnit, derived) == RTNORM) {
            t = Distance { t.value * kSqrt3, Zux::StrConvert(derived), true, t.asStored };
            setDistance(xField, t);
        }
    }
    if (m_equalSpacingCheck->isChecked())
        setDistance(xField, t);
    const Distance x = currentDistance(xField);
    if (typed || x.known != xBefore.known || x.value != xBefore.value || x.text != xBefore.text)
        changed = true;
    m_editGuard = false;
}

void SnapGridTab::updateUnitTexts()
{
    for (ZuxUiNumericEdit* field :
        { m_snapXEdit, m_snapYEdit, m_gridXEdit, m_gridYEdit, m_polarDistanceEdit }) {
        const Distance distance = currentDistance(field);
        if (!distance.known)
            continue;
        wchar_t text[1024] = {};
        showDistance(field, distance, text, std::size(text));
    }
}

// The distance the field's text stands for: the one kept beside it while the text
// is the one shown with it, otherwise the text read in the current units.
SnapGridTab::Distance SnapGridTab::storedDistance(double value)
{
    return { value, QString(), true, true };
}

SnapGridTab::Distance SnapGridTab::currentDistance(const ZuxUiNumericEdit* field) const
{
    const QString text = field->text();
    const auto kept = m_distances.constFind(field);
    if (kept != m_distances.constEnd() && kept->text == text)
        return *kept;
    Distance typed { 0.0, text, false };
    typed.known = !text.isEmpty()
        && zudbDisToF(Zux::StrConvert(text).c_str(), kCurrentUnit, &typed.value) == RTNORM;
    return typed;
}

void SnapGridTab::setDistance(ZuxUiNumericEdit* field, const Distance& distance)
{
    field->setText(distance.text);
    m_distances.insert(field, distance);
}

void SnapGridTab::showDistance(
    ZuxUiNumericEdit* field, const Distance& distance, wchar_t* buffer, std::size_t size)
{
    std::fill(buffer, buffer + size, L'\0');
    zudbRToSHighPrecision(distance.value, kShownUnit, buffer, size);
    field->setText(Zux::StrConvert(buffer));
    field->convert();
    // Set once more so that no undo brings back the form before convert().
    setDistance(field, Distance { distance.value, field->text(), true, distance.asStored });
}

// True when the field holds a text of the user's: its distance is then the one the
// text denotes in the units current now, as it was typed.
bool SnapGridTab::takeTypedDistance(ZuxUiNumericEdit* field)
{
    const Distance typed = currentDistance(field);
    const auto kept = m_distances.constFind(field);
    if (kept != m_distances.constEnd() && kept->text == typed.text)
        return false;
    if (kept == m_distances.constEnd() && typed.text.isEmpty())
        return false;
    m_distances.insert(field, typed);
    return true;
}

// convert() rewrites a text only into a form of the distance that text denotes; the
// field keeps standing for its own distance under the new text.
void SnapGridTab::convertKeepingDistance(ZuxUiNumericEdit* field)
{
    const auto kept = m_distances.find(field);
    const bool standing = kept != m_distances.end() && kept->text == field->text();
    field->convert();
    if (standing)
        kept->text = field->text();
}
