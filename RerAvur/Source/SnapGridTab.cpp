#include "SnapGridTab.h"

#include <ZuxUiDialog.h>

SnapGridTab::SnapGridTab(ZuxUiDialog* parent)
    : ZuxUiWidget(parent)
{
    setWhatsThis(QStringLiteral("DraftingSettingsDialog_SnapAndGridTab"));
    createAndLayoutControls();
    connectAllControls();
    updateDlgState();
}

void SnapGridTab::createAndLayoutControls() {}

void SnapGridTab::connectAllControls() {}

void SnapGridTab::updateDlgState() {}

bool SnapGridTab::updateDwgState()
{
    return true;
}

bool SnapGridTab::validForChange()
{
    return true;
}
