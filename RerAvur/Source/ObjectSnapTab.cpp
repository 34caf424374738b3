/*
 * Shows each snap mode as a check box beside its glyph and writes back only the bits the page
 * owns. The constructor builds the controls, connects the two buttons and loads the values, in
 * that order, because the later steps use pointers the first one sets. kModes ties a box to its
 * bit and glyph, and its row index also serves m_modeBoxes and m_markers. When the settings are
 * stored, the boxes are merged into a freshly read value; an OSMODE that could not be read is
 * handled from a snapshot of the boxes instead.
 */
#include "ObjectSnapTab.h"

#include "MarkerView.h"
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

const wchar_t kSource[] = L"RerAvur/Source/ObjectSnapTab";

struct SnapMode {
    const char* text;
    int bit; // of OSMODE
    // Handed to MarkerView; in kModes it equals the row's own index.
    int marker;
};

// In member order: the left column holds the first seven rows, the right the rest.
const SnapMode kModes[] = {
    { QT_TRANSLATE_NOOP("ObjectSnapTab", "&Endpoint"), 0x0001, 0 },
    { QT_TRANSLATE_NOOP("ObjectSnapTab", "&Midpoint"), 0x0002, 1 },
    { QT_TRANSLATE_NOOP("ObjectSnapTab", "&Center"), 0x0004, 2 },
    { QT_TRANSLATE_NOOP("ObjectSnapTab", "No&de"), 0x0008, 3 },
    { QT_TRANSLATE_NOOP("ObjectSnapTab", "&Quadrant"), 0x0010, 4 },
    { QT_TRANSLATE_NOOP("ObjectSnapTab", "&Intersection"), 0x0020, 5 },
    { QT_TRANSLATE_NOOP("ObjectSnapTab", "E&xtension"), 0x1000, 6 },
    { QT_TRANSLATE_NOOP("ObjectSnapTab", "In&sertion"), 0x0040, 7 },
    { QT_TRANSLATE_NOOP("ObjectSnapTab", "&Perpendicular"), 0x0080, 8 },
    { QT_TRANSLATE_NOOP("ObjectSnapTab", "Tan&gent"), 0x0100, 9 },
    { QT_TRANSLATE_NOOP("ObjectSnapTab", "Nea&rest"), 0x0200, 10 },
    { QT_TRANSLATE_NOOP("ObjectSnapTab", "&Apparent intersection"), 0x0800, 11 },
    { QT_TRANSLATE_NOOP("ObjectSnapTab", "Para&llel"), 0x2000, 12 },
};
const int kLeftColumnRows = 7;

// The order in which the glyphs are made and the boxes checked or cleared: the
// first column's last row, Extension, comes after the right column's first four.
const int kModeOrder[] = { 0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 6, 11, 12 };

// Set when object snap is off.
const short kSnapOffBit = 0x4000;
const short kTrackingBit = 0x0010; // of AUTOSNAP

} // namespace

ObjectSnapTab::ObjectSnapTab(ZuxUiDialog* parent)
    : ZuxUiWidget(parent)
{
    // The loops run to kModeCount over both tables and the member arrays, so a mode added in one
    // place alone stops the build. Only sizes are compared: kModeOrder must still name each index
    // once, since a repeated one would leave another entry of m_markers null.
    static_assert(std::size(kModes) == kModeCount && std::size(kModeOrder) == kModeCount);
    setWhatsThis(QStringLiteral("DraftingSettingsDialog_ObjectSnapTab"));
    createAndLayoutControls();
    connectAllControls();
    updateDlgState();
}

// Runs before the base class destructor deletes the remaining child widgets. A QObject deleted by
// hand takes itself off its parent's list, so none of these is deleted twice.
ObjectSnapTab::~ObjectSnapTab()
{
    cleanupMarkers();
    delete m_onBox;
    delete m_trackingBox;
}

