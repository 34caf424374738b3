/*
 * Gives modules a set of C-style calls into the running host: system variables, help, prompts,
 * messages, the main window, colours and assertion reports. A call that needs the host finds it
 * through core(), checks its arguments, reads wide text into a QString within a length limit, and
 * then works on the variable store or on a handler installed in the host. Failures come back as
 * status codes or a zero handle. The functions are noexcept, so an exception that leaves one ends
 * the process; that is why calls into the prompt provider and the message sink are wrapped.
 */
#include "HostCore.h"
#include "zuedapi.h"

#include <QCoreApplication>

#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// Longest texts taken from a caller; anything longer is refused, not read to its end.
constexpr std::size_t kVarNameLimit = 256;
constexpr std::size_t kTextLimit = 65536;

// Null while no Host exists. Looked up per call rather than stored, because a second Host can take
// over and later hand back.
zu::HostCore* core()
{
    return zu::HostCore::current();
}

// A text that may be null (read as a null QString); false when it is too long.
bool optionalWide(const wchar_t* text, QString* out)
{
    *out = QString();
    return !text || zu::readWide(text, kTextLimit, out);
}

// The copy is made with malloc, so whoever receives it must release it with free. Null when the
// allocation fails.
wchar_t* mallocCopy(const QString& text)
{
    const std::size_t capacity = zu::wideLength(text) + 1;
    auto* copy = static_cast<wchar_t*>(std::malloc(capacity * sizeof(wchar_t)));
    if (copy)
        zu::writeWide(text, copy, capacity);
    return copy;
}

// The value a write carries, in the store's form; RTNORM, or the status that refuses it.
int bufferValue(const ResultBuffer& buffer, QVariant* value)
{
    switch (buffer.restype) {
    case RTREAL:
        *value = buffer.resval.rreal;
        return RTNORM;
    // The store's point has two coordinates: (3, 4, 5) goes in as (3, 4), and zuedGetVar fills the
    // third with 0.0.
    case RTPOINT:
        *value = QPointF(buffer.resval.rpoint[0], buffer.resval.rpoint[1]);
        return RTNORM;
    case RTSHORT:
        *value = int(buffer.resval.rint);
        return RTNORM;
    case RTSTR: {
        QString text;
        if (!buffer.resval.rstring)
            return RTERROR;
        if (!zu::readWide(buffer.resval.rstring, kTextLimit, &text))
            return RTINVALID;
        *value = text;
        return RTNORM;
    }
    default:
        return RTREJ;
    }
}

} // namespace

// The switch on restype picks the member of resval to fill; on the failing paths resval is left as
// it was. An RTSTR result belongs to the caller, who frees it.
int zuedGetVar(const wchar_t* name, ResultBuffer* result) noexcept
{
    QString varName;
    if (!core() || !result || !zu::readWide(name, kVarNameLimit, &varName))
        return RTERROR;
    QVariant value;
    const int status = core()->vars.read(varName, result->restype, &value);
    if (status != RTNORM)
        return status;
    switch (result->restype) {
    case RTREAL:
        result->resval.rreal = value.toDouble();
        break;
    case RTPOINT:
        result->resval.rpoint[0] = value.toPointF().x();
        result->resval.rpoint[1] = value.toPointF().y();
        result->resval.rpoint[2] = 0.0;
        break;
    case RTSHORT:
        result->resval.rint = short(value.toInt());
        break;
    case RTSTR: {
        wchar_t* copy = mallocCopy(value.toString());
        if (!copy)
            return RTERROR;
        result->resval.rstring = copy;
        break;
    }
    }
    return RTNORM;
}

// An unknown name is RTERROR and is sorted out before info() is asked for the type. An RTSHORT 5
// sent to an RTREAL variable is RTREJ, not stored as 5.0. What passes here still has to pass the
// checks in setValue.
int zuedSetVar(const wchar_t* name, const ResultBuffer* value) noexcept
{
    QString varName;
    if (!core() || !value || !zu::readWide(name, kVarNameLimit, &varName))
        return RTERROR;
    zu::SysVarStore& vars = core()->vars;
    if (!vars.contains(varName))
        return RTERROR;
    // The C call is strict about the type: no integer is taken for a real.
    if (value->restype != vars.info(varName).type)
        return RTREJ;
    QVariant newValue;
    const int status = bufferValue(*value, &newValue);
    return status == RTNORM ? vars.setValue(varName, newValue) : status;
}

