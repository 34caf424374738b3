/*
 * Shows three pointer input variables as radio buttons and turns the selection back into values
 * when the settings are stored. updateDlgState checks the buttons first and then keeps, for each
 * variable, what DynamicInput::unshown returns; updateDwgState passes that on with the value the
 * buttons give now, so that confirming the dialog unchanged does not replace a setting the buttons
 * could not show. Both directions use the same three value methods, which keeps the two states
 * comparable.
 */
#include "PointerInputDialog.h"

#include "DynamicInputVars.h"
#include "RerAvurUtils.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include <ZuxUiControls.h>
#include <ZuxUiWidget.h>
#include <zuedapi.h>

namespace {

const wchar_t kSource[] = L"RerAvur/Source/PointerInputDialog";

// A QButtonGroup is exclusive by default and replaces the exclusion among siblings. Without it the
// four format buttons, which share a parent, would form one set, and choosing Relative would clear
// Polar. The group belongs to `parent`, so callers may ignore the result.
QButtonGroup* exclusivePair(QAbstractButton* first, QAbstractButton* second, QObject* parent)
{
    auto* group = new QButtonGroup(parent);
    group->addButton(first);
    group->addButton(second);
    return group;
}

} // namespace

PointerInputDialog::PointerInputDialog(ZuxUiWidget* parent)
    : ZuxUiDialog(parent)
{
    setModal(true);
    setSizeGripEnabled(false);
    setWindowTitle(tr("Pointer Input Settings"));
    createAndLayoutControls();
    updateDlgState();
    // Last, because the size hint comes from the layout that createAndLayoutControls installs.
    setFixedSize(sizeHint());
}

void PointerInputDialog::createAndLayoutControls()
{
    auto* buttonBox = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, Qt::Horizontal,
        this);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &PointerInputDialog::doHelp);
    setUpButtonBox(buttonBox, this, tr("OK"), tr("Cancel"), tr("Help"));

    auto* formatFrame = new QGroupBox(tr("Format"), this);
    auto* visibilityFrame = new QGroupBox(tr("Visibility"), this);
    auto* formatLabel = new ZuxUiLabel(tr("For second or next points, default to:"), this);
    auto* visibilityLabel = new ZuxUiLabel(tr("Show coordinate tooltips:"), this);
    m_polar = new ZuxUiRadioButton(tr("Polar format"), this);
    m_cartesian = new ZuxUiRadioButton(tr("Cartesian format"), this);
    m_relative = new ZuxUiRadioButton(tr("Relative coordinates"), this);
    m_absolute = new ZuxUiRadioButton(tr("Absolute coordinates"), this);
    m_whenTyping = new ZuxUiRadioButton(tr("As soon as I type coordinate data"), this);
    m_whenAsked = new ZuxUiRadioButton(tr("When a command asks for a point"), this);
    m_always = new ZuxUiRadioButton(tr("Always - even when not in a command"), this);

    // Two independent pairs in one frame; the visibility buttons exclude each other
    // as siblings in theirs.
    exclusivePair(m_polar, m_cartesian, this);
    exclusivePair(m_relative, m_absolute, this);

    auto* formatLayout = new QVBoxLayout;
    formatLayout->addWidget(formatLabel);
    formatLayout->addWidget(m_polar);
    formatLayout->addWidget(m_cartesian);
    // Taken before any layout has sized the button.
    formatLayout->addItem(spacer(10, m_polar->height()));
    formatLayout->addWidget(m_relative);
    formatLayout->addWidget(m_absolute);
    formatFrame->setLayout(formatLayout);

    auto* visibilityLayout = new QVBoxLayout;
    visibilityLayout->addWidget(visibilityLabel);
    visibilityLayout->addWidget(m_whenTyping);
    visibilityLayout->addWidget(m_whenAsked);
    visibilityLayout->addWidget(m_always);
    // Moves the three buttons from the dialog to this frame. That common parent is what makes them
    // one exclusive set, apart from the format buttons.
    visibilityFrame->setLayout(visibilityLayout);

    auto* layout = new QVBoxLayout;
    layout->addWidget(formatFrame);
    layout->addWidget(visibilityFrame);
    layout->addWidget(buttonBox);
    setLayout(layout);
}

void PointerInputDialog::updateDlgState()
{
    // Shared by the three reads, so it describes a variable only while `read` is true; after a
    // failed read the buttons are left as they are.
    short value = 0;
    bool read = DynamicInput::readShort(L"DYNPIFORMAT", value, kSource, __LINE__);
    if (read)
        (value <= 0 ? m_polar : m_cartesian)->setChecked(true);
    // Has to follow the selection, since formatValue reads the buttons. A DYNPIFORMAT of 5 checks
    // Cartesian, for which formatValue gives 1, and unshown receives both numbers.
    m_unshownFormat = DynamicInput::unshown(read, value, formatValue());
    read = DynamicInput::readShort(L"DYNPICOORDS", value, kSource, __LINE__);
    if (read)
        (value <= 0 ? m_relative : m_absolute)->setChecked(true);
    m_unshownCoordinates = DynamicInput::unshown(read, value, coordinatesValue());
    read = DynamicInput::readShort(L"DYNPIVIS", value, kSource, __LINE__);
    if (read) {
        // Any other value leaves none of the three selected.
        m_whenTyping->setChecked(value <= 0);
        m_whenAsked->setChecked(value == 1);
        m_always->setChecked(value == 2);
    }
    // A DYNPIVIS of 7 checks no button and -1 checks the first; visibilityValue gives 0 for both.
    m_unshownVisibility = DynamicInput::unshown(read, value, visibilityValue());
}

// No selection counts as Cartesian: in a new dialog whose read failed, neither button is checked
// and the result is 1.
short PointerInputDialog::formatValue() const
{
    return m_polar->isChecked() ? 0 : 1;
}

short PointerInputDialog::coordinatesValue() const
{
    return m_relative->isChecked() ? 0 : 1;
}

short PointerInputDialog::visibilityValue() const
{
    return m_whenAsked->isChecked() ? 1 : m_always->isChecked() ? 2 : 0;
}

// Each read and its write are reported at lines of their own.
bool PointerInputDialog::updateDwgState()
{
    // The three writes are independent: a failure in one does not keep the next from being tried.
    // Keep the two __LINE__ arguments on separate source lines, as on one line they would expand
    // to the same number.
    DynamicInput::writeShortIfChanged(L"DYNPIFORMAT", formatValue(), m_unshownFormat, kSource,
        __LINE__,
        __LINE__);
    DynamicInput::writeShortIfChanged(L"DYNPICOORDS", coordinatesValue(), m_unshownCoordinates,
        kSource,
        __LINE__,
        __LINE__);
    DynamicInput::writeShortIfChanged(L"DYNPIVIS", visibilityValue(), m_unshownVisibility, kSource,
        __LINE__,
        __LINE__);
    // Failures went to the assertion log; the page asks for no result.
    return true;
}

void PointerInputDialog::doHelp()
{
    zuedHelp(nullptr, L"PointerInputSettingsDialog", 0);
}
