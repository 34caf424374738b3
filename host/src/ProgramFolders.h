#pragma once

#include "ZuExport.h"

#include <QString>

namespace zu {

// Where the program's parts lie, found from the folder of the running executable, so
// that one binary runs from the build tree and from an installed prefix. In the build
// tree everything lies beside the program; installed, the host library and the modules
// lie in a private library folder and the help and translations in a data folder, both
// at paths relative to bin/ that the build names.
struct ZUHOST_EXPORT ProgramFolders {
    QString modules;
    QString translations;
    QString help;

    // The installed layout when its module folder is there, else the build tree's.
    static ProgramFolders of(const QString& executableDir);
    static ProgramFolders ofThisProgram();
};

} // namespace zu
