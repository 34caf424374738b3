#include "PolarTrackingTab.h"

#include "AddAnglesDialog.h"
#include "PolarAngles.h"
#include "RerAvurApp.h"
#include "RerAvurUtils.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QtMath>

#include <Zux.h>
#include <ZuxUiControls.h>
#include <ZuxUiDialog.h>
#include <winapi.h>
#include <zudbapi.h>
#include <zuedapi.h>

#include <cmath>
#include <exception>
#include <string>

namespace {

using PolarAngles::kCurrentUnit;
using PolarAngles::kDegrees;

const wchar_t kSource[] = L"RerAvur/Source/PolarTrackingTab";

// The standard increment angles, in degrees, in the order the combo box lists them.
const float IncAngleArray[] = { 90.0f, 45.0f, 30.0f, 22.5f, 18.0f, 15.0f, 10.0f, 5.0f };
constexpr int kIncAngleCount = int(sizeof(IncAngleArray) / sizeof(IncAngleArray[0]));
// The key of the entry that shows a stored POLARANG outside the table.
constexpr int kStoredIncrementKey = kIncAngleCount;

constexpr short kSurveyorUnits = 4; // AUNITS
constexpr short kPolarOnBit = 8; // AUTOSNAP
constexpr short kRelativeBit = 1; // POLARMODE
constexpr short kAllAnglesBit = 2; // POLARMODE
constexpr short kAdditionalBit = 4; // POLARMODE

constexpr std::size_t kMaxStoredText = 1023; // POLARADDANG, without the terminator

// Each entry keeps the exact angle it stands for beside its text, so that neither
// rounding nor a change of units reaches the stored value.
constexpr int kRadiansRole = Qt::UserRole;
constexpr int kKeyRole = Qt::UserRole + 1; // increment entries: which one
constexpr int kSourceRole = Qt::UserRole + 2; // list entries: the text stored or typed

QHBoxLayout* sideBySide(QLayout* first, QLayout* second)
{
    auto* row = new QHBoxLayout;
    row->addLayout(first);
    row->addLayout(second);
    return row;
}

void checkPair(ZuxUiRadioButton* on, ZuxUiRadioButton* off)
{
    on->setChecked(true);
    off->setChecked(false);
}

} // namespace

PolarTrackingTab::PolarTrackingTab(ZuxUiDialog* parent)
    : ZuxUiWidget(parent)
{
    setWhatsThis(QStringLiteral("DraftingSettingsDialog_PolarTrackingTab"));
    m_errorPrefix = tr("Error: Unable to set system variable: ");
    createAndLayoutControls();
    // Connected last, so filling the controls runs no slot.
    updateDlgState();
    connectAllControls();
}

