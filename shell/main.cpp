#include "ShellOptions.h"
#include "ShellSession.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Batch runs and help need no display; a dialog a batch run opens without one is
    // cancelled (ShellSession), with a display it waits to be closed.
    if (ShellOptions::needsNoDisplay(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zuhost"));
    QApplication::setOrganizationName(QStringLiteral("Zu"));

    ShellSession session(ShellOptions::fromArguments(QApplication::arguments()));
    return session.run();
}
