#pragma once

#include <QMainWindow>

#include <optional>

class CommandInterpreter;
class CommandLine;
class DrawingView;
class FileMenu;
class HelpWindow;
class QAction;
class QKeyEvent;
class QLabel;
class StatusAids;

namespace zu {
class Host;
}

// The host's main window: the drawing above the command line, the drawing aids in the
// status bar with the cursor's coordinates, and the Preferences and Drafting Settings
// entries.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Registers itself as the host's main window while it lives.
    MainWindow(zu::Host& host, CommandInterpreter& interpreter, QWidget* parent = nullptr);
    ~MainWindow() override;

    void appendTranscript(const QString& line);
    void showHelp(const QString& helpFile, const QString& topic);

    CommandLine* commandLine() const;
    DrawingView* drawingView() const;
    StatusAids* statusAids() const;
    HelpWindow* helpWindow() const;

signals:
    // Once, when the window is first on screen where the window manager put it, so that
    // a dialog opened then is centred over it.
    void firstExposed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onCommandEnded();
    void onPromptChanged(const QString& prompt);
    void onBusyChanged(bool busy);
    void updateCommandEntries();
    void onPreferences();
    void onDraftingSettings();
    void onContextHelp();
    void onAbout();
    void onAidSettings(int page);
    void onAidChanged();
    void onCursorMoved(const QPointF& point);
    void onPointClicked(const QPointF& point);
    void onEnterRequested();
    void onWindowChosen(const QPointF& from, const QPointF& to, bool crossing);
    void onCancelRequested();
    void onLineEntered(const QString& line);

private:
    void createMenus();
    void fitToScreen();
    // Runs a line of input; while a command asks, transparently inside it.
    void runFromMenu(const QString& input);
    // Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z at "Command:" with nothing typed: U and REDO.
    bool undoKey(const QKeyEvent& key);

    // A drag's corners, sent once W or C is taken: at a prompt that refuses them they would
    // be points, and pick what lies there.
    struct PendingCorners {
        QString prompt; // where the drag answered
        QString corners;
    };
    std::optional<PendingCorners> m_corners;
    zu::Host& m_host;
    CommandInterpreter& m_interpreter;
    DrawingView* m_drawing;
    CommandLine* m_commandLine;
    StatusAids* m_aids;
    HelpWindow* m_help;
    QLabel* m_coordinates;
    FileMenu* m_fileMenu = nullptr;
    QAction* m_preferences = nullptr;
    QAction* m_draftingSettings = nullptr;
    bool m_exposed = false;
};
