#pragma once

// The modal "Drafting Settings" dialog: a tab widget with the setting pages and a
// button row. It applies the pages in a fixed order and stops at the first failure.

#include <ZuxUiDialog.h>

class DynamicInputTab;
class ObjectSnap3DTab;
class ObjectSnapTab;
class PolarTrackingTab;
class SnapGridTab;
class ZuxUiTabWidget;

class RerAvurDialog : public ZuxUiDialog {
    Q_OBJECT
public:
    // Opens on `startTab` when it names a tab, else on the first page. Throws a
    // std::runtime_error when the controls cannot be built.
    RerAvurDialog(int startTab, QWidget* parent);
    ~RerAvurDialog() override;

    bool updateDwgState() override;
    bool createControls() override;
    // Cancel, Escape and the close control all end here: DIASTAT 0, nothing written.
    void reject() override;

private slots:
    void doHelp();
    void doReject();
    void doOptions();
    void validateTabs();
    void tabChanged(int newIndex);

private:
    int m_currentTab = 0;
    ZuxUiTabWidget* m_tabs = nullptr;
    SnapGridTab* m_snapGridTab = nullptr;
    PolarTrackingTab* m_polarTrackingTab = nullptr;
    ObjectSnapTab* m_objectSnapTab = nullptr;
    DynamicInputTab* m_dynamicInputTab = nullptr;
    ObjectSnap3DTab* m_objectSnap3DTab = nullptr; // never built in the reduced edition
};
