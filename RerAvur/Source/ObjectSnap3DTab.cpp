#include "ObjectSnap3DTab.h"

#include <ZuxUiDialog.h>

ObjectSnap3DTab::ObjectSnap3DTab(ZuxUiDialog* parent)
    : ZuxUiWidget(parent)
{
    setWhatsThis(QStringLiteral("DraftingSettingsDialog_3DObjectSnapTab"));
    createAndLayoutControls();
    connectAllControls();
    updateDlgState();
}

void ObjectSnap3DTab::createAndLayoutControls() {}

void ObjectSnap3DTab::connectAllControls() {}

void ObjectSnap3DTab::updateDlgState() {}

bool ObjectSnap3DTab::updateDwgState()
{
    return true;
}

