#pragma once

// The Polar Tracking page: polar tracking on or off, the increment angle, the list
// of additional angles, and how object snap tracking and polar angles are measured.

#include "PolarAngles.h"

#include <ZuxUiWidget.h>

#include <QString>
#include <QVariant>

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

class QAbstractButton;
class QLabel;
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
    // Shows the increment angles and the additional angles again in the drawing's
    // units as they are now; each entry still stands for the same angle.
    void updateUnitTexts();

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
    // One bit of AUTOSNAP or POLARMODE: set exactly when `button` is checked.
    struct OwnedBit {
        QAbstractButton* button;
        short bit;
        bool shown; // as reading left the button
    };
    // What reading found of a bit-coded variable: its value, when it could be read.
    struct StoredBits {
        bool read = false;
        short value = 0;
    };

    // `read` passed through; a failed read of `name`, or a value of it that the bracket
    // cannot put back, is reported once per page.
    bool reportUnread(bool read, const wchar_t* name, int line);

    void fillIncrementAngles();
    void addIncrementEntries(bool bracketOpen);
    double shownAs(double increment, int unit) const;
    bool canPutBack(const wchar_t* name, int status, int line);
    void holdAngles(double baseAngle, short direction);
    void addStoredIncrement();
    void selectIncrement(const QVariant& key);
    QVariant currentIncrementKey() const;
    void readAdditionalAngles();
    QListWidgetItem* addAngleEntry(
        int row, const QString& text, double radians, const QString& source);
    bool listAsRead() const;
    bool listStandsAsStored() const;
    void showKeptCount();
    void turnAdditionalAnglesOff();
    void focusAngleList(QListWidgetItem* selected);
    int insertionRow(double radians) const;
    QString askNewAngle();

    bool writeOwnedBits(const wchar_t* name, std::initializer_list<OwnedBit> bits,
        const StoredBits& stored);
    bool writeIncrementAngle();
    bool writeConvertedIncrementAngle(const QString& text);
    bool heldIncrement(const QString& text, double* radians) const;
    bool writeAdditionalAngles();
    QString additionalAnglesText() const;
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
    QLabel* m_keptNote = nullptr;
    QString m_errorPrefix;

    // Stored values as reading found them; an untouched control writes these back.
    StoredBits m_autosnap;
    StoredBits m_polarMode;
    bool m_polarOnShown = false;
    bool m_relativeShown = false;
    bool m_allAnglesShown = false;
    bool m_additionalShown = false;
    bool m_polarAngRead = false;
    double m_polarAng = 0.0;
    QVariant m_incrementKeyShown;
    bool m_addAngRead = false;
    QString m_addAng;
    // Tokens of POLARADDANG that the list does not show, written back after it: their
    // number, and which tokens the list was filled from.
    int m_keptCount = 0;
    std::vector<PolarAngles::StoredAngle> m_shownTokens;
    std::set<std::wstring> m_unreadReported;

    // What the open bracket changed, so that closing it never writes a value it did
    // not read, and never leaves one at the temporary zero.
    bool m_angBaseZeroed = false;
    bool m_angDirZeroed = false;
    // The last opening failed on a refused write, which it has reported itself.
    bool m_bracketRefused = false;
    // The last opening left ANGBASE and ANGDIR alone because one of them holds a value
    // the host no longer takes; the page then works in the drawing's own settings.
    bool m_bracketHeld = false;
    double m_heldBase = 0.0;
    bool m_heldClockwise = false;
    bool m_heldBearings = false;
};
