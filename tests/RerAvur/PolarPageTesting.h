#pragma once

// Helpers of the Polar Tracking tests: the texts of the page's lists, and the Add
// New Angle dialog answered with a typed angle.

#include "../support/TestHost.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QTest>

namespace polartest {

inline QStringList texts(const QListWidget* list)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result << list->item(row)->text();
    return result;
}

inline QStringList texts(const QComboBox* combo)
{
    QStringList result;
    for (int i = 0; i < combo->count(); ++i)
        result << combo->itemText(i);
    return result;
}

// Types the angle into the next Add New Angle dialog and confirms or cancels it.
inline void typeNextAngle(zutest::ModalWatcher& watcher, const QString& angle,
    QDialogButtonBox::StandardButton closeWith = QDialogButtonBox::Ok)
{
    watcher.onNextDialog([angle, closeWith](QWidget* dialog) {
        auto* field = dialog->findChild<QLineEdit*>();
        QVERIFY(field);
        QTest::keyClicks(field, angle);
        auto* box = dialog->findChild<QDialogButtonBox*>();
        QVERIFY(box);
        QTest::mouseClick(box->button(closeWith), Qt::LeftButton);
    });
}

} // namespace polartest
