#pragma once

// The "Snap & Grid" page: snap and grid spacing, snap style and type, grid behaviour,
// held in ten system variables and written when the dialog applies its pages.

#include <ZuxUiWidget.h>

#include <QHash>
#include <QString>

#include <cstddef>

class QSpinBox;
class QVBoxLayout;
class ZuxUiCheckBox;
class ZuxUiDialog;
class ZuxUiLabel;
class ZuxUiNumericEdit;
class ZuxUiRadioButton;

class SnapGridTab : public ZuxUiWidget {
    Q_OBJECT
public:
    explicit SnapGridTab(ZuxUiDialog* parent);

    void createAndLayoutControls();
    void connectAllControls();
    void updateDlgState();
    bool updateDwgState();
    // Asked by the dialog when the user leaves the page: false once after a reported error.
    bool validForChange();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void isoCheck();
    void snapTypeChange();
    void gridEditYChange();
    void snapEditYChange();
    void gridEditXChange();
    void snapEditXChange();
    void makeUniformSpacing();
    void gridAdaptiveCheck();
    void polarSnapChange();
    void majorLineEditChange();

private:
    struct Frames;
    Frames createControls();
    QVBoxLayout* layoutSnapColumn(const Frames& frames);
    QVBoxLayout* layoutGridColumn(const Frames& frames);
    bool readSpacings();
    void readPolarDistance();
    void readGridFlags();

    bool beginEditCheck();
    bool leavingWithoutSaving() const;
    bool validateEditControl(ZuxUiNumericEdit* field);
    bool notifyError(ZuxUiNumericEdit* field, bool addNote);
    void restoreEditFocus(ZuxUiNumericEdit* field);
    bool validateValues();
    bool validateMajorLine();

    // The shared bodies of the X and Y spacing slots of the snap and grid pairs.
    void xSpacingEdited(ZuxUiNumericEdit* xField, ZuxUiNumericEdit* yField, bool& changed);
    void ySpacingEdited(ZuxUiNumericEdit* yField, ZuxUiNumericEdit* xField, bool& changed);

    void showDistance(ZuxUiNumericEdit* field, double value, wchar_t* buffer, std::size_t size);
    void rememberShownDistance(const QString& text, double value);
    double fieldDistance(const ZuxUiNumericEdit* field) const;

    ZuxUiLabel* m_gridXLabel = nullptr;
    ZuxUiLabel* m_gridYLabel = nullptr;
    ZuxUiLabel* m_snapXLabel = nullptr;
    ZuxUiLabel* m_snapYLabel = nullptr;
    ZuxUiLabel* m_polarDistanceLabel = nullptr;
    ZuxUiNumericEdit* m_gridYEdit = nullptr;
    ZuxUiNumericEdit* m_gridXEdit = nullptr;
    ZuxUiNumericEdit* m_snapYEdit = nullptr;
    ZuxUiNumericEdit* m_snapXEdit = nullptr;
    ZuxUiNumericEdit* m_polarDistanceEdit = nullptr;
    ZuxUiCheckBox* m_gridOnCheck = nullptr;
    ZuxUiCheckBox* m_snapOnCheck = nullptr;
    ZuxUiCheckBox* m_equalSpacingCheck = nullptr;
    ZuxUiCheckBox* m_adaptiveCheck = nullptr;
    ZuxUiCheckBox* m_subdivisionCheck = nullptr;
    ZuxUiCheckBox* m_limitsCheck = nullptr;
    ZuxUiCheckBox* m_dynamicUcsCheck = nullptr;
    ZuxUiCheckBox* m_modelDotCheck = nullptr;
    ZuxUiCheckBox* m_paperDotCheck = nullptr;
    QSpinBox* m_majorLineSpin = nullptr;
    ZuxUiRadioButton* m_gridSnapRadio = nullptr;
    ZuxUiRadioButton* m_rectangularRadio = nullptr;
    ZuxUiRadioButton* m_isometricRadio = nullptr;
    ZuxUiRadioButton* m_polarSnapRadio = nullptr;

    bool m_snapChanged = false;
    bool m_gridChanged = false;
    bool m_pageValid = true;
    bool m_editGuard = false;

    // Stored distances by the text they were shown as. The host's text keeps at most
    // eight places, so a text the user leaves alone reads back as the stored value
    // only through this table. A text keeps the first value shown under it: equal
    // texts, also those copied from field to field, read as equal distances.
    QHash<QString, double> m_shownDistances;
};
