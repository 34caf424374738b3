/*
 * Gives the common Qt widgets kit types of their own, each with its own meta-object, so that
 * qobject_cast and style sheet selectors can tell them from the plain Qt classes. They add no
 * state and override nothing.
 */
#pragma once

// The kit's controls: Qt widgets with the kit's constructors.

#include "ZuExport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>

class ZUHOST_EXPORT ZuxUiTabWidget : public QTabWidget {
    Q_OBJECT
public:
    explicit ZuxUiTabWidget(QWidget* parent = nullptr);
};

class ZUHOST_EXPORT ZuxUiPushButton : public QPushButton {
    Q_OBJECT
public:
    explicit ZuxUiPushButton(const QString& text, QWidget* parent = nullptr);
};

class ZUHOST_EXPORT ZuxUiCheckBox : public QCheckBox {
    Q_OBJECT
public:
    // Two states until setTristate() is called.
    explicit ZuxUiCheckBox(const QString& text, QWidget* parent = nullptr);
};

class ZUHOST_EXPORT ZuxUiRadioButton : public QRadioButton {
    Q_OBJECT
public:
    // Buttons under the same parent exclude one another by Qt's default; separate sets need a
    // QButtonGroup or parents of their own.
    explicit ZuxUiRadioButton(const QString& text, QWidget* parent = nullptr);
};

class ZUHOST_EXPORT ZuxUiComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ZuxUiComboBox(QWidget* parent = nullptr);
};

class ZUHOST_EXPORT ZuxUiListWidget : public QListWidget {
    Q_OBJECT
public:
    explicit ZuxUiListWidget(QWidget* parent = nullptr);
};

// ZuxUiNumericEdit derives from QLineEdit directly, so a cast or search for this type does not
// find it.
class ZUHOST_EXPORT ZuxUiEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit ZuxUiEdit(QWidget* parent = nullptr);
};

class ZUHOST_EXPORT ZuxUiLabel : public QLabel {
    Q_OBJECT
public:
    // Qt guesses the text format: a hint that looks like HTML is shown as rich text unless
    // setTextFormat() says otherwise.
    ZuxUiLabel(const QString& text, QWidget* parent = nullptr, Qt::WindowFlags flags = {});
};

class ZUHOST_EXPORT ZuxUiSlider : public QSlider {
    Q_OBJECT
public:
    ZuxUiSlider(Qt::Orientation orientation, QWidget* parent = nullptr);
};

class ZUHOST_EXPORT ZuxUiDialogButtonBox : public QDialogButtonBox {
    Q_OBJECT
public:
    // Starts with no buttons; they come through addButton() or setStandardButtons().
    ZuxUiDialogButtonBox(Qt::Orientation orientation, QWidget* parent = nullptr);
    ZuxUiDialogButtonBox(QDialogButtonBox::StandardButtons buttons, Qt::Orientation orientation,
                         QWidget* parent = nullptr);
};
