/*
 * Moves numbers, points and texts between the host's system variables and plain C++ values, and
 * supplies the warning box, Preferences launch and Qt layout helpers used around them. A value
 * travels in a ResultBuffer: the readers unpack one after a successful zuedGetVar, the writers
 * pack one for zuedSetVar. Writes differ in how they treat a refusal: the set functions just
 * return false, the write and writeBack functions go through reportedWrite, and the rewrite
 * functions hand back the raw status. The reporting writes share gszErroneousSysvar, which is
 * filled before the host is called and so keeps the last name tried even after a success.
 */
#include "RerAvurUtils.h"

#include "RerAvurApp.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <Zux.h>
#include <ZuxUiWidget.h>
#include <winapi.h>
#include <zuedapi.h>
#include <zurxapi.h>

#include <cstdlib>

namespace {

const wchar_t kPreferencesService[] = L"PREFERENCESUI";
const wchar_t kPreferencesModule[] = L"ZuPreferencesUi.bundle";

// On true, the caller must read the `resval` member that belongs to `type`; on false it must not
// use the buffer.
bool readVar(const wchar_t* name, short type, ResultBuffer& buffer)
{
    buffer.restype = type;
    return zuedGetVar(name, &buffer) == RTNORM;
}

bool writeVar(const wchar_t* name, const ResultBuffer& buffer)
{
    return zuedSetVar(name, &buffer) == RTNORM;
}

// Reports a failed read or write to the assertion log; false, for the caller's result.
bool reportedFailure(const wchar_t* source, int line)
{
    // `source` and `line` come from the caller, so the log entry points at the read that failed
    // and not at this helper.
    zuutAssertMessage(L"FALSE", source, line, nullptr);
    return false;
}

// Shared tail of the write* rule; written back, a value out of the host's range is
// no refusal.
bool reportedWrite(ZuxUiWidget* page, const wchar_t* name, const ResultBuffer& buffer,
    const QString& failurePrefix, bool writtenBack = false)
{
    // A null name is the host's to refuse; it must not reach the std::wstring.
    gszErroneousSysvar = name ? name : L"";
    const int status = zuedSetVar(name, &buffer);
    // With `writtenBack` set, RTINVALID ends here as true and no box is shown. Any other refusal
    // reaches reportRefusedWrite, whose false becomes the result.
    return status == RTNORM || (writtenBack && status == RTINVALID)
        || RerAvurUtils::reportRefusedWrite(page, name, failurePrefix);
}

ResultBuffer shortBuffer(short value)
{
    ResultBuffer buffer;
    buffer.restype = RTSHORT;
    buffer.resval.rint = value;
    return buffer;
}

ResultBuffer realBuffer(double value)
{
    ResultBuffer buffer;
    buffer.restype = RTREAL;
    buffer.resval.rreal = value;
    return buffer;
}

// The third coordinate is fixed at 0 and getPoint drops the one it reads, so a point read and
// written back goes out with Z 0.
ResultBuffer pointBuffer(double x, double y)
{
    ResultBuffer buffer;
    buffer.restype = RTPOINT;
    buffer.resval.rpoint[0] = x;
    buffer.resval.rpoint[1] = y;
    buffer.resval.rpoint[2] = 0.0;
    return buffer;
}

// The host keeps the text only for the call: a ResultBuffer points at a mutable text.
ResultBuffer stringBuffer(std::wstring& text)
{
    ResultBuffer buffer;
    buffer.restype = RTSTR;
    // The pointer is valid only while `text` is alive and unchanged, so the caller must keep the
    // string in a variable until the host call returns.
    buffer.resval.rstring = text.data();
    return buffer;
}

} // namespace

bool RerAvurUtils::LaunchOptions()
{
    // The module is loaded only when its service is not registered yet. The load's own result is
    // not looked at: the handle lookup that follows decides whether to go on.
    if (!zurxServiceIsRegistered(kPreferencesService))
        zurxLoadModule(kPreferencesModule, false, true);
    HMODULE module = GetModuleHandle(kPreferencesModule);
    if (!module)
        return false;
    using CommandFunction = int (*)();
    // The entry point is found by name at run time, so the cast must match the command's real
    // signature: no arguments, int result.
    auto pfnPreferencesCmd
        = reinterpret_cast<CommandFunction>(GetProcAddress(module, "zurxCommand"));
    if (!pfnPreferencesCmd) {
        zuutAssertMessage(
            L"pfnPreferencesCmd != NULL", L"RerAvur/Source/RerAvurUtils", __LINE__, nullptr);
        return false;
    }
    // The command's result is dropped: true tells the caller that the command ran, not how it
    // ended.
    pfnPreferencesCmd();
    return true;
}

