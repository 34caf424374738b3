#pragma once

// Base of every page and drawn widget of a module: assisted rich-text tooltips,
// and What's This requests (also Shift+F1) swallowed so that a help topic never
// pops up as text.

#include "ZuExport.h"

#include <QWidget>

class QEvent;

namespace ZuxUiDetail {
// Shared by every TZuxUiWidget<T>: true when the event was handled here.
ZUHOST_EXPORT bool handleHelpEvent(QWidget* widget, QEvent* event);
// A What's This request: the event, or a Shift+F1 press, from which Qt shows the
// What's This text without sending the event first.
ZUHOST_EXPORT bool isWhatsThisRequest(const QEvent* event);
}

template <class T>
class TZuxUiWidget : public T {
public:
    using T::T;

protected:
    bool event(QEvent* e) override
    {
        if (ZuxUiDetail::handleHelpEvent(this, e))
            return true;
        return T::event(e);
    }
};

class ZUHOST_EXPORT ZuxUiWidget : public TZuxUiWidget<QWidget> {
    Q_OBJECT
public:
    explicit ZuxUiWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~ZuxUiWidget() override;
};
