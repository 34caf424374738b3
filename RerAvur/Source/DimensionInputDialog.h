#pragma once

// "Dimension Input Settings": how many dimension input fields show while grips are
// stretched (DYNDIVIS) and, for the third choice, which (DYNDIGRIP). Its owner
// writes it the moment it is confirmed.

#include <ZuxUiDialog.h>

#include <optional>

class ZuxUiCheckBox;
class ZuxUiCueTip;
class ZuxUiRadioButton;
class ZuxUiWidget;

class DimensionInputDialog : public ZuxUiDialog {
    Q_OBJECT
public:
    // Built without a parent: a window of its own.
    explicit DimensionInputDialog(ZuxUiWidget* page);

    void createAndLayoutControls();
    void connectAllControls();
    // Enables or disables the five field boxes; their check states stay.
    void updateCheckboxes(bool enabled);
    bool updateDwgState() override;
    void updateDlgState() override;

private slots:
    void onDim1();
    void onDim2();
    void onAllDims();
    void doHelp();

private:
    short visibilityValue() const;
    short gripsValue() const;
    static constexpr int kGripCount = 5;

    ZuxUiRadioButton* m_oneField = nullptr;
    ZuxUiRadioButton* m_twoFields = nullptr;
    ZuxUiRadioButton* m_allFields = nullptr;
    // Bits 0x01 to 0x10 of DYNDIGRIP, in order.
    ZuxUiCheckBox* m_gripBoxes[kGripCount] = {};
    ZuxUiCueTip* m_cueTip = nullptr;
    bool m_oneFieldRead = false;
    bool m_twoFieldsRead = true;
    bool m_allFieldsRead = false;
    bool m_gripsRead[kGripCount] = {};
    // What the controls gave a variable they could not show (unread, or a value they
    // have no choice for): written only once they give something else.
    std::optional<short> m_unshownVisibility;
    std::optional<short> m_unshownGrips;
};
