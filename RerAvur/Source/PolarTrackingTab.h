#pragma once

// The Polar Tracking page: polar tracking on or off, the increment angle, the list
// of additional angles, and how object snap tracking and polar angles are measured.

#include <ZuxUiWidget.h>

#include <QString>

class QListWidgetItem;
class QPushButton;
class ZuxUiCheckBox;
class ZuxUiComboBox;
class ZuxUiDialog;
class ZuxUiListWidget;
class ZuxUiRadioButton;

class PolarTrackingTab : public ZuxUiWidget {
    Q_OBJECT
public:
    explicit PolarTrackingTab(ZuxUiDialog* parent);

    void createAndLayoutControls();
    void connectAllControls();
    void updateDlgState();
    bool updateDwgState();

    // Opens (restore false) or closes the bracket that holds ANGBASE and ANGDIR at
    // zero. Closing puts back only what opening changed.
    bool resetAngles(bool restore, double* baseAngle, short* direction);
    bool validateIncrementingAngle(const QString& text);

private slots:
    void onAbsoluteAngle();
    void onRelativeAngle();
    void onOrthoAlign();
    void onApplyAlign();
    void onNewAngle();
    void onDeleteAngle();
    void onAdditionalAngles();

private:
    void fillIncrementAngles();
    void readAdditionalAngles(double baseAngle, short direction);
    void turnAdditionalAnglesOff();
    void focusAngleList(QListWidgetItem* selected);
    int insertionRow(const QString& angle, int currentRow) const;
    QString askNewAngle();

    bool writeOwnedBits(const wchar_t* name, short mask, short bits);
    bool writeIncrementAngle();
    bool writeAdditionalAngles();
    void showWriteFailure(const wchar_t* name);

    ZuxUiComboBox* m_incrementAngle = nullptr;
    ZuxUiRadioButton* m_allAngles = nullptr;
    ZuxUiRadioButton* m_orthogonal = nullptr;
    ZuxUiRadioButton* m_relative = nullptr;
    ZuxUiRadioButton* m_absolute = nullptr;
    ZuxUiCheckBox* m_polarOn = nullptr;
    ZuxUiListWidget* m_angleList = nullptr;
    QPushButton* m_newButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
    ZuxUiCheckBox* m_additionalAngles = nullptr;
    QString m_errorPrefix;

    // What the open bracket changed, so that closing it never writes a value it did
    // not read, and never leaves one at the temporary zero.
    bool m_angBaseZeroed = false;
    bool m_angDirZeroed = false;
};
