/*
 * Each constructor only passes its arguments to the Qt base, so the controls look and act as Qt's
 * own until code is added here. A parent given to one owns the control; without a parent it is a
 * separate window that its creator must delete.
 */
#include "ZuxUiControls.h"

ZuxUiTabWidget::ZuxUiTabWidget(QWidget* parent)
    : QTabWidget(parent)
{
}

ZuxUiPushButton::ZuxUiPushButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
}

ZuxUiCheckBox::ZuxUiCheckBox(const QString& text, QWidget* parent)
    : QCheckBox(text, parent)
{
}

ZuxUiRadioButton::ZuxUiRadioButton(const QString& text, QWidget* parent)
    : QRadioButton(text, parent)
{
}

ZuxUiComboBox::ZuxUiComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

ZuxUiListWidget::ZuxUiListWidget(QWidget* parent)
    : QListWidget(parent)
{
}

ZuxUiEdit::ZuxUiEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

ZuxUiLabel::ZuxUiLabel(const QString& text, QWidget* parent, Qt::WindowFlags flags)
    : QLabel(text, parent, flags)
{
}

// The range is Qt's default, 0 to 99, until the caller sets another.
ZuxUiSlider::ZuxUiSlider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent)
{
}

ZuxUiDialogButtonBox::ZuxUiDialogButtonBox(Qt::Orientation orientation, QWidget* parent)
    : QDialogButtonBox(orientation, parent)
{
}

ZuxUiDialogButtonBox::ZuxUiDialogButtonBox(
    QDialogButtonBox::StandardButtons buttons, Qt::Orientation orientation, QWidget* parent)
    : QDialogButtonBox(buttons, orientation, parent)
{
}
