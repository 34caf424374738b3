#pragma once

// A line edit for distances in the drawing's current linear units.
// Type codes: 73 and 105 accept a distance greater than zero, 9 one that is zero
// or greater; any other code accepts any distance the host can read.

#include "ZuExport.h"

#include <QLineEdit>

class ZUHOST_EXPORT ZuxUiNumericEdit : public QLineEdit {
    Q_OBJECT
public:
    enum Type { NonNegativeDistance = 9, GridSpacing = 73, SnapSpacing = 105 };

    explicit ZuxUiNumericEdit(QWidget* parent = nullptr);
    ZuxUiNumericEdit(const QString& text, QWidget* parent = nullptr);

    void setType(int type);
    int type() const;

    // Whether the text is an acceptable value for the type.
    bool validate(QString& text) const;
    // Whether a distance itself is acceptable for the type, whatever text shows it.
    bool accepts(double value) const;
    // Rewrites an acceptable text in the host's own form of that distance (current
    // units, high precision) when that form reads back as exactly the same distance;
    // false, and the text unchanged, when it is not acceptable.
    bool convert();

private:
    int m_type = 0;
};
