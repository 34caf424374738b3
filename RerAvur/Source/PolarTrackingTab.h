#pragma once

#include <ZuxUiWidget.h>

class ZuxUiDialog;

class PolarTrackingTab : public ZuxUiWidget {
    Q_OBJECT
public:
    explicit PolarTrackingTab(ZuxUiDialog* parent);

    void createAndLayoutControls();
    void connectAllControls();
    void updateDlgState();
    bool updateDwgState();
};