void PolarTrackingTab::createAndLayoutControls()
{
    auto* buttonBox = new ZuxUiDialogButtonBox(Qt::Vertical, this);
    m_newButton = buttonBox->addButton(tr("New"), QDialogButtonBox::ActionRole);
    m_deleteButton = buttonBox->addButton(tr("Delete"), QDialogButtonBox::ActionRole);
    m_polarOn = new ZuxUiCheckBox(tr("&Polar Tracking On"), this);
    auto* incrementLabel = new ZuxUiLabel(tr("&Increment angle:"), this, Qt::WindowFlags());
    m_incrementAngle = new ZuxUiComboBox(this);
    incrementLabel->setBuddy(m_incrementAngle);
    m_additionalAngles = new ZuxUiCheckBox(tr("A&dditional angles"), this);
    m_angleList = new ZuxUiListWidget(this);
    m_angleList->setAccessibleName(tr("List of additional angles"));
    m_angleList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_angleList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_angleList->setSortingEnabled(false);
    // Says that POLARADDANG holds more than the list shows; shown only then.
    m_keptNote = new ZuxUiLabel(QString(), this, Qt::WindowFlags());
    m_keptNote->setToolTip(tr("Kept as stored, and written back after the angles of the list."));
    m_keptNote->setVisible(false);
    auto* polarGroup = new QGroupBox(tr("Polar Angle Settings"), this);
    auto* trackingGroup = new QGroupBox(tr("Object Snap Tracking Settings"), this);
    auto* measurementGroup = new QGroupBox(tr("Polar Angle measurement"), this);
    m_orthogonal = new ZuxUiRadioButton(tr("Track orthogonall&y only"), this);
    m_allAngles = new ZuxUiRadioButton(tr("Track using all polar angle setting&s"), this);
    m_absolute = new ZuxUiRadioButton(tr("&Absolute"), this);
    // Measured before any layout has run: the right column's spacing follows it.
    const int h = m_absolute->height();
    const int g = 2 * (h + 2);
    m_relative = new ZuxUiRadioButton(tr("&Relative to last segment"), this);

    auto* additionalRow = new QHBoxLayout;
    additionalRow->addWidget(m_additionalAngles, 1);
    auto* polarLayout = new QVBoxLayout(polarGroup);
    polarLayout->addLayout(
        sideBySide(columnOf({ incrementLabel, m_incrementAngle }), columnOf({}, spacer(80, 20))));
    polarLayout->addLayout(additionalRow);
    polarLayout->addLayout(
        sideBySide(columnOf({ m_angleList, m_keptNote }), columnOf({ buttonBox }, spacer(10, 80))));

    auto* left = new QVBoxLayout;
    left->addWidget(m_polarOn, 2);
    left->addWidget(polarGroup);
    left->addItem(spacer(0, 160));

    trackingGroup->setLayout(columnOf({ m_orthogonal, m_allAngles }, spacer(0, g)));
    measurementGroup->setLayout(columnOf({ m_absolute, m_relative }, spacer(0, g)));
    auto* right = new QVBoxLayout;
    right->addItem(spacer(5, h));
    right->addWidget(trackingGroup);
    right->addWidget(measurementGroup);
    right->addItem(spacer(0, 160));

    auto* page = new QHBoxLayout(this);
    page->addLayout(left);
    page->addLayout(right);
}

void PolarTrackingTab::connectAllControls()
{
    connect(m_newButton, &QAbstractButton::clicked, this, &PolarTrackingTab::onNewAngle);
    connect(m_deleteButton, &QAbstractButton::clicked, this, &PolarTrackingTab::onDeleteAngle);
    connect(m_absolute, &QAbstractButton::clicked, this, &PolarTrackingTab::onAbsoluteAngle);
    connect(m_relative, &QAbstractButton::clicked, this, &PolarTrackingTab::onRelativeAngle);
    connect(m_orthogonal, &QAbstractButton::clicked, this, &PolarTrackingTab::onOrthoAlign);
    connect(m_allAngles, &QAbstractButton::clicked, this, &PolarTrackingTab::onApplyAlign);
    connect(
        m_additionalAngles, &QAbstractButton::clicked, this, &PolarTrackingTab::onAdditionalAngles);
}

void PolarTrackingTab::updateDlgState()
{
    // A variable that cannot be read shows as zero (every bit clear), but only a
    // control the user changes is ever written for it.
    m_autosnap.read = reportUnread(
        RerAvurUtils::getShort(L"AUTOSNAP", m_autosnap.value), L"AUTOSNAP", __LINE__);
    m_polarOn->setChecked(m_autosnap.value & kPolarOnBit);

    m_polarMode.read = reportUnread(
        RerAvurUtils::getShort(L"POLARMODE", m_polarMode.value), L"POLARMODE", __LINE__);
    const short polarMode = m_polarMode.value;
    if (polarMode & kRelativeBit)
        checkPair(m_relative, m_absolute);
    else
        checkPair(m_absolute, m_relative);
    if (polarMode & kAllAnglesBit)
        checkPair(m_allAngles, m_orthogonal);
    else
        checkPair(m_orthogonal, m_allAngles);
    const bool additional = polarMode & kAdditionalBit;
    m_additionalAngles->setChecked(additional);
    m_angleList->setEnabled(additional);
    m_deleteButton->setEnabled(additional);

    fillIncrementAngles();
    readAdditionalAngles();

    m_polarOnShown = m_polarOn->isChecked();
    m_relativeShown = m_relative->isChecked();
    m_allAnglesShown = m_allAngles->isChecked();
    m_additionalShown = m_additionalAngles->isChecked();
    m_incrementKeyShown = currentIncrementKey();
}

