#pragma once

// Helpers of the two snap page tests: the page built on a fresh host inside a shown
// dialog, its controls found by their texts, and the glyph beside a mode box.

#include "MarkerView.h"

#include <TestHost.h>
#include <ZuxUiControls.h>
#include <ZuxUiDialog.h>

#include <QAbstractButton>
#include <QImage>
#include <QMetaMethod>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>
#include <QVariant>

#include <initializer_list>
#include <utility>

namespace snaptest {

struct Mode {
    const char* text;
    int bit;
    int marker;
};

inline QAbstractButton* button(QWidget* page, const QString& text)
{
    const auto buttons = page->findChildren<QAbstractButton*>();
    for (QAbstractButton* candidate : buttons) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

// Clicks near the left end, where a check box's indicator and text are.
inline void click(QWidget* page, const QString& text)
{
    QAbstractButton* target = button(page, text);
    QVERIFY2(target, qPrintable(text));
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(8, target->height() / 2));
}

// The bits of the mode boxes that are checked.
template <std::size_t N> int checkedModeBits(QWidget* page, const Mode (&modes)[N])
{
    int bits = 0;
    for (const Mode& mode : modes) {
        if (button(page, mode.text)->isChecked())
            bits |= mode.bit;
    }
    return bits;
}

// The view just left of the box, on its row; null when there is none.
inline MarkerView* glyphBeside(QAbstractButton* box)
{
    const auto views = box->parentWidget()->findChildren<MarkerView*>();
    for (MarkerView* view : views) {
        const QRect g = view->geometry();
        if (g.right() < box->x() && g.right() > box->x() - 20 && g.center().y() >= box->y()
            && g.center().y() <= box->geometry().bottom())
            return view;
    }
    return nullptr;
}

// The slots a class declares itself, in meta-object order.
inline QStringList ownSlots(const QMetaObject& meta)
{
    QStringList names;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        if (meta.method(i).methodType() == QMetaMethod::Slot)
            names << QString::fromLatin1(meta.method(i).methodSignature());
    }
    return names;
}

// The height of a kit check box just made, before any layout: the side of a glyph.
inline int newCheckBoxHeight()
{
    QWidget parent;
    return ZuxUiCheckBox(QStringLiteral("&Endpoint"), &parent).height();
}

inline QImage glyph(MarkerView* view)
{
    QImage image(view->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    view->drawMarker(&painter);
    return image;
}

// Whether the view draws what a view of that kind and the same side draws.
inline bool drawsKind(MarkerView* view, int kind)
{
    QWidget sameSide;
    sameSide.setFixedHeight(view->height());
    MarkerView expected(&sameSide, kind);
    return glyph(view) == glyph(&expected);
}

// The host with the stored values, and the page built in a dialog that is shown.
template <class Page> struct ShownPage {
    explicit ShownPage(std::initializer_list<std::pair<const char*, int>> stored)
    {
        for (const auto& [name, value] : stored)
            host.plant(name, QVariant(value));
        page = new Page(&dialog);
        (new QVBoxLayout(&dialog))->addWidget(page);
        dialog.show();
    }

    zutest::TestHost host;
    zutest::ModalWatcher watcher;
    ZuxUiDialog dialog;
    Page* page = nullptr; // the dialog's
};

} // namespace snaptest
