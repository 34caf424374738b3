#include "DynamicInputTab.h"

#include <ZuxUiDialog.h>

DynamicInputTab::DynamicInputTab(ZuxUiDialog* parent)
    : ZuxUiWidget(parent)
{
    setWhatsThis(QStringLiteral("DraftingSettingsDialog_DynamicInputTab"));
    createAndLayoutControls();
    connectAllControls();
    updateDlgState();
}

void DynamicInputTab::createAndLayoutControls() {}

void DynamicInputTab::connectAllControls() {}

void DynamicInputTab::updateDlgState() {}

bool DynamicInputTab::updateDwgState()
{
    return true;
}