void RerAvurUtils::RerAvurMesssageBox(
    ZuxUiWidget* parent, const QString& message, const QString& detail)
{
    // "Unable to set: " with the detail "SNAPUNIT" reads "Unable to set: SNAPUNIT."; without a
    // detail the message keeps its own punctuation.
    const QString text = detail.isEmpty() ? message : message + detail + QLatin1Char('.');
    // The module's name, the same in every language: not translated.
    QMessageBox::warning(parent, QStringLiteral("Drafting Settings"), text, QMessageBox::Ok);
}

bool RerAvurUtils::getShort(const wchar_t* name, short& value)
{
    ResultBuffer buffer;
    if (!readVar(name, RTSHORT, buffer))
        return false;
    value = buffer.resval.rint;
    return true;
}

bool RerAvurUtils::getReal(const wchar_t* name, double& value)
{
    ResultBuffer buffer;
    if (!readVar(name, RTREAL, buffer))
        return false;
    value = buffer.resval.rreal;
    return true;
}

bool RerAvurUtils::getPoint(const wchar_t* name, double& x, double& y)
{
    ResultBuffer buffer;
    if (!readVar(name, RTPOINT, buffer))
        return false;
    x = buffer.resval.rpoint[0];
    y = buffer.resval.rpoint[1];
    return true;
}

bool RerAvurUtils::getString(const wchar_t* name, QString& value)
{
    ResultBuffer buffer;
    buffer.resval.rstring = nullptr;
    if (!readVar(name, RTSTR, buffer))
        return false;
    // The conversion reads the host's text, so it has to come before the free. The text belongs to
    // this function after a successful read.
    value = Zux::StrConvert(buffer.resval.rstring);
    std::free(buffer.resval.rstring);
    return true;
}

bool RerAvurUtils::getShortReported(
    const wchar_t* name, short& value, const wchar_t* source, int line)
{
    // The report runs only when the read fails, and its false is then the result.
    return getShort(name, value) || reportedFailure(source, line);
}

bool RerAvurUtils::getRealReported(
    const wchar_t* name, double& value, const wchar_t* source, int line)
{
    return getReal(name, value) || reportedFailure(source, line);
}

bool RerAvurUtils::getPointReported(
    const wchar_t* name, double& x, double& y, const wchar_t* source, int line)
{
    return getPoint(name, x, y) || reportedFailure(source, line);
}

bool RerAvurUtils::setShort(const wchar_t* name, short value)
{
    return writeVar(name, shortBuffer(value));
}

bool RerAvurUtils::setReal(const wchar_t* name, double value)
{
    return writeVar(name, realBuffer(value));
}

bool RerAvurUtils::setPoint(const wchar_t* name, double x, double y)
{
    return writeVar(name, pointBuffer(x, y));
}

bool RerAvurUtils::setString(const wchar_t* name, const std::wstring& value)
{
    // The buffer needs mutable text and `value` is const; this copy also outlives the host call.
    std::wstring text = value;
    return writeVar(name, stringBuffer(text));
}

bool RerAvurUtils::writeShort(
    ZuxUiWidget* page, const wchar_t* name, short value, const QString& failurePrefix)
{
    return reportedWrite(page, name, shortBuffer(value), failurePrefix);
}

bool RerAvurUtils::writeReal(
    ZuxUiWidget* page, const wchar_t* name, double value, const QString& failurePrefix)
{
    return reportedWrite(page, name, realBuffer(value), failurePrefix);
}

bool RerAvurUtils::writePoint(
    ZuxUiWidget* page, const wchar_t* name, double x, double y, const QString& failurePrefix)
{
    return reportedWrite(page, name, pointBuffer(x, y), failurePrefix);
}

bool RerAvurUtils::writeString(
    ZuxUiWidget* page, const wchar_t* name, const std::wstring& value, const QString& failurePrefix)
{
    std::wstring text = value;
    return reportedWrite(page, name, stringBuffer(text), failurePrefix);
}

bool RerAvurUtils::writeBackShort(
    ZuxUiWidget* page, const wchar_t* name, short value, const QString& failurePrefix)
{
    return reportedWrite(page, name, shortBuffer(value), failurePrefix, true);
}

