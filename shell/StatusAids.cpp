#include "StatusAids.h"

#include "Host.h"
#include "OsnapModes.h"
#include "SysVarText.h"

#include <Zux.h>
#include <zuedapi.h>

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

#include <cmath>
#include <string>

namespace {

// These numbers leave through settingsRequested, so they must match the page order of the dialog
// that the receiver opens.
constexpr int kSnapAndGridPage = 0;
constexpr int kPolarPage = 1;
constexpr int kObjectSnapPage = 2;
// The reduced edition has no 3D Object Snap page before it.
constexpr int kDynamicInputPage = 4;
constexpr int kReducedDynamicInputPage = 3;
constexpr int kDynamicInputOn = 3; // pointer and dimension input, as the host starts
// In radians. The closest two increments, 18 and 15 degrees, lie about 0.052 apart, so at most one
// menu entry can match.
constexpr double kSameAngle = 1e-9;
// The increment angles POLAR's menu offers, in degrees.
constexpr double kPolarIncrements[] = { 90, 45, 30, 22.5, 18, 15, 10, 5 };

// How one aid lives in its variable: a bit of it, or the whole value, where a positive
// value is on. DYNMODE keeps what it shows while off as a negative value.
struct AidSwitch {
    const char* name;
    const char* variable;
    int bit; // 0: the whole value
    bool bitMeansOff;
    bool negatedWhenOff;
    Qt::Key key;
    int chosen; // bits of which one must be set for the aid to act; 0: none needed
};

const AidSwitch kSwitches[StatusAids::AidCount] = {
    { "SNAP", "SNAPMODE", 0, false, false, Qt::Key_F9, 0 },
    { "GRID", "GRIDMODE", 0, false, false, Qt::Key_F7, 0 },
    { "ORTHO", "ORTHOMODE", 0, false, false, Qt::Key_F8, 0 },
    { "POLAR", "AUTOSNAP", 8, false, false, Qt::Key_F10, 0 },
    { "OSNAP", "OSMODE", 0x4000, true, false, Qt::Key_F3, 0xbfff }, // any bit but the switch
    { "OTRACK", "AUTOSNAP", 16, false, false, Qt::Key_F11, 0 },
    { "DYN", "DYNMODE", 0, false, true, Qt::Key_F12, 0 },
};

// Whether the variable says on, whatever it has chosen.
bool switchedOn(const AidSwitch& aid, int value)
{
    if (aid.bit)
        return ((value & aid.bit) != 0) != aid.bitMeansOff;
    return value > 0;
}

bool nothingChosen(const AidSwitch& aid, int value)
{
    return aid.chosen && (value & aid.chosen) == 0;
}

// What the button shows: on with nothing to do is off.
bool isOn(const AidSwitch& aid, int value)
{
    return switchedOn(aid, value) && !nothingChosen(aid, value);
}

int switched(const AidSwitch& aid, int value)
{
    // Flipping the one bit keeps the rest of the variable: OSMODE goes from 1025 to 17409 and
    // back, and switching POLAR leaves OTRACK alone.
    if (aid.bit)
        return short(value ^ aid.bit);
    // DYNMODE 3 becomes -3 here and returns to 3 below, while SNAPMODE 1 becomes 0.
    if (value > 0)
        return aid.negatedWhenOff ? -value : 0;
    if (value < 0)
        return -value;
    // Zero holds no earlier setting to restore, so a default is used: 3 for DYNMODE, 1 for the
    // others.
    return aid.negatedWhenOff ? kDynamicInputOn : 1;
}

// Through the host's own call, so that a value it cannot read is never replaced.
bool readShort(const char* name, int& value)
{
    const std::wstring wide = QString::fromLatin1(name).toStdWString();
    ResultBuffer result;
    result.restype = RTSHORT;
    // On failure value is left untouched, and callers must not use it.
    if (zuedGetVar(wide.c_str(), &result) != RTNORM)
        return false;
    value = result.resval.rint;
    return true;
}

int pageOf(StatusAids::Aid aid)
{
    switch (aid) {
    case StatusAids::Polar:
        return kPolarPage;
    case StatusAids::Osnap:
    case StatusAids::Otrack:
        return kObjectSnapPage;
    case StatusAids::Dyn:
        return Zux::isQK() ? kReducedDynamicInputPage : kDynamicInputPage;
    default:
        return kSnapAndGridPage;
    }
}

} // namespace