int zuedHelp(const wchar_t* helpFile, const wchar_t* topic, int) noexcept
{
    QString file, topicText;
    if (!core() || !optionalWide(helpFile, &file) || !optionalWide(topic, &topicText))
        return RTERROR;
    if (core()->helpHandler) {
        core()->helpHandler(file, topicText);
    } else {
        const QString shown = topicText.isEmpty()
            ? QCoreApplication::translate("zu::Host", "the start page")
            : topicText;
        core()->message(QCoreApplication::translate("zu::Host", "Help: %1").arg(shown));
    }
    return RTNORM;
}

// The reply is written only when the provider returns RTNORM; replySize counts wchar_t units, not
// bytes. With no provider the call reports a cancel. When spaces are not allowed, "red green"
// gives "red" and " red" gives an empty reply.
int zuedGetString(
    int allowSpaces, const wchar_t* prompt, wchar_t* reply, std::size_t replySize) noexcept
{
    QString promptText;
    if (!core() || !reply || replySize == 0 || !zu::readWide(prompt, kTextLimit, &promptText))
        return RTERROR;
    if (!core()->promptProvider)
        return RTCAN;
    QString answer;
    int status = RTERROR;
    try {
        status = core()->promptProvider(promptText, answer);
    } catch (...) {
        return RTERROR;
    }
    if (status != RTNORM)
        return status;
    // Without spaces allowed, a blank ends the input as it does on the command line.
    if (!allowSpaces)
        answer = answer.section(QLatin1Char(' '), 0, 0);
    zu::writeWide(answer, reply, replySize);
    return RTNORM;
}

int zuedPrompt(const wchar_t* text) noexcept
{
    QString line;
    if (!core() || !zu::readWide(text, kTextLimit, &line))
        return RTERROR;
    try {
        core()->message(line);
    } catch (...) {
        return RTERROR; // a message sink that throws must not end the process
    }
    return RTNORM;
}

// Zero when there is no host or no window. Asking for winId makes Qt create the native window if
// the widget has none yet.
std::uintptr_t pokw_mirlMainWnd() noexcept
{
    QWidget* window = core() ? core()->mainWindow.data() : nullptr;
    return window ? std::uintptr_t(window->winId()) : 0;
}

int zuedGetCurrentColors(ZuColorSettings* settings) noexcept
{
    if (!settings)
        return RTERROR;
    // Colour words hold red in the lowest byte: 0x00BBGGRR.
    std::memset(settings->entries, 0, sizeof settings->entries);
    settings->entries[0] = 0x000000; // model background: black
    settings->entries[1] = 0xFFFFFF; // layout background: white
    settings->entries[41] = 0x808080; // tooltip borders: grey
    settings->entries[42] = 0x808080;
    // Read by the byte order above, 0xE1FFFF is blue E1, green FF, red FF. Entries not set here
    // stay 0, which is black.
    settings->entries[46] = 0xE1FFFF; // tooltips: pale yellow
    settings->entries[47] = 0xE1FFFF;
    return RTNORM;
}

// The range is checked before storing because zuedGetVar narrows RTSHORT values to short, where
// 40000 would come back as -25536.
int SetDiastat(int status) noexcept
{
    if (!core() || status < std::numeric_limits<short>::min()
        || status > std::numeric_limits<short>::max())
        return RTERROR;
    core()->vars.plant(QStringLiteral("DIASTAT"), status);
    return RTNORM;
}

// Works without a host too: the report then goes to stderr alone. With one, reportAssert writes
// the same line and also calls the assert handler.
void zuutAssertMessage(
    const wchar_t* condition, const wchar_t* source, int line, const wchar_t* message) noexcept
{
    QString conditionText, sourceText, messageText;
    optionalWide(condition, &conditionText);
    optionalWide(source, &sourceText);
    optionalWide(message, &messageText);
    if (core())
        core()->reportAssert(conditionText, sourceText, line, messageText);
    else
        zu::logAssertion(conditionText, sourceText, line, messageText);
}
