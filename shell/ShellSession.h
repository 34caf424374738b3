#pragma once

#include "ShellOptions.h"

#include <QCoreApplication>

#include <functional>
#include <memory>

class CommandInterpreter;
class HelpLibrary;
class MainWindow;

namespace zu {
class Host;
}

// One run of zuhost: the host, its command line and, unless in batch mode, the main
// window. Destroyed in the reverse order of building: the window, the interpreter, then
// the host, which unloads the modules and saves.
class ShellSession {
    Q_DECLARE_TR_FUNCTIONS(ShellSession)
public:
    explicit ShellSession(const ShellOptions& options);
    ~ShellSession();
    ShellSession(const ShellSession&) = delete;
    ShellSession& operator=(const ShellSession&) = delete;

    // Runs the input (and the window) to the end; the process exit status.
    int run();

private:
    int runBatch();
    int runWindow();
    void loadStartModule();
    void openStartDrawing();
    void noteHelp(const QString& topic, const HelpLibrary& help);

    const ShellOptions m_options;
    std::unique_ptr<zu::Host> m_host;
    std::unique_ptr<CommandInterpreter> m_interpreter;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<HelpLibrary> m_help; // in batch mode, for the names of the pages asked for
    std::function<void(const QString&)> m_transcript; // for lines of the host and the shell
};