StatusAids::StatusAids(zu::SysVars& vars, QWidget* parent)
    : QWidget(parent)
    , m_vars(vars)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // On or off at a glance, and never the grey of a control that is disabled.
    setStyleSheet(QStringLiteral("QToolButton { padding: 1px 4px; }"
                                 "QToolButton:checked { background: palette(highlight);"
                                 " color: palette(highlighted-text); font-weight: bold; }"));
    addAid(Snap, tr("SNAP"), tr("Snap mode"));
    addAid(Grid, tr("GRID"), tr("Grid display"));
    addAid(Ortho, tr("ORTHO"), tr("Ortho mode"));
    addAid(Polar, tr("POLAR"), tr("Polar tracking"));
    addAid(Osnap, tr("OSNAP"), tr("Object snap"));
    addAid(Otrack, tr("OTRACK"), tr("Object snap tracking"));
    addAid(Dyn, tr("DYN"), tr("Dynamic input"));
    auto* isoPlane = new QAction(tr("Next isometric plane"), this);
    isoPlane->setShortcut(QKeySequence(Qt::Key_F5));
    isoPlane->setShortcutContext(Qt::WindowShortcut);
    connect(isoPlane, &QAction::triggered, this, &StatusAids::onNextIsoPlane);
    addAction(isoPlane);
    refresh();
}

QToolButton* StatusAids::addAid(Aid aid, const QString& text, const QString& toolTip)
{
    auto* action = new QAction(text, this);
    action->setCheckable(true);
    action->setToolTip(tr("%1 (%2)").arg(
        toolTip, QKeySequence(kSwitches[aid].key).toString(QKeySequence::NativeText)));
    action->setData(int(aid));
    action->setShortcut(QKeySequence(kSwitches[aid].key));
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, &StatusAids::onToggled);

    auto* button = new QToolButton(this);
    button->setObjectName(QLatin1String(kSwitches[aid].name));
    button->setDefaultAction(action);
    button->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(button, &QWidget::customContextMenuRequested, this, &StatusAids::onContextMenu);
    layout()->addWidget(button);
    m_buttons[aid] = button;
    return button;
}

QToolButton* StatusAids::button(Aid aid) const
{
    return m_buttons[aid];
}

QAction* StatusAids::toggle(Aid aid) const
{
    return m_buttons[aid]->defaultAction();
}

void StatusAids::refresh()
{
    for (int aid = 0; aid < AidCount; ++aid) {
        int value = 0;
        // A variable that cannot be read leaves its button as it was.
        if (readShort(kSwitches[aid].variable, value))
            toggle(Aid(aid))->setChecked(isOn(kSwitches[aid], value));
    }
}

bool StatusAids::writeVariable(const QString& name, const QVariant& value)
{
    const int status = m_vars.setValue(name, value);
    if (status != RTNORM) {
        emit failed(SysVarText::refusal(m_vars.info(name), status));
        return false;
    }
    emit changed();
    return true;
}

void StatusAids::onToggled()
{
    const auto* action = qobject_cast<QAction*>(sender());
    const AidSwitch& aid = kSwitches[action->data().toInt()];
    int value = 0;
    if (!readShort(aid.variable, value)) {
        emit failed(tr("%1 could not be read; it is left as it is.").arg(aid.variable));
    } else if (nothingChosen(aid, value)) {
        // Switched on with nothing chosen: on, and its page, to choose what it does.
        if (!switchedOn(aid, value))
            writeVariable(QLatin1String(aid.variable), switched(aid, value));
        emit settingsRequested(pageOf(Aid(action->data().toInt())));
    } else {
        writeVariable(QLatin1String(aid.variable), switched(aid, value));
    }
    refresh(); // the button shows what the variable holds, written or not
}

