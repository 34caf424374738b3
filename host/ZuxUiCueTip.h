/*
 * Lays a picture beside a wrapped hint; all constructors end in build(), and hint() reads the text
 * back from the label it made.
 */
#pragma once

// A hint with a small light-bulb picture.

#include "ZuExport.h"

#include <QSize>
#include <QWidget>

class QLabel;
class ZuxUiDialog;
class ZuxUiWidget;

class ZUHOST_EXPORT ZuxUiCueTip : public QWidget {
    Q_OBJECT
public:
    ZuxUiCueTip(const QString& hint, ZuxUiWidget* parent);
    ZuxUiCueTip(const QString& hint, ZuxUiDialog* parent);
    ZuxUiCueTip(const QString& hint, QWidget* parent = nullptr);

    QString hint() const;
    QSize trackingSize() const;
    void setTrackingSize(const QSize& size);

private:
    // For one call per object: it creates the children and the layout.
    void build(const QString& hint);
    QLabel* m_text = nullptr;
};