bool PolarTrackingTab::reportUnread(bool read, const wchar_t* name, int line)
{
    if (!read && m_unreadReported.insert(name).second)
        zuutAssertMessage(name, kSource, line, nullptr);
    return read;
}

// The table and POLARANG are plain degrees inside the bracket.
void PolarTrackingTab::fillIncrementAngles()
{
    double baseAngle = 0.0;
    short direction = 0;
    const bool bracketOpen = resetAngles(false, &baseAngle, &direction);
    m_polarAngRead
        = reportUnread(RerAvurUtils::getReal(L"POLARANG", m_polarAng), L"POLARANG", __LINE__);
    bool ok = false;
    const QString degreesText = m_polarAngRead
        ? PolarAngles::format(shownAs(m_polarAng, kDegrees), kDegrees, &ok)
        : QString();
    const double degrees = ok ? ms_wtof(Zux::StrConvert(degreesText).c_str()) : 90.0;

    addIncrementEntries(bracketOpen);
    int key = kStoredIncrementKey;
    for (int i = 0; i < kIncAngleCount && key == kStoredIncrementKey; ++i) {
        // A table value the host could not convert has no entry to select.
        if (degrees == double(IncAngleArray[i]) && m_incrementAngle->findData(i, kKeyRole) >= 0)
            key = i;
    }
    if (key == kStoredIncrementKey && m_polarAngRead)
        addStoredIncrement();
    selectIncrement(key);
    resetAngles(true, &baseAngle, &direction);
}

// Runs inside the bracket. Only an open or a held one gives the angle an entry stands
// for: with ANGBASE or ANGDIR in force the host would read the table value as another
// angle.
void PolarTrackingTab::addIncrementEntries(bool bracketOpen)
{
    for (int i = 0; i < kIncAngleCount; ++i) {
        // "%f" in the C locale, whatever the process locale is.
        const QString text = QString::number(double(IncAngleArray[i]), 'f', 6);
        double radians = qDegreesToRadians(double(IncAngleArray[i]));
        bool ok = false;
        if (!m_bracketHeld && !PolarAngles::read(text, kDegrees, &radians))
            continue;
        const QString entry
            = PolarAngles::format(shownAs(radians, kCurrentUnit), kCurrentUnit, &ok);
        if (!ok)
            continue;
        m_incrementAngle->addItem(entry);
        const int index = m_incrementAngle->count() - 1;
        m_incrementAngle->setItemData(index, i, kKeyRole);
        if (bracketOpen || m_bracketHeld)
            m_incrementAngle->setItemData(index, radians, kRadiansRole);
    }
}

// The direction that the host shows as `increment` in `unit`: the increment itself in
// an open bracket, else measured from ANGBASE in the direction of ANGDIR, except for
// bearings in the current units, which ignore both.
double PolarTrackingTab::shownAs(double increment, int unit) const
{
    if (!m_bracketHeld || (unit == kCurrentUnit && m_heldBearings))
        return increment;
    const double base = std::fmod(m_heldBase, 2.0 * M_PI);
    return base + (m_heldClockwise ? -increment : increment);
}

// The stored POLARANG outside the table, shown in the current units; it writes
// back exactly as stored.
void PolarTrackingTab::addStoredIncrement()
{
    bool ok = false;
    const QString entry = PolarAngles::format(shownAs(m_polarAng, kCurrentUnit), kCurrentUnit, &ok);
    if (!ok)
        return;
    m_incrementAngle->addItem(entry);
    const int index = m_incrementAngle->count() - 1;
    m_incrementAngle->setItemData(index, kStoredIncrementKey, kKeyRole);
    m_incrementAngle->setItemData(index, m_polarAng, kRadiansRole);
}

void PolarTrackingTab::selectIncrement(const QVariant& key)
{
    const int index = m_incrementAngle->findData(key, kKeyRole);
    m_incrementAngle->setCurrentIndex(index >= 0 ? index : m_incrementAngle->count() - 1);
}

