#pragma once

// A host on a profile of its own, gone with it, that loads modules from the build's bin
// folder: what the benchmarks that open the module's dialogs run on.

#include "../host/src/Host.h"

#include <QTemporaryDir>

namespace bench {

inline zu::HostOptions scratchOptions(const QString& profileDir)
{
    zu::HostOptions options;
    options.profileDir = profileDir;
    options.moduleDir = QStringLiteral(ZU_BIN_DIR);
    return options;
}

struct ScratchHost {
    QTemporaryDir profile;
    zu::Host host { scratchOptions(profile.path()) };
};

} // namespace bench
