#include "ProgramFolders.h"
#include "ShellOptions.h"
#include "ShellSession.h"
#include "ShellTranslations.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

int main(int argc, char* argv[])
{
    // Batch runs and help need no display; a dialog a batch run opens without one is
    // cancelled (ShellSession), with a display it waits to be closed.
    if (ShellOptions::needsNoDisplay(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zuhost"));
    QApplication::setApplicationVersion(QStringLiteral(ZU_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Zu"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zu.zuhost"));
    QIcon icon;
    for (const QString& size : QDir(QStringLiteral(":/icons")).entryList(QDir::Dirs))
        icon.addFile(QStringLiteral(":/icons/%1/zuhost.png").arg(size));
    QApplication::setWindowIcon(icon);
    // Before the options are read: their descriptions are translated too.
    const ShellTranslations translations(zu::ProgramFolders::ofThisProgram().translations);

    ShellSession session(ShellOptions::fromArguments(QApplication::arguments()));
    return session.run();
}