QVariant PolarTrackingTab::currentIncrementKey() const
{
    return m_incrementAngle->currentData(kKeyRole);
}

void PolarTrackingTab::readAdditionalAngles()
{
    m_addAngRead = reportUnread(
        RerAvurUtils::getString(L"POLARADDANG", m_addAng), L"POLARADDANG", __LINE__);
    if (m_addAng.isEmpty()) {
        turnAdditionalAnglesOff();
        return;
    }
    m_angleList->clear();
    const PolarAngles::StoredAngles stored
        = PolarAngles::split(m_addAng, PolarAngles::Order::current());
    for (const PolarAngles::StoredAngle& angle : stored.shown) {
        bool ok = false;
        const QString text = PolarAngles::format(angle.radians, kCurrentUnit, &ok);
        addAngleEntry(m_angleList->count(), ok ? text : angle.token, angle.radians, angle.token);
    }
    m_keptCount = stored.kept;
    m_shownTokens = stored.shown;
    showKeptCount();
    // Delete follows the same rule as when the box is clicked: usable only while
    // the list is in use and holds an entry.
    onAdditionalAngles();
}

QListWidgetItem* PolarTrackingTab::addAngleEntry(
    int row, const QString& text, double radians, const QString& source)
{
    auto* item = new QListWidgetItem(text);
    item->setData(kRadiansRole, radians);
    item->setData(kSourceRole, source);
    m_angleList->insertItem(row, item);
    return item;
}

void PolarTrackingTab::showKeptCount()
{
    m_keptNote->setText(tr("Stored angles not shown: %1").arg(QString::number(m_keptCount)));
    m_keptNote->setVisible(m_keptCount > 0);
}

void PolarTrackingTab::updateUnitTexts()
{
    const QVariant key = currentIncrementKey();
    const bool storedShown = m_incrementAngle->findData(kStoredIncrementKey, kKeyRole) >= 0;
    double baseAngle = 0.0;
    short direction = 0;
    const bool bracketOpen = resetAngles(false, &baseAngle, &direction);
    m_incrementAngle->clear();
    addIncrementEntries(bracketOpen);
    if (storedShown)
        addStoredIncrement();
    selectIncrement(key);
    resetAngles(true, &baseAngle, &direction);

    for (int row = 0; row < m_angleList->count(); ++row) {
        QListWidgetItem* item = m_angleList->item(row);
        bool ok = false;
        const QString text
            = PolarAngles::format(item->data(kRadiansRole).toDouble(), kCurrentUnit, &ok);
        if (ok)
            item->setText(text);
    }
}

bool PolarTrackingTab::updateDwgState()
{
    return writeOwnedBits(L"AUTOSNAP", { { m_polarOn, kPolarOnBit, m_polarOnShown } }, m_autosnap)
        && writeOwnedBits(L"POLARMODE",
            { { m_relative, kRelativeBit, m_relativeShown },
                { m_allAngles, kAllAnglesBit, m_allAnglesShown },
                { m_additionalAngles, kAdditionalBit, m_additionalShown } },
            m_polarMode)
        && writeIncrementAngle() && writeAdditionalAngles();
}

// Other pages own the other bits: they are taken as the host holds them now. A bit
// whose control the user left alone keeps what reading found (the page may have
// changed the control itself), and is not written at all when it could not be read.
bool PolarTrackingTab::writeOwnedBits(
    const wchar_t* name, std::initializer_list<OwnedBit> bits, const StoredBits& stored)
{
    short mask = 0;
    short owned = 0;
    for (const OwnedBit& bit : bits) {
        const bool checked = bit.button->isChecked();
        const bool touched = checked != bit.shown;
        if (!touched && !stored.read)
            continue;
        mask |= bit.bit;
        if (touched ? checked : (stored.value & bit.bit) != 0)
            owned |= bit.bit;
    }
    if (mask == 0)
        return true;
    short held = 0;
    if (!RerAvurUtils::readForWrite(this, name, held, m_errorPrefix))
        return false;
    return RerAvurUtils::writeShortOver(
        this, name, short((held & ~mask) | owned), held, m_errorPrefix);
}

