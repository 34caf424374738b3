#pragma once

#include <ZuxUiWidget.h>

class ZuxUiDialog;

class ObjectSnap3DTab : public ZuxUiWidget {
    Q_OBJECT
public:
    explicit ObjectSnap3DTab(ZuxUiDialog* parent);

    void createAndLayoutControls();
    void connectAllControls();
    void updateDlgState();
    bool updateDwgState();
};
