#pragma once

#include <QWidget>

class QLabel;

namespace zu {
class SysVars;
}

// Which drawing aids are on, as the system variables say.
struct DrawingAids {
    bool snap = false; // SNAPMODE
    bool grid = false; // GRIDMODE
    bool polar = false; // AUTOSNAP bit value 8
    bool osnap = false; // OSMODE bit value 0x4000 clear
    bool otrack = false; // AUTOSNAP bit value 16
    bool dyn = false; // DYNMODE not 0

    static DrawingAids fromVars(const zu::SysVars& vars);
};

// The status bar's row of drawing aids: a label each, enabled while the aid is on.
class StatusAids : public QWidget {
    Q_OBJECT
public:
    explicit StatusAids(const zu::SysVars& vars, QWidget* parent = nullptr);

    // Reads the variables again.
    void refresh();

private:
    QLabel* addLabel(const QString& name, const QString& text, const QString& toolTip);

    const zu::SysVars& m_vars;
    QLabel* m_snap;
    QLabel* m_grid;
    QLabel* m_polar;
    QLabel* m_osnap;
    QLabel* m_otrack;
    QLabel* m_dyn;
};
