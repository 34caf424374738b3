#pragma once

// The small modal "Add New Angle" dialog of the Polar Tracking page: one whole
// angle from 1 to 359, handed back to the page as typed.

#include <ZuxUiDialog.h>

#include <QString>

class QDialogButtonBox;
class QIntValidator;
class ZuxUiNumericEdit;
class ZuxUiWidget;

class AddAnglesDialog : public ZuxUiDialog {
    Q_OBJECT
public:
    // Throws a std::exception when the kit cannot build the dialog.
    explicit AddAnglesDialog(ZuxUiWidget* parent);

    bool createControls() override;
    QString getAngleValue() const;

private slots:
    void editText(const QString& txt);
    void doHelp();

private:
    ZuxUiNumericEdit* m_angleEdit = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
    QIntValidator* m_validator = nullptr;
};
