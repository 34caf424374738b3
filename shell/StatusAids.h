#pragma once

#include <QWidget>

class QAction;
class QMenu;
class QToolButton;

namespace zu {
class SysVars;
}

// The status bar's row of drawing aids. Each is a toggle button that shows whether its aid
// is on; a click or its function key switches the aid by writing its variable, and a
// right click offers the toggle and the aid's page of Drafting Settings (POLAR also the
// usual increment angles, OSNAP each running mode with a check box). F5 cycles the
// isometric planes (ISOPLANE).
class StatusAids : public QWidget {
    Q_OBJECT
public:
    enum Aid { Snap, Grid, Ortho, Polar, Osnap, Otrack, Dyn, AidCount };

    explicit StatusAids(zu::SysVars& vars, QWidget* parent = nullptr);

    // Reads the variables again.
    void refresh();
    QToolButton* button(Aid aid) const;
    QAction* toggle(Aid aid) const;
    // The right click's menu, shown at a global position; it deletes itself when closed.
    QMenu* showMenu(Aid aid, const QPoint& at);
    // "Settings..." runs a command: not while another one asks for input.
    void setSettingsEnabled(bool enabled);

signals:
    // After a variable was written, so that the drawing follows and the profile is saved.
    void changed();
    // "Settings...": the Drafting Settings page to open.
    void settingsRequested(int page);
    // Why a switch left its variable as it was.
    void failed(const QString& line);
    // What a key switched, for the command line.
    void said(const QString& line);

private slots:
    void onToggled();
    void onContextMenu(const QPoint& at);
    void onPolarAngle();
    void onOsnapMode();
    void onNextIsoPlane();
    void onSettings();

private:
    QToolButton* addAid(Aid aid, const QString& text, const QString& toolTip);
    void addPolarAngles(QMenu* menu);
    void addOsnapModes(QMenu* menu);
    bool writeVariable(const QString& name, const QVariant& value);

    zu::SysVars& m_vars;
    QToolButton* m_buttons[AidCount] = {};
    bool m_settingsEnabled = true;
};
