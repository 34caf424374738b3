#pragma once

// The "Snap & Grid" page: snap and grid spacing, snap style and type, grid behaviour,
// held in ten system variables and written when the dialog applies its pages.

#include <ZuxUiWidget.h>

#include <QHash>
#include <QPointer>
#include <QString>

#include <cstddef>
#include <optional>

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
    // After the drawing units changed: each distance field shows the distance it
    // stands for again, in the now current units.
    void updateUnitTexts();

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
    void remember(const wchar_t* name, bool read, short value, short (SnapGridTab::*shown)() const);

    bool beginEditCheck(QWidget* field);
    bool leavingWithoutSaving(QWidget* field);
    void runSkippedCheck();
    bool validateEditControl(ZuxUiNumericEdit* field);
    bool notifyError(ZuxUiNumericEdit* field, bool addNote);
    void restoreEditFocus(ZuxUiNumericEdit* field);
    bool validateValues();
    bool validateMajorLine();

    // The shared bodies of the X and Y spacing slots of the snap and grid pairs.
    void xSpacingEdited(ZuxUiNumericEdit* xField, ZuxUiNumericEdit* yField, bool& changed);
    void ySpacingEdited(ZuxUiNumericEdit* yField, ZuxUiNumericEdit* xField, bool& changed);

    // The values the controls give each short variable.
    short snapStyleValue() const;
    short snapTypeValue() const;
    short snapModeValue() const;
    short gridModeValue() const;
    short gridMajorValue() const;
    short gridDisplayValue() const;
    short gridStyleBoxes() const;

    // A spacing variable as read while the page was built.
    struct StoredPoint {
        double x = 0.0;
        double y = 0.0;
        bool read = false;
    };
    bool writeSpacing(const wchar_t* name, const StoredPoint& stored, ZuxUiNumericEdit* xField,
        ZuxUiNumericEdit* yField, bool changed, bool equalSpacing, const QString& failure);
    bool writeSetting(const wchar_t* name, short value, const QString& failure);
    bool writeFlags(const wchar_t* name, short value, const QString& failure);
    bool untouched(const wchar_t* name, short value) const;

    // What a distance field stands for: the distance kept beside the text that shows
    // it. It changes only when the user's text is taken or another field's distance
    // is copied in, never by reading the text back.
    struct Distance {
        double value = 0.0;
        QString text;
        bool known = false; // false while its variable is unread and nobody typed
        bool asStored = false; // read from the host (or derived from such), not typed
    };
    static Distance storedDistance(double value);
    Distance currentDistance(const ZuxUiNumericEdit* field) const;
    void setDistance(ZuxUiNumericEdit* field, const Distance& distance);
    void showDistance(
        ZuxUiNumericEdit* field, const Distance& distance, wchar_t* buffer, std::size_t size);
    bool takeTypedDistance(ZuxUiNumericEdit* field);
    void convertKeepingDistance(ZuxUiNumericEdit* field);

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
    // The field whose check a focused Cancel held back.
    QPointer<QWidget> m_skippedCheck;
    bool m_runningSkippedCheck = false;

    StoredPoint m_snapUnit;
    StoredPoint m_gridUnit;
    QHash<const ZuxUiNumericEdit*, Distance> m_distances;
    // Each short variable: the value its controls gave when the page was built, and
    // the value read then (none when the read failed). Controls that still give the
    // first leave the second as it is.
    struct BuiltShort {
        short shown = 0;
        std::optional<short> stored;
    };
    QHash<QString, BuiltShort> m_built;
};