bool PolarTrackingTab::writeIncrementAngle()
{
    if (currentIncrementKey() == m_incrementKeyShown) {
        return !m_polarAngRead
            || RerAvurUtils::writeBackReal(this, L"POLARANG", m_polarAng, m_errorPrefix);
    }
    const QVariant radians = m_incrementAngle->currentData(kRadiansRole);
    if (radians.isValid())
        return RerAvurUtils::writeReal(this, L"POLARANG", radians.toDouble(), m_errorPrefix);
    return writeConvertedIncrementAngle(m_incrementAngle->currentText());
}

// An entry made while the bracket could not be opened stands for no exact angle:
// its text is read with ANGBASE and ANGDIR held at zero.
bool PolarTrackingTab::writeConvertedIncrementAngle(const QString& text)
{
    gszErroneousSysvar = L"POLARANG";
    double baseAngle = 0.0;
    short direction = 0;
    const bool opened = resetAngles(false, &baseAngle, &direction);
    bool written = false;
    double radians = 0.0;
    // A refused bracket has said so; POLARANG is then not attempted.
    if (opened || !m_bracketRefused) {
        const bool read = m_bracketHeld ? heldIncrement(text, &radians)
                                        : PolarAngles::read(text, kCurrentUnit, &radians);
        written = read ? RerAvurUtils::writeReal(this, L"POLARANG", radians, m_errorPrefix)
                       : RerAvurUtils::reportRefusedWrite(this, L"POLARANG", m_errorPrefix);
    }
    const bool restored = resetAngles(true, &baseAngle, &direction);
    return written && restored;
}

// With the bracket held, a table entry stands for its table angle; any other text is
// read as the drawing measures angles, from ANGBASE in the direction of ANGDIR.
bool PolarTrackingTab::heldIncrement(const QString& text, double* radians) const
{
    bool tableKey = false;
    const int key = currentIncrementKey().toInt(&tableKey);
    if (tableKey && key >= 0 && key < kIncAngleCount) {
        *radians = qDegreesToRadians(double(IncAngleArray[key]));
        return true;
    }
    if (!PolarAngles::read(text, kCurrentUnit, radians))
        return false;
    *radians = PolarAngles::Order::current().key(*radians);
    return true;
}

bool PolarTrackingTab::writeAdditionalAngles()
{
    if (listAsRead() && listStandsAsStored()) {
        // As stored, or not at all where the host would not take it again.
        const std::wstring stored = Zux::StrConvert(m_addAng);
        if (!m_addAngRead || stored.size() > kMaxStoredText)
            return true;
        return RerAvurUtils::writeString(this, L"POLARADDANG", stored, m_errorPrefix);
    }
    const std::wstring text = Zux::StrConvert(additionalAnglesText());
    if (text.size() > kMaxStoredText) {
        gszErroneousSysvar = L"POLARADDANG";
        RerAvurUtils::RerAvurMesssageBox(this,
            tr("Too many additional angles: with the further stored angles they take more than "
               "%1 characters.")
                .arg(QString::number(kMaxStoredText)),
            QString());
        return false;
    }
    return RerAvurUtils::writeString(this, L"POLARADDANG", text, m_errorPrefix);
}

// The list holds the entries it was filled with, in their order: an angle added and
// deleted again is no change of the list.
bool PolarTrackingTab::listAsRead() const
{
    if (std::size_t(m_angleList->count()) != m_shownTokens.size())
        return false;
    for (int row = 0; row < m_angleList->count(); ++row) {
        const QListWidgetItem* item = m_angleList->item(row);
        const PolarAngles::StoredAngle& read = m_shownTokens[std::size_t(row)];
        if (item->data(kSourceRole).toString() != read.token
            || item->data(kRadiansRole).toDouble() != read.radians)
            return false;
    }
    return true;
}

