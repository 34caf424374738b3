#pragma once

// The "Object Snap" page: the thirteen running snap modes and the master switch of
// OSMODE, and the tracking bit of AUTOSNAP.

#include <ZuxUiWidget.h>

#include <cstddef>
#include <optional>

class MarkerView;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class ZuxUiCheckBox;
class ZuxUiCueTip;
class ZuxUiDialog;

class ObjectSnapTab : public ZuxUiWidget {
    Q_OBJECT
public:
    explicit ObjectSnapTab(ZuxUiDialog* parent);
    ~ObjectSnapTab() override;

    void createAndLayoutControls();
    void connectAllControls();
    void updateDlgState();
    bool updateDwgState();

    // Shared with the 3D page: a row with the glyph left of its box; the write rule
    // of one box for one bit of a mode value; and the explicit deletion of the
    // boxes and views, which leaves no pointer for a second delete.
    static QHBoxLayout* createMarkerLayout(ZuxUiCheckBox* checkBox, MarkerView* marker);
    static void setOSModeBitCode(ZuxUiCheckBox* checkBox, int bit, short* mode);
    template <class Widget, std::size_t N> static void deleteEach(Widget* (&widgets)[N])
    {
        for (Widget*& widget : widgets) {
            delete widget;
            widget = nullptr;
        }
    }

private slots:
    void clearAll();
    void selectAll();

private:
    static constexpr int kModeCount = 13;

    void createAllMarkers();
    void createMarkerLayouts(QVBoxLayout* left, QVBoxLayout* right);
    void drawMarkers();
    void setModeBoxes(bool checked);
    void cleanupMarkers();
    // `mode` with the bits the boxes show set as they show them.
    short withShownModes(short mode) const;

    ZuxUiCheckBox* m_modeBoxes[kModeCount] = {};
    ZuxUiCheckBox* m_onBox = nullptr;
    ZuxUiCheckBox* m_trackingBox = nullptr;
    // What the boxes showed of a variable that could not be read: it is written only
    // once they show something else.
    std::optional<short> m_unreadModes;
    std::optional<bool> m_unreadTracking;
    QPushButton* m_clearAllButton = nullptr;
    QPushButton* m_selectAllButton = nullptr;
    MarkerView* m_markers[kModeCount] = {};
    ZuxUiCueTip* m_cueTip = nullptr;
};
