/*
 * Picks one of two folder layouts from the executable's folder, by the single test of whether the
 * installed module folder exists; translations and help are not checked.
 */
#include "ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zu {

ProgramFolders ProgramFolders::of(const QString& executableDir)
{
    const QDir bin(executableDir);
    const QString installedModules
        = QDir::cleanPath(bin.absoluteFilePath(QStringLiteral(ZU_MODULES_FROM_BIN)));
    if (QFileInfo(installedModules).isDir()) {
        const QString data
            = QDir::cleanPath(bin.absoluteFilePath(QStringLiteral(ZU_DATA_FROM_BIN)));
        return { installedModules, data + QStringLiteral("/translations"),
            data + QStringLiteral("/help") };
    }
    const QString beside = QDir::cleanPath(bin.absolutePath());
    return { beside, beside + QStringLiteral("/translations"), beside };
}

ProgramFolders ProgramFolders::ofThisProgram()
{
    // The host also starts without an application object (tests, tools).
    if (QCoreApplication::instance())
        return of(QCoreApplication::applicationDirPath());
    // Linux keeps this link to the running executable; canonicalPath resolves it and gives the
    // folder, not the file.
    return of(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
}

} // namespace zu
