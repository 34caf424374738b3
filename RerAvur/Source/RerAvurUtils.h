#pragma once

// Small pieces the pages share: the module's warning box, the host's Preferences,
// a layout spacer, and typed access to system variables.

#include <QString>

#include <initializer_list>
#include <string>

class QDialog;
class QDialogButtonBox;
class QHBoxLayout;
class QSpacerItem;
class QVBoxLayout;
class QWidget;
class ZuxUiWidget;

class RerAvurUtils {
public:
    RerAvurUtils() = default;

    // Runs the host's Preferences command; true when it could be run.
    static bool LaunchOptions();
    // The module's warning box, titled "Drafting Settings". A non-empty detail is
    // appended to the message and followed by a full stop.
    static void RerAvurMesssageBox(
        ZuxUiWidget* parent, const QString& message, const QString& detail);

    // Reads through zuedGetVar; false (and `value` untouched) when the read fails.
    static bool getShort(const wchar_t* name, short& value);
    static bool getReal(const wchar_t* name, double& value);
    static bool getPoint(const wchar_t* name, double& x, double& y);
    static bool getString(const wchar_t* name, QString& value);

    // The same, a failure reported to the host's assertion log as "FALSE" at `source`
    // and `line`.
    static bool getShortReported(const wchar_t* name, short& value, const wchar_t* source, int line);
    static bool getRealReported(const wchar_t* name, double& value, const wchar_t* source, int line);
    static bool getPointReported(
        const wchar_t* name, double& x, double& y, const wchar_t* source, int line);

    // Writes through zuedSetVar; true on success.
    static bool setShort(const wchar_t* name, short value);
    static bool setReal(const wchar_t* name, double value);
    static bool setPoint(const wchar_t* name, double x, double y);
    static bool setString(const wchar_t* name, const std::wstring& value);

    // The pages' write rule: names the variable in gszErroneousSysvar, then writes;
    // a refused write shows `failurePrefix`, the name and a full stop.
    static bool writeShort(
        ZuxUiWidget* page, const wchar_t* name, short value, const QString& failurePrefix);
    static bool writeReal(
        ZuxUiWidget* page, const wchar_t* name, double value, const QString& failurePrefix);
    static bool writePoint(
        ZuxUiWidget* page, const wchar_t* name, double x, double y, const QString& failurePrefix);
    static bool writeString(ZuxUiWidget* page, const wchar_t* name, const std::wstring& value,
        const QString& failurePrefix);

    // A value written back exactly as it was read: one that the host no longer takes
    // (out of its range) stays as stored, which is all the write was for, so only
    // another refusal is shown.
    static bool writeBackShort(
        ZuxUiWidget* page, const wchar_t* name, short value, const QString& failurePrefix);
    static bool writeBackReal(
        ZuxUiWidget* page, const wchar_t* name, double value, const QString& failurePrefix);
    static bool writeBackPoint(
        ZuxUiWidget* page, const wchar_t* name, double x, double y, const QString& failurePrefix);
    // `value` over `held`, what the host holds now: written back when they are the same,
    // else written as a change, which the host must take.
    static bool writeShortOver(ZuxUiWidget* page, const wchar_t* name, short value, short held,
        const QString& failurePrefix);

    // The value just read, written again as it is: the host's answer, RTINVALID for a
    // stored value that it no longer takes and so could not be put back once changed.
    static int rewriteShort(const wchar_t* name, short value);
    static int rewriteReal(const wchar_t* name, double value);

    // A write the page does not attempt, reported as a refused one would be: names
    // the variable in gszErroneousSysvar, shows the box, and returns false.
    static bool reportRefusedWrite(
        ZuxUiWidget* page, const wchar_t* name, const QString& failurePrefix);
    // The read just before a write of some bits of `name`: without the stored value
    // the other bits are unknown, so a failed read is reported as a refused write.
    static bool readForWrite(
        ZuxUiWidget* page, const wchar_t* name, short& value, const QString& failurePrefix);
    // A bit-coded variable that could not be read while the page was built: `shown` is
    // what its controls showed then, `now` what they show. Only the bits that differ
    // are written, over the value read again; none differing, nothing is written.
    static bool writeChangedBits(ZuxUiWidget* page, const wchar_t* name, short shown, short now,
        const QString& failurePrefix);
};

// A spacer of that size with minimum size policies; the layout takes ownership.
QSpacerItem* spacer(int width, int height);
// Plain layouts: the widgets in order, each with stretch 0 and no alignment, and
// the column's optional spacer last.
QHBoxLayout* rowOf(QWidget* first, QWidget* second);
QVBoxLayout* columnOf(std::initializer_list<QWidget*> widgets, QSpacerItem* below = nullptr);

// The texts of a row's OK, Cancel and Help buttons, translated by the caller so that
// each dialog keeps its own translation context.
void nameButtons(
    QDialogButtonBox* box, const QString& ok, const QString& cancel, const QString& help);
// The same, with OK accepting and Cancel rejecting `dialog`; the caller connects Help.
void setUpButtonBox(QDialogButtonBox* box, QDialog* dialog, const QString& ok,
    const QString& cancel, const QString& help);
