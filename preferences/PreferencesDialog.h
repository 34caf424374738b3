#pragma once

#include <QDialog>
#include <QHash>
#include <QVariant>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QSpinBox;
struct ResultBuffer;

// The modal "Preferences" dialog: the drawing units (LUNITS, LUPREC, AUNITS, AUPREC,
// ANGBASE, ANGDIR) with a sample of each form. OK writes the six variables; Cancel writes
// nothing.
class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    explicit PreferencesDialog(QWidget* parent = nullptr);

    // The sample values: 15.5 drawing units and 45d30'15".
    static constexpr double kSampleDistance = 15.5;
    static double sampleAngle();

public slots:
    void accept() override;

private slots:
    void showHelp();
    void updateSamples();
    void updateOkButton();

private:
    QWidget* createLengthGroup();
    QWidget* createAngleGroup();
    void readVariables();
    bool writeVariables();
    // Writes one variable; a refused write is reported.
    bool write(const wchar_t* name, const ResultBuffer& value);
    bool untouchedUnread(const wchar_t* name, const QVariant& shown) const;
    // The base angle typed, in radians; false when the text is no number. An untouched
    // field gives the stored value exactly.
    bool baseAngle(double& radians) const;

    QComboBox* m_linearKind;
    QSpinBox* m_linearPrecision;
    QLabel* m_linearSample;
    QComboBox* m_angularKind;
    QSpinBox* m_angularPrecision;
    QLineEdit* m_baseAngle;
    QCheckBox* m_clockwise;
    QLabel* m_angularSample;
    QDialogButtonBox* m_buttons;
    double m_storedBase = 0.0;
    QString m_storedBaseText;
    // What the controls showed for variables that could not be read: OK leaves such a
    // variable alone until the user changes its control, so that a default never
    // replaces a stored value nobody saw.
    QHash<QString, QVariant> m_unreadShown;
};
