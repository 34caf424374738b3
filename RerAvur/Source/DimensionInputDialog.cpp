/*
 * Shows and stores how many dimension input fields appear during grip-stretching, and which ones.
 * The constructor builds the controls, connects them, fills them from DYNDIVIS and DYNDIGRIP and
 * then fixes the size; the later steps all need the controls the first one makes. A click on a
 * radio button only enables or disables the field boxes. Nothing is stored until updateDwgState
 * runs: it compares the controls with the stored values and leaves alone what they could not show
 * when they were filled.
 */
#include "DimensionInputDialog.h"

#include "DynamicInputVars.h"
#include "RerAvurUtils.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <ZuxUiControls.h>
#include <ZuxUiCueTip.h>
#include <ZuxUiWidget.h>
#include <zuedapi.h>

#include <iterator>

namespace {

const wchar_t kSource[] = L"RerAvur/Source/DimensionInputDialog";

// Entry i is the text of box i, whose bit is gripBit(i), so the order here is the bit order of
// DYNDIGRIP. The macro only marks the texts; tr() looks them up later, and the context must stay
// the class name for it to find them.
const char* const kGripTexts[] = {
    QT_TRANSLATE_NOOP("DimensionInputDialog", "&Resulting Dimension"),
    QT_TRANSLATE_NOOP("DimensionInputDialog", "&Length Change"),
    QT_TRANSLATE_NOOP("DimensionInputDialog", "&Absolute Angle"),
    QT_TRANSLATE_NOOP("DimensionInputDialog", "Angle &Change"),
    QT_TRANSLATE_NOOP("DimensionInputDialog", "Arc Ra&dius"),
};

// Index 0 gives 0x01 and index 4 gives 0x10.
int gripBit(int index)
{
    return 1 << index;
}

} // namespace

DimensionInputDialog::DimensionInputDialog(ZuxUiWidget*)
    : ZuxUiDialog(nullptr)
{
    // Stands in the constructor because kGripCount is private to the class. A table longer or
    // shorter than the box array stops the build.
    static_assert(std::size(kGripTexts) == kGripCount);
    setModal(true);
    setSizeGripEnabled(false);
    setWindowTitle(tr("Dimension Input Settings"));
    createAndLayoutControls();
    connectAllControls();
    updateDlgState();
    setFixedSize(sizeHint());
}

void DimensionInputDialog::createAndLayoutControls()
{
    auto* frame = new QGroupBox(tr("Visibility"), this);
    auto* label = new ZuxUiLabel(tr("When grip-stretching:"), this);
    m_oneField = new ZuxUiRadioButton(tr("Show only &1 dimension input field at a time"), this);
    m_twoFields = new ZuxUiRadioButton(tr("Show &2 dimension input fields at a time"), this);
    m_allFields = new ZuxUiRadioButton(
        tr("Show the &following dimension input fields simultaneously:"), this);
    for (int i = 0; i < kGripCount; ++i)
        m_gripBoxes[i] = new ZuxUiCheckBox(tr(kGripTexts[i]), this);
    m_cueTip = new ZuxUiCueTip(tr("Press TAB to switch dimension field."), this);

    auto* buttonBox = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, Qt::Horizontal,
        this);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &DimensionInputDialog::doHelp);
    setUpButtonBox(buttonBox, this, tr("OK"), tr("Cancel"), tr("Help"));

    auto* radioColumn = new QVBoxLayout;
    radioColumn->addWidget(label);
    radioColumn->addWidget(m_oneField);
    radioColumn->addWidget(m_twoFields);
    radioColumn->addWidget(m_allFields);
    auto* radioRow = new QHBoxLayout;
    radioRow->addLayout(radioColumn);

    auto* leftChecks = new QVBoxLayout;
    // The split into three and two is fixed: with a larger kGripCount the added boxes would be in
    // neither column.
    for (int i = 0; i < 3; ++i)
        leftChecks->addWidget(m_gripBoxes[i]);
    auto* rightChecks = new QVBoxLayout;
    rightChecks->addWidget(m_gripBoxes[3]);
    rightChecks->addWidget(m_gripBoxes[4]);
    // Taken before any layout has sized the box.
    rightChecks->addItem(spacer(10, m_gripBoxes[3]->height()));
    auto* checkRow = new QHBoxLayout;
    checkRow->addLayout(leftChecks);
    checkRow->addLayout(rightChecks);

    auto* hintRow = new QHBoxLayout;
    hintRow->addWidget(m_cueTip);

    auto* frameLayout = new QVBoxLayout;
    frameLayout->addLayout(radioRow);
    frameLayout->addLayout(checkRow);
    frameLayout->addLayout(hintRow);
    frame->setLayout(frameLayout);

    auto* layout = new QVBoxLayout;
    layout->addWidget(frame);
    layout->addWidget(buttonBox);
    setLayout(layout);
}

