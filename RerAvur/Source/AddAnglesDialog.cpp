#include "AddAnglesDialog.h"

#include "RerAvurUtils.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <ZuxUiControls.h>
#include <ZuxUiNumericEdit.h>
#include <ZuxUiWidget.h>
#include <zuedapi.h>

#include <exception>

AddAnglesDialog::AddAnglesDialog(ZuxUiWidget* parent)
    : ZuxUiDialog(parent)
{
    if (!createControls())
        throw std::exception();
}

bool AddAnglesDialog::createControls()
{
    if (!ZuxUiDialog::createControls())
        return false;
    setModal(true);
    setSizeGripEnabled(false);

    m_buttonBox = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, Qt::Horizontal);
    connect(m_buttonBox, &QDialogButtonBox::helpRequested, this, &AddAnglesDialog::doHelp);
    setUpButtonBox(m_buttonBox, this, tr("OK"), tr("Cancel"), tr("Help"));

    auto* label = new ZuxUiLabel(tr("Angle:"), this, Qt::WindowFlags());
    m_angleEdit = new ZuxUiNumericEdit(this);
    m_validator = new QIntValidator(1, 359, this);
    // Digits only: a group separator would pass the validator but not the host.
    QLocale plain = QLocale::c();
    plain.setNumberOptions(QLocale::RejectGroupSeparator);
    m_validator->setLocale(plain);
    m_angleEdit->setValidator(m_validator);
    label->setBuddy(m_angleEdit);
    connect(m_angleEdit, &QLineEdit::textEdited, this, &AddAnglesDialog::editText);

    auto* fieldRow = new QHBoxLayout;
    fieldRow->addWidget(label);
    fieldRow->addWidget(m_angleEdit);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_buttonBox);
    auto* layout = new QVBoxLayout;
    layout->addLayout(fieldRow);
    layout->addLayout(buttonRow);
    setLayout(layout);
    // Set once the layout has made the button box a child: a tab order is only
    // kept between widgets of one window.
    setTabOrder(label, m_angleEdit);
    setTabOrder(m_angleEdit, m_buttonBox);

    setFixedSize(sizeHint());
    setWindowTitle(tr("Add New Angle"));
    m_buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    setFocusProxy(m_angleEdit);
    // Posted: it moves the focus along the chain once the dialog's loop runs.
    QCoreApplication::postEvent(
        this, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QString(), false, 1));
    return true;
}

QString AddAnglesDialog::getAngleValue() const
{
    return m_angleEdit->text();
}

// Only a whole angle from 1 to 359: the validator lets texts such as "0", "360" or a
// lone sign stand while typing, since more digits could still make them valid.
void AddAnglesDialog::editText(const QString& txt)
{
    QString text = txt;
    int position = 0;
    m_buttonBox->button(QDialogButtonBox::Ok)
        ->setEnabled(m_validator->validate(text, position) == QValidator::Acceptable);
}

void AddAnglesDialog::doHelp()
{
    zuedHelp(nullptr, nullptr, 0);
}
