#pragma once

// The "Dynamic Input" page: pointer and dimension input in DYNMODE, dynamic prompts
// in DYNPROMPT and their tips in DYNINFOTIPS, three fixed pictures, and the buttons
// of the three settings dialogs. Unlike the other pages it never shows a failure:
// it and its dialogs report them to the host's assertion log.

#include <ZuxUiWidget.h>

#include <optional>

class DynamicPreview;
class QPushButton;
class ZuxUiCheckBox;
class ZuxUiCueTip;
class ZuxUiDialog;

class DynamicInputTab : public ZuxUiWidget {
    Q_OBJECT
public:
    explicit DynamicInputTab(ZuxUiDialog* parent);
    ~DynamicInputTab() override;

    void createAndLayoutControls();
    void connectAllControls();
    void updateDlgState();
    bool updateDwgState();

    void createBitmaps(DynamicPreview* pointer, DynamicPreview* dimension, DynamicPreview* prompt);

private slots:
    void onPointerSettings();
    void onDimensionSettings();
    void onDynamicSettings();

private:
    short shownMode() const;
    ZuxUiCheckBox* m_dimensionInput = nullptr;
    ZuxUiCheckBox* m_pointerInput = nullptr;
    ZuxUiCheckBox* m_dynamicPrompts = nullptr;
    QPushButton* m_dimensionSettings = nullptr;
    QPushButton* m_pointerSettings = nullptr;
    QPushButton* m_tooltipAppearance = nullptr;
    ZuxUiCueTip* m_hint = nullptr;
    ZuxUiCheckBox* m_additionalTips = nullptr;
    // What the boxes showed of a variable they could not show (unread, after an unread
    // DYNMODE not read, or a value they cannot show): written only once they show
    // something else.
    std::optional<short> m_unshownMode;
    std::optional<bool> m_unshownPrompts;
    std::optional<bool> m_unshownTips;
};
