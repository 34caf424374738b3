/*
 * Lets the user edit the drawing's length and angle units, with a sample text for each. The
 * constructor builds the controls, fills them from the host's system variables and then connects
 * the signals; a change of kind or precision renews the samples, and a change of the base angle
 * decides whether OK is enabled. OK writes the variables back one by one and closes the dialog
 * when none is refused. Variables that could not be read are remembered with the value shown in
 * their place, so that an untouched control does not overwrite them.
 */
#include "PreferencesDialog.h"

#include "ZuUnits.h"

#include <zuedapi.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>
#include <string>

namespace {

const double kPi = std::acos(-1.0);
constexpr int kMaxPrecision = 8;
constexpr int kFirstLinearKind = 1; // LUNITS counts from 1, AUNITS from 0

// Reads a variable of the given type; false when the read fails.
bool readVar(const wchar_t* name, short type, ResultBuffer& buffer)
{
    buffer.restype = type;
    // The type is compared after the call because it decides which union member holds the value; a
    // real read through `rint` would give a piece of a double.
    return zuedGetVar(name, &buffer) == RTNORM && buffer.restype == type;
}

bool readShort(const wchar_t* name, int& value)
{
    ResultBuffer buffer;
    // On failure `value` keeps what it had, so callers go by the result.
    if (!readVar(name, RTSHORT, buffer))
        return false;
    value = buffer.resval.rint;
    return true;
}

bool readReal(const wchar_t* name, double& value)
{
    ResultBuffer buffer;
    if (!readVar(name, RTREAL, buffer))
        return false;
    value = buffer.resval.rreal;
    return true;
}

ResultBuffer shortBuffer(int value)
{
    ResultBuffer buffer;
    buffer.restype = RTSHORT;
    // The narrowing loses nothing for the values passed here: kinds up to 5, precisions up to 8,
    // and 0 or 1 for the direction.
    buffer.resval.rint = short(value);
    return buffer;
}

ResultBuffer realBuffer(double value)
{
    ResultBuffer buffer;
    buffer.restype = RTREAL;
    buffer.resval.rreal = value;
    return buffer;
}

// Object names let the tests find the controls.
template <class T> T* named(T* widget, const char* name)
{
    // Returns the widget with its own type, so that creating, naming and storing it fit in one
    // expression.
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QComboBox* kindBox(QWidget* parent, const char* name, const QStringList& kinds)
{
    auto* box = named(new QComboBox(parent), name);
    box->addItems(kinds);
    return box;
}

QSpinBox* precisionBox(QWidget* parent, const char* name)
{
    auto* box = named(new QSpinBox(parent), name);
    // The range also bounds what setValue() shows: a stored precision of 12 appears as 8, and OK
    // then writes 8.
    box->setRange(0, kMaxPrecision);
    return box;
}

// Shows a stored kind; one out of range (or unreadable) leaves the box without a choice.
void showKind(QComboBox* box, const wchar_t* name, int first)
{
    int kind = 0;
    // The list index is the kind less the first kind: LUNITS 2 with first 1 selects index 1,
    // "Decimal", while LUNITS 7 gives 6, past the five entries, and becomes -1.
    const int index = readShort(name, kind) ? kind - first : -1;
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

// Both groups have a Type and a Precision row: a screen reader says the group too, for
// the field and for the label it announces a box by.
void nameRow(QFormLayout* form, QWidget* field, const QString& name)
{
    field->setAccessibleName(name);
    // The row must already be in the form, since labelForField() finds no label for a field that
    // was not added.
    form->labelForField(field)->setAccessibleName(name);
}

} // namespace

PreferencesDialog::PreferencesDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Preferences"));
    auto* groups = new QHBoxLayout;
    groups->addWidget(createLengthGroup());
    groups->addWidget(createAngleGroup());
    m_buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addWidget(m_buttons);

    // Needs the controls that the two group functions create. The samples are then filled by hand,
    // as no signal is connected yet. OK needs no such call: the field shows m_storedBaseText,
    // which baseAngle() accepts as it is.
    readVariables();
    updateSamples();

    // Connected last, so that filling the controls runs no slot.
    connect(m_buttons, &QDialogButtonBox::accepted, this, &PreferencesDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &PreferencesDialog::reject);
    connect(m_buttons, &QDialogButtonBox::helpRequested, this, &PreferencesDialog::showHelp);
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, &PreferencesDialog::showHelp);
    // The clockwise box and the base angle are not connected to the samples, which do not depend
    // on them.
    for (QComboBox* box : { m_linearKind, m_angularKind })
        connect(box, &QComboBox::currentIndexChanged, this, &PreferencesDialog::updateSamples);
    for (QSpinBox* box : { m_linearPrecision, m_angularPrecision })
        connect(box, &QSpinBox::valueChanged, this, &PreferencesDialog::updateSamples);
    connect(m_baseAngle, &QLineEdit::textChanged, this, &PreferencesDialog::updateOkButton);
}