// The stored text still names the angles the list shows: the units have not changed
// under it since it was read.
bool PolarTrackingTab::listStandsAsStored() const
{
    for (int row = 0; row < m_angleList->count(); ++row) {
        const QListWidgetItem* item = m_angleList->item(row);
        double radians = 0.0;
        if (!PolarAngles::read(item->data(kSourceRole).toString(), kCurrentUnit, &radians)
            || radians != item->data(kRadiansRole).toDouble())
            return false;
    }
    return true;
}

// The entries in list order, each as a text that reads back as its own angle, then
// the tokens the list does not show.
QString PolarTrackingTab::additionalAnglesText() const
{
    QStringList parts;
    for (int row = 0; row < m_angleList->count(); ++row) {
        const QListWidgetItem* item = m_angleList->item(row);
        parts << PolarAngles::exactText(item->data(kRadiansRole).toDouble(),
            { item->text(), item->data(kSourceRole).toString() });
    }
    return (parts + PolarAngles::keptTokens(m_addAng, m_shownTokens)).join(QLatin1Char(';'));
}

void PolarTrackingTab::showWriteFailure(const wchar_t* name)
{
    RerAvurUtils::RerAvurMesssageBox(this, m_errorPrefix, Zux::StrConvert(name));
}

bool PolarTrackingTab::resetAngles(bool restore, double* baseAngle, short* direction)
{
    if (!baseAngle) {
        zuutAssertMessage(L"baseAngle!=NULL", kSource, __LINE__, nullptr);
        return false;
    }
    if (!direction) {
        zuutAssertMessage(L"direction!=NULL", kSource, __LINE__, nullptr);
        return false;
    }

    if (restore) {
        bool restored = true;
        if (m_angBaseZeroed && !RerAvurUtils::setReal(L"ANGBASE", *baseAngle)) {
            showWriteFailure(L"ANGBASE");
            restored = false;
        }
        // Put back even when ANGBASE could not be.
        if (m_angDirZeroed && !RerAvurUtils::setShort(L"ANGDIR", *direction)) {
            showWriteFailure(L"ANGDIR");
            restored = false;
        }
        m_angBaseZeroed = m_angDirZeroed = false;
        return restored;
    }

    m_angBaseZeroed = m_angDirZeroed = m_bracketRefused = m_bracketHeld = false;
    // Values that cannot be read could not be put back: leave both alone.
    if (!reportUnread(RerAvurUtils::getShort(L"ANGDIR", *direction), L"ANGDIR", __LINE__)
        || !reportUnread(RerAvurUtils::getReal(L"ANGBASE", *baseAngle), L"ANGBASE", __LINE__))
        return false;
    // Nor values that the host would refuse to take back: each one that is not zero is
    // first written again as it stands, before either is changed.
    if ((*baseAngle != 0.0
            && !canPutBack(L"ANGBASE", RerAvurUtils::rewriteReal(L"ANGBASE", *baseAngle), __LINE__))
        || (*direction != 0
            && !canPutBack(
                L"ANGDIR", RerAvurUtils::rewriteShort(L"ANGDIR", *direction), __LINE__))) {
        if (m_bracketHeld)
            holdAngles(*baseAngle, *direction);
        return false;
    }
    // What is zero already is not written: a bracket over zeros changes nothing.
    if (*baseAngle != 0.0) {
        if (!RerAvurUtils::setReal(L"ANGBASE", 0.0)) {
            showWriteFailure(L"ANGBASE");
            m_bracketRefused = true;
            return false;
        }
        m_angBaseZeroed = true;
    }
    if (*direction != 0) {
        if (!RerAvurUtils::setShort(L"ANGDIR", 0)) {
            showWriteFailure(L"ANGDIR");
            m_bracketRefused = true;
            return false;
        }
        m_angDirZeroed = true;
    }
    return true;
}

// The drawing's own angle settings, in which a held bracket shows the increments.
void PolarTrackingTab::holdAngles(double baseAngle, short direction)
{
    short units = 0;
    RerAvurUtils::getShort(L"AUNITS", units);
    m_heldBase = baseAngle;
    m_heldClockwise = direction != 0;
    m_heldBearings = units == kSurveyorUnits;
}

