#pragma once

#include "FileCommands.h"

#include <QObject>

class CommandInterpreter;
class QAction;
class QMainWindow;
class QMenu;

// The File menu's drawing entries (New, Open..., Save, Save As...), the window title with
// the drawing's name and its modified mark, and the question before unsaved changes go.
// The entries run the file commands, with the name from a file dialog.
class FileMenu : public QObject {
    Q_OBJECT
public:
    // Adds the entries to `menu`; QUIT then closes `window`.
    FileMenu(QMainWindow* window, CommandInterpreter& interpreter, QMenu* menu);

    // Asks before unsaved changes are lost; false when the window should stay open.
    bool mayClose();

private slots:
    void onNew();
    void onOpen();
    void onSave();
    void onSaveAs();
    void onBusyChanged(bool busy);
    void updateTitle();

private:
    FileCommands::Choice askToSave(const QString& name);
    // The file dialog's name, empty when cancelled; the dialog asks before it replaces a file.
    QString askSaveName();
    QString dialogFolder() const;
    void runWhenIdle(const QString& command);

    QMainWindow* m_window;
    CommandInterpreter& m_interpreter;
    FileCommands& m_files;
    QList<QAction*> m_actions;
};