double PreferencesDialog::sampleAngle()
{
    // 45 degrees, 30 minutes and 15 seconds, about 0.7942 radians. Minutes and seconds are not
    // zero, so the sample shows how a kind writes them.
    return (45.0 + 30.0 / 60.0 + 15.0 / 3600.0) * kPi / 180.0;
}

QWidget* PreferencesDialog::createLengthGroup()
{
    auto* group = new QGroupBox(tr("Length"), this);
    // The order of the entries is the order of the LUNITS codes from 1 up. It must stay so,
    // because the index plus kFirstLinearKind is formatted and written as the kind.
    m_linearKind = kindBox(group, "linearKind",
        { tr("Scientific"), tr("Decimal"), tr("Engineering"), tr("Architectural"),
            tr("Fractional") });
    m_linearPrecision = precisionBox(group, "linearPrecision");
    m_linearSample = named(new QLabel(group), "linearSample");

    auto* form = new QFormLayout(group);
    form->addRow(tr("&Type:"), m_linearKind);
    form->addRow(tr("&Precision:"), m_linearPrecision);
    form->addRow(tr("Sample:"), m_linearSample);
    nameRow(form, m_linearKind, tr("Length type"));
    nameRow(form, m_linearPrecision, tr("Length precision"));
    return group;
}

QWidget* PreferencesDialog::createAngleGroup()
{
    auto* group = new QGroupBox(tr("Angle"), this);
    // In the order of the AUNITS codes from 0 up; the index itself is the kind.
    m_angularKind = kindBox(group, "angularKind",
        { tr("Decimal Degrees"), tr("Deg/Min/Sec"), tr("Grads"), tr("Radians"),
            tr("Surveyor's Units") });
    m_angularPrecision = precisionBox(group, "angularPrecision");
    m_baseAngle = named(new QLineEdit(group), "baseAngle");
    m_clockwise = named(new QCheckBox(tr("Clockwise"), group), "clockwise");
    m_angularSample = named(new QLabel(group), "angularSample");

    auto* form = new QFormLayout(group);
    // Both groups sit in one window, so the shortcut letters here (Y, R, B) differ from T and P in
    // the length group.
    form->addRow(tr("T&ype:"), m_angularKind);
    form->addRow(tr("P&recision:"), m_angularPrecision);
    form->addRow(tr("&Base angle (degrees):"), m_baseAngle);
    form->addRow(QString(), m_clockwise);
    form->addRow(tr("Sample:"), m_angularSample);
    nameRow(form, m_angularKind, tr("Angle type"));
    nameRow(form, m_angularPrecision, tr("Angle precision"));
    return group;
}

void PreferencesDialog::readVariables()
{
    showKind(m_linearKind, L"LUNITS", kFirstLinearKind);
    showKind(m_angularKind, L"AUNITS", 0);
    // A failed read leaves the box at its initial value, which is recorded under the variable's
    // name for untouchedUnread(). The kinds need no record, since an empty choice already marks
    // them.
    int value = 0;
    if (readShort(L"LUPREC", value))
        m_linearPrecision->setValue(value);
    else
        m_unreadShown.insert(QStringLiteral("LUPREC"), m_linearPrecision->value());
    if (readShort(L"AUPREC", value))
        m_angularPrecision->setValue(value);
    else
        m_unreadShown.insert(QStringLiteral("AUPREC"), m_angularPrecision->value());
    if (readShort(L"ANGDIR", value))
        m_clockwise->setChecked(value == 1);
    else
        m_unreadShown.insert(QStringLiteral("ANGDIR"), m_clockwise->isChecked());
    // The field shows degrees to 12 significant digits, so a stored pi/2 appears as "90". The full
    // value stays in m_storedBase, and the text serves to tell whether the user changed it.
    if (readReal(L"ANGBASE", m_storedBase))
        m_storedBaseText = QString::number(m_storedBase * 180.0 / kPi, 'g', 12);
    else
        m_unreadShown.insert(QStringLiteral("ANGBASE"), m_storedBaseText);
    m_baseAngle->setText(m_storedBaseText);
}