// A value the host no longer takes holds the bracket off, reported once; any other
// refusal is shown as a write to it would be.
bool PolarTrackingTab::canPutBack(const wchar_t* name, int status, int line)
{
    if (status == RTNORM)
        return true;
    if (status == RTINVALID) {
        m_bracketHeld = true;
        reportUnread(false, name, line);
    } else {
        showWriteFailure(name);
        m_bracketRefused = true;
    }
    return false;
}

// Refused when empty, when the host cannot read it as an angle, or when an entry
// already names the same angle, however its text is written.
bool PolarTrackingTab::validateIncrementingAngle(const QString& text)
{
    double radians = 0.0;
    if (text.isEmpty() || !PolarAngles::read(text, kCurrentUnit, &radians))
        return false;
    for (int row = 0; row < m_angleList->count(); ++row) {
        if (PolarAngles::sameAngle(m_angleList->item(row)->data(kRadiansRole).toDouble(), radians))
            return false;
    }
    return true;
}

void PolarTrackingTab::onAbsoluteAngle()
{
    checkPair(m_absolute, m_relative);
}

void PolarTrackingTab::onRelativeAngle()
{
    checkPair(m_relative, m_absolute);
}

void PolarTrackingTab::onOrthoAlign()
{
    checkPair(m_orthogonal, m_allAngles);
}

void PolarTrackingTab::onApplyAlign()
{
    checkPair(m_allAngles, m_orthogonal);
}

void PolarTrackingTab::onNewAngle()
{
    if (m_angleList->count() >= PolarAngles::kMaxAdditionalAngles) {
        RerAvurUtils::RerAvurMesssageBox(this,
            tr("Reached the limit of Additional Polar Angles.\nPlease delete an existing one "
               "first."),
            QString());
        return;
    }
    const QString angle = askNewAngle();
    double radians = 0.0;
    if (!validateIncrementingAngle(angle) || !PolarAngles::read(angle, kCurrentUnit, &radians))
        return;

    m_angleList->clearSelection();
    const int row = insertionRow(radians);
    m_angleList->setEnabled(true);
    m_deleteButton->setEnabled(true);
    m_additionalAngles->setChecked(true);
    // Typed means stored: the entry keeps the text as typed.
    QListWidgetItem* item = addAngleEntry(row, angle, radians, angle);
    focusAngleList(item);
}

// The typed text when the user confirmed the dialog, else empty.
QString PolarTrackingTab::askNewAngle()
{
    try {
        AddAnglesDialog dialog(this);
        if (dialog.exec() == QDialog::Accepted)
            return dialog.getAngleValue();
    } catch (const std::exception&) {
        zuutAssertMessage(L"AddAnglesDialog::createControls()", kSource, __LINE__, nullptr);
    }
    return QString();
}

// Before the first entry whose angle, as the list orders angles, is greater, else
// last: the list stays in the order in which it is read.
int PolarTrackingTab::insertionRow(double radians) const
{
    const PolarAngles::Order order = PolarAngles::Order::current();
    const double key = order.key(radians);
    for (int row = 0; row < m_angleList->count(); ++row) {
        if (order.key(m_angleList->item(row)->data(kRadiansRole).toDouble()) > key)
            return row;
    }
    return m_angleList->count();
}

void PolarTrackingTab::onDeleteAngle()
{
    if (m_angleList->count() == 0 || m_angleList->currentRow() < 0)
        return;
    qDeleteAll(m_angleList->selectedItems());
    if (m_angleList->count() > 0)
        focusAngleList(m_angleList->item(0));
    else
        turnAdditionalAnglesOff();
}

void PolarTrackingTab::onAdditionalAngles()
{
    const bool used = m_additionalAngles->isChecked();
    m_angleList->setEnabled(used);
    m_deleteButton->setEnabled(used && m_angleList->count() > 0);
}

void PolarTrackingTab::turnAdditionalAnglesOff()
{
    m_additionalAngles->setChecked(false);
    onAdditionalAngles();
}

void PolarTrackingTab::focusAngleList(QListWidgetItem* selected)
{
    m_angleList->activateWindow();
    m_angleList->setFocus(Qt::OtherFocusReason);
    selected->setSelected(true);
}