void ObjectSnapTab::createAndLayoutControls()
{
    m_onBox = new ZuxUiCheckBox(tr("Object Snap &On"), this);
    m_trackingBox = new ZuxUiCheckBox(tr("Object Snap Trac&king On"), this);

    auto* buttonBox = new QDialogButtonBox(Qt::Vertical, this);
    m_selectAllButton = buttonBox->addButton(tr("Select All"), QDialogButtonBox::ActionRole);
    m_clearAllButton = buttonBox->addButton(tr("Clear All"), QDialogButtonBox::ActionRole);

    auto* modesFrame = new QGroupBox(tr("Object Snap modes"), this);
    for (int i = 0; i < kModeCount; ++i)
        m_modeBoxes[i] = new ZuxUiCheckBox(tr(kModes[i].text), this);
    // Needs the boxes from the loop above; createMarkerLayouts further down needs both arrays
    // filled.
    createAllMarkers();

    // Each sentence starts a line of its own, whatever the width of the tip.
    const QString hint = tr("To track from an OSnap point, pause over a point while in a command.")
        + QLatin1Char('\n') + tr("A tracking vector appears when you move the cursor.")
        + QLatin1Char('\n') + tr("To stop tracking, pause over the point again.");
    m_cueTip = new ZuxUiCueTip(hint, this);

    auto* topRow = new QHBoxLayout;
    topRow->addWidget(m_onBox);
    topRow->addWidget(m_trackingBox);

    auto* leftColumn = new QVBoxLayout;
    auto* rightColumn = new QVBoxLayout;
    createMarkerLayouts(leftColumn, rightColumn);
    auto* buttonColumn = new QVBoxLayout;
    buttonColumn->addWidget(buttonBox);

    auto* modesLayout = new QHBoxLayout;
    modesLayout->addLayout(leftColumn);
    modesLayout->addLayout(rightColumn);
    modesLayout->addLayout(buttonColumn);
    // Reparents the boxes, glyphs and button box of the nested layouts to the frame, so a box
    // deleted in cleanupMarkers does not take its glyph along as a child.
    modesFrame->setLayout(modesLayout);

    auto* frameRow = new QHBoxLayout;
    frameRow->addWidget(modesFrame);
    auto* hintRow = new QHBoxLayout;
    hintRow->addWidget(m_cueTip);

    auto* pageLayout = new QVBoxLayout;
    pageLayout->addLayout(topRow);
    pageLayout->addLayout(frameRow);
    pageLayout->addLayout(hintRow);
    setLayout(pageLayout);

    drawMarkers();
}

void ObjectSnapTab::createAllMarkers()
{
    for (int i : kModeOrder)
        m_markers[i] = new MarkerView(m_modeBoxes[i], kModes[i].marker);
}

// The row has no parent yet: it is the caller's until addLayout hands it to a column.
QHBoxLayout* ObjectSnapTab::createMarkerLayout(ZuxUiCheckBox* checkBox, MarkerView* marker)
{
    auto* row = new QHBoxLayout;
    row->addWidget(marker);
    row->addWidget(checkBox);
    return row;
}

void ObjectSnapTab::createMarkerLayouts(QVBoxLayout* left, QVBoxLayout* right)
{
    for (int i = 0; i < kModeCount; ++i)
        (i < kLeftColumnRows ? left : right)
            ->addLayout(createMarkerLayout(m_modeBoxes[i], m_markers[i]));
}

void ObjectSnapTab::connectAllControls()
{
    connect(m_clearAllButton, &QPushButton::clicked, this, &ObjectSnapTab::clearAll);
    connect(m_selectAllButton, &QPushButton::clicked, this, &ObjectSnapTab::selectAll);
}

void ObjectSnapTab::drawMarkers()
{
    for (MarkerView* marker : m_markers)
        marker->update();
}

