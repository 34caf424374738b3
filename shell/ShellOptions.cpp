/*
 * Turns the command line into plain option fields and hands them on in the forms the host takes.
 * needsNoDisplay() works on the raw arguments alone, while fromArguments() does the full parse,
 * whose fields hostOptions() and input() then read.
 */
#include "ShellOptions.h"

#include "Host.h"

#include <QCommandLineParser>
#include <QDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>

ShellOptions ShellOptions::fromArguments(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("The drawing host: a drawing area, its drawing aids and a command line.\n"
           "Input reads as in scripts: a blank or a line end ends one input, so that "
           "\"OSMODE 1025\" sets a variable; a single \".\" sets a text variable empty."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption profile(QStringLiteral("profile"),
        tr("Keeps settings in <dir> instead of the per-user "
           "configuration folder."),
        tr("dir"));
    const QCommandLineOption reduced(QStringLiteral("reduced"), tr("Runs as the reduced edition."));
    const QCommandLineOption moduleDir(QStringLiteral("module-dir"),
        tr("Loads modules from <dir> instead of the program's "
           "module folder."),
        tr("dir"));
    const QCommandLineOption run(QStringLiteral("run"),
        tr("Runs <line> as input after the start; may be repeated."), tr("line"));
    const QCommandLineOption batch(QStringLiteral("batch"),
        tr("No window: the transcript goes to standard output and "
           "the host exits after the input."));
    parser.addOptions({ profile, reduced, moduleDir, run, batch });
    parser.addPositionalArgument(
        tr("drawing"), tr("A DXF drawing to open at start."), tr("[drawing.dxf]"));
    parser.process(arguments);
    // The parser itself accepts extra positional arguments, so their number is checked here; a
    // second drawing ends the process with status 1.
    if (parser.positionalArguments().size() > 1) {
        std::fprintf(stderr, "%s\n", qPrintable(tr("Give at most one drawing to open.")));
        std::exit(1);
    }

    ShellOptions options;
    // An option that was not given yields an empty string, which stands for the default folder.
    options.profileDir = parser.value(profile);
    options.moduleDir = parser.value(moduleDir);
    // values() keeps every --run in order, where value() would return only the last.
    options.runLines = parser.values(run);
    options.reduced = parser.isSet(reduced);
    options.batch = parser.isSet(batch);
    // value(0) gives an empty string when no drawing was named, where at(0) would need one to
    // exist.
    options.drawing = parser.positionalArguments().value(0);
    return options;
}

bool ShellOptions::needsNoDisplay(int argc, char** argv)
{
    // Whole words are compared, so an option added to the parser that opens no window must be
    // listed here as well.
    static const char* const windowless[]
        = { "--batch", "-batch", "--help", "-help", "-h", "--help-all", "-?", "--version", "-v" };
    for (int i = 1; i < argc; ++i) {
        for (const char* option : windowless) {
            if (std::strcmp(argv[i], option) == 0)
                return true;
        }
    }
    return false;
}

zu::HostOptions ShellOptions::hostOptions() const
{
    zu::HostOptions host;
    host.profileDir = profileDir;
    host.moduleDir = moduleDir;
    host.reduced = reduced;
    return host;
}

QString ShellOptions::input() const
{
    // Line ends go between the entries only: "A" and "B" become "A\nB" with none after the last,
    // and no --run gives an empty string.
    return runLines.join(u'\n');
}
