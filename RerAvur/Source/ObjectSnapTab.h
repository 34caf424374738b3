#pragma once

#include <ZuxUiWidget.h>

class ZuxUiDialog;

class ObjectSnapTab : public ZuxUiWidget {
    Q_OBJECT
public:
    explicit ObjectSnapTab(ZuxUiDialog* parent);

    void createAndLayoutControls();
    void connectAllControls();
    void updateDlgState();
    bool updateDwgState();
};