void DimensionInputDialog::connectAllControls()
{
    // setChecked() does not send clicked, so these slots do not run while updateDlgState fills the
    // controls; it sets the enabled state of the boxes itself.
    connect(m_oneField, &QAbstractButton::clicked, this, &DimensionInputDialog::onDim1);
    connect(m_twoFields, &QAbstractButton::clicked, this, &DimensionInputDialog::onDim2);
    connect(m_allFields, &QAbstractButton::clicked, this, &DimensionInputDialog::onAllDims);
}

void DimensionInputDialog::updateCheckboxes(bool enabled)
{
    for (ZuxUiCheckBox* box : m_gripBoxes)
        box->setEnabled(enabled);
}

void DimensionInputDialog::onDim1()
{
    updateCheckboxes(false);
}

void DimensionInputDialog::onDim2()
{
    updateCheckboxes(false);
}

void DimensionInputDialog::onAllDims()
{
    updateCheckboxes(true);
}

void DimensionInputDialog::updateDlgState()
{
    // These values stand when a read fails: two fields at a time, and no grip box ticked.
    m_oneFieldRead = false;
    m_twoFieldsRead = true;
    m_allFieldsRead = false;
    for (bool& grip : m_gripsRead)
        grip = false;

    short visibility = 0;
    const bool visibilityRead
        = DynamicInput::readShort(L"DYNDIVIS", visibility, kSource, __LINE__);
    if (visibilityRead) {
        m_oneFieldRead = visibility == 0;
        m_twoFieldsRead = visibility == 1;
        m_allFieldsRead = visibility == 2;
    }
    short grips = 0;
    const bool gripsRead = DynamicInput::readShort(L"DYNDIGRIP", grips, kSource, __LINE__);
    if (gripsRead) {
        // Each nonzero bit turns into true: 21 is 0x15 and ticks boxes 0, 2 and 4.
        for (int i = 0; i < kGripCount; ++i)
            m_gripsRead[i] = grips & gripBit(i);
    }

    for (int i = 0; i < kGripCount; ++i)
        m_gripBoxes[i]->setChecked(m_gripsRead[i]);
    updateCheckboxes(m_allFieldsRead);
    // A value other than 0 to 2 selects the third choice with its boxes disabled.
    (m_oneFieldRead ? m_oneField : m_twoFieldsRead ? m_twoFields : m_allFields)->setChecked(true);
    // Must follow the setChecked calls, since the value is taken from the controls. A stored 5
    // selects the third choice, which gives 2, so 2 is remembered; a failed read remembers 1.
    m_unshownVisibility = DynamicInput::unshown(visibilityRead, visibility, visibilityValue());
    // A stored 37 (0x25) ticks boxes 0 and 2, which give 5. While they still give 5 the variable
    // keeps its 37; ticking box 1 as well stores 7.
    m_unshownGrips = DynamicInput::unshown(gripsRead, grips, gripsValue());
}

short DimensionInputDialog::visibilityValue() const
{
    return m_oneField->isChecked() ? 0
        : m_twoFields->isChecked() ? 1
        : m_allFields->isChecked() ? 2
                                   : 0;
}

// Disabled boxes count as well; bits beyond the five are dropped.
short DimensionInputDialog::gripsValue() const
{
    int grips = 0;
    for (int i = 0; i < kGripCount; ++i) {
        if (m_gripBoxes[i]->isChecked())
            grips |= gripBit(i);
    }
    return short(grips);
}

// Each read and its write are reported at lines of their own.
bool DimensionInputDialog::updateDwgState()
{
    DynamicInput::writeShortIfChanged(L"DYNDIVIS", visibilityValue(), m_unshownVisibility,
        kSource,
        __LINE__,
        __LINE__);
    // Runs whatever became of DYNDIVIS, and for each of the three choices, so the ticks are kept
    // even while their boxes are disabled.
    DynamicInput::writeShortIfChanged(L"DYNDIGRIP", gripsValue(), m_unshownGrips, kSource,
        __LINE__,
        __LINE__);
    // Failures went to the assertion log; the page asks for no result.
    return true;
}

void DimensionInputDialog::doHelp()
{
    zuedHelp(nullptr, L"DimensionInputSettingsDialog", 0);
}
