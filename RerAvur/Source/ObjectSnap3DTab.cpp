/*
 * Shows the bits of 3DOSMODE as check boxes and writes them back. One table ties each mode's text,
 * bit and marker together, and its index is shared by the arrays of boxes and markers. The
 * constructor builds the page, connects the two buttons and reads the variable; Select All and
 * Clear All then change only the boxes. updateDwgState merges the boxes into a freshly read value,
 * or, when the first read failed, passes on only what has changed since.
 */
#include "ObjectSnap3DTab.h"

#include "MarkerView.h"
#include "ObjectSnapTab.h"
#include "RerAvurUtils.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <ZuxUiControls.h>
#include <ZuxUiCueTip.h>
#include <ZuxUiDialog.h>

#include <iterator>

namespace {

const wchar_t kSource[] = L"RerAvur/Source/ObjectSnap3DTab";

// One row for each mode box; `marker` is the kind handed to MarkerView and does not follow the
// order of the bits.
struct SnapMode {
    const char* text;
    int bit; // of 3DOSMODE
    int marker;
};

// The order of the rows is the order on the page. Each bit stands in its own row, so moving a row
// does not change what is stored.
const SnapMode kModes[] = {
    { QT_TRANSLATE_NOOP("ObjectSnap3DTab", "&Vertex"), 0x0002, 15 },
    { QT_TRANSLATE_NOOP("ObjectSnap3DTab", "&Midpoint on edge"), 0x0004, 17 },
    { QT_TRANSLATE_NOOP("ObjectSnap3DTab", "&Center of face"), 0x0008, 18 },
    { QT_TRANSLATE_NOOP("ObjectSnap3DTab", "&Knot"), 0x0010, 16 },
    { QT_TRANSLATE_NOOP("ObjectSnap3DTab", "&Perpendicular"), 0x0020, 19 },
    { QT_TRANSLATE_NOOP("ObjectSnap3DTab", "&Nearest to face"), 0x0040, 20 },
};

// Set when 3D object snap is off.
const short kSnapOffBit = 0x0001;

const int kSpacerHeight = 100;

} // namespace

ObjectSnap3DTab::ObjectSnap3DTab(ZuxUiDialog* parent)
    : ZuxUiWidget(parent)
{
    // Keeps the table as long as the arrays of boxes and markers, which are indexed along with it.
    static_assert(std::size(kModes) == kModeCount);
    setWhatsThis(QStringLiteral("DraftingSettingsDialog_3DObjectSnapTab"));
    createAndLayoutControls();
    connectAllControls();
    updateDlgState();
}

// Deletes the mode boxes, the markers and the master box; the other child widgets are left to the
// base destructor.
ObjectSnap3DTab::~ObjectSnap3DTab()
{
    cleanupMarkers();
    delete m_onBox;
}

void ObjectSnap3DTab::createAndLayoutControls()
{
    m_onBox = new ZuxUiCheckBox(tr("3D Object Snap &On"), this);

    auto* buttonBox = new QDialogButtonBox(Qt::Vertical, this);
    m_selectAllButton = buttonBox->addButton(tr("Select All"), QDialogButtonBox::ActionRole);
    m_clearAllButton = buttonBox->addButton(tr("Clear All"), QDialogButtonBox::ActionRole);

    auto* modesFrame = new QGroupBox(tr("Object Snap modes"), this);
    for (int i = 0; i < kModeCount; ++i)
        m_modeBoxes[i] = new ZuxUiCheckBox(tr(kModes[i].text), this);

    // Has to come after the mode boxes and before their rows: a marker takes its side from its
    // box, and the rows below need both.
    createAllMarkers();
    m_cueTip = new ZuxUiCueTip(tr("Because 3D object snaps can slow performance, it is "
                                  "recommended that you select only the ones you need."),
        this);

    auto* topRow = new QHBoxLayout;
    topRow->addWidget(m_onBox);

    auto* modeColumn = new QVBoxLayout;
    for (int i = 0; i < kModeCount; ++i)
        modeColumn->addLayout(createMarkerLayout(m_modeBoxes[i], m_markers[i]));
    // Sizes taken before any layout has run, as the kit made the widgets.
    auto* spacerColumn = new QVBoxLayout;
    spacerColumn->addItem(spacer(m_modeBoxes[0]->width(), kSpacerHeight));
    auto* buttonColumn = new QVBoxLayout;
    buttonColumn->addWidget(buttonBox, 0, Qt::AlignTop);

    auto* modesLayout = new QHBoxLayout;
    modesLayout->addLayout(modeColumn);
    modesLayout->addLayout(spacerColumn);
    modesLayout->addLayout(buttonColumn);
    modesFrame->setLayout(modesLayout);

    auto* frameRow = new QHBoxLayout;
    frameRow->addWidget(modesFrame);
    auto* hintRow = new QHBoxLayout;
    hintRow->addWidget(m_cueTip);
    auto* bottomBox = new QVBoxLayout;
    bottomBox->addItem(spacer(0, modesFrame->height()));

    auto* pageLayout = new QVBoxLayout;
    pageLayout->addLayout(topRow);
    pageLayout->addLayout(frameRow);
    pageLayout->addLayout(hintRow);
    pageLayout->addLayout(bottomBox);
    setLayout(pageLayout);

    drawMarkers();
}

