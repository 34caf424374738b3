#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace zu {
struct HostOptions;
}

// The command line of zuhost.
class ShellOptions {
    Q_DECLARE_TR_FUNCTIONS(ShellOptions)
public:
    QString profileDir; // empty: the per-user configuration folder
    QString moduleDir; // empty: the program's module folder
    QStringList runLines; // in the order given
    QString drawing; // a drawing file to open at start; empty: a new drawing
    bool reduced = false;
    bool batch = false;

    // Parses the arguments (the program name first); --help, --version and errors print
    // and end the process, as QCommandLineParser does.
    static ShellOptions fromArguments(const QStringList& arguments);
    // True when the raw arguments ask for batch mode, help or the version, which open no window:
    // looked at before the application exists, to choose a window-less platform where
    // there is no display.
    static bool needsNoDisplay(int argc, char** argv);

    zu::HostOptions hostOptions() const;
    // All input of --run, one line each, for the interpreter.
    QString input() const;
};
