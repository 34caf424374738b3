#pragma once

// The "3D Object Snap" page: the six 3D snap modes and the 3D master switch of
// 3DOSMODE.

#include <ZuxUiWidget.h>

#include <optional>

class MarkerView;
class QHBoxLayout;
class QPushButton;
class ZuxUiCheckBox;
class ZuxUiCueTip;
class ZuxUiDialog;

class ObjectSnap3DTab : public ZuxUiWidget {
    Q_OBJECT
public:
    explicit ObjectSnap3DTab(ZuxUiDialog* parent);
    ~ObjectSnap3DTab() override;

    void createAndLayoutControls();
    void connectAllControls();
    void updateDlgState();
    bool updateDwgState();

private slots:
    void clearAll();
    void selectAll();

private:
    static constexpr int kModeCount = 6;

    void createAllMarkers();
    // The Object Snap page's rules, under this page's own names.
    static QHBoxLayout* createMarkerLayout(ZuxUiCheckBox* checkBox, MarkerView* marker);
    static void setOSModeBitCode(ZuxUiCheckBox* checkBox, int bit, short* mode);
    void drawMarkers();
    void setModeBoxes(bool checked);
    void cleanupMarkers();
    short withShownModes(short mode) const;

    ZuxUiCheckBox* m_modeBoxes[kModeCount] = {};
    ZuxUiCheckBox* m_onBox = nullptr;
    // What the boxes showed when 3DOSMODE could not be read: it is written only once
    // they show something else.
    std::optional<short> m_unreadModes;
    QPushButton* m_clearAllButton = nullptr;
    QPushButton* m_selectAllButton = nullptr;
    MarkerView* m_markers[kModeCount] = {};
    ZuxUiCueTip* m_cueTip = nullptr;
};
