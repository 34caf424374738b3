#include "ZuxUiNumericEdit.h"

#include "Zux.h"
#include "zudbapi.h"
#include "zuedapi.h"

#include <QSignalBlocker>

namespace {

// The unit code for the drawing's current linear units (LUNITS).
constexpr int kCurrentUnits = -1;

bool acceptsDistance(int type, double value)
{
    switch (type) {
    case ZuxUiNumericEdit::GridSpacing:
    case ZuxUiNumericEdit::SnapSpacing:
        return value > 0.0;
    case ZuxUiNumericEdit::NonNegativeDistance:
        return value >= 0.0;
    default:
        return true;
    }
}

// Read in the drawing's current linear units, as the pages read the field.
bool readAcceptable(int type, const QString& text, double& value)
{
    return zudbDisToF(Zux::StrConvert(text).c_str(), kCurrentUnits, &value) == RTNORM
        && acceptsDistance(type, value);
}

} // namespace

ZuxUiNumericEdit::ZuxUiNumericEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

ZuxUiNumericEdit::ZuxUiNumericEdit(const QString& text, QWidget* parent)
    : QLineEdit(text, parent)
{
}

void ZuxUiNumericEdit::setType(int type)
{
    m_type = type;
}

int ZuxUiNumericEdit::type() const
{
    return m_type;
}

bool ZuxUiNumericEdit::validate(QString& text) const
{
    double value = 0.0;
    return readAcceptable(m_type, text, value);
}

bool ZuxUiNumericEdit::accepts(double value) const
{
    return acceptsDistance(m_type, value);
}

bool ZuxUiNumericEdit::convert()
{
    double value = 0.0;
    if (!readAcceptable(m_type, text(), value))
        return false;
    // Room for the longest decimal form of a double at high precision.
    wchar_t buffer[1024] = {};
    zudbRToSHighPrecision(value, kCurrentUnits, buffer);
    const QString formatted = Zux::StrConvert(buffer);
    // The typed text stays unless the host's form denotes exactly the same distance:
    // a rewrite must never change what the user typed (0.1 has no exact fraction,
    // 0.123456789 no exact eight-place form).
    double shown = 0.0;
    if (formatted == text() || !readAcceptable(m_type, formatted, shown) || shown != value)
        return true;

    // Replaced as one undoable edit (setText would drop the history), with the
    // signals held back so that the rewrite never passes for the user's typing.
    const bool modified = isModified();
    {
        const QSignalBlocker blocker(this);
        selectAll();
        insert(formatted);
    }
    setModified(modified);
    emit textChanged(text());
    return true;
}