bool PreferencesDialog::untouchedUnread(const wchar_t* name, const QVariant& shown) const
{
    const auto unread = m_unreadShown.constFind(QString::fromWCharArray(name));
    // Compares values, not edits: a control that was changed and then set back to the recorded
    // value counts as untouched.
    return unread != m_unreadShown.constEnd() && *unread == shown;
}

// The forms only: the sample angle is shown from base 0, counter-clockwise, since base
// and direction turn angles but do not change how they are written.
void PreferencesDialog::updateSamples()
{
    std::wstring text;
    // Without a choice the index is -1, which gives kind 0 here and kind -1 for angles. Both are
    // out of range, so the formatter returns false and the sample is empty.
    const int linearKind = m_linearKind->currentIndex() + kFirstLinearKind;
    m_linearSample->setText(
        zu::units::formatDistance(kSampleDistance, linearKind, m_linearPrecision->value(), text)
            ? QString::fromStdWString(text)
            : QString());
    zu::units::AngleSettings angle;
    angle.kind = m_angularKind->currentIndex();
    angle.precision = m_angularPrecision->value();
    m_angularSample->setText(zu::units::formatAngle(sampleAngle(), angle, text)
            ? QString::fromStdWString(text)
            : QString());
}

void PreferencesDialog::showHelp()
{
    zuedHelp(nullptr, L"PreferencesDialog", 0);
}

void PreferencesDialog::updateOkButton()
{
    double radians = 0.0;
    // The angle itself is not used here, just whether the text can be read.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(baseAngle(radians));
}

bool PreferencesDialog::baseAngle(double& radians) const
{
    const QString text = m_baseAngle->text().trimmed();
    // Unchanged text gives back the stored double, not the rounded text: a base of 1 radian is
    // shown as 57.2957795131, which would not read back as exactly 1.
    if (text == m_storedBaseText) {
        radians = m_storedBase;
        return true;
    }
    bool ok = false;
    const double degrees = text.toDouble(&ok); // the "C" locale, whatever the process's is
    radians = degrees * kPi / 180.0;
    return ok && std::isfinite(radians);
}

void PreferencesDialog::accept()
{
    // A refused value leaves the dialog open with the user's entries still in the controls.
    if (writeVariables())
        QDialog::accept();
}

// In the order of the controls; the first refused write is reported and keeps the dialog
// open. A kind box without a choice writes nothing, so that the stored kind stays.
bool PreferencesDialog::writeVariables()
{
    // Checked before the first write, so that an unreadable base angle changes no variable.
    double base = 0.0;
    if (!baseAngle(base))
        return false;
    const int linear = m_linearKind->currentIndex();
    const int angular = m_angularKind->currentIndex();
    const int linearPrecision = m_linearPrecision->value();
    const int angularPrecision = m_angularPrecision->value();
    const bool clockwise = m_clockwise->isChecked();
    // Trimmed as in baseAngle(), so that blanks around the text do not count as a change.
    const QString baseText = m_baseAngle->text().trimmed();
    // Each term is true when its variable is skipped or written, and && stops at the first
    // refusal: if AUNITS is refused, AUPREC, ANGBASE and ANGDIR are not tried, while LUNITS and
    // LUPREC keep their new values. An unread LUPREC shown as 0 is skipped while the box still
    // says 0 and written once it says 3.
    return (linear < 0 || write(L"LUNITS", shortBuffer(linear + kFirstLinearKind)))
        && (untouchedUnread(L"LUPREC", linearPrecision)
            || write(L"LUPREC", shortBuffer(linearPrecision)))
        && (angular < 0 || write(L"AUNITS", shortBuffer(angular)))
        && (untouchedUnread(L"AUPREC", angularPrecision)
            || write(L"AUPREC", shortBuffer(angularPrecision)))
        && (untouchedUnread(L"ANGBASE", baseText) || write(L"ANGBASE", realBuffer(base)))
        && (untouchedUnread(L"ANGDIR", clockwise)
            || write(L"ANGDIR", shortBuffer(clockwise ? 1 : 0)));
}

bool PreferencesDialog::write(const wchar_t* name, const ResultBuffer& value)
{
    if (zuedSetVar(name, &value) == RTNORM)
        return true;
    // The message names the variable and waits until the user closes it; the false result then
    // ends the chain in writeVariables(), so one attempt shows at most one message.
    QMessageBox::warning(
        this, windowTitle(), tr("Unable to set %1.").arg(QString::fromWCharArray(name)));
    return false;
}
