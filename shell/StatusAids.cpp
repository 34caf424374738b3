#include "StatusAids.h"

#include "Host.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

int intValue(const zu::SysVars& vars, const char* name)
{
    return vars.value(QLatin1String(name)).toInt();
}

} // namespace

DrawingAids DrawingAids::fromVars(const zu::SysVars& vars)
{
    DrawingAids aids;
    const int autoSnap = intValue(vars, "AUTOSNAP");
    aids.snap = intValue(vars, "SNAPMODE") != 0;
    aids.grid = intValue(vars, "GRIDMODE") != 0;
    aids.polar = (autoSnap & 8) != 0;
    aids.osnap = (intValue(vars, "OSMODE") & 0x4000) == 0;
    aids.otrack = (autoSnap & 16) != 0;
    aids.dyn = intValue(vars, "DYNMODE") != 0;
    return aids;
}

StatusAids::StatusAids(const zu::SysVars& vars, QWidget* parent)
    : QWidget(parent)
    , m_vars(vars)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_snap = addLabel(QStringLiteral("SNAP"), tr("SNAP"), tr("Snap mode"));
    m_grid = addLabel(QStringLiteral("GRID"), tr("GRID"), tr("Grid display"));
    m_polar = addLabel(QStringLiteral("POLAR"), tr("POLAR"), tr("Polar tracking"));
    m_osnap = addLabel(QStringLiteral("OSNAP"), tr("OSNAP"), tr("Object snap"));
    m_otrack = addLabel(QStringLiteral("OTRACK"), tr("OTRACK"), tr("Object snap tracking"));
    m_dyn = addLabel(QStringLiteral("DYN"), tr("DYN"), tr("Dynamic input"));
    refresh();
}

QLabel* StatusAids::addLabel(const QString& name, const QString& text, const QString& toolTip)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setToolTip(toolTip);
    label->setFrameShape(QFrame::StyledPanel);
    label->setMargin(2);
    layout()->addWidget(label);
    return label;
}

void StatusAids::refresh()
{
    const DrawingAids aids = DrawingAids::fromVars(m_vars);
    m_snap->setEnabled(aids.snap);
    m_grid->setEnabled(aids.grid);
    m_polar->setEnabled(aids.polar);
    m_osnap->setEnabled(aids.osnap);
    m_otrack->setEnabled(aids.otrack);
    m_dyn->setEnabled(aids.dyn);
}
