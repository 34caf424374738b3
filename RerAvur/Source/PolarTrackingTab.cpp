#include "PolarTrackingTab.h"

#include "AddAnglesDialog.h"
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
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

namespace {

const wchar_t kSource[] = L"RerAvur/Source/PolarTrackingTab";

// The standard increment angles, in degrees, in the order the combo box lists them.
const float IncAngleArray[] = { 90.0f, 45.0f, 30.0f, 22.5f, 18.0f, 15.0f, 10.0f, 5.0f };
constexpr int kIncAngleCount = int(sizeof(IncAngleArray) / sizeof(IncAngleArray[0]));

constexpr short kPolarOnBit = 8; // AUTOSNAP
constexpr short kRelativeBit = 1; // POLARMODE
constexpr short kAllAnglesBit = 2; // POLARMODE
constexpr short kAdditionalBit = 4; // POLARMODE

// Angle unit codes: the drawing's current angle format, and plain degrees.
constexpr int kCurrentUnit = -1;
constexpr int kDegrees = 0;

constexpr int kMaxAdditionalAngles = 10;
constexpr std::size_t kMaxStoredText = 1023; // POLARADDANG, without the terminator
constexpr std::size_t kTextArea = 1024; // formatted angles

int CompareRadianAng(const void* a, const void* b)
{
    const double first = *static_cast<const double*>(a);
    const double second = *static_cast<const double*>(b);
    if (second > first)
        return -1;
    if (first > second)
        return 1;
    return 0;
}

// One stored additional angle: sorted by the angle as the user reads it (from
// ANGBASE, in ANGDIR), so that the list ascends as shown whatever the base.
struct StoredAngle {
    double shown;
    double radians;
    int token;
};

int compareShownAngles(const void* a, const void* b)
{
    return CompareRadianAng(
        &static_cast<const StoredAngle*>(a)->shown, &static_cast<const StoredAngle*>(b)->shown);
}

double shownAngle(double radians, double baseAngle, short direction)
{
    const double fullTurn = 2.0 * M_PI;
    double shown = std::fmod(direction == 0 ? radians - baseAngle : baseAngle - radians, fullTurn);
    if (shown < 0.0)
        shown += fullTurn;
    return shown;
}

QString formatAngle(double radians, int unit, bool* ok)
{
    wchar_t text[kTextArea] = {};
    *ok = zudbAngToSHighPrecision(radians, unit, text) == RTNORM;
    return Zux::StrConvert(text);
}

bool readAngle(const QString& text, int unit, double* radians)
{
    return zudbAngToF(Zux::StrConvert(text).c_str(), unit, radians) == RTNORM;
}

// The list's entries for a stored POLARADDANG. Up to ten angles are shown in the
// host's form, in ascending order; every other token (one the host cannot read,
// or one past the tenth) follows as it stands, so that writing the list back
// keeps every stored angle.
QStringList additionalAngleEntries(const QString& stored, double baseAngle, short direction)
{
    const QStringList tokens = stored.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    std::vector<StoredAngle> angles;
    QStringList leftovers;
    for (int i = 0; i < tokens.size(); ++i) {
        double radians = 0.0;
        if (int(angles.size()) < kMaxAdditionalAngles
            && readAngle(tokens[i], kCurrentUnit, &radians))
            angles.push_back({ shownAngle(radians, baseAngle, direction), radians, i });
        else
            leftovers << tokens[i];
    }
    if (!angles.empty()) // qsort takes no null array, even an empty one
        std::qsort(angles.data(), angles.size(), sizeof(StoredAngle), compareShownAngles);

    QStringList entries;
    for (const StoredAngle& angle : angles) {
        bool ok = false;
        const QString text = formatAngle(angle.radians, kCurrentUnit, &ok);
        entries << (ok ? text : tokens[angle.token]);
    }
    return entries + leftovers;
}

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
    m_angleList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_angleList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_angleList->setSortingEnabled(false);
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
        sideBySide(columnOf({ m_angleList }), columnOf({ buttonBox }, spacer(10, 80))));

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
    // A variable that cannot be read shows as zero: every bit clear.
    short autosnap = 0;
    RerAvurUtils::getShort(L"AUTOSNAP", autosnap);
    m_polarOn->setChecked(autosnap & kPolarOnBit);

    short polarMode = 0;
    RerAvurUtils::getShort(L"POLARMODE", polarMode);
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

    double baseAngle = 0.0;
    short direction = 0;
    resetAngles(false, &baseAngle, &direction);
    fillIncrementAngles();
    resetAngles(true, &baseAngle, &direction);

    readAdditionalAngles(baseAngle, direction);
}

// Runs inside the bracket: POLARANG and the table are plain degrees here.
void PolarTrackingTab::fillIncrementAngles()
{
    double polarAng = qDegreesToRadians(90.0);
    RerAvurUtils::getReal(L"POLARANG", polarAng);
    bool ok = false;
    const QString degreesText = formatAngle(polarAng, kDegrees, &ok);
    const double degrees = ok ? ms_wtof(Zux::StrConvert(degreesText).c_str()) : 90.0;

    // Entry of each table value; a value the host cannot convert has none, and then
    // cannot be selected either.
    int entryOf[kIncAngleCount];
    for (int i = 0; i < kIncAngleCount; ++i) {
        entryOf[i] = -1;
        // "%f" in the C locale, whatever the process locale is.
        const QString text = QString::number(double(IncAngleArray[i]), 'f', 6);
        double radians = 0.0;
        if (!readAngle(text, kDegrees, &radians))
            continue;
        const QString entry = formatAngle(radians, kCurrentUnit, &ok);
        if (!ok)
            continue;
        entryOf[i] = m_incrementAngle->count();
        m_incrementAngle->addItem(entry);
    }

    for (int i = 0; i < kIncAngleCount; ++i) {
        if (degrees == double(IncAngleArray[i]) && entryOf[i] >= 0) {
            m_incrementAngle->setCurrentIndex(entryOf[i]);
            return;
        }
    }
    const QString entry = formatAngle(polarAng, kCurrentUnit, &ok);
    if (ok)
        m_incrementAngle->addItem(entry);
    m_incrementAngle->setCurrentIndex(m_incrementAngle->count() - 1);
}

