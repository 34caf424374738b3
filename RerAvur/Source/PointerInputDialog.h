#pragma once

// "Pointer Input Settings": the format and coordinates that second and next points
// default to (DYNPIFORMAT, DYNPICOORDS) and when coordinate tooltips show (DYNPIVIS).
// Its owner writes it the moment it is confirmed.

#include <ZuxUiDialog.h>

#include <optional>

class ZuxUiRadioButton;
class ZuxUiWidget;

class PointerInputDialog : public ZuxUiDialog {
    Q_OBJECT
public:
    explicit PointerInputDialog(ZuxUiWidget* parent);

    void createAndLayoutControls();
    bool updateDwgState() override;
    void updateDlgState() override;

private slots:
    void doHelp();

private:
    // The values the buttons give each variable.
    short formatValue() const;
    short coordinatesValue() const;
    short visibilityValue() const;

    ZuxUiRadioButton* m_polar = nullptr;
    ZuxUiRadioButton* m_cartesian = nullptr;
    ZuxUiRadioButton* m_relative = nullptr;
    ZuxUiRadioButton* m_absolute = nullptr;
    ZuxUiRadioButton* m_whenTyping = nullptr;
    ZuxUiRadioButton* m_whenAsked = nullptr;
    ZuxUiRadioButton* m_always = nullptr;
    // What the buttons gave a variable they could not show (unread, or a value they
    // have no choice for): written only once they give something else.
    std::optional<short> m_unshownFormat;
    std::optional<short> m_unshownCoordinates;
    std::optional<short> m_unshownVisibility;
};
