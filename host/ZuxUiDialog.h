#pragma once

// Base of every dialog of a module. The three virtual slots are the dialog's
// contract: write its settings, build its controls, fill them. F1 does what the
// dialog's Help button does; What's This requests (the dialog's What's This text
// may be a help topic) show nothing.

#include "ZuExport.h"

#include <QDialog>

class ZUHOST_EXPORT ZuxUiDialog : public QDialog {
    Q_OBJECT
public:
    explicit ZuxUiDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~ZuxUiDialog() override;

    // Test hook: makes the next createControls() calls of the base fail.
    static void setCreateControlsFails(bool fails);

public slots:
    virtual bool updateDwgState();
    virtual bool createControls();
    virtual void updateDlgState();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};