void PolarTrackingTab::readAdditionalAngles(double baseAngle, short direction)
{
    QString stored;
    RerAvurUtils::getString(L"POLARADDANG", stored);
    if (stored.isEmpty()) {
        turnAdditionalAnglesOff();
        return;
    }
    m_angleList->clear();
    m_angleList->addItems(additionalAngleEntries(stored, baseAngle, direction));
    // Delete follows the same rule as when the box is clicked: usable only while
    // the list is in use and holds an entry.
    onAdditionalAngles();
}

bool PolarTrackingTab::updateDwgState()
{
    const short polarMode = (m_absolute->isChecked() ? 0 : kRelativeBit)
        | (m_orthogonal->isChecked() ? 0 : kAllAnglesBit)
        | (m_additionalAngles->isChecked() ? kAdditionalBit : 0);
    return writeOwnedBits(L"AUTOSNAP", kPolarOnBit, m_polarOn->isChecked() ? kPolarOnBit : 0)
        && writeOwnedBits(L"POLARMODE", kRelativeBit | kAllAnglesBit | kAdditionalBit, polarMode)
        && writeIncrementAngle() && writeAdditionalAngles();
}

// Other pages own the other bits: they are taken as the host holds them now.
bool PolarTrackingTab::writeOwnedBits(const wchar_t* name, short mask, short bits)
{
    short value = 0;
    if (!RerAvurUtils::readForWrite(this, name, value, m_errorPrefix))
        return false;
    value = short((value & ~mask) | bits);
    return RerAvurUtils::writeShort(this, name, value, m_errorPrefix);
}

bool PolarTrackingTab::writeIncrementAngle()
{
    const QString text = m_incrementAngle->currentText();
    double baseAngle = 0.0;
    short direction = 0;
    // Converted only with the bracket open: with ANGBASE or ANGDIR in force the
    // text would give another angle.
    const bool opened = resetAngles(false, &baseAngle, &direction);
    double radians = 0.0;
    const bool written = opened && readAngle(text, kCurrentUnit, &radians)
        ? RerAvurUtils::writeReal(this, L"POLARANG", radians, m_errorPrefix)
        : RerAvurUtils::reportRefusedWrite(this, L"POLARANG", m_errorPrefix);
    const bool restored = resetAngles(true, &baseAngle, &direction);
    return written && restored;
}

bool PolarTrackingTab::writeAdditionalAngles()
{
    QStringList entries;
    for (int row = 0; row < m_angleList->count(); ++row)
        entries << m_angleList->item(row)->text();
    const std::wstring text = Zux::StrConvert(entries.join(QLatin1Char(';')));
    // Cutting it would lose angles: the stored text stays as it is.
    if (text.size() > kMaxStoredText)
        return RerAvurUtils::reportRefusedWrite(this, L"POLARADDANG", m_errorPrefix);
    return RerAvurUtils::writeString(this, L"POLARADDANG", text, m_errorPrefix);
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

    m_angBaseZeroed = m_angDirZeroed = false;
    // Values that cannot be read could not be put back: leave both alone.
    if (!RerAvurUtils::getShort(L"ANGDIR", *direction)
        || !RerAvurUtils::getReal(L"ANGBASE", *baseAngle))
        return false;
    if (!RerAvurUtils::setReal(L"ANGBASE", 0.0)) {
        showWriteFailure(L"ANGBASE");
        return false;
    }
    m_angBaseZeroed = true;
    if (!RerAvurUtils::setShort(L"ANGDIR", 0)) {
        showWriteFailure(L"ANGDIR");
        return false;
    }
    m_angDirZeroed = true;
    return true;
}

bool PolarTrackingTab::validateIncrementingAngle(const QString& text)
{
    return !text.isEmpty() && m_angleList->findItems(text, Qt::MatchFixedString).isEmpty();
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
    if (m_angleList->count() >= kMaxAdditionalAngles) {
        RerAvurUtils::RerAvurMesssageBox(this,
            tr("Reached the limit of Additional Polar Angles.\nPlease delete an existing one "
               "first."),
            QString());
        return;
    }
    const int currentRow = m_angleList->currentRow();
    const QString angle = askNewAngle();
    if (!validateIncrementingAngle(angle))
        return;

    m_angleList->clearSelection();
    const int row = insertionRow(angle, currentRow);
    m_angleList->setEnabled(true);
    m_deleteButton->setEnabled(true);
    m_additionalAngles->setChecked(true);
    auto* item = new QListWidgetItem(angle);
    m_angleList->insertItem(row, item);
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

// Before the first entry that reads as a greater whole number, else right after
// the current entry.
int PolarTrackingTab::insertionRow(const QString& angle, int currentRow) const
{
    const int value = angle.toInt(nullptr, 10);
    for (int row = 0; row < m_angleList->count(); ++row) {
        const QString text = m_angleList->item(row)->text();
        if (!text.isEmpty() && text.toInt(nullptr, 10) > value)
            return row;
    }
    return currentRow + 1;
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
