#pragma once

// Keeps a module's translations in force while it lives: installs
// <name>_<language>.qm from the host's translation folder, removes it when destroyed.

#include "ZuExport.h"

#include <QString>

class QTranslator;

class ZUHOST_EXPORT ZuxTranslatorRegisterer {
public:
    explicit ZuxTranslatorRegisterer(const QString& name);
    ~ZuxTranslatorRegisterer();
    ZuxTranslatorRegisterer(const ZuxTranslatorRegisterer&) = delete;
    ZuxTranslatorRegisterer& operator=(const ZuxTranslatorRegisterer&) = delete;

    bool isInstalled() const;

private:
    QTranslator* m_translator = nullptr;
};
