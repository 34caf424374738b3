/*
 * Edits DYNMODE, DYNPROMPT and DYNINFOTIPS through four check boxes and opens three settings
 * dialogs. The constructor creates the controls, connects the buttons and then fills the boxes, in
 * that order because the later steps use the widgets. updateDlgState remembers what the boxes show
 * for a variable they cannot represent, and updateDwgState skips that variable while they still
 * show the same. The settings dialogs work apart from this: each is written as soon as it is
 * accepted, without waiting for the page's own updateDwgState.
 */
#include "DynamicInputTab.h"

#include "DimensionInputDialog.h"
#include "DynamicInputVars.h"
#include "DynamicPreview.h"
#include "PointerInputDialog.h"
#include "RerAvurUtils.h"
#include "TooltipAppearanceDialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <ZuxUiControls.h>
#include <ZuxUiCueTip.h>
#include <ZuxUiDialog.h>

#include <cstdlib>

namespace {

const wchar_t kSource[] = L"RerAvur/Source/DynamicInputTab";

// DYNMODE: bit 1 pointer input, bit 2 dimension input; a negative value is off
// for now but remembers which parts to switch on.
const int kPointerInput = 1;
const int kDimensionInput = 2;

// Written only after OK; its Cancel and its failures leave nothing to do here.
template <class Dialog> void runSettings(DynamicInputTab* page)
{
    // Built anew for each click and destroyed on return, so DimensionInputDialog reads its
    // variables again each time it opens.
    Dialog dialog(page);
    if (dialog.exec() == QDialog::Accepted)
        dialog.updateDwgState();
}

} // namespace

DynamicInputTab::DynamicInputTab(ZuxUiDialog* parent)
    : ZuxUiWidget(parent)
{
    setWhatsThis(QStringLiteral("DraftingSettingsDialog_DynamicInputTab"));
    createAndLayoutControls();
    connectAllControls();
    updateDlgState();
}

// A deleted widget leaves its parent's child list, so the base destructor does not delete these a
// second time. It takes care of the remaining children, such as m_hint.
DynamicInputTab::~DynamicInputTab()
{
    delete m_pointerInput;
    delete m_dimensionInput;
    delete m_dynamicPrompts;
    delete m_pointerSettings;
    delete m_dimensionSettings;
    delete m_tooltipAppearance;
    delete m_additionalTips;
}

void DynamicInputTab::createAndLayoutControls()
{
    auto* pointerButtons = new QDialogButtonBox(Qt::Horizontal, this);
    auto* dimensionButtons = new QDialogButtonBox(Qt::Horizontal, this);
    auto* appearanceButtons = new QDialogButtonBox(Qt::Horizontal, this);
    m_pointerInput = new ZuxUiCheckBox(tr("Enable &Pointer Input"), this);
    m_dimensionInput = new ZuxUiCheckBox(tr("Enable &Dimension Input where possible"), this);
    auto* pointerGroup = new QGroupBox(tr("Pointer Input"), this);
    auto* dimensionGroup = new QGroupBox(tr("Dimension Input"), this);
    auto* promptGroup = new QGroupBox(tr("Dynamic Prompts"), this);
    auto* pointerPicture = new DynamicPreview(this);
    auto* dimensionPicture = new DynamicPreview(this);
    auto* promptPicture = new DynamicPreview(this);
    createBitmaps(pointerPicture, dimensionPicture, promptPicture);

    m_pointerSettings = pointerButtons->addButton(tr("&Settings..."), QDialogButtonBox::ActionRole);
    // The mnemonic is on another letter than in the pointer button's text, so that each button has
    // its own shortcut on the page.
    m_dimensionSettings
        = dimensionButtons->addButton(tr("S&ettings..."), QDialogButtonBox::ActionRole);
    // Both read "Settings": a screen reader says whose.
    m_pointerSettings->setAccessibleName(tr("Pointer Input Settings"));
    m_dimensionSettings->setAccessibleName(tr("Dimension Input Settings"));
    m_tooltipAppearance = appearanceButtons->addButton(
        tr("Drafting Tooltip &Appearance..."), QDialogButtonBox::ActionRole);

    m_dynamicPrompts
        = new ZuxUiCheckBox(tr("Show &command prompting and input near crosshairs"), this);
    m_hint = new ZuxUiCueTip(
        tr("In a dynamic prompt, press the Down Arrow key to access options."), this);
    m_additionalTips = new ZuxUiCheckBox(tr("Show additional tips with command prompting"), this);
    // The width is the one the tip has now, before the page layout exists.
    m_hint->setTrackingSize(QSize(m_hint->width(), 20));

    auto* row1 = rowOf(m_pointerInput, m_dimensionInput);

    pointerGroup->setLayout(columnOf({ pointerPicture, pointerButtons }));
    dimensionGroup->setLayout(columnOf({ dimensionPicture, dimensionButtons }));
    auto* row2 = rowOf(pointerGroup, dimensionGroup);

    auto* promptLayout = new QHBoxLayout;
    promptLayout->addLayout(columnOf({ promptPicture }));
    promptLayout->addLayout(columnOf({ m_dynamicPrompts, m_hint, m_additionalTips }));
    promptGroup->setLayout(promptLayout);
    auto* row3 = new QHBoxLayout;
    row3->addWidget(promptGroup);

    // The button has not been laid out yet: its height is the one Qt gives any new
    // child widget, and the page's height follows from it.
    auto* row4 = new QHBoxLayout;
    row4->addWidget(appearanceButtons, 0, Qt::AlignTop);
    row4->addItem(spacer(10, 4 * m_pointerSettings->height()));

    auto* pageLayout = new QVBoxLayout;
    pageLayout->addLayout(row1);
    pageLayout->addLayout(row2);
    pageLayout->addLayout(row3);
    pageLayout->addLayout(row4);
    setLayout(pageLayout);
}

