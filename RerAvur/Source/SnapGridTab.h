#pragma once

#include <ZuxUiWidget.h>

class ZuxUiDialog;

class SnapGridTab : public ZuxUiWidget {
    Q_OBJECT
public:
    explicit SnapGridTab(ZuxUiDialog* parent);

    void createAndLayoutControls();
    void connectAllControls();
    void updateDlgState();
    bool updateDwgState();
    bool validForChange();
};
