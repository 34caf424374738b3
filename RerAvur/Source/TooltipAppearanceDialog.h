#pragma once

// "Tooltip Appearance": the drafting tooltips' size (TOOLTIPSIZE) and transparency
// (TOOLTIPTRANSPARENCY) with live previews, and whether they apply to all drafting
// tooltips (DYNTOOLTIPS). Its owner writes it the moment it is confirmed.

#include <ZuxUiDialog.h>

#include <optional>

class QLineEdit;
class QSlider;
class TooltipPreview;
class ZuxUiEdit;
class ZuxUiRadioButton;
class ZuxUiSlider;
class ZuxUiWidget;

class TooltipAppearanceDialog : public ZuxUiDialog {
    Q_OBJECT
public:
    explicit TooltipAppearanceDialog(ZuxUiWidget* parent);

    void createAndLayoutControls();
    void setPreviewColors();
    void connectAllControls();
    bool updateDwgState() override; // always true
    void updateDlgState() override;
    bool loadTooltipData();
    bool saveTooltipData();

private slots:
    void onSize(int increment);
    void onTransparency(int increment);
    void onSizeEdited(const QString& str);
    void onTransparencyEdited(const QString& str);
    void doHelp();

private:
    short scopeValue() const;
    void setPreviewFontIncrement(int increment);
    void setPreviewTransparency(int percent);
    void takeTypedValue(const QString& str, QLineEdit* field, QSlider* slider, QString (*text)(int),
        void (TooltipAppearanceDialog::*showInPreviews)(int));
    // The value in the field's form, on the slider and in both previews.
    void showValue(int value, QLineEdit* field, QSlider* slider, QString (*text)(int),
        void (TooltipAppearanceDialog::*showInPreviews)(int));

    TooltipPreview* m_modelPreview = nullptr;
    TooltipPreview* m_layoutPreview = nullptr;
    // Mirror their sliders, which hold the values written.
    ZuxUiEdit* m_sizeField = nullptr;
    ZuxUiEdit* m_transparencyField = nullptr;
    ZuxUiSlider* m_sizeSlider = nullptr;
    ZuxUiSlider* m_transparencySlider = nullptr;
    ZuxUiRadioButton* m_allTooltips = nullptr;
    ZuxUiRadioButton* m_dynamicInputOnly = nullptr;
    // Set while a field handler rewrites its field and slider.
    bool m_updating = false;
    // What the controls showed of a variable they could not show (unread, or out of
    // the slider's range): written only once they show something else.
    std::optional<short> m_unshownSize;
    std::optional<short> m_unshownTransparency;
    std::optional<short> m_unshownScope;
};
