#include "ZuxUiDialog.h"

#include "ZuxUiWidget.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QKeyEvent>

namespace {

bool createControlsFails = false;

// The Help button of the dialog's own button rows, not of a nested dialog's.
QAbstractButton* helpButtonOf(QDialog* dialog)
{
    const auto boxes = dialog->findChildren<QDialogButtonBox*>();
    for (QDialogButtonBox* box : boxes) {
        if (box->window() != dialog)
            continue;
        const auto buttons = box->buttons();
        for (QAbstractButton* button : buttons) {
            if (box->buttonRole(button) == QDialogButtonBox::HelpRole)
                return button;
        }
    }
    return nullptr;
}

} // namespace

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

bool ZuxUiDialog::event(QEvent* e)
{
    if (ZuxUiDetail::isWhatsThisRequest(e)) {
        e->accept();
        return true;
    }
    return QDialog::event(e);
}

// Reached by an F1 that no control of the dialog took. Through the button itself,
// F1 asks for exactly the topic that Help does, and not while Help is disabled.
void ZuxUiDialog::keyPressEvent(QKeyEvent* e)
{
    if (e->matches(QKeySequence::HelpContents)) {
        QAbstractButton* help = helpButtonOf(this);
        if (help && help->isVisible() && help->isEnabled()) {
            help->click();
            e->accept();
            return;
        }
    }
    QDialog::keyPressEvent(e);
}
