#include "PolarTrackingTab.h"

#include <ZuxUiDialog.h>

PolarTrackingTab::PolarTrackingTab(ZuxUiDialog* parent)
    : ZuxUiWidget(parent)
{
    setWhatsThis(QStringLiteral("DraftingSettingsDialog_PolarTrackingTab"));
    createAndLayoutControls();
    updateDlgState();
    connectAllControls();
}

void PolarTrackingTab::createAndLayoutControls() {}

void PolarTrackingTab::connectAllControls() {}

void PolarTrackingTab::updateDlgState() {}

bool PolarTrackingTab::updateDwgState()
{
    return true;
}