bool RerAvurUtils::writeBackReal(
    ZuxUiWidget* page, const wchar_t* name, double value, const QString& failurePrefix)
{
    return reportedWrite(page, name, realBuffer(value), failurePrefix, true);
}

bool RerAvurUtils::writeBackPoint(
    ZuxUiWidget* page, const wchar_t* name, double x, double y, const QString& failurePrefix)
{
    return reportedWrite(page, name, pointBuffer(x, y), failurePrefix, true);
}

bool RerAvurUtils::writeShortOver(
    ZuxUiWidget* page, const wchar_t* name, short value, short held, const QString& failurePrefix)
{
    // Equality selects the write-back rule: 150 over a held 150 may be answered with RTINVALID
    // unnoticed, while 120 over 150 must be accepted or the box appears.
    return reportedWrite(page, name, shortBuffer(value), failurePrefix, value == held);
}

int RerAvurUtils::rewriteShort(const wchar_t* name, short value)
{
    const ResultBuffer buffer = shortBuffer(value);
    // The status is returned unreduced, because a bool could not tell RTINVALID from another
    // failure.
    return zuedSetVar(name, &buffer);
}

int RerAvurUtils::rewriteReal(const wchar_t* name, double value)
{
    const ResultBuffer buffer = realBuffer(value);
    return zuedSetVar(name, &buffer);
}

bool RerAvurUtils::reportRefusedWrite(
    ZuxUiWidget* page, const wchar_t* name, const QString& failurePrefix)
{
    // Set here as well, since readForWrite arrives without having passed through reportedWrite.
    gszErroneousSysvar = name ? name : L"";
    RerAvurMesssageBox(page, failurePrefix, Zux::StrConvert(gszErroneousSysvar.c_str()));
    return false;
}

bool RerAvurUtils::readForWrite(
    ZuxUiWidget* page, const wchar_t* name, short& value, const QString& failurePrefix)
{
    return getShort(name, value) || reportRefusedWrite(page, name, failurePrefix);
}

bool RerAvurUtils::writeChangedBits(
    ZuxUiWidget* page, const wchar_t* name, short shown, short now, const QString& failurePrefix)
{
    // A bit is set where the two states differ: shown 3 and now 6 give 5.
    const short changed = short(shown ^ now);
    if (changed == 0)
        return true;
    short value = 0;
    // The read must succeed before the merge is evaluated, which the && guarantees. With changed
    // 5, now 6 and a stored 11, the stored value keeps 10, the controls supply 4, and 14 is
    // written. A stored 14 would merge to 14 again and count as a write-back.
    return readForWrite(page, name, value, failurePrefix)
        && writeShortOver(
            page, name, short((value & ~changed) | (now & changed)), value, failurePrefix);
}

QSpacerItem* spacer(int width, int height)
{
    // Minimum lets the spacer grow but not shrink below the given size.
    return new QSpacerItem(width, height, QSizePolicy::Minimum, QSizePolicy::Minimum);
}

QHBoxLayout* rowOf(QWidget* first, QWidget* second)
{
    // Made without a parent: the caller has to add it to another layout or set it on a widget,
    // which then owns it.
    auto* layout = new QHBoxLayout;
    layout->addWidget(first);
    layout->addWidget(second);
    return layout;
}

QVBoxLayout* columnOf(std::initializer_list<QWidget*> widgets, QSpacerItem* below)
{
    auto* layout = new QVBoxLayout;
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    // Null means no spacer; otherwise the item comes after the widgets, so the gap is at the
    // bottom.
    if (below)
        layout->addItem(below);
    return layout;
}

void nameButtons(
    QDialogButtonBox* box, const QString& ok, const QString& cancel, const QString& help)
{
    // The box must have been created with the standard Ok, Cancel and Help buttons, as button()
    // returns null for one it lacks.
    box->button(QDialogButtonBox::Ok)->setText(ok);
    box->button(QDialogButtonBox::Cancel)->setText(cancel);
    box->button(QDialogButtonBox::Help)->setText(help);
}

void setUpButtonBox(QDialogButtonBox* box, QDialog* dialog, const QString& ok,
    const QString& cancel, const QString& help)
{
    nameButtons(box, ok, cancel, help);
    // Both slots are virtual, so an override in the dialog's class is what runs. Call this once
    // per box: a second call would connect the signals again and run each slot twice.
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}