void StatusAids::onContextMenu(const QPoint& at)
{
    auto* button = qobject_cast<QToolButton*>(sender());
    showMenu(Aid(button->defaultAction()->data().toInt()), button->mapToGlobal(at));
}

QMenu* StatusAids::showMenu(Aid aid, const QPoint& at)
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(toggle(aid));
    if (aid == Polar)
        addPolarAngles(menu);
    if (aid == Osnap)
        addOsnapModes(menu);
    menu->addSeparator();
    QAction* settings = menu->addAction(tr("Settings..."), this, &StatusAids::onSettings);
    settings->setData(pageOf(aid));
    settings->setEnabled(m_settingsEnabled);
    menu->popup(at);
    return menu;
}

void StatusAids::addPolarAngles(QMenu* menu)
{
    menu->addSeparator();
    const SysVarText text(m_vars);
    const zu::VarInfo info = m_vars.info(QStringLiteral("POLARANG"));
    const QVariant current = m_vars.value(info.name);
    for (const double degrees : kPolarIncrements) {
        const double radians = degrees * M_PI / 180.0;
        QAction* angle
            = menu->addAction(text.format(info, radians), this, &StatusAids::onPolarAngle);
        angle->setData(radians);
        angle->setCheckable(true);
        angle->setChecked(current.isValid() && std::abs(current.toDouble() - radians) < kSameAngle);
    }
}

void StatusAids::onPolarAngle()
{
    const auto* action = qobject_cast<QAction*>(sender());
    writeVariable(QStringLiteral("POLARANG"), action->data().toDouble());
}

void StatusAids::addOsnapModes(QMenu* menu)
{
    menu->addSeparator();
    int value = 0;
    const bool known = readShort("OSMODE", value);
    for (const OsnapModes::Mode& mode : OsnapModes::all()) {
        if (mode.bit == 0)
            continue; // NON is a one-off, not a running mode
        QAction* entry = menu->addAction(OsnapModes::text(mode), this, &StatusAids::onOsnapMode);
        entry->setData(mode.bit);
        entry->setCheckable(true);
        entry->setChecked(known && (value & mode.bit) != 0);
        entry->setEnabled(known);
    }
}

// Only the mode's own bit changes: the others, and the off bit, stay as stored.
void StatusAids::onOsnapMode()
{
    const int bit = qobject_cast<QAction*>(sender())->data().toInt();
    int value = 0;
    if (!readShort("OSMODE", value))
        emit failed(tr("%1 could not be read; it is left as it is.").arg(QStringLiteral("OSMODE")));
    else
        writeVariable(QStringLiteral("OSMODE"), int(short(value ^ bit)));
    refresh();
}

void StatusAids::onNextIsoPlane()
{
    int value = 0;
    if (!readShort("ISOPLANE", value)) {
        emit failed(
            tr("%1 could not be read; it is left as it is.").arg(QStringLiteral("ISOPLANE")));
        return;
    }
    const int next = value >= 0 && value < 2 ? value + 1 : 0;
    if (!writeVariable(QStringLiteral("ISOPLANE"), next))
        return;
    const QString names[] = { tr("<Isoplane Left>"), tr("<Isoplane Top>"), tr("<Isoplane Right>") };
    emit said(names[next]);
}

void StatusAids::setSettingsEnabled(bool enabled)
{
    m_settingsEnabled = enabled;
}

void StatusAids::onSettings()
{
    emit settingsRequested(qobject_cast<QAction*>(sender())->data().toInt());
}
