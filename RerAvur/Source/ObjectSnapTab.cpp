#include "ObjectSnapTab.h"

#include <ZuxUiDialog.h>

ObjectSnapTab::ObjectSnapTab(ZuxUiDialog* parent)
    : ZuxUiWidget(parent)
{
    setWhatsThis(QStringLiteral("DraftingSettingsDialog_ObjectSnapTab"));
    createAndLayoutControls();
    connectAllControls();
    updateDlgState();
}

void ObjectSnapTab::createAndLayoutControls() {}

void ObjectSnapTab::connectAllControls() {}

void ObjectSnapTab::updateDlgState() {}

bool ObjectSnapTab::updateDwgState()
{
    return true;
}