// setImage returns the picture's size without decoding it, and fixing that size makes the layout
// reserve the right room before the first paint. A picture that cannot be read gets 0 by 0 and
// takes up none.
void DynamicInputTab::createBitmaps(
    DynamicPreview* pointer, DynamicPreview* dimension, DynamicPreview* prompt)
{
    pointer->setFixedSize(pointer->setImage(QStringLiteral(":/pointerinput.bmp")));
    dimension->setFixedSize(dimension->setImage(QStringLiteral(":/diminput.bmp")));
    prompt->setFixedSize(prompt->setImage(QStringLiteral(":/dynprompt.bmp")));
}

void DynamicInputTab::connectAllControls()
{
    connect(m_pointerSettings, &QPushButton::clicked, this, &DynamicInputTab::onPointerSettings);
    connect(
        m_dimensionSettings, &QPushButton::clicked, this, &DynamicInputTab::onDimensionSettings);
    connect(m_tooltipAppearance, &QPushButton::clicked, this, &DynamicInputTab::onDynamicSettings);
}

void DynamicInputTab::updateDlgState()
{
    short mode = 0;
    // Without DYNMODE the other two variables are not read either. The boxes stay as they are, and
    // their present state is remembered for all three, so each variable is written only after its
    // own boxes change.
    if (!DynamicInput::readShort(L"DYNMODE", mode, kSource, __LINE__)) {
        m_unshownMode = shownMode();
        m_unshownPrompts = m_dynamicPrompts->isChecked();
        m_unshownTips = m_additionalTips->isChecked();
        return;
    }
    // The sign is dropped: -3 ticks both boxes, just like 3. The result is an int, so even the
    // lowest short has a magnitude.
    const int magnitude = std::abs(mode);

    short prompt = 0;
    const bool promptsRead = DynamicInput::readShort(L"DYNPROMPT", prompt, kSource, __LINE__);
    const bool prompts = promptsRead && std::abs(prompt) == 1;
    short tip = 0;
    const bool tipsRead = DynamicInput::readShort(L"DYNINFOTIPS", tip, kSource, __LINE__);
    const bool tips = tipsRead && tip != 0;

    m_pointerInput->setChecked(magnitude == 1 || magnitude == 3);
    m_dimensionInput->setChecked(magnitude == 2 || magnitude == 3);
    m_dynamicPrompts->setChecked(prompts);
    m_additionalTips->setChecked(tips);
    // A value the boxes cannot show stays as stored while they are left alone; DYNMODE
    // -3 to 3 and DYNPROMPT -1 they show, as the write compares them.
    if (magnitude > 3)
        m_unshownMode = shownMode();
    // A stored 2 leaves the box unticked and remembers false; 0, 1 and -1 need no such note.
    if (!promptsRead || (prompt != 0 && !prompts))
        m_unshownPrompts = prompts;
    // A stored 2 ticks the box as 1 would, and stays 2 as long as the box is ticked on writing.
    if (!tipsRead || (tip != 0 && tip != 1))
        m_unshownTips = tips;
}

// Gives 0 to 3 and never a negative value; both boxes ticked give 3.
short DynamicInputTab::shownMode() const
{
    return short((m_pointerInput->isChecked() ? kPointerInput : 0)
        | (m_dimensionInput->isChecked() ? kDimensionInput : 0));
}

// Handles the variables in turn. A failed read ends the work at once, leaving the later variables
// untouched, while a failed write only turns the result to false and goes on.
bool DynamicInputTab::updateDwgState()
{
    bool result = true;

    short value = 0;
    const short mode = shownMode();
    // An empty optional differs from every value, so a variable that was shown as stored always
    // gets to the comparison below.
    if (m_unshownMode != mode) {
        if (!DynamicInput::readShort(L"DYNMODE", value, kSource, __LINE__))
            return false;
        // Compared with what is stored now, by magnitude: -3 with both boxes ticked is left
        // negative. Unticking dimension input makes it 1 against 3, and the 1 written also drops
        // the minus sign.
        if (mode != std::abs(value)
            && !DynamicInput::writeShort(L"DYNMODE", mode, kSource, __LINE__))
            result = false;
    }

    const bool prompts = m_dynamicPrompts->isChecked();
    if (m_unshownPrompts != prompts) {
        if (!DynamicInput::readShort(L"DYNPROMPT", value, kSource, __LINE__))
            return false;
        // A stored -1 counts as ticked and is not replaced by 1.
        if ((std::abs(value) == 1) != prompts
            && !DynamicInput::writeShort(L"DYNPROMPT", short(prompts ? 1 : 0), kSource, __LINE__))
            result = false;
    }

    const short tips = m_additionalTips->isChecked() ? 1 : 0;
    // Returns the result so far, since a failed write above must still be reported.
    if (m_unshownTips == (tips != 0))
        return result;
    if (!DynamicInput::readShort(L"DYNINFOTIPS", value, kSource, __LINE__))
        return false;
    // Compared exactly, not as on or off: unticking the box over a stored 2 writes 0.
    if (value != tips && !DynamicInput::writeShort(L"DYNINFOTIPS", tips, kSource, __LINE__))
        result = false;

    return result;
}

void DynamicInputTab::onPointerSettings()
{
    runSettings<PointerInputDialog>(this);
}

void DynamicInputTab::onDimensionSettings()
{
    runSettings<DimensionInputDialog>(this);
}

void DynamicInputTab::onDynamicSettings()
{
    runSettings<TooltipAppearanceDialog>(this);
}
