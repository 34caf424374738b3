#pragma once

#include <ZuxUiWidget.h>

class ZuxUiDialog;

class DynamicInputTab : public ZuxUiWidget {
    Q_OBJECT
public:
    explicit DynamicInputTab(ZuxUiDialog* parent);

    void createAndLayoutControls();
    void connectAllControls();
    void updateDlgState();
    bool updateDwgState();
};
