#include "ZuxUiDialog.h"

namespace {
bool createControlsFails = false;
}

ZuxUiDialog::ZuxUiDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
}

ZuxUiDialog::~ZuxUiDialog() = default;

void ZuxUiDialog::setCreateControlsFails(bool fails)
{
    createControlsFails = fails;
}

bool ZuxUiDialog::updateDwgState()
{
    return true;
}

bool ZuxUiDialog::createControls()
{
    return !createControlsFails;
}

void ZuxUiDialog::updateDlgState() { }
