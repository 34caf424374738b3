#include "ShellOptions.h"
#include "ShellSession.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Batch runs need no display; a dialog they open still waits to be closed.
    if (ShellOptions::wantsBatch(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zuhost"));
    QApplication::setOrganizationName(QStringLiteral("Zu"));

    ShellSession session(ShellOptions::fromArguments(QApplication::arguments()));
    return session.run();
}