void ObjectSnapTab::updateDlgState()
{
    // A variable that cannot be read leaves its boxes cleared and is reported once.
    short mode = 0;
    const bool modeRead = RerAvurUtils::getShortReported(L"OSMODE", mode, kSource, __LINE__);
    // Comes before the branch, so that after a failed read withShownModes(0) records cleared mode
    // boxes.
    clearAll();
    if (modeRead) {
        // The bit means off, so the box shows its inverse: 0x4021 clears this box and checks
        // Endpoint and Intersection, while 0x0021 checks all three.
        m_onBox->setChecked(!(mode & kSnapOffBit));
        for (int i = 0; i < kModeCount; ++i)
            m_modeBoxes[i]->setChecked(mode & kModes[i].bit);
    } else {
        m_unreadModes = withShownModes(0);
    }

    short autosnap = 0;
    if (RerAvurUtils::getShortReported(L"AUTOSNAP", autosnap, kSource, __LINE__))
        m_trackingBox->setChecked(autosnap & kTrackingBit);
    else
        m_unreadTracking = m_trackingBox->isChecked();
    drawMarkers();
}

bool ObjectSnapTab::updateDwgState()
{
    const QString failure = tr("Error: Unable to set system variable: ");
    short mode = 0;
    // With a snapshot, the earlier and present box states go to writeChangedBits; otherwise the
    // current value is read and only the page's bits in it are replaced. A failure on either path
    // returns before AUTOSNAP is touched.
    if (m_unreadModes
            ? !RerAvurUtils::writeChangedBits(
                this, L"OSMODE", *m_unreadModes, withShownModes(0), failure)
            : (!RerAvurUtils::readForWrite(this, L"OSMODE", mode, failure)
                || !RerAvurUtils::writeShortOver(
                    this, L"OSMODE", withShownModes(mode), mode, failure)))
        return false;

    // An empty optional equals no bool, so after a successful read the code goes on to the write.
    // The test holds only when AUTOSNAP was unread and the box still shows what it showed then.
    if (m_unreadTracking == m_trackingBox->isChecked())
        return true;
    // Read again rather than remembered from updateDlgState: the polar page writes bit 0x0008 of
    // the same variable, and a stale value would undo that.
    short autosnap = 0;
    if (!RerAvurUtils::readForWrite(this, L"AUTOSNAP", autosnap, failure))
        return false;
    short tracked = autosnap;
    setOSModeBitCode(m_trackingBox, kTrackingBit, &tracked);
    return RerAvurUtils::writeShortOver(this, L"AUTOSNAP", tracked, autosnap, failure);
}

// Bits without a box pass through. From 0x4401, with the switch on and just Endpoint and Center
// checked, clearing 0x4000 gives 0x0401 and the loop gives 0x0405; 0x0400 has no row in kModes and
// stays.
short ObjectSnapTab::withShownModes(short mode) const
{
    mode = m_onBox->isChecked() ? short(mode & ~kSnapOffBit) : short(mode | kSnapOffBit);
    for (int i = 0; i < kModeCount; ++i)
        setOSModeBitCode(m_modeBoxes[i], kModes[i].bit, &mode);
    return mode;
}

void ObjectSnapTab::setOSModeBitCode(ZuxUiCheckBox* checkBox, int bit, short* mode)
{
    *mode = static_cast<short>(checkBox->isChecked() ? (*mode | bit) : (*mode & ~bit));
}

// Leaves the switch and tracking boxes alone, so Select All does not turn object snap on.
void ObjectSnapTab::setModeBoxes(bool checked)
{
    for (int i : kModeOrder)
        m_modeBoxes[i]->setChecked(checked);
}

void ObjectSnapTab::clearAll()
{
    setModeBoxes(false);
}

void ObjectSnapTab::selectAll()
{
    setModeBoxes(true);
}

void ObjectSnapTab::cleanupMarkers()
{
    deleteEach(m_modeBoxes);
    deleteEach(m_markers);
}