void ObjectSnap3DTab::createAllMarkers()
{
    for (int i = 0; i < kModeCount; ++i)
        m_markers[i] = new MarkerView(m_modeBoxes[i], kModes[i].marker);
}

QHBoxLayout* ObjectSnap3DTab::createMarkerLayout(ZuxUiCheckBox* checkBox, MarkerView* marker)
{
    return ObjectSnapTab::createMarkerLayout(checkBox, marker);
}

void ObjectSnap3DTab::connectAllControls()
{
    connect(m_clearAllButton, &QPushButton::clicked, this, &ObjectSnap3DTab::clearAll);
    connect(m_selectAllButton, &QPushButton::clicked, this, &ObjectSnap3DTab::selectAll);
}

// update() only schedules a repaint, so the markers are painted once control is back in the event
// loop.
void ObjectSnap3DTab::drawMarkers()
{
    for (MarkerView* marker : m_markers)
        marker->update();
}

void ObjectSnap3DTab::updateDlgState()
{
    // A value that cannot be read leaves every box cleared and is reported once.
    short mode = 0;
    const bool modeRead = RerAvurUtils::getShortReported(L"3DOSMODE", mode, kSource, __LINE__);
    // Clears the mode boxes only; the master box is set further down, and only when the read
    // succeeded.
    clearAll();
    if (!modeRead) {
        // Starts from 0, so bits without a box are 0 here and again in updateDwgState, and do not
        // count as changed. With the master box unticked, the value includes kSnapOffBit.
        m_unreadModes = withShownModes(0);
        return;
    }
    // The bit means off and the box means on, hence the negation. A value of 0x000B leaves this
    // box unticked and ticks Vertex and Center of face; 0x000A ticks all three.
    m_onBox->setChecked(!(mode & kSnapOffBit));
    for (int i = 0; i < kModeCount; ++i)
        m_modeBoxes[i]->setChecked(mode & kModes[i].bit);
}

bool ObjectSnap3DTab::updateDwgState()
{
    const QString failure = tr("Error: Unable to set system variable: ");

    // Bits the page does not show are written back as read, like those of OSMODE.
    short mode = 0;
    // In the second branch the order matters: readForWrite fills `mode` before
    // withShownModes(mode) is evaluated, and when it fails nothing is written. In the first branch
    // both values come from the boxes, as they were after the failed read and as they are now.
    if (m_unreadModes
            ? !RerAvurUtils::writeChangedBits(
                this, L"3DOSMODE", *m_unreadModes, withShownModes(0), failure)
            : (!RerAvurUtils::readForWrite(this, L"3DOSMODE", mode, failure)
                || !RerAvurUtils::writeShortOver(
                    this, L"3DOSMODE", withShownModes(mode), mode, failure)))
        return false;
    drawMarkers();
    return true;
}

// Puts the boxes' state into `mode` and leaves the other bits alone. With the master box ticked,
// 0x0081 becomes 0x0080: that bit belongs to no box and passes through.
short ObjectSnap3DTab::withShownModes(short mode) const
{
    mode = m_onBox->isChecked() ? short(mode & ~kSnapOffBit) : short(mode | kSnapOffBit);
    for (int i = 0; i < kModeCount; ++i)
        setOSModeBitCode(m_modeBoxes[i], kModes[i].bit, &mode);
    return mode;
}

void ObjectSnap3DTab::setOSModeBitCode(ZuxUiCheckBox* checkBox, int bit, short* mode)
{
    ObjectSnapTab::setOSModeBitCode(checkBox, bit, mode);
}

// The master switch is not among these boxes, so Select All does not turn 3D object snap on and
// Clear All does not turn it off.
void ObjectSnap3DTab::setModeBoxes(bool checked)
{
    for (ZuxUiCheckBox* box : m_modeBoxes)
        box->setChecked(checked);
}

void ObjectSnap3DTab::clearAll()
{
    setModeBoxes(false);
}

void ObjectSnap3DTab::selectAll()
{
    setModeBoxes(true);
}

// Takes the mode boxes along with their markers, so neither array may be used afterwards.
void ObjectSnap3DTab::cleanupMarkers()
{
    ObjectSnapTab::deleteEach(m_modeBoxes);
    ObjectSnapTab::deleteEach(m_markers);
}
